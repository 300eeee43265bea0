#include "DemoTraceCollections.h"

#include "DemoData.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "TraceCollectionFlags.h"

#include <QtCore/QDateTime>

#include <cstdio>

namespace
{
using DemoData::UtcTimestamp;
} // namespace

namespace DemoTraceCollections
{
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error)
{
    if (count < 1 || count > kMaxCollections)
    {
        error = "the number of trace collections is out of range";
        return false;
    }
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    std::string sessions;
    bool ok = HostCatalog::AddLibrary(db, kLibrary, "*PROD", "Many trace collections", error) &&
              DemoData::AddCollectionMember(db, kLibrary, "QAZKMGVCI", "QAZKMGVCI", "Trace collection sessions",
                                            sessions, error);
    // Every collection has the same files, so the same flags.
    std::string flags;
    for (int number = 1; ok && number <= count; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "T%05d", number);
        const int64_t end = now - static_cast<int64_t>(count - number) * 3600;
        std::string run;
        ok = DemoData::AddCollectionMember(db, kLibrary, "QAYPERUNI", name, "Generated trace collection", run, error) &&
             RunDemoStatement(db,
                              "INSERT INTO " + run +
                                  "(QRNAME, QRSTART, QREND, QRNVRM, QRNDSC, QRNJOB, QRNDFN, QRNFTRN, QRNEVT, QRNEVM, "
                                  "QRNSYS, QRNOSV, QCFTYP, QCFORG) VALUES(?, ?, ?, ?, 'Generated trace collection', "
                                  "'QZKMGVCOL ANALYST   100300', 'QTRACE', '*NONE', 1000, 0, ?, ?, '*TRACE', '*NONE')",
                              {name, UtcTimestamp(end - 60), UtcTimestamp(end), release, systemName, release}, error) &&
             RunDemoStatement(db,
                              "INSERT INTO " + sessions +
                                  "(PACNAM, PACSTS, PACJOB, DFNNAM, PACDESC, EPOUTFMT, PACSTRT, PACSYSNAM) "
                                  "VALUES(?, 'E', 'QZKMGVCOL ANALYST   100300', 'QTRACE', "
                                  "'Generated trace collection', '0', ?, ?)",
                              {name, UtcTimestamp(end - 60), systemName}, error);
        if (ok && flags.empty())
            flags = TraceCollectionFlags::Compute(db, kLibrary, name);
        ok = ok && RunDemoStatement(
                       db,
                       "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, "
                       "SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) VALUES('GV', ?, ?, "
                       "'Generated trace collection', ?, ?, ?, ?, ?)",
                       {kLibrary, name, flags, systemName, release, UtcTimestamp(end - 60), UtcTimestamp(end)}, error);
    }
    if (ok)
        return RunDemoStatement(db, "COMMIT", {}, error);
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoTraceCollections
