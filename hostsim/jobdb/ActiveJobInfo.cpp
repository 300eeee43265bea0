#include "ActiveJobInfo.h"

#include "HostBytes.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace
{
// The host's three-letter job type of a type and subtype code.
std::string JobTypeText(const HostJobRecord& job)
{
    const char type = job.type.empty() ? ' ' : job.type[0];
    const char subtype = job.subtype.empty() ? ' ' : job.subtype[0];
    switch (type)
    {
    case 'A':
        return "ASJ";
    case 'I':
        return "INT";
    case 'J':
        return "PJ";
    case 'M':
        return "SBS";
    case 'R':
        return "RDR";
    case 'S':
    case 'X':
        return "SYS";
    case 'W':
        return "WTR";
    case 'B':
        switch (subtype)
        {
        case 'D':
            return "BCI";
        case 'E':
            return "EVK";
        case 'J':
            return "PJ";
        case 'P':
            return "PDJ";
        case 'T':
            return "MRT";
        default:
            return "BCH";
        }
    default:
        return std::string(1, type);
    }
}

bool ActiveJobInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                   std::string& failure)
{
    sqlite3* db = job.db;
    if (!call.arguments.empty())
    {
        failure = "SQL0440: ACTIVE_JOB_INFO in QSYS2 is called here without arguments.";
        return false;
    }
    const std::string sql = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                            "(ORDINAL_POSITION INTEGER, JOB_NAME VARCHAR(28), SUBSYSTEM VARCHAR(10), "
                            "SUBSYSTEM_LIBRARY_NAME VARCHAR(10), AUTHORIZATION_NAME VARCHAR(10), JOB_TYPE VARCHAR(3), "
                            "FUNCTION_TYPE VARCHAR(3), FUNCTION VARCHAR(10), JOB_STATUS VARCHAR(4))";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?1, ?2, nullif(?3, ''), nullif(?4, ''), nullif(?5, ''), ?6, nullif(?7, ''), "
                             "nullif(?8, ''), ?9)";
    int64_t position = 0;
    for (const HostJobRecord& record : HostJobTable::List(*job.store))
    {
        if (record.status != "*ACTIVE")
            continue;
        const std::string subsystem = record.subsystem.size() > 10 ? record.subsystem.substr(0, 10) : record.subsystem;
        const std::string library = record.subsystem.size() > 10 ? record.subsystem.substr(10) : std::string();
        // The job that reads the list runs; the others wait for their next request.
        const std::string status = record.Qualified() == job.Qualified() ? "RUN" : "EVTW";
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, ++position)
                 .Bind(2, record.number + "/" + record.user + "/" + record.name)
                 .Bind(3, HostBytes::TrimRight(subsystem))
                 .Bind(4, HostBytes::TrimRight(library))
                 .Bind(5, record.currentUser.empty() ? record.user : record.currentUser)
                 .Bind(6, JobTypeText(record))
                 .Bind(7, HostBytes::TrimRight(record.functionType))
                 .Bind(8, record.functionName)
                 .Bind(9, status)
                 .Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
} // namespace

void RegisterActiveJobInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/ACTIVE_JOB_INFO"] = ActiveJobInfo; });
}
