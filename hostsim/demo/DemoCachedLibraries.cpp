#include "DemoCachedLibraries.h"

#include "CollectionLayouts.h"
#include "DemoData.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "SystemCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <cstdio>

namespace
{
constexpr char kConfigurationFile[] = "QAPMCONF";
constexpr int64_t kDaySeconds = 86400;

using DemoData::UtcTimestamp;

// A library with the collector's configuration file, empty.
bool AddConfigurationLibrary(sqlite3* db, const std::string& library, const std::string& text, std::string& error)
{
    const CollectionFileLayout* layout = CollectionLayouts::Find(kConfigurationFile);
    if (!layout)
    {
        error = "no layout for QAPMCONF";
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(library, kConfigurationFile);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    return HostCatalog::AddLibrary(db, library, "*PROD", text, error) &&
           RunDemoStatement(db, "CREATE TABLE " + reference + "(" + CollectionLayouts::ColumnDefinitions(*layout) + ")", {},
                error) &&
           HostCatalog::AddObject(db, {library, kConfigurationFile, "", "TABLE", reference, table}, error);
}

bool AddLibrary(sqlite3* db, int number, const std::string& systemName, const std::string& release, int64_t now,
                std::string& error)
{
    char name[16];
    std::snprintf(name, sizeof name, "CACHE%05d", number);
    // One collection a library, each a day older than the one before.
    const int64_t end = now - static_cast<int64_t>(number) * kDaySeconds;
    return AddConfigurationLibrary(db, name, "Cached collections library", error) &&
           RunDemoStatement(db,
                "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, "
                "STARTTOD, ENDTOD) VALUES('CS', ?, 'Q001000001', 'Cached collection', '', ?, ?, ?, ?)",
                {name, systemName, release, UtcTimestamp(end - kDaySeconds / 2), UtcTimestamp(end)}, error);
}
} // namespace

namespace DemoCachedLibraries
{
bool Generate(sqlite3* db, int count, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error)
{
    if (count < 1 || count > kMaxLibraries)
    {
        error = "the number of cached libraries is out of range";
        return false;
    }
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    // Each schema change reads the whole schema again: the members' triggers come in one go.
    HostMembers::DeferTriggers(db);
    bool ok = true;
    for (int number = 1; ok && number <= count; ++number)
        ok = AddLibrary(db, number, systemName, release, now, error);
    ok = HostMembers::WriteDeferredTriggers(db, error) && ok;
    return EndDemoUnit(db, ok, error);
}

bool GenerateSystemCollections(sqlite3* db, int count, const std::string& systemName, const std::string& release,
                               int64_t now, std::string& error)
{
    constexpr char kLibrary[] = "CSMANY";
    if (count < 1 || count > kMaxLibraries)
    {
        error = "the number of system collections is out of range";
        return false;
    }
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    if (!RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = AddConfigurationLibrary(db, kLibrary, "Many system collections", error);
    const auto file = ok ? HostCatalog::Find(db, kLibrary, kConfigurationFile, "") : std::nullopt;
    ok = ok && file;
    // The file's own first member becomes the first collection; the others' triggers come in one go.
    HostMembers::DeferTriggers(db);
    for (int number = 1; ok && number <= count; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "C%09d", number);
        const int64_t end = now - static_cast<int64_t>(count - number) * 3600;
        const auto first = number == 1 ? HostMembers::Find(db, kLibrary, kConfigurationFile, "*FIRST") : std::nullopt;
        ok = (first ? HostMembers::Rename(db, *first, name) : HostMembers::Add(db, *file, name, "Generated collection", error)) &&
             RunDemoStatement(db,
                  "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, "
                  "STARTTOD, ENDTOD) VALUES('CS', ?, ?, 'Generated collection', '', ?, ?, ?, ?)",
                  {kLibrary, name, systemName, release, UtcTimestamp(end - 3600), UtcTimestamp(end)}, error);
    }
    ok = HostMembers::WriteDeferredTriggers(db, error) && ok;
    // The cache holds each collection's flags as the flags function computes them, as it
    // does for the other demo collections.
    for (int number = 1; ok && number <= count; ++number)
    {
        char name[16];
        std::snprintf(name, sizeof name, "C%09d", number);
        ok = RunDemoStatement(db,
                              "UPDATE \"QUSRSYS/QAZKMCOLS\" SET FLAGS = ? WHERE COLTYPE = 'CS' AND LIBNAME = ? AND "
                              "COLNAME = ?",
                              {SystemCollectionFlags::Compute(db, kLibrary, name), kLibrary, name}, error);
    }
    return EndDemoUnit(db, ok, error);
}
} // namespace DemoCachedLibraries
