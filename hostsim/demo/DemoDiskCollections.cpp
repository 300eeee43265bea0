#include "DemoDiskCollections.h"

#include "DemoData.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace
{
constexpr char kDiskManyLibrary[] = "QXMANY";
constexpr char kDiskManyRunFile[] = "QAPYQXRUNI";

using DemoData::UtcTimestamp;
} // namespace

namespace DemoDiskCollections
{
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error)
{
    if (count < 1 || count > kMaxCollections)
    {
        error = "the number of disk collections is out of range";
        return false;
    }
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = HostCatalog::AddLibrary(db, kDiskManyLibrary, "*PROD", "Many disk collections", error) &&
              DemoData::EnsureCollectionFile(db, kDiskManyLibrary, kDiskManyRunFile, error);
    const auto file = ok ? HostCatalog::Find(db, kDiskManyLibrary, kDiskManyRunFile, "") : std::nullopt;
    ok = ok && file;
    for (int number = 1; ok && number <= count; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "QX%08d", number);
        const int64_t end = now - static_cast<int64_t>(count - number) * 3600;
        ok = HostMembers::Add(db, *file, name, "Generated disk collection", error);
        const auto member = ok ? HostMembers::Find(db, kDiskManyLibrary, kDiskManyRunFile, name) : std::nullopt;
        ok = ok && member &&
             RunDemoStatement(db,
                      "INSERT INTO " + member->SqliteName() +
                          "(COLNAME, STARTTOD, ENDTOD, RIOSVRM, RICOLLDESC, RICOLLTYPE, INTERVAL, RICOLLSTAT, "
                          "RIENDRSN, RICALLJOB, RICURRUSER, RIDFNNAME, RICOLLSIZE, RISYSNAME, RISTARTTOD, RIENDTOD) VALUES(?, ?, ?, "
                          "?, 'Generated disk collection', '*STATS', 300, 'E', 'I', 'QPYQXCOL  QSYS      100001', "
                          "'PERFADM', 'NIGHTLY', 1024, ?, ?, ?)",
                      {name, UtcTimestamp(end - 3600), UtcTimestamp(end), release, systemName,
                       UtcTimestamp(end - 3600), UtcTimestamp(end)},
                      error) &&
             RunDemoStatement(db,
                      "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                      "SYSOSVRM, STARTTOD, ENDTOD) VALUES('QX', ?, ?, 'Generated disk collection', "
                      "'101000001', ?, ?, ?, ?)",
                      {kDiskManyLibrary, name, systemName, release, UtcTimestamp(end - 3600), UtcTimestamp(end)},
                      error);
    }
    if (ok)
        return RunDemoStatement(db, "COMMIT", {}, error);
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoDiskCollections
