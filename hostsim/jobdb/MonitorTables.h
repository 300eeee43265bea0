#pragma once
// The server library's tables of collection monitors and scheduled commands: every
// monitor of the four collectors (QUSRSYS/QAZKMMON) and the commands behind the wrapper
// schedule entries (QGPL/QAZKMJBSCD, keyed by entry number).
#include <string>

struct sqlite3;

namespace MonitorTables
{
// The tables, empty, with their catalogue entries.
bool Create(sqlite3* db, std::string& error);
} // namespace MonitorTables
