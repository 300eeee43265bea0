#pragma once
// The demo host's collection monitors, their jobs and the schedule entries that start
// them: a job-wait monitor collecting and one waiting on a message, the system
// collector's monitor, a trace monitor keeping management collections and a disk monitor
// whose job has ended; the collection job of each running job-wait collection; and the
// save files the workbench recorded, one of them gone.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoMonitors
{
// state: the host's state file (jobs); libraries: its libraries database.
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoMonitors
