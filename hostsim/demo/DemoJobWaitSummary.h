#pragma once
// The analysis tables the collection summary leaves for a job-wait collection, computed
// from the collection's own member rows: per interval its counters and bucket totals
// (QAZKMVKSUM), its general figures (QAZKMVKINTSUM), per sampled task and interval its wait
// (QAZKMVKGAP), per task its identity (QAZKMVKTL), and the situations found (none).
#include <string>

struct sqlite3;

namespace DemoJobWaitSummary
{
bool Add(sqlite3* db, const std::string& library, const std::string& collection, std::string& error);
} // namespace DemoJobWaitSummary
