#pragma once
// The keyed access path of a job-wait collection's member: the collector's files are
// read by interval and task count, so a member with both columns is keyed by them.
#include <string>

struct sqlite3;

namespace DemoJobWaitIndexes
{
// Keys the member's table by (INTERVAL, TASKCOUNT) when it has both columns; a table
// without them is left as it is.
bool AddIntervalTaskKey(sqlite3* db, const std::string& table, std::string& error);
} // namespace DemoJobWaitIndexes
