#include "HostSchemas.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
constexpr const char* kJournalText = "COLLECTION - created by SQL";

bool AddJournal(sqlite3* db, const std::string& library, const char* name, const char* type)
{
    return HostSql(db, "INSERT INTO hostsim_journals(library, name, type, text) VALUES(?, ?, ?, ?)")
        .Bind(1, library)
        .Bind(2, name)
        .Bind(3, type)
        .Bind(4, kJournalText)
        .Run();
}
} // namespace

namespace HostSchemas
{
bool CreateTable(sqlite3* db, std::string& error)
{
    return HostSqlExec(db,
                       "CREATE TABLE IF NOT EXISTS hostsim_journals(library TEXT NOT NULL, name TEXT NOT NULL, "
                       "type TEXT NOT NULL, text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name, type))",
                       error);
}

bool Fill(sqlite3* db, const std::string& library, std::string& error)
{
    if (!HostSqlExec(db, "SAVEPOINT schema_objects", error))
        return false;
    bool made = AddJournal(db, library, "QSQJRN", "*JRN") && AddJournal(db, library, "QSQJRN0001", "*JRNRCV");
    if (!made)
        error = sqlite3_errmsg(db);
    for (const SchemaView& view : kViews)
    {
        if (!made)
            break;
        const std::string table = HostCatalog::TableNameFor(library, view.name);
        const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
        // The library is a host object name: letters, digits and $#@_ only.
        const std::string sql = "CREATE VIEW " + reference + " AS SELECT * FROM main." +
                                HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QSYS2", view.name)) +
                                " WHERE " + view.schemaColumn + " = '" + library + "'";
        made = HostSqlExec(db, sql.c_str(), error) &&
               HostCatalog::AddObject(db, {library, view.name, "", "VIEW", reference, table}, error);
    }
    if (!made)
    {
        std::string ignored;
        HostSqlExec(db, "ROLLBACK TO schema_objects; RELEASE schema_objects", ignored);
        return false;
    }
    return HostSqlExec(db, "RELEASE schema_objects", error);
}

std::vector<Journal> Journals(sqlite3* db)
{
    std::vector<Journal> journals;
    HostSql rows(db, "SELECT library, name, type, text FROM hostsim_journals ORDER BY library, name");
    while (rows.Step())
        journals.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3)});
    return journals;
}
} // namespace HostSchemas
