// The table function JOB_INFO() in QSYS2: the host's jobs in every state, active, waiting on
// a job queue or ended on an output queue, one row per job from the job table and the
// batch jobs' submission, filtered by status, type, subsystem, user and submitter.
#include "JobInfo.h"
#include "ActiveJobInfo.h"
#include "HostBatchJobs.h"
#include "HostBytes.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobLogInfo.h"
#include "TableFunctionRegistry.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// The filters in the order the function takes them, with their parameter names.
const char* const kFilterNames[] = {"JOB_STATUS_FILTER", "JOB_TYPE_FILTER", "JOB_SUBSYSTEM_FILTER", "JOB_USER_FILTER",
                                    "JOB_SUBMITTER_FILTER"};

struct JobFilters
{
    std::string values[5] = {"*ALL", "*ALL", "*ALL", "*ALL", "*ALL"};
    const std::string& Status() const { return values[0]; }
    const std::string& Type() const { return values[1]; }
    const std::string& Subsystem() const { return values[2]; }
    const std::string& User() const { return values[3]; }
    const std::string& Submitter() const { return values[4]; }
};

bool ReadFilters(sqlite3* db, const HostTableFunctionCall& call, JobFilters& filters, std::string& failure)
{
    if (call.arguments.size() > std::size(kFilterNames))
    {
        failure = "SQL0170: The number of arguments for function JOB_INFO in QSYS2 is not valid.";
        return false;
    }
    for (size_t i = 0; i < call.arguments.size(); ++i)
    {
        const HostArgument& argument = call.arguments[i];
        size_t slot = i;
        const std::string name = argument.name.toUpper().toStdString();
        if (!name.empty())
        {
            const auto found = std::find(std::begin(kFilterNames), std::end(kFilterNames), name);
            if (found == std::end(kFilterNames))
            {
                failure = "SQL0171: The argument " + name + " of JOB_INFO in QSYS2 is not valid.";
                return false;
            }
            slot = static_cast<size_t>(found - std::begin(kFilterNames));
        }
        std::string value;
        if (!TableFunctionArgumentValue(db, argument, value))
        {
            failure = "SQL0171: The argument " + std::to_string(i + 1) + " of JOB_INFO in QSYS2 is not valid.";
            return false;
        }
        value = HostBytes::TrimRight(value);
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
        filters.values[slot] = value;
    }
    const auto oneOf = [](const std::string& value, std::initializer_list<const char*> allowed)
    { return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; }); };
    const struct
    {
        const std::string& value;
        std::initializer_list<const char*> allowed;
        int position;
    } fixed[] = {{filters.Status(), {"*ALL", "*ACTIVE", "*JOBQ", "*OUTQ"}, 1},
                 {filters.Type(), {"*ALL", "*BATCH", "*INTERACT"}, 2},
                 {filters.Submitter(), {"*ALL"}, 5}};
    for (const auto& check : fixed)
        if (!oneOf(check.value, check.allowed))
        {
            failure = "SQL0171: The argument " + std::to_string(check.position) + " of JOB_INFO in QSYS2 is not valid.";
            return false;
        }
    return true;
}

std::string StatusText(const std::string& status)
{
    return status.size() > 1 && status[0] == '*' ? status.substr(1) : status;
}

std::string EnhancedType(const HostJobRecord& job)
{
    const std::string type = HostJobTypeText(job);
    if (type == "BCH")
        return "BATCH";
    if (type == "BCI")
        return "BATCH_IMMEDIATE";
    if (type == "INT")
        return "INTERACTIVE";
    if (type == "SBS")
        return "SUBSYSTEM_MONITOR";
    if (type == "SYS")
        return "SYSTEM";
    if (type == "PJ")
        return "PRESTART";
    return type;
}

bool TypeMatches(const std::string& filter, const HostJobRecord& job)
{
    if (filter == "*BATCH")
        return job.type == "B";
    if (filter == "*INTERACT")
        return job.type == "I";
    return true;
}

std::string SecondsTimestamp(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

bool JobInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    JobFilters filters;
    if (!ReadFilters(db, call, filters, failure))
        return false;
    const std::string create =
        "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
        "(JOB_NAME VARCHAR(28), JOB_INFORMATION VARCHAR(3), JOB_STATUS VARCHAR(10), JOB_TYPE VARCHAR(3), "
        "JOB_TYPE_ENHANCED VARCHAR(28), JOB_SUBSYSTEM VARCHAR(10), JOB_DESCRIPTION_LIBRARY VARCHAR(10), "
        "JOB_DESCRIPTION VARCHAR(10), JOB_ACCOUNTING_CODE VARCHAR(15), SUBMITTER_JOB_NAME VARCHAR(28), SERVER_TYPE "
        "VARCHAR(30), JOB_ENTERED_SYSTEM_TIME TIMESTAMP, JOB_SCHEDULED_TIME TIMESTAMP, JOB_ACTIVE_TIME TIMESTAMP, "
        "JOB_END_TIME TIMESTAMP, JOB_END_SEVERITY INTEGER, COMPLETION_STATUS VARCHAR(8), JOB_END_REASON "
        "VARCHAR(60), JOB_QUEUE_LIBRARY VARCHAR(10), JOB_QUEUE_NAME VARCHAR(10), JOB_QUEUE_STATUS VARCHAR(9), "
        "JOB_QUEUE_PRIORITY INTEGER, OUTPUT_QUEUE_LIBRARY VARCHAR(10), OUTPUT_QUEUE_NAME VARCHAR(10), ROUTING_DATA "
        "VARCHAR(80), MESSAGE_LOGGING_LEVEL INTEGER, MESSAGE_LOGGING_SEVERITY INTEGER, MESSAGE_LOGGING_TEXT "
        "VARCHAR(7), LOG_CL_PROGRAM_COMMANDS VARCHAR(4), INQUIRY_MESSAGE_REPLY VARCHAR(8), JOB_LOG_OUTPUT "
        "VARCHAR(10), JOB_LOG_PENDING VARCHAR(3), CCSID INTEGER, COUNTRY_ID VARCHAR(2))";
    if (!HostSqlExec(db, create.c_str(), failure))
        return false;
    const std::string fill = "INSERT INTO " + tempTable +
                             " VALUES(?1, 'YES', ?2, ?3, ?4, nullif(?5, ''), NULL, NULL, NULL, nullif(?6, ''), NULL, "
                             "nullif(?7, ''), nullif(?8, ''), nullif(?9, ''), nullif(?10, ''), ?11, nullif(?12, ''), "
                             "NULL, nullif(?13, ''), nullif(?14, ''), nullif(?15, ''), ?16, nullif(?17, ''), "
                             "nullif(?18, ''), nullif(?19, ''), ?20, ?21, nullif(?22, ''), nullif(?23, ''), "
                             "nullif(?24, ''), '*JOBLOGSVR', 'NO', ?25, 'US')";
    const int64_t now = HostClock::Now(*job.store).toSecsSinceEpoch();
    for (const HostJobRecord& record : HostJobTable::List(*job.store))
    {
        const std::string status = StatusText(record.status);
        const std::string subsystem = HostBytes::TrimRight(record.subsystem.substr(0, 10));
        if ((filters.Status() != "*ALL" && filters.Status() != record.status) || !TypeMatches(filters.Type(), record) ||
            (filters.Subsystem() != "*ALL" && (record.status != "*ACTIVE" || filters.Subsystem() != subsystem)) ||
            (filters.User() != "*ALL" && filters.User() != record.user))
            continue;
        const std::optional<HostBatchJob> batch = HostBatchJobs::Find(*job.store, record.Qualified());
        const bool queued = record.status == "*JOBQ";
        // The job's own state on its queue; a held queue holds none of its jobs itself.
        const std::string queueStatus =
            queued && batch ? std::string(batch->scheduled > now ? "SCHEDULED" : "RELEASED") : std::string();
        std::string submitter;
        if (batch && batch->submitter.size() == 26)
        {
            std::string name, user, number;
            HostJobTable::SplitQualified(batch->submitter, name, user, number);
            submitter = number + "/" + user + "/" + name;
        }
        HostSql insert(db, fill.c_str());
        insert.Bind(1, record.number + "/" + record.user + "/" + record.name)
            .Bind(2, status)
            .Bind(3, HostJobTypeText(record))
            .Bind(4, EnhancedType(record))
            .Bind(5, record.status == "*ACTIVE" ? subsystem : std::string())
            .Bind(6, submitter)
            .Bind(7, HostJobLog::Timestamp(record.entered))
            .Bind(8, batch && batch->scheduled > 0 ? SecondsTimestamp(batch->scheduled) : std::string())
            .Bind(9, queued ? std::string() : HostJobLog::Timestamp(record.entered))
            .Bind(10, record.ended.empty() ? std::string() : HostJobLog::Timestamp(record.ended))
            .Bind(11, static_cast<int64_t>(record.endCode))
            .Bind(12,
                  record.status == "*OUTQ" ? std::string(record.endCode == 0 ? "NORMAL" : "ABNORMAL") : std::string())
            .Bind(13, batch ? batch->jobQueueLibrary : std::string())
            .Bind(14, batch ? batch->jobQueue : std::string())
            .Bind(15, queueStatus)
            .Bind(16, static_cast<int64_t>(batch ? std::atoi(batch->jobPriority.c_str()) : 0))
            .Bind(17, batch ? batch->outputQueueLibrary : std::string())
            .Bind(18, batch ? batch->outputQueue : std::string())
            .Bind(19, batch ? batch->routingData : std::string())
            .Bind(20, static_cast<int64_t>(batch ? batch->logLevel : 4))
            .Bind(21, static_cast<int64_t>(batch ? batch->logSeverity : 0))
            .Bind(22, batch ? batch->logText : std::string("*SECLVL"))
            .Bind(23, batch ? batch->logClPrograms : std::string("*NO"))
            .Bind(24, batch ? batch->inquiryReply : std::string("*RQD"))
            .Bind(25, static_cast<int64_t>(record.ccsid));
        if (!insert.Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}
} // namespace

void RegisterJobInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/JOB_INFO"] = JobInfo; });
}
