#include "DemoSituations.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <algorithm>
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

bool PlantExec(sqlite3* db, const std::string& sql, const std::vector<std::string>& values, std::string& error)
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
bool CreatePlantTable(sqlite3* db, const std::string& library, const std::string& file, const std::string& columns,
                 std::string& reference, std::string& error)
{
    const std::string table = HostCatalog::TableNameFor(library, file);
    reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!PlantExec(db, "CREATE TABLE " + reference + "(" + columns + ")", {}, error) ||
        !HostCatalog::AddObject(db, {library, file, "", "TABLE", reference, table}, error))
        return false;
    const auto member = HostMembers::Find(db, library, file, "*FIRST");
    if (member)
        reference = member->SqliteName();
    return true;
}
} // namespace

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
    const std::vector<int64_t> tasks = PlantValues(db, "SELECT DISTINCT TASKCOUNT FROM " + waits + " ORDER BY 1");
    if (intervals.size() < 20 || tasks.empty())
    {
        error = "too few intervals to plant situations in " + collection.name;
        return false;
    }
    std::string analysis;
    if (!CreatePlantTable(db, library, "QAZKMVKANL_DTL_" + collection.name,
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
            const std::vector<std::string> row = {std::to_string(interval), std::to_string(task),
                                                  std::to_string(s.bucket), total};
            if (!PlantExec(db, "INSERT INTO " + waits + "(INTERVAL, TASKCOUNT, BUCKET, WAITCOUNT, WAITTIME) "
                          "VALUES(?, ?, ?, 40, ?)",
                      row, error) ||
                !PlantExec(db, "INSERT INTO " + analysis + "(ID, INTERVAL, TASKCOUNT, TOTAL) VALUES(?, ?, ?, ?)",
                      {std::to_string(s.id), row[0], row[1], total}, error))
                return false;
        }
    }
    return HostMembers::ResumeCounting(db, *member, error);
}
} // namespace DemoSituations
