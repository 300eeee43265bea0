#include "DemoAnalysisTables.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <cstdio>

namespace
{
constexpr const char* kLibrary = "ANLMANY";

bool AddAnalysisTable(sqlite3* db, const std::string& name, const std::string& collection, int64_t changed,
                      std::string& error)
{
    if (!AddDemoSqlTable(db, kLibrary, name, "JOBNAME CHAR(28), WAITTIME BIGINT", "Situation analysis " + collection,
                         error))
        return false;
    HostCatalog::SetComment(db, kLibrary, name, "", "COMMENT",
                            std::string("Collections:  ") + kLibrary + "/" + collection +
                                "(750): Situation analysis of the collection's waits");
    const std::string when = std::to_string(changed);
    return RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ?",
                            {when, when, kLibrary, name}, error);
}
} // namespace

namespace DemoAnalysisTables
{
bool Generate(sqlite3* db, int tables, int64_t now, std::string& error)
{
    if (tables <= 0)
        return true;
    // Each new table makes the database read its schema again: it stays in the page cache.
    if (!RunDemoStatement(db, "PRAGMA cache_size = -65536", {}, error) || !RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = HostCatalog::AddLibrary(db, kLibrary, "*PROD", "Many analysis tables", error);
    HostMembers::DeferTriggers(db);
    char collection[16];
    for (int i = 1; ok && i <= tables; ++i)
    {
        std::snprintf(collection, sizeof collection, "C%05d", i);
        ok = AddAnalysisTable(db, std::string("QAZKMCSANL_") + collection, collection,
                              now - static_cast<int64_t>(tables - i + 1), error);
    }
    ok = HostMembers::WriteDeferredTriggers(db, error) && ok;
    return EndDemoUnit(db, ok, error);
}
} // namespace DemoAnalysisTables
