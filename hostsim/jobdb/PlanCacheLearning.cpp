// The plan cache's learning: the runs that server jobs note, kept per host apart from its
// database, and their entry into the cache's table.
#include "HostSql.h"
#include "PlanCacheState.h"

#include "HostSqlTranslator.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace
{
// The runs of one host, by statement text: the first job that ran it, and the sums.
using NotedRuns = std::map<std::string, PlanCacheState::Entry>;

// Distinct statements noted per host until a service takes them; later new ones are not kept.
constexpr size_t kNotedLimit = 10000;

std::mutex g_notedLock;
std::map<std::string, NotedRuns> g_noted;

std::string HostKey(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    return file ? file : "";
}
} // namespace

namespace PlanCacheState
{
bool KeepsPlanOf(int statementKind)
{
    const auto kind = static_cast<HostStatementKind>(statementKind);
    return kind == HostStatementKind::Query || kind == HostStatementKind::Insert || kind == HostStatementKind::Update ||
           kind == HostStatementKind::Delete;
}

std::string PlanHash(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (const unsigned char c : text)
    {
        hash ^= c;
        hash *= 16777619u;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", hash);
    return digits;
}

void NoteRun(sqlite3* db, const Entry& run)
{
    if (run.text.empty())
        return;
    std::lock_guard<std::mutex> guard(g_notedLock);
    NotedRuns& runs = g_noted[HostKey(db)];
    if (runs.size() >= kNotedLimit && runs.find(run.text) == runs.end())
        return;
    auto [found, added] = runs.try_emplace(run.text, run);
    if (added)
        return;
    Entry& sum = found->second;
    sum.firstRun = std::min(sum.firstRun, run.firstRun);
    sum.lastRun = std::max(sum.lastRun, run.lastRun);
    sum.runs += run.runs;
    sum.totalMs += run.totalMs;
}

bool TakeNotedRuns(sqlite3* db)
{
    NotedRuns runs;
    {
        std::lock_guard<std::mutex> guard(g_notedLock);
        runs.swap(g_noted[HostKey(db)]);
    }
    if (runs.empty())
        return true;
    if (!Ensure(db))
        return false;
    for (const auto& [text, run] : runs)
    {
        HostSql known(db, "UPDATE main.hostsim_plan_cache SET last_run = MAX(last_run, ?), runs = runs + ?, "
                          "total_ms = total_ms + ? WHERE statement = ?");
        if (!known.Bind(1, run.lastRun).Bind(2, run.runs).Bind(3, run.totalMs).Bind(4, text).Run())
            return false;
        if (sqlite3_changes(db) > 0)
            continue;
        Entry entry = run;
        entry.hash = PlanHash(text);
        if (!Add(db, entry))
            return false;
    }
    return true;
}

void DropNotedRuns(sqlite3* db)
{
    std::lock_guard<std::mutex> guard(g_notedLock);
    g_noted.erase(HostKey(db));
}
} // namespace PlanCacheState
