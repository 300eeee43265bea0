#include "GetJobInfo.h"

#include "ActiveJobInfo.h"
#include "AsciiText.h"
#include "HostBytes.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlActivity.h"
#include "HostSqlTranslator.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <mutex>
#include <regex>

namespace
{

bool GetJobInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    std::string argument;
    if (call.arguments.size() != 1 || !TableFunctionArgumentValue(db, call.arguments[0], argument))
    {
        failure = "GET_JOB_INFO takes one qualified job name.";
        return false;
    }
    const std::string sql =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(V_JOB_STATUS VARCHAR(10), V_ACTIVE_JOB_STATUS VARCHAR(4), V_SQL_STATEMENT_TEXT VARCHAR(10000), "
        "V_SQL_STMT_STATUS VARCHAR(8), V_SQL_STMT_START_TIMESTAMP TIMESTAMP, V_CLIENT_IP_ADDRESS VARCHAR(45), "
        "V_PJ_REUSE_COUNT INTEGER, V_PJ_MAXUSE_COUNT INTEGER)";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    static const std::regex qualified(R"(^\s*(\d{6})/([A-Z0-9$#@_.]{1,10})/([A-Z0-9$#@_.]{1,10})\s*$)");
    std::smatch parts;
    const std::string wanted = AsciiUpper(argument);
    // A name the host cannot read, or a job it does not have, gives no row.
    if (!std::regex_match(wanted, parts, qualified))
        return true;
    const std::optional<HostJobRecord> record = HostJobTable::Find(*job.store, parts[3], parts[2], parts[1]);
    if (!record)
        return true;
    const std::optional<HostSqlJobActivity> activity =
        record->status == "*ACTIVE" ? HostSqlActivity::Of(record->Qualified()) : std::nullopt;
    const bool prestart = record->type == "J" && record->status == "*ACTIVE";
    const std::string status = !activity || activity->status == 0 ? std::string()
                               : activity->status == 1            ? "ACTIVE"
                                                                  : "COMPLETE";
    HostSql insert(db, ("INSERT INTO " + tempTable +
                        " VALUES(?1, nullif(?2, ''), nullif(?3, ''), nullif(?4, ''), nullif(?5, ''), nullif(?6, ''), "
                        "CASE WHEN ?7 THEN 0 END, CASE WHEN ?7 THEN ?8 END)")
                           .c_str());
    if (!insert.Bind(1, record->status)
             .Bind(2, record->status == "*ACTIVE" ? std::string("RUN") : std::string())
             .Bind(3, activity ? activity->statement : std::string())
             .Bind(4, status)
             .Bind(5, activity && activity->status != 0 ? activity->startTimestamp : std::string())
             .Bind(6, activity ? activity->clientAddress : std::string())
             .Bind(7, static_cast<int64_t>(prestart ? 1 : 0))
             .Bind(8, kHostPrestartMaximumUses)
             .Run())
    {
        failure = sqlite3_errmsg(db);
        return false;
    }
    return true;
}
} // namespace

void RegisterGetJobInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/GET_JOB_INFO"] = GetJobInfo; });
}
