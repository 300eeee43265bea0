#include "DemoJobWaitRepository.h"

#include "DemoData.h"
#include "DemoRows.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobWaitCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

namespace
{
constexpr char kWatchedJobsFile[] = "QPYRTSWLG2";

struct RepositoryLibrary
{
    const char* name;
    const char* text;
    const char* collections[2];
    int watchedJobs; // rows of the watched jobs file; 0: the library has none
};

const RepositoryLibrary kLibraries[] = {
    {"QZKMDR01", "Job-wait repository", {"VKR01A", "VKR01B"}, 4},
    {"QZKMDR02", "Job-wait repository of older collections", {"VKR02A", nullptr}, 1},
};

std::string JobWaitTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

bool AddJobWaitCollection(sqlite3* db, const DemoCollection& collection, std::string& error)
{
    for (const char* file : DemoData::JobWaitCollectionFiles())
        if (!DemoData::AddCollectionMember(db, collection.library, file, collection, error))
            return false;
    // The collector made the members when the collection started and wrote them until it ended.
    if (!RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND member = ?",
                          {std::to_string(collection.start), std::to_string(collection.end), collection.library,
                           collection.name},
                          error))
        return false;
    return RunDemoStatement(db,
                            "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                            "SYSOSVRM, STARTTOD, ENDTOD) VALUES('VK', ?, ?, ?, ?, ?, ?, ?, ?)",
                            {collection.library, collection.name, collection.description,
                             JobWaitCollectionFlags::Compute(db, collection.library, collection.name),
                             collection.systemName, collection.release, JobWaitTimestamp(collection.start),
                             JobWaitTimestamp(collection.end)},
                            error);
}

// The watched jobs: the busiest primary threads of the library's first collection, each
// job key with its thread id as the collection's statements show it.
bool AddWatchedJobs(sqlite3* db, const RepositoryLibrary& library, std::string& error)
{
    const auto threads = HostMembers::Find(db, library.name, "QAPYVKTDE", library.collections[0]);
    if (!threads)
    {
        error = std::string("no thread file in ") + library.name;
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(library.name, kWatchedJobsFile);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!RunDemoStatement(db, "CREATE TABLE " + reference + "(NAME CHAR(32), THREADID CHAR(16))", {}, error) ||
        !HostCatalog::AddObject(db, {library.name, kWatchedJobsFile, "", "TABLE", reference, table}, error))
        return false;
    return RunDemoStatement(db,
                            "INSERT INTO " + reference + " SELECT TDEJOBNAME, hex(THREADID) FROM " +
                                threads->SqliteName() +
                                " WHERE TDETYPE = 'P' GROUP BY TDEJOBNAME, THREADID ORDER BY sum(DELTACPU) DESC, 1 "
                                "LIMIT " +
                                std::to_string(library.watchedJobs),
                            {}, error);
}
} // namespace

namespace DemoJobWaitRepository
{
bool Generate(sqlite3* db, uint32_t seed, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error)
{
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = true;
    // Apart from the counted collections of the demo, whose noise follows their place.
    int ordinal = 3000;
    // Gathered before the demo's own collections and snapshots, whose periods they stay out of.
    int ageDays = 45;
    for (const RepositoryLibrary& library : kLibraries)
    {
        ok = ok && HostCatalog::AddLibrary(db, library.name, "*PROD", library.text, error);
        for (const char* name : library.collections)
        {
            if (!ok || !name)
                continue;
            DemoCollection collection;
            collection.seed = seed;
            collection.ordinal = ++ordinal;
            collection.systemName = systemName;
            collection.release = release;
            collection.intervalSeconds = 300;
            collection.intervals = 48;
            collection.end = now - static_cast<int64_t>(ageDays) * 86400;
            collection.start = collection.end - int64_t{48} * 300;
            collection.description = "Repository collection";
            collection.name = name;
            collection.library = library.name;
            ok = AddJobWaitCollection(db, collection, error);
            ageDays += 7;
        }
        ok = ok && (library.watchedJobs == 0 || AddWatchedJobs(db, library, error)) &&
             RunDemoStatement(
                 db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('VK', ?, ?)",
                 {library.name, JobWaitTimestamp(now)}, error);
    }
    if (ok)
        return RunDemoStatement(db, "COMMIT", {}, error);
    std::string ignored;
    RunDemoStatement(db, "ROLLBACK", {}, ignored);
    return false;
}
} // namespace DemoJobWaitRepository
