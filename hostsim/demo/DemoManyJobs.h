#pragma once
// When asked, that many more active batch jobs in the demo host's QBATCH, for the active-jobs
// list at scale.
#include <string>

struct sqlite3;

namespace DemoManyJobs
{
constexpr int kMaxJobs = 200000;
// state: the state file, where jobs live.
bool Generate(sqlite3* state, int jobs, std::string& error);
} // namespace DemoManyJobs
