#include "ActiveJobInfo.h"

#include "HostBytes.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostJobThreads.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostSqlActivity.h"
#include "HostSqlTranslator.h"
#include "JobLogInfo.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

std::string HostJobTypeText(const HostJobRecord& job)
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

namespace
{

// The columns beyond the basic ones, which the host fills for DETAILED_INFO => 'ALL'; the
// simulated host keeps none of what they count, so they are null.
const char* const kDetailedColumns =
    "CLIENT_IP_ADDRESS VARCHAR(45), SYSTEM_POOL_ID INTEGER, POOL_NAME VARCHAR(10), PEAK_TEMPORARY_STORAGE INTEGER, "
    "DEFAULT_WAIT BIGINT, TIME_SLICE BIGINT, PAGE_FAULTS BIGINT, TOTAL_RESPONSE_TIME BIGINT, "
    "INTERACTIVE_TRANSACTIONS BIGINT, DATABASE_LOCK_WAITS BIGINT, NON_DATABASE_LOCK_WAITS BIGINT, "
    "INTERNAL_MACHINE_LOCK_WAITS BIGINT, DATABASE_LOCK_WAIT_TIME BIGINT, NON_DATABASE_LOCK_WAIT_TIME BIGINT, "
    "INTERNAL_MACHINE_LOCK_WAIT_TIME BIGINT, SQL_STATEMENT_TEXT VARCHAR(10000), SQL_STATEMENT_STATUS VARCHAR(8), "
    "SQL_STATEMENT_START_TIMESTAMP TIMESTAMP, SQL_STATEMENT_NAME VARCHAR(128), SQL_STATEMENT_LIBRARY_NAME "
    "VARCHAR(10), SQL_STATEMENT_OBJECT_NAME VARCHAR(10), SQL_STATEMENT_OBJECT_TYPE VARCHAR(7), "
    "SQL_ACTIVATION_GROUP_COUNT INTEGER, SQL_DESCRIPTOR_COUNT INTEGER, SQL_LOB_LOCATOR_COUNT INTEGER, "
    "CLI_HANDLE_COUNT INTEGER, SQL_SERVER_MODE VARCHAR(3), CLIENT_ACCTNG VARCHAR(255), CLIENT_APPLNAME "
    "VARCHAR(255), CLIENT_PROGRAMID VARCHAR(255), CLIENT_USERID VARCHAR(255), CLIENT_WRKSTNNAME VARCHAR(255), "
    "ROUTINE_TYPE VARCHAR(9), ROUTINE_SCHEMA VARCHAR(128), ROUTINE_SPECIFIC_NAME VARCHAR(128), CLIENT_PORT "
    "INTEGER, CLIENT_HOST VARCHAR(255), INTERFACE_NAME VARCHAR(127), INTERFACE_TYPE VARCHAR(63), "
    "INTERFACE_LEVEL VARCHAR(63), SERVER_MODE_CONNECTING_JOB VARCHAR(28), SERVER_MODE_CONNECTING_THREAD "
    "BIGINT, PRESTART_JOB_REUSE_COUNT INTEGER, PRESTART_JOB_MAX_USE_COUNT INTEGER, AVAILABLE_RESULT_SETS "
    "INTEGER, UNCONSUMED_RESULT_SETS INTEGER, OPEN_CURSOR_COUNT INTEGER, FULL_OPEN_CURSOR_COUNT INTEGER, "
    "PSEUDO_OPEN_CURSOR_COUNT INTEGER, PSEUDO_CLOSED_CURSOR_COUNT INTEGER, CQE_CURSOR_COUNT INTEGER, "
    "CQE_CURSOR_STORAGE BIGINT, SQE_CURSOR_COUNT INTEGER, SQE_CURSOR_STORAGE BIGINT, LARGEST_QUERY_SIZE BIGINT, "
    "QRO_HASH VARCHAR(8), MAXIMUM_PROCESSING_TIME_ALLOWED INTEGER, MAXIMUM_TEMPORARY_STORAGE_ALLOWED INTEGER";

// The arguments the function takes by name, upper-cased; a filter list is split at commas.
struct ActiveJobArguments
{
    std::string detail = "NONE";
    bool reset = false;
    std::vector<std::string> subsystems;
    std::string jobName;
    std::vector<std::string> currentUsers;
};

std::vector<std::string> FilterList(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    std::istringstream in(text);
    while (std::getline(in, name, ','))
        if (!(name = HostBytes::TrimRight(name.substr(std::min(name.find_first_not_of(' '), name.size())))).empty())
            names.push_back(name);
    return names;
}

bool ReadArguments(sqlite3* db, const HostTableFunctionCall& call, ActiveJobArguments& arguments, std::string& failure)
{
    for (const HostArgument& argument : call.arguments)
    {
        std::string value;
        const std::string name = argument.name.toUpper().toStdString();
        if (name.empty() || !TableFunctionArgumentValue(db, argument, value))
        {
            failure = "SQL0440: ACTIVE_JOB_INFO in QSYS2 takes its arguments by name here.";
            return false;
        }
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
        if (name == "DETAILED_INFO" && (value == "NONE" || value == "QTEMP" || value == "ALL"))
            arguments.detail = value;
        else if (name == "RESET_STATISTICS" && (value == "YES" || value == "NO"))
            arguments.reset = value == "YES";
        else if (name == "SUBSYSTEM_LIST_FILTER")
            arguments.subsystems = FilterList(value);
        else if (name == "JOB_NAME_FILTER")
            arguments.jobName = HostBytes::TrimRight(value);
        else if (name == "CURRENT_USER_LIST_FILTER")
            arguments.currentUsers = FilterList(value);
        else
        {
            failure = "SQL0171: The argument " + name + " of ACTIVE_JOB_INFO in QSYS2 is not valid.";
            return false;
        }
    }
    return true;
}

// A name against a filter that may end in "*"; *ALL matches every name.
bool NameMatches(const std::string& name, const std::string& filter)
{
    if (filter.empty() || filter == "*ALL")
        return true;
    if (filter.back() == '*')
        return name.compare(0, filter.size() - 1, filter, 0, filter.size() - 1) == 0;
    return name == filter;
}

bool InList(const std::string& name, const std::vector<std::string>& list)
{
    return list.empty() || std::find(list.begin(), list.end(), name) != list.end();
}

// The server jobs the host's servers start, by job name.
std::string ServerType(const HostJobRecord& job)
{
    if (job.name == "QZDASOINIT")
        return "QIBM_OS400_QZBS_SVR_DATABASE";
    if (job.name == "QZRCSRVS")
        return "QIBM_OS400_QZBS_SVR_RMTCMD";
    return std::string();
}

// A job's work per second of the host's clock, the same for the job on every read: its
// processor milliseconds, disk reads and writes, page faults, and temporary storage (MB).
struct JobRates
{
    int64_t cpuMs = 0;
    int64_t syncIo = 0;
    int64_t asyncIo = 0;
    int64_t faults = 0;
    int64_t storageMb = 0;
};

JobRates RatesOf(const HostJobRecord& job)
{
    // FNV-1a of the qualified job: a stable spread over the jobs.
    uint64_t hash = 1469598103934665603ULL;
    for (const char c : job.Qualified())
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    const bool system = job.type == "S" || job.type == "X" || job.type == "M";
    JobRates rates;
    rates.cpuMs = system ? static_cast<int64_t>(hash % 5) : static_cast<int64_t>(1 + hash % 200);
    rates.syncIo = static_cast<int64_t>((hash >> 8) % 40);
    rates.asyncIo = static_cast<int64_t>((hash >> 16) % 20);
    rates.faults = static_cast<int64_t>((hash >> 24) % 10);
    rates.storageMb = static_cast<int64_t>(1 + (hash >> 32) % 64);
    return rates;
}

// The megabytes the objects in the job's QTEMP take, rounded up: its user spaces and data areas.
int64_t QtempMegabytes(const HostJob& job)
{
    constexpr int64_t kMegabyte = 1048576;
    int64_t bytes = 0;
    for (const auto& [name, space] : job.userSpaces)
        bytes += static_cast<int64_t>(space.bytes.size());
    for (const auto& [name, area] : job.dataAreas)
        bytes += area.length;
    return (bytes + kMegabyte - 1) / kMegabyte;
}

// When the elapsed statistics of each reading job last started: its first read, or a reset.
int64_t ElapsedSince(const std::string& reader, bool reset, int64_t now)
{
    static std::mutex lock;
    static std::map<std::string, int64_t> started;
    std::lock_guard<std::mutex> guard(lock);
    auto found = started.find(reader);
    if (found == started.end() || reset)
        found = started.insert_or_assign(reader, now).first;
    return found->second;
}

bool ActiveJobInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    sqlite3* db = job.db;
    ActiveJobArguments arguments;
    if (!ReadArguments(db, call, arguments, failure))
        return false;
    const std::string sql = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                            "(ORDINAL_POSITION INTEGER, JOB_NAME VARCHAR(28), SUBSYSTEM VARCHAR(10), "
                            "SUBSYSTEM_LIBRARY_NAME VARCHAR(10), AUTHORIZATION_NAME VARCHAR(10), JOB_TYPE VARCHAR(3), "
                            "FUNCTION_TYPE VARCHAR(3), FUNCTION VARCHAR(10), JOB_STATUS VARCHAR(4), MEMORY_POOL "
                            "VARCHAR(10), RUN_PRIORITY INTEGER, THREAD_COUNT INTEGER, TEMPORARY_STORAGE INTEGER, "
                            "CPU_TIME BIGINT, TOTAL_DISK_IO_COUNT BIGINT, ELAPSED_INTERACTION_COUNT INTEGER, "
                            "ELAPSED_TOTAL_RESPONSE_TIME INTEGER, ELAPSED_TOTAL_DISK_IO_COUNT BIGINT, "
                            "ELAPSED_ASYNC_DISK_IO_COUNT BIGINT, ELAPSED_SYNC_DISK_IO_COUNT BIGINT, "
                            "ELAPSED_CPU_PERCENTAGE DECIMAL(10, 2), ELAPSED_CPU_TIME BIGINT, ELAPSED_PAGE_FAULT_COUNT "
                            "BIGINT, JOB_END_REASON VARCHAR(60), SERVER_TYPE VARCHAR(30), ELAPSED_TIME "
                            "DECIMAL(20, 3), QTEMP_SIZE INTEGER, JOB_ENTERED_SYSTEM_TIME TIMESTAMP, JOB_ACTIVE_TIME "
                            "TIMESTAMP, " +
                            std::string(kDetailedColumns) + ")";
    if (!HostSqlExec(db, sql.c_str(), failure))
        return false;
    // Each job works at its own rate from the host's installation on; the elapsed counters
    // count from the reader's first read or its last reset.
    const std::string fill =
        "INSERT INTO " + tempTable +
        "(ORDINAL_POSITION, JOB_NAME, SUBSYSTEM, SUBSYSTEM_LIBRARY_NAME, AUTHORIZATION_NAME, JOB_TYPE, "
        "FUNCTION_TYPE, FUNCTION, JOB_STATUS, MEMORY_POOL, RUN_PRIORITY, THREAD_COUNT, TEMPORARY_STORAGE, CPU_TIME, "
        "TOTAL_DISK_IO_COUNT, ELAPSED_INTERACTION_COUNT, ELAPSED_TOTAL_RESPONSE_TIME, ELAPSED_TOTAL_DISK_IO_COUNT, "
        "ELAPSED_ASYNC_DISK_IO_COUNT, ELAPSED_SYNC_DISK_IO_COUNT, ELAPSED_CPU_PERCENTAGE, ELAPSED_CPU_TIME, "
        "ELAPSED_PAGE_FAULT_COUNT, SERVER_TYPE, ELAPSED_TIME, QTEMP_SIZE, JOB_ENTERED_SYSTEM_TIME, "
        "JOB_ACTIVE_TIME, SQL_STATEMENT_TEXT, SQL_STATEMENT_STATUS, SQL_STATEMENT_START_TIMESTAMP, "
        "SQL_STATEMENT_NAME, CLIENT_IP_ADDRESS, OPEN_CURSOR_COUNT, FULL_OPEN_CURSOR_COUNT, PRESTART_JOB_REUSE_COUNT, "
        "PRESTART_JOB_MAX_USE_COUNT) VALUES(?1, ?2, nullif(?3, ''), nullif(?4, ''), nullif(?5, ''), ?6, "
        "nullif(?7, ''), nullif(?8, ''), ?9, ?10, 20, ?34, ?15, ?16, ?17, 0, 0, ?18, ?19, ?20, CAST(?21 AS REAL), ?22, "
        "?23, nullif(?11, ''), ?12, "
        "CASE WHEN ?13 = 'NONE' THEN NULL ELSE ?24 END, "
        "nullif(?14, ''), nullif(?14, ''), "
        "CASE WHEN ?13 = 'ALL' THEN nullif(?25, '') END, CASE WHEN ?13 = 'ALL' THEN nullif(?26, '') END, "
        "CASE WHEN ?13 = 'ALL' THEN nullif(?27, '') END, CASE WHEN ?13 = 'ALL' THEN nullif(?28, '') END, "
        "CASE WHEN ?13 = 'ALL' THEN nullif(?29, '') END, CASE WHEN ?13 = 'ALL' THEN ?30 END, "
        "CASE WHEN ?13 = 'ALL' THEN ?31 END, CASE WHEN ?13 = 'ALL' AND ?32 THEN 0 END, "
        "CASE WHEN ?13 = 'ALL' AND ?32 THEN ?33 END)";
    const int64_t now = HostClock::Now(*job.store).toSecsSinceEpoch();
    const int64_t since = ElapsedSince(job.Qualified(), arguments.reset, now);
    const int64_t elapsed = now - since;
    const int64_t total = HostJobWorkSeconds(*job.store);
    const std::vector<HostJobRecord> jobs = HostJobTable::List(*job.store);
    // Every job's threads in one read of the state: a job without rows there runs one.
    const std::map<std::string, int64_t> threadCounts = HostJobThreads::Counts(*job.store);
    auto threadsOf = [&threadCounts](const std::string& number)
    {
        const auto found = threadCounts.find(number);
        return found != threadCounts.end() ? found->second : int64_t{1};
    };
    // One savepoint for all rows: each row on its own commits the temporary file.
    HostSqlSavepoint filling(db, "hostsim_active_jobs");
    int64_t position = 0;
    for (const HostJobRecord& record : jobs)
    {
        if (record.status != "*ACTIVE")
            continue;
        const std::string subsystem =
            HostBytes::TrimRight(record.subsystem.size() > 10 ? record.subsystem.substr(0, 10) : record.subsystem);
        const std::string library = record.subsystem.size() > 10 ? record.subsystem.substr(10) : std::string();
        const std::string currentUser = record.currentUser.empty() ? record.user : record.currentUser;
        if (!InList(subsystem, arguments.subsystems) || !NameMatches(record.name, arguments.jobName) ||
            !InList(currentUser, arguments.currentUsers))
            continue;
        // The job that reads the list runs; the others wait for their next request.
        const std::string status = record.Qualified() == job.Qualified() ? "RUN" : "EVTW";
        const JobRates rates = RatesOf(record);
        // What the job does in SQL, as its database server job records it.
        const std::optional<HostSqlJobActivity> activity = HostSqlActivity::Of(record.Qualified());
        const bool ran = activity && activity->status != 0;
        const std::string sqlStatus = !ran ? std::string() : activity->status == 1 ? "ACTIVE" : "COMPLETE";
        const bool prestart = record.type == "J";
        HostSql insert(db, fill.c_str());
        if (!insert.Bind(1, ++position)
                 .Bind(2, record.number + "/" + record.user + "/" + record.name)
                 .Bind(3, subsystem)
                 .Bind(4, HostBytes::TrimRight(library))
                 .Bind(5, currentUser)
                 .Bind(6, HostJobTypeText(record))
                 .Bind(7, HostBytes::TrimRight(record.functionType))
                 .Bind(8, record.functionName)
                 .Bind(9, status)
                 .Bind(10, HostJobPoolName(record))
                 .Bind(11, ServerType(record))
                 .Bind(12, static_cast<int64_t>(now - since))
                 .Bind(13, arguments.detail)
                 .Bind(14, HostJobLog::Timestamp(record.entered))
                 .Bind(15, rates.storageMb)
                 .Bind(16, rates.cpuMs * total)
                 .Bind(17, (rates.syncIo + rates.asyncIo) * total)
                 .Bind(18, (rates.syncIo + rates.asyncIo) * elapsed)
                 .Bind(19, rates.asyncIo * elapsed)
                 .Bind(20, rates.syncIo * elapsed)
                 // Milliseconds a second of one processor: tenths of a percent.
                 .Bind(21, std::to_string(rates.cpuMs / 10) + "." + std::to_string(rates.cpuMs % 10))
                 .Bind(22, rates.cpuMs * elapsed)
                 .Bind(23, rates.faults * elapsed)
                 .Bind(24, record.Qualified() == job.Qualified() ? QtempMegabytes(job) : int64_t{0})
                 .Bind(25, activity ? activity->statement : std::string())
                 .Bind(26, sqlStatus)
                 .Bind(27, ran ? activity->startTimestamp : std::string())
                 .Bind(28, ran ? HostSqlActivity::StatementName(activity->statementId) : std::string())
                 .Bind(29, activity ? activity->clientAddress : std::string())
                 .Bind(30, static_cast<int64_t>(activity ? activity->cursors.size() : 0))
                 .Bind(31, static_cast<int64_t>(activity ? activity->fullOpens : 0))
                 .Bind(32, static_cast<int64_t>(prestart ? 1 : 0))
                 .Bind(33, kHostPrestartMaximumUses)
                 .Bind(34, threadsOf(record.number))
                 .Run())
        {
            failure = sqlite3_errmsg(db);
            return false;
        }
    }
    filling.Release();
    return true;
}
} // namespace

std::string HostJobPoolName(const HostJobRecord& job)
{
    return job.type == "S" || job.type == "X" ? "*MACHINE" : "*BASE";
}

long long HostJobFaultsPerSecond(const HostJobRecord& job)
{
    return RatesOf(job).faults;
}

long long HostJobCpuMsPerSecond(const HostJobRecord& job)
{
    return RatesOf(job).cpuMs;
}

long long HostJobTemporaryStorageMb(const HostJobRecord& job)
{
    return RatesOf(job).storageMb;
}

int64_t HostJobWorkSeconds(HostStore& store)
{
    // At least a minute of work since the host came.
    return std::max<int64_t>(HostClock::Now(store).toSecsSinceEpoch() - HostObjectDirectory::InstalledAt(store), 60);
}

HostJobTotals HostJobTotalsOf(HostStore& store, const HostJobRecord& job)
{
    const JobRates rates = RatesOf(job);
    const int64_t seconds = HostJobWorkSeconds(store);
    return {rates.cpuMs * seconds, (rates.syncIo + rates.asyncIo) * seconds, rates.faults * seconds};
}

long long HostJobSyncIoPerSecond(const HostJobRecord& job)
{
    return RatesOf(job).syncIo;
}

long long HostJobAsyncIoPerSecond(const HostJobRecord& job)
{
    return RatesOf(job).asyncIo;
}

void RegisterActiveJobInfoTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/ACTIVE_JOB_INFO"] = ActiveJobInfo; });
}
