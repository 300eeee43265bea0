#include "DemoJobWaitCollections.h"

#include "DemoData.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobWaitCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <cstdio>

namespace
{
constexpr char kJobWaitManyLibrary[] = "VKMANY";
constexpr char kJobWaitManyRunFile[] = "QAPYVKRUNI";

using DemoData::UtcTimestamp;
} // namespace

namespace DemoJobWaitCollections
{
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error)
{
    if (count < 1 || count > kMaxCollections)
    {
        error = "the number of job-wait collections is out of range";
        return false;
    }
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = HostCatalog::AddLibrary(db, kJobWaitManyLibrary, "*PROD", "Many job-wait collections", error) &&
              DemoData::EnsureCollectionFile(db, kJobWaitManyLibrary, kJobWaitManyRunFile, error);
    const auto file = ok ? HostCatalog::Find(db, kJobWaitManyLibrary, kJobWaitManyRunFile, "") : std::nullopt;
    ok = ok && file;
    // Every collection holds the same files, so they share the flags of the first.
    std::string flags;
    for (int number = 1; ok && number <= count; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "VK%08d", number);
        char job[32];
        std::snprintf(job, sizeof job, "QPMJWCOL  QSYS      %06d", 100000 + number % 900000);
        const int64_t end = now - static_cast<int64_t>(count - number) * 3600;
        ok = HostMembers::Add(db, *file, name, "Generated job-wait collection", error);
        const auto member = ok ? HostMembers::Find(db, kJobWaitManyLibrary, kJobWaitManyRunFile, name) : std::nullopt;
        ok = ok && member &&
             RunDemoStatement(db,
                      "INSERT INTO " + member->SqliteName() +
                          "(COLNAME, STARTTOD, ENDTOD, OSVRM, FILELEVEL, INTERVAL, COLLDESC, COLLSIZE, COLLSTAT, "
                          "CRITSTAT, ENDRSN, TDERCDCNT, SYSTNAME, SYSTSERIAL, DBVRM, PTYPE, CALLJOB) VALUES(?, ?, ?, ?, "
                          "48, 1000, 'Generated job-wait collection', 2048, 'E', 'S', '5', 40, ?, '78B4420', ?, "
                          "'POWER10', ?)",
                      {name, UtcTimestamp(end - 3600), UtcTimestamp(end), release, systemName, release, job},
                      error);
        if (ok && flags.empty())
            flags = JobWaitCollectionFlags::Compute(db, kJobWaitManyLibrary, name);
        ok = ok && RunDemoStatement(db,
                      "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                      "SYSOSVRM, STARTTOD, ENDTOD) VALUES('VK', ?, ?, 'Generated job-wait collection', ?, ?, ?, ?, ?)",
                      {kJobWaitManyLibrary, name, flags, systemName, release, UtcTimestamp(end - 3600),
                       UtcTimestamp(end)},
                      error);
    }
    ok = ok && RunDemoStatement(db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('VK', ?, ?)",
                                {kJobWaitManyLibrary, UtcTimestamp(now)}, error);
    if (ok)
        return RunDemoStatement(db, "COMMIT", {}, error);
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoJobWaitCollections
