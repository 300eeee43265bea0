#include "DemoManagementCollections.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <QtCore/QDateTime>

#include <string>

#include <sqlite3.h>

namespace
{
constexpr char kCollectionsLibrary[] = "PERFLIB";
constexpr char kName[] = "Q020000000";
constexpr int64_t kIntervalSeconds = 900;
constexpr int kIntervals = 8;
constexpr int kPoolPeriods = 3;
const char* const kCategories[] = {"*SYSLVL", "*DISK", "*JOBMI", "*POOL"};

std::string Compact(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}

bool Run(HostSql& statement, sqlite3* db, std::string& error)
{
    if (statement.Run())
        return true;
    error = sqlite3_errmsg(db);
    return false;
}
} // namespace

namespace DemoManagementCollections
{
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error)
{
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    // Ended ten days ago after two hours; kept until deleted.
    const int64_t end = now - 10 * 86400;
    const int64_t start = end - kIntervals * kIntervalSeconds;
    if (!HostCatalog::AddLibrary(libraries, kCollectionsLibrary, "*PROD", "Kept performance data", error))
        return false;
    if (!Run(HostSql(state, "INSERT INTO management_collections(library, name, started, ended, interval, retention, "
                            "size_kb, active, text) VALUES(?, ?, ?, ?, ?, 0, 24576, 0, 'Before the upgrade')")
                 .Bind(1, kCollectionsLibrary)
                 .Bind(2, kName)
                 .Bind(3, Compact(start))
                 .Bind(4, Compact(end))
                 .Bind(5, kIntervalSeconds),
             state, error))
        return false;
    int64_t position = 0;
    for (const char* category : kCategories)
    {
        if (!Run(HostSql(state, "INSERT INTO management_repositories(library, name, position, repository, category) "
                                "VALUES(?, ?, ?, ?, '*PFR')")
                     .Bind(1, kCollectionsLibrary)
                     .Bind(2, kName)
                     .Bind(3, position)
                     .Bind(4, category),
                 state, error))
            return false;
        // The pools were collected only in the first periods, so the categories' period
        // lists differ in length.
        const int periods = std::string(category) == "*POOL" ? kPoolPeriods : kIntervals;
        for (int interval = 0; interval < periods; ++interval)
            if (!Run(HostSql(state, "INSERT INTO management_intervals(library, name, repository, position, started, "
                                    "ended, records) VALUES(?, ?, ?, ?, ?, ?, ?)")
                         .Bind(1, kCollectionsLibrary)
                         .Bind(2, kName)
                         .Bind(3, position)
                         .Bind(4, static_cast<int64_t>(interval))
                         .Bind(5, Compact(start + interval * kIntervalSeconds))
                         .Bind(6, Compact(start + (interval + 1) * kIntervalSeconds))
                         .Bind(7, int64_t{position == 2 ? 40 : 1}),
                     state, error))
                return false;
        ++position;
    }
    return true;
}
} // namespace DemoManagementCollections
