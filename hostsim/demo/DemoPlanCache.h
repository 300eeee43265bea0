#pragma once
// The demo host's SQL performance data in library SQLPERF: a plan-cache snapshot and an
// SQL monitor file in the database monitor format, about forty statement executions of
// the demo jobs each, with the snapshot directory's row of each.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoPlanCache
{
struct Statement
{
    const char* program;
    const char* text;
    const char* values; // host-variable values of the 3010 row, "" for none
    const char* hash;   // the QRO hash of its plan
    const char* indexAdvice; // library/table of an advised index, "" for none
    const char* statsAdvice; // library/table of advised statistics, "" for none
};
// The statements the demo jobs run, in the order the executions cycle through them.
const Statement* Statements(int& count);

// first and last: the period of the snapshot's executions, seconds since 1970.
bool Generate(sqlite3* db, const std::string& systemName, uint32_t seed, int64_t first, int64_t last,
              std::string& error);

// The monitor catalogue's rows beside the first two files': a snapshot whose table holds
// two records and a "VK: " link to the newest ended job-wait collection, one ended over a
// year ago, a monitor, and the rows the lists pass over (QDBPM, an event monitor, a QTEMP
// table, a dropped table, a library of the system); an unrecorded monitor-format table and
// a table of another row length; and extra snapshots on demand.
struct RecordedOptions
{
    int64_t now = 0;
    std::string linkedCollection; // library/member, "" for none
    int extraSnapshots = 0;
};
bool AddRecorded(sqlite3* db, const std::string& systemName, uint32_t seed, int64_t first, int64_t last,
                 const RecordedOptions& options, std::string& error);
} // namespace DemoPlanCache
