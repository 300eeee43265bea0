#include "DemoSituations.h"

#include "AnalysisComments.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

namespace
{
// The job-wait situations of the catalogue: the wait bucket each one watches and the
// wait time in one interval above which it holds.
struct WaitSituation
{
    int id;
    int bucket;
    int64_t threshold;
};
const WaitSituation kWaitSituations[] = {{1, 2, 5000000},  {2, 17, 4000000}, {3, 16, 4000000}, {4, 15, 3000000},
                                         {5, 11, 3000000}, {6, 19, 2000000}, {7, 18, 2000000}, {8, 32, 2000000}};

std::vector<int64_t> PlantValues(sqlite3* db, const std::string& sql)
{
    std::vector<int64_t> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return values;
}

// A plain table of the library, as the analysis routines leave it.
// The collection's situations table, with the long comment the analysis gives it.
bool CreatePlantTable(sqlite3* db, const std::string& library, const std::string& prefix, const std::string& collection,
                      const std::string& columns, std::string& reference, std::string& error)
{
    const std::string file = prefix + collection;
    const std::string table = HostCatalog::TableNameFor(library, file);
    reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(" + columns + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    AnalysisComments::Set(db, library, file, collection, "Situation analysis");
    const auto member = HostMembers::Find(db, library, file, "*FIRST");
    if (member)
        reference = member->SqliteName();
    return true;
}
// The situation analysis table of a system collection.
constexpr const char* kSystemAnalysisColumns =
    "ID INTEGER, INTERVAL INTEGER, OBJID CHAR(10), OBJIDTYPE CHAR(4), VALUE DECIMAL(15,2), TOTAL DECIMAL(15,0)";
} // namespace

bool RunDemoStatement(sqlite3* db, const std::string& sql, const std::vector<std::string>& values, std::string& error)
{
    HostSql statement(db, sql.c_str());
    for (size_t i = 0; i < values.size(); ++i)
        statement.Bind(static_cast<int>(i) + 1, values[i]);
    if (!statement.Run())
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool EndDemoUnit(sqlite3* db, bool ok, std::string& error)
{
    if (ok)
        return RunDemoStatement(db, "COMMIT", {}, error);
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}

bool AddDemoSqlTable(sqlite3* db, const std::string& library, const std::string& name, const std::string& columns,
                     const std::string& text, std::string& error)
{
    const std::string sqliteTable = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(sqliteTable);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(" + columns + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, sqliteTable}, error))
        return false;
    HostCatalog::MarkSqlTable(db, library, name);
    HostCatalog::SetText(db, library, name, "", text);
    return true;
}

namespace DemoSituations
{
bool PlantJobWait(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error)
{
    const auto member = HostMembers::Find(db, library, "QAPYVKSTS", collection.name);
    if (!member)
    {
        error = "no QAPYVKSTS member " + collection.name;
        return false;
    }
    const std::string waits = member->SqliteName();
    const std::vector<int64_t> intervals = PlantValues(db, "SELECT DISTINCT INTERVAL FROM " + waits + " ORDER BY 1");
    // Tasks seen in every interval: a planted wait finds its row.
    const std::vector<int64_t> tasks = PlantValues(
        db, "SELECT TASKCOUNT FROM " + waits + " GROUP BY TASKCOUNT HAVING COUNT(*) = " +
                std::to_string(intervals.size()) + " ORDER BY 1");
    // A collection made to a size of fewer intervals has no room for them.
    if (intervals.size() < 20)
        return true;
    if (tasks.empty())
    {
        error = "no task of every interval to plant situations in " + collection.name;
        return false;
    }
    std::string analysis;
    if (!CreatePlantTable(db, library, "QAZKMVKANL_DTL_", collection.name,
                     "ID INTEGER, INTERVAL INTEGER, TASKCOUNT BIGINT, TOTAL BIGINT", analysis, error) ||
        !HostMembers::SuspendCounting(db, *member, error))
        return false;
    std::mt19937 random(collection.seed * 7919u + static_cast<uint32_t>(collection.ordinal));
    for (const WaitSituation& s : kWaitSituations)
    {
        const size_t count = 2 + random() % 19;
        std::set<int64_t> chosen;
        while (chosen.size() < count)
            chosen.insert(intervals[random() % intervals.size()]);
        const int64_t task = tasks[random() % tasks.size()];
        for (const int64_t interval : chosen)
        {
            const std::string total = std::to_string(s.threshold + 250000 + static_cast<int64_t>(random() % 900000));
            char bucket[3];
            std::snprintf(bucket, sizeof bucket, "%02d", s.bucket);
            const std::vector<std::string> row = {total, std::to_string(interval), std::to_string(task)};
            if (!RunDemoStatement(db, "UPDATE " + waits + " SET QTIME" + bucket + " = ?, QCOUNT" + bucket +
                                          " = 40 WHERE INTERVAL = ? AND TASKCOUNT = ?",
                                  row, error) ||
                !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, TASKCOUNT, TOTAL) VALUES(?, ?, ?, ?)",
                      {std::to_string(s.id), row[1], row[2], total}, error))
                return false;
        }
    }
    return HostMembers::ResumeCounting(db, *member, error);
}

bool PlantSystem(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error)
{
    auto table = [&](const char* file) -> std::string
    {
        const auto member = HostMembers::Find(db, library, file, collection.name);
        return member ? member->SqliteName() : std::string();
    };
    const std::string system = table("QAPMSYSTEM");
    const std::string disk = table("QAPMDISK");
    const std::string pool = table("QAPMPOOLB");
    if (system.empty() || disk.empty() || pool.empty())
    {
        error = "no system collection files for " + collection.name;
        return false;
    }
    std::vector<int64_t> intervals = PlantValues(db, "SELECT DISTINCT INTNUM FROM " + system + " ORDER BY 1");
    // A collection cut to a size of rows has no room for them.
    if (intervals.size() < 96)
        return true;
    std::string analysis;
    if (!CreatePlantTable(db, library, "QAZKMCSANL_", collection.name, kSystemAnalysisColumns, analysis, error))
        return false;
    std::mt19937 random(collection.seed * 104729u + static_cast<uint32_t>(collection.ordinal));
    // Every situation gets intervals of its own; storage drops never in neighbouring ones.
    std::vector<int64_t> candidates(intervals.begin() + 1, intervals.end());
    std::shuffle(candidates.begin(), candidates.end(), random);
    std::set<int64_t> taken;
    auto choose = [&](bool apart)
    {
        std::vector<int64_t> chosen;
        const size_t count = 2 + random() % 9;
        for (int64_t interval : candidates)
        {
            if (chosen.size() == count)
                break;
            if (taken.count(interval) || (apart && (taken.count(interval - 1) || taken.count(interval + 1))))
                continue;
            chosen.push_back(interval);
        }
        for (int64_t interval : chosen)
            taken.insert(interval);
        return chosen;
    };
    auto run = [&](const std::string& sql, int64_t interval)
    { return RunDemoStatement(db, sql, {std::to_string(interval)}, error); };
    auto list = [&](int id, int64_t interval, const char* object, const char* type)
    {
        return RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) VALUES(?, ?, ?, ?, 0, 0)",
                         {std::to_string(id), std::to_string(interval), object, type}, error);
    };
    for (int64_t i : choose(false)) // 1: processor above 90 percent
        if (!run("UPDATE " + system + " SET SYSPTU = SYSCTA * 93 / 100 WHERE INTNUM = ?", i) || !list(1, i, "SYSTEM", "SYS"))
            return false;
    for (int64_t i : choose(false)) // 2: capped
        if (!run("UPDATE " + system + " SET SYSPTU = SYSCTA WHERE INTNUM = ?", i) || !list(2, i, "SYSTEM", "SYS"))
            return false;
    for (int64_t i : choose(false)) // 6: interactive above half the capacity
        if (!run("UPDATE " + system + " SET SYSIFUS = SYSCTA * 55 / 100, SYSPTU = SYSCTA * 60 / 100 WHERE INTNUM = ?", i) ||
            !list(6, i, "SYSTEM", "SYS"))
            return false;
    for (int64_t i : choose(true)) // 8: temporary storage grows by 2 GB
        if (!run("UPDATE " + system + " SET SYAVL = SYAVL - 2147483648 WHERE INTNUM = ?", i) || !list(8, i, "SYSTEM", "SYS"))
            return false;
    for (int64_t i : choose(false)) // 3: 8 ms per operation on a unit
    {
        const std::vector<int64_t> rows = PlantValues(db, "SELECT rowid FROM " + disk + " WHERE INTNUM = " + std::to_string(i) + " AND DSTYPE = '6B22' ORDER BY rowid LIMIT 1");
        if (rows.empty())
            continue;
        const std::string row = std::to_string(rows[0]);
        if (!RunDemoStatement(db, "UPDATE " + disk + " SET DSSRVT = (DSRDS + DSWRTS) * 8 WHERE rowid = " + row, {}, error) ||
            !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) SELECT 3, INTNUM, DSARM, 'DSK', 8, DSRDS + DSWRTS FROM " + disk + " WHERE rowid = " + row, {}, error))
            return false;
    }
    for (int64_t i : choose(false)) // 9: 150 ms per write on a solid-state unit
    {
        const std::vector<int64_t> rows = PlantValues(db, "SELECT rowid FROM " + disk + " WHERE INTNUM = " + std::to_string(i) + " AND DSTYPE = '59E0' ORDER BY rowid LIMIT 1");
        if (rows.empty())
            continue;
        const std::string row = std::to_string(rows[0]);
        if (!RunDemoStatement(db, "UPDATE " + disk + " SET DSWT = DSWRTS * 150 WHERE DSWRTS > 0 AND rowid = " + row, {}, error) ||
            !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) SELECT 9, INTNUM, DSARM, 'DSK', DSWT, DSWRTS FROM " + disk + " WHERE DSWRTS > 0 AND rowid = " + row, {}, error))
            return false;
    }
    for (int64_t i : choose(false)) // 5: 300 faults a second in the base pool
        if (!run("UPDATE " + pool + " SET PODBF = INTSEC * 300 WHERE POOL = 2 AND INTNUM = ?", i) ||
            !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) SELECT 5, INTNUM, PONAME, 'POOL', PODBF + PONDBF, POSIZ FROM " + pool + " WHERE POOL = 2 AND INTNUM = ?", {std::to_string(i)}, error))
            return false;
    for (int64_t i : choose(false)) // 4: the first unit 55 percent busy
        if (!run("UPDATE " + disk + " SET DSNBSY = DSSMPL * 45 / 100 WHERE DSARM = '0001' AND INTNUM = ?", i) ||
            !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) SELECT 4, INTNUM, DSARM, 'DSK', 55, DSSMPL FROM " + disk + " WHERE DSARM = '0001' AND INTNUM = ?", {std::to_string(i)}, error))
            return false;
    for (int64_t i : choose(false)) // 7: 15 faults a second in the machine pool
        if (!run("UPDATE " + pool + " SET PODBF = INTSEC * 15, PONDBF = 0 WHERE POOL = 1 AND INTNUM = ?", i) ||
            !RunDemoStatement(db, "INSERT INTO " + analysis + "(ID, INTERVAL, OBJID, OBJIDTYPE, VALUE, TOTAL) SELECT 7, INTNUM, PONAME, 'POOL', PODBF + PONDBF, POSIZ FROM " + pool + " WHERE POOL = 1 AND INTNUM = ?", {std::to_string(i)}, error))
            return false;
    return true;
}

bool AddQuietSystemAnalysis(sqlite3* db, const std::string& library, const std::string& collection, std::string& error)
{
    std::string reference;
    return CreatePlantTable(db, library, "QAZKMCSANL_", collection, kSystemAnalysisColumns, reference, error);
}
} // namespace DemoSituations
