#include "DemoJobWaitIndexes.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace DemoJobWaitIndexes
{
bool AddIntervalTaskKey(sqlite3* db, const std::string& table, std::string& error)
{
    bool interval = false;
    bool taskCount = false;
    HostSql columns(db, "SELECT UPPER(name) FROM pragma_table_info(?)");
    columns.Bind(1, table);
    while (columns.Step())
    {
        interval = interval || columns.Text(0) == "INTERVAL";
        taskCount = taskCount || columns.Text(0) == "TASKCOUNT";
    }
    if (!interval)
        return true;
    // Not a host object of its own: the access path belongs to the member's table and goes with it.
    const std::string sql = "CREATE INDEX IF NOT EXISTS main." + HostCatalog::QuoteIdentifier(table + "#KEY") + " ON " +
                            HostCatalog::QuoteIdentifier(table) + (taskCount ? "(INTERVAL, TASKCOUNT)" : "(INTERVAL)");
    return HostSqlExec(db, sql.c_str(), error);
}
} // namespace DemoJobWaitIndexes
