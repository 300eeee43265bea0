#include "PexManagementCollections.h"

#include "HostSql.h"

#include <sqlite3.h>

namespace
{
const char* const kPexObjectsSchema = R"SQL(
CREATE TABLE IF NOT EXISTS pex_management_collections(library TEXT NOT NULL, name TEXT NOT NULL,
    text TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(library, name));
)SQL";
} // namespace

namespace PexManagementCollections
{
bool Create(sqlite3* state, std::string& error)
{
    return HostSqlExec(state, kPexObjectsSchema, error);
}

bool Put(sqlite3* state, const std::string& library, const std::string& name, const std::string& text, int64_t size,
         std::string& error)
{
    if (HostSql(state, "INSERT INTO pex_management_collections(library, name, text, size) VALUES(?, ?, ?, ?) "
                       "ON CONFLICT(library, name) DO UPDATE SET text = excluded.text, size = excluded.size")
            .Bind(1, library)
            .Bind(2, name)
            .Bind(3, text)
            .Bind(4, size)
            .Run())
        return true;
    error = sqlite3_errmsg(state);
    return false;
}
} // namespace PexManagementCollections
