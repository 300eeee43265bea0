#pragma once
// The trace laboratory of the demo host: library PEXLAB with one collection of each trace
// kind (a trace with call stacks, a profile with its sampled stacks, flat and hierarchical
// statistics, a trace without its event file, a sanitised trace, a trace of TCP/IP
// communications), its session table with a running, a
// suspended, a failed and a management-collection row, and the host's PEX sessions of the
// running and the suspended one.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTraceLab
{
constexpr char kLibrary[] = "PEXLAB";
constexpr int64_t kDefaultTraceEvents = 3000;
// The running session's job: QZKMGVCOL / ANALYST / 100201.
constexpr char kLiveJobName[] = "QZKMGVCOL";
constexpr char kLiveJobUser[] = "ANALYST";
constexpr char kLiveJobNumber[] = "100201";
// traceEvents: the events of TRACE1 (from 1; 0 for the default): every fifth of the first
// task keeps a call stack; asked for, the last fifth ran in a batch task, each with a stack.
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, int64_t traceEvents, const std::string& systemName,
              const std::string& release, std::string& error);
} // namespace DemoTraceLab
