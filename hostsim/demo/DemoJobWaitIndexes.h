#pragma once
// The keyed access path of a job-wait collection's member: the collector's files are
// read by interval and task count, so a member is keyed by those of them it has.
#include <string>

struct sqlite3;

namespace DemoJobWaitIndexes
{
// Keys the member's table by (INTERVAL, TASKCOUNT), or by INTERVAL alone when it has no
// task count; a table without INTERVAL is left as it is.
bool AddIntervalTaskKey(sqlite3* db, const std::string& table, std::string& error);
} // namespace DemoJobWaitIndexes
