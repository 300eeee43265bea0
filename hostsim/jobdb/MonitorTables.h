#pragma once
// The server library's tables of collection monitors, scheduled commands and save files:
// every monitor of the four collectors (QUSRSYS/QAZKMMON), the commands behind the wrapper
// schedule entries (QGPL/QAZKMJBSCD, keyed by entry number) and the save files the
// workbench made (QUSRSYS/QAZKMSF1), and the transfer definitions that copy a monitor's
// collections to another system (QUSRSYS/QAZKMXDFN).
#include <string>

struct sqlite3;

namespace MonitorTables
{
// The tables, empty, with their catalogue entries.
bool Create(sqlite3* db, std::string& error);
} // namespace MonitorTables
