#include "ObjectPrivilegesCatalog.h"

#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <array>
#include <vector>

namespace
{
const char* const kPrivilegesTable = "QSYS2/OBJECT_PRIVILEGES";

// The view names the four system-defined authorities; a list of specific ones shows as
// user defined.
std::string ShownAuthority(const std::string& kept)
{
    return kept.find(' ') == std::string::npos ? kept : std::string("USER DEFINED");
}
} // namespace

namespace ObjectPrivilegesCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries,
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/OBJECT_PRIVILEGES\"(SYSTEM_OBJECT_SCHEMA VARCHAR(10), "
                       "SYSTEM_OBJECT_NAME VARCHAR(10), OBJECT_TYPE VARCHAR(7), AUTHORIZATION_NAME VARCHAR(10), "
                       "OBJECT_AUTHORITY VARCHAR(12))",
                       error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kPrivilegesTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    std::vector<std::array<std::string, 5>> grants;
    const bool read = store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT library, name, type, user, authority FROM "
                             "object_authorities ORDER BY library, name, type, user");
            while (rows.Step())
                grants.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4)});
            return true;
        });
    if (!read)
    {
        error = "the host's authorities cannot be read";
        return false;
    }
    if (!HostSql(libraries, "DELETE FROM \"QSYS2/OBJECT_PRIVILEGES\"").Run())
    {
        error = sqlite3_errmsg(libraries);
        return false;
    }
    for (const auto& grant : grants)
    {
        HostSql insert(libraries, "INSERT INTO \"QSYS2/OBJECT_PRIVILEGES\" VALUES(?, ?, ?, ?, ?)");
        if (!insert.Bind(1, grant[0])
                 .Bind(2, grant[1])
                 .Bind(3, grant[2])
                 .Bind(4, grant[3])
                 .Bind(5, ShownAuthority(grant[4]))
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
} // namespace ObjectPrivilegesCatalog
