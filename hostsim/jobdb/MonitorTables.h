#pragma once
// The server library's tables of collection monitors, scheduled commands and save files:
// every monitor of the four collectors (QUSRSYS/QAZKMMON), the commands behind the wrapper
// schedule entries (QGPL/QAZKMJBSCD, keyed by entry number) and the save files the
// workbench made (QUSRSYS/QAZKMSF1), and the transfer definitions that copy a monitor's
// collections to another system (QUSRSYS/QAZKMXDFN).
#include <string>

class HostStore;
struct sqlite3;

namespace MonitorTables
{
// The tables, empty, with their catalogue entries.
bool Create(sqlite3* db, std::string& error);
// Ends a collector's monitor: it shows as ended, and with immediate its job ends now
// (delayed lets the job finish its collection). False with the host's message text for
// an unknown or already ended monitor.
bool EndMonitor(sqlite3* db, HostStore& store, const std::string& collector, const std::string& name, bool immediate,
                std::string& message);
} // namespace MonitorTables
