#include "ObjectLockCatalog.h"

#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <array>
#include <vector>

namespace
{
const char* const kLocksTable = "QSYS2/OBJECT_LOCK_INFO";

// The view's words for the kept status: 1 held, 2 waited for, 3 requested.
const char* LockStatusText(int status)
{
    return status == 2 ? "WAITING" : status == 3 ? "REQUESTED" : "HELD";
}
} // namespace

namespace ObjectLockCatalog
{
bool CreateTable(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries,
                       "CREATE TABLE IF NOT EXISTS \"QSYS2/OBJECT_LOCK_INFO\"(OBJECT_SCHEMA VARCHAR(128), "
                       "OBJECT_NAME VARCHAR(128), SYSTEM_OBJECT_SCHEMA VARCHAR(10), SYSTEM_OBJECT_NAME VARCHAR(10), "
                       "SYSTEM_TABLE_MEMBER VARCHAR(10), OBJECT_TYPE VARCHAR(7), ASPGRP VARCHAR(10), "
                       "LOCK_STATE VARCHAR(7), LOCK_STATUS VARCHAR(9), LOCK_SCOPE VARCHAR(11), JOB_NAME VARCHAR(28), "
                       "THREAD_ID BIGINT, LOCK_SPACE_ID VARCHAR(20), LOCK_COUNT BIGINT, MEMBER_LOCK_TYPE VARCHAR(6), "
                       "SQL_OBJECT_TYPE VARCHAR(9), ASP_NUMBER INTEGER)",
                       error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kLocksTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    struct Row
    {
        std::array<std::string, 8> texts;
        int status = 1;
    };
    std::vector<Row> locks;
    const bool read = store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT library, name, type, member, state, scope, job_number, job_user, job_name, "
                             "status, lock_space FROM object_locks ORDER BY library, name, type, member, job_number");
            while (rows.Step())
                locks.push_back({{rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4), rows.Text(5),
                                  rows.Text(6) + "/" + rows.Text(7) + "/" + rows.Text(8), rows.Text(10)},
                                 static_cast<int>(rows.Int(9))});
            return true;
        });
    if (!read)
    {
        error = "the host's locks cannot be read";
        return false;
    }
    if (!HostSql(libraries, "DELETE FROM \"QSYS2/OBJECT_LOCK_INFO\"").Run())
    {
        error = sqlite3_errmsg(libraries);
        return false;
    }
    for (const Row& lock : locks)
    {
        // Scope 0 is the job's, 1 the thread's, 2 the transaction's.
        const std::string scope = lock.texts[5] == "1" ? "THREAD" : lock.texts[5] == "2" ? "LOCK SPACE" : "JOB";
        const std::string member = lock.texts[3].empty() ? std::string() : lock.texts[3];
        HostSql insert(libraries, "INSERT INTO \"QSYS2/OBJECT_LOCK_INFO\" VALUES(?, ?, ?, ?, NULLIF(?, ''), ?, "
                                  "NULL, ?, ?, ?, ?, NULL, NULLIF(?, ''), 1, NULLIF(?, ''), NULL, 1)");
        if (!insert.Bind(1, lock.texts[0])
                 .Bind(2, lock.texts[1])
                 .Bind(3, lock.texts[0])
                 .Bind(4, lock.texts[1])
                 .Bind(5, member)
                 .Bind(6, lock.texts[2])
                 .Bind(7, lock.texts[4])
                 .Bind(8, LockStatusText(lock.status))
                 .Bind(9, scope)
                 .Bind(10, lock.texts[6])
                 .Bind(11, lock.texts[7])
                 .Bind(12, member.empty() ? std::string() : std::string("MEMBER"))
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}
} // namespace ObjectLockCatalog
