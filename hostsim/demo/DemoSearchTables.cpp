#include "DemoSearchTables.h"

#include "DemoApplication.h"
#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"

#include <cstdio>

namespace
{
constexpr const char* kSearchColumns = "COLTYPE CHAR(2), LIBNAME CHAR(10), COLNAME CHAR(10), COLDESC VARCHAR(50)";

bool SetChanged(sqlite3* db, const std::string& library, const std::string& name, int64_t changed,
                std::string& error)
{
    const std::string when = std::to_string(changed);
    return RunDemoStatement(db, "UPDATE hostsim_members SET created = ?, changed = ? WHERE library = ? AND file = ?",
                            {when, when, library, name}, error);
}
} // namespace

namespace DemoSearchTables
{
bool Add(sqlite3* db, int64_t now, std::string& error)
{
    const std::string table = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QGPL", "QAZKMSEARCH1"));
    // The search found the system collections of the default library.
    return AddDemoSqlTable(db, "QGPL", "QAZKMSEARCH1", kSearchColumns, "Collections with high CPU", error) &&
           RunDemoStatement(db,
                            "INSERT INTO " + table +
                                " SELECT COLTYPE, LIBNAME, COLNAME, COLDESC FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = "
                                "'CS' AND LIBNAME = 'QPFRDATA' ORDER BY COLNAME",
                            {}, error) &&
           SetChanged(db, "QGPL", "QAZKMSEARCH1", now - 2 * 86400, error) &&
           DemoApplication::AddLibraryFile(db, "QGPL", "QAZKMSEARCH2", "VIEW",
                                           "CREATE VIEW @ AS SELECT * FROM " + table + " WHERE COLTYPE = 'CS'",
                                           "System collections found", error);
}

bool Generate(sqlite3* db, int tables, int64_t now, std::string& error)
{
    if (tables <= 0)
        return true;
    if (!RunDemoStatement(db, "PRAGMA cache_size = -65536", {}, error) || !RunDemoStatement(db, "BEGIN", {}, error))
        return false;
    bool ok = HostCatalog::AddLibrary(db, "SRCHMANY", "*PROD", "Many find-collections results", error);
    HostMembers::DeferTriggers(db);
    char name[24];
    for (int i = 1; ok && i <= tables; ++i)
    {
        std::snprintf(name, sizeof name, "QAZKMSEARCH%05d", i);
        ok = AddDemoSqlTable(db, "SRCHMANY", name, kSearchColumns, "Find collections results", error) &&
             SetChanged(db, "SRCHMANY", name, now - static_cast<int64_t>(tables - i + 1), error);
    }
    ok = HostMembers::WriteDeferredTriggers(db, error) && ok;
    return EndDemoUnit(db, ok, error);
}
} // namespace DemoSearchTables
