#pragma once
// Library PEXOLD of the demo host: what is left of old trace work, for the trace library's
// "Delete all collections". It holds the trace files of one collection (run information and
// event index), the older trace tools' SMTR files, PAGEOUTS and TASKINFO, a logical file over
// PAGEOUTS, two analysis tables the trace's analyses made, the session table and a file of
// the user's own that is no trace data.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTraceCleanup
{
constexpr char kLibrary[] = "PEXOLD";
bool Generate(sqlite3* libraries, int64_t now, std::string& error);
} // namespace DemoTraceCleanup
