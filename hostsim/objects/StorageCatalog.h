#pragma once
// The host's disk units and main storage pools in its state, and the catalogue views that
// answer from them: QSYS2/ASP_INFO (with the disk pools of the configuration),
// QSYS2/SYSDISKSTAT (a row for each path of a unit) and QSYS2/MEMORY_POOL_INFO.
#include <string>

struct sqlite3;
class HostStore;

namespace StorageCatalog
{
// The state's tables of units and pools, with the system's own when they are empty.
bool CreateState(sqlite3* state, std::string& error);
// The views' tables in the libraries database.
bool CreateTables(sqlite3* libraries, std::string& error);
// Whether the SQLite table name is one of the views.
bool IsView(const std::string& table);
// The views' rows as the host's state gives them now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace StorageCatalog
