#pragma once
// The host's SQL plan cache: one row per statement the database server prepared (its text,
// the QRO hash of its plan, the job that first prepared it, its first and last run, runs
// and total time) and the size threshold (0 automatic).
#include <cstdint>
#include <string>

struct sqlite3;

namespace PlanCacheState
{
bool Ensure(sqlite3* db);
struct Entry
{
    std::string text;
    std::string hash;
    std::string job;
    std::string user;
    std::string number;
    std::string currentUser;
    int64_t firstRun = 0;
    int64_t lastRun = 0;
    int64_t runs = 0;
    int64_t totalMs = 0;
};
bool Add(sqlite3* db, const Entry& entry);
} // namespace PlanCacheState
