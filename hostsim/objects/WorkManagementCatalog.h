#pragma once
// The catalogue views QSYS2/SUBSYSTEM_INFO, QSYS2/JOB_QUEUE_INFO and QSYS2/NETSTAT_JOB_INFO
// over the host's subsystems, job queues, jobs and their TCP connections: a subsystem's
// status, monitor job and active jobs; a job queue's status, waiting jobs and the active
// subsystem that serves it; each open connection with its job.
#include <string>

struct sqlite3;
class HostStore;

namespace WorkManagementCatalog
{
// The views' tables in the libraries database.
bool CreateTables(sqlite3* libraries, std::string& error);
// Whether the translated statement reads one of the views.
bool IsNamedIn(const std::string& sqliteText);
// The rows of the views the translated statement reads, as the host's work is now.
bool Refresh(sqlite3* libraries, HostStore& store, const std::string& sqliteText, std::string& error);
} // namespace WorkManagementCatalog
