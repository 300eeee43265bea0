#pragma once
// The host's SQL plan cache: one row per statement the database server prepared (its text,
// the QRO hash of its plan, the job that first prepared it, its first and last run, runs
// and total time) and the size threshold (0 automatic). The server jobs' runs are noted
// apart from the host's database, so a reading job takes no write lock for them, and enter
// the cache when a plan-cache service reads or changes it.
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

// The statements whose plans the cache keeps: queries, inserts, updates and deletes.
bool KeepsPlanOf(int statementKind);
// The QRO hash of a statement's plan: eight hexadecimal digits of its text.
std::string PlanHash(const std::string& text);
// One run of a statement by a server job of the host whose libraries database is db.
void NoteRun(sqlite3* db, const Entry& run);
// The host's noted runs into its plan cache: a known statement counts them, a new one gets
// a row with the job that first ran it. False when the cache could not be written.
bool TakeNotedRuns(sqlite3* db);
// Forgets the host's noted runs (the cache was cleared).
void DropNotedRuns(sqlite3* db);
} // namespace PlanCacheState
