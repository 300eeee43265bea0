#include "JobLockInfo.h"

#include "AsciiText.h"
#include "HostJob.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr const char* kLockFunction = "QSYS2/JOB_LOCK_INFO";

const char* const kLockColumns =
    "(OBJECT_NAME VARCHAR(10), OBJECT_LIBRARY VARCHAR(10), OBJECT_TYPE VARCHAR(7), OBJECT_ATTRIBUTE VARCHAR(10), "
    "LOCK_STATE VARCHAR(7), LOCK_STATUS VARCHAR(9), LOCK_COUNT BIGINT, LOCK_SCOPE VARCHAR(10), MEMBER_LOCKS "
    "INTEGER, MEMBER_NAME VARCHAR(10), MEMBER_LOCK_TYPE VARCHAR(6), ASP_NAME VARCHAR(10), ASP_NUMBER INTEGER)";

struct JobLock
{
    std::string library, name, type, member, state, scope;
    int status = 1;
};

bool JobLockInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::string qualified;
    if (call.arguments.size() != 1 || !TableFunctionArgumentValue(job.db, call.arguments.front(), qualified))
    {
        failure = "SQL0171: The argument JOB_NAME of JOB_LOCK_INFO in QSYS2 is not valid.";
        return false;
    }
    qualified = AsciiUpper(qualified);
    const size_t first = qualified.find('/');
    const size_t last = qualified.rfind('/');
    if (first == std::string::npos || last == first)
    {
        failure = "SQL0171: The argument JOB_NAME of JOB_LOCK_INFO in QSYS2 is not valid.";
        return false;
    }
    const std::string number = qualified.substr(0, first);
    const std::string user = qualified.substr(first + 1, last - first - 1);
    const std::string name = qualified.substr(last + 1);
    std::vector<JobLock> locks;
    job.store->WithState(false,
                         [&](sqlite3* db)
                         {
                             HostSql rows(db, "SELECT library, name, type, member, state, scope, status FROM "
                                              "object_locks WHERE job_number = ? AND job_user = ? AND job_name = ? "
                                              "ORDER BY library, name, type, member");
                             rows.Bind(1, number).Bind(2, user).Bind(3, name);
                             while (rows.Step())
                                 locks.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                                  rows.Text(5), static_cast<int>(rows.Int(6))});
                             return true;
                         });
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kLockColumns;
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;
    HostSqlSavepoint filling(job.db, "hostsim_job_locks");
    const std::string insert = "INSERT INTO " + tempTable +
                               " VALUES(?1, ?2, ?3, NULL, ?4, ?5, 1, ?6, ?7, nullif(?8, ''), nullif(?9, ''), NULL, 1)";
    for (const JobLock& lock : locks)
    {
        // A member lock stands in its file's row: the file's own lock has the member count.
        int members = 0;
        for (const JobLock& other : locks)
            if (lock.member.empty() && !other.member.empty() && other.library == lock.library &&
                other.name == lock.name && other.type == lock.type)
                ++members;
        HostSql row(job.db, insert.c_str());
        row.Bind(1, lock.name)
            .Bind(2, lock.library)
            .Bind(3, lock.member.empty() ? lock.type : std::string("*MEM"))
            .Bind(4, lock.state)
            .Bind(5, std::string(lock.status == 2   ? "WAITING"
                                 : lock.status == 3 ? "REQUESTED"
                                                    : "HELD"))
            .Bind(6, std::string(lock.scope == "1"   ? "THREAD"
                                 : lock.scope == "2" ? "LOCK SPACE"
                                                     : "JOB"))
            .Bind(7, static_cast<int64_t>(members))
            .Bind(8, lock.member)
            .Bind(9, lock.member.empty() ? std::string() : std::string("DATA"));
        if (!row.Run())
        {
            failure = sqlite3_errmsg(job.db);
            return false;
        }
    }
    filling.Release();
    return true;
}
} // namespace

void RegisterJobLockInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()[kLockFunction] = JobLockInfo; });
}
