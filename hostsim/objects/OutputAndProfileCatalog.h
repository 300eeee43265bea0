#pragma once
// The catalogue views QSYS2/OUTPUT_QUEUE_INFO (the host's output queues with their status,
// printer, writer and the number of spooled files on each), QSYS2/OUTPUT_QUEUE_ENTRIES (every
// spooled file of every queue) and QSYS2/USER_INFO (the user profiles), filled from the
// host's state when a statement reads them.
#include <string>

struct sqlite3;
class HostStore;

namespace OutputAndProfileCatalog
{
bool CreateTables(sqlite3* libraries, std::string& error);
bool IsNamedIn(const std::string& sqliteText);
bool Refresh(sqlite3* libraries, HostStore& store, const std::string& sqliteText, std::string& error);
} // namespace OutputAndProfileCatalog
