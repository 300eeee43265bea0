#include "ServerJobAttributes.h"

#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostStore.h"

bool ServerJobAttributeTable::Create(sqlite3* state, std::string& error)
{
    return HostSqlExec(state,
                       "CREATE TABLE IF NOT EXISTS server_job_attributes(name TEXT NOT NULL, user TEXT NOT NULL, "
                       "number TEXT NOT NULL, run_priority INTEGER NOT NULL, time_slice INTEGER NOT NULL, "
                       "log_cl TEXT NOT NULL, time_limit TEXT NOT NULL, options_library TEXT NOT NULL, "
                       "storage_limit TEXT NOT NULL, degree TEXT NOT NULL, system_sql INTEGER NOT NULL, "
                       "PRIMARY KEY(name, user, number))",
                       error);
}

std::optional<ServerJobAttributes> ServerJobAttributeTable::Find(HostStore& store, const std::string& qualifiedJob)
{
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualifiedJob, name, user, number))
        return std::nullopt;
    std::optional<ServerJobAttributes> found;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql query(db, "SELECT run_priority, time_slice, log_cl, time_limit, options_library, "
                                          "storage_limit, degree, system_sql FROM server_job_attributes "
                                          "WHERE name = ? AND user = ? AND number = ?");
                        query.Bind(1, name).Bind(2, user).Bind(3, number);
                        if (!query.Step())
                            return true;
                        ServerJobAttributes attributes;
                        attributes.runPriority = static_cast<int>(query.Int(0));
                        attributes.timeSlice = static_cast<int>(query.Int(1));
                        attributes.logClCommands = query.Text(2);
                        attributes.timeLimit = query.Text(3);
                        attributes.optionsLibrary = query.Text(4);
                        attributes.storageLimit = query.Text(5);
                        attributes.degree = query.Text(6);
                        attributes.systemSql = query.Int(7) != 0;
                        found = attributes;
                        return true;
                    });
    return found;
}

bool ServerJobAttributeTable::Store(HostStore& store, const std::string& qualifiedJob,
                                    const ServerJobAttributes& attributes, int ccsid)
{
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualifiedJob, name, user, number))
        return false;
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            return HostSql(db, "INSERT OR REPLACE INTO server_job_attributes VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .Bind(1, name)
                       .Bind(2, user)
                       .Bind(3, number)
                       .Bind(4, attributes.runPriority)
                       .Bind(5, attributes.timeSlice)
                       .Bind(6, attributes.logClCommands)
                       .Bind(7, attributes.timeLimit)
                       .Bind(8, attributes.optionsLibrary)
                       .Bind(9, attributes.storageLimit)
                       .Bind(10, attributes.degree)
                       .Bind(11, attributes.systemSql ? 1 : 0)
                       .Run() &&
                   HostSql(db, "UPDATE jobs SET ccsid = ? WHERE name = ? AND user = ? AND number = ?")
                       .Bind(1, ccsid)
                       .Bind(2, name)
                       .Bind(3, user)
                       .Bind(4, number)
                       .Run();
        });
}
