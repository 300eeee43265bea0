#pragma once
// The threads of the host's jobs, by job number. A job runs its initial thread (identifier 1);
// a job with rows here runs those threads beside it, each in its own state and its own program.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

struct HostThread
{
    int64_t id = 1;
    // The thread's status; empty for the initial thread, which is in the job's.
    std::string status;
    // The program the thread runs and the procedure it waits in; empty for the initial thread.
    std::string program;
    std::string procedure;
    int statement = 0;
};

namespace HostJobThreads
{
bool Create(sqlite3* db, std::string& error);
// The demo's threaded batch job: the collector runs two threads beside its initial one.
bool Seed(sqlite3* db, std::string& error);
// The job's threads by identifier, the initial thread first.
std::vector<HostThread> Of(HostStore& store, const std::string& number);
// How many threads each job runs, by job number, read in one look; a job not named runs its
// initial thread only.
std::map<std::string, int64_t> Counts(HostStore& store);
// The thread a job identification (JIDF0100) names: its identifier when its indicator is 0,
// else the initial thread.
int64_t Requested(const std::string& identification);
} // namespace HostJobThreads
