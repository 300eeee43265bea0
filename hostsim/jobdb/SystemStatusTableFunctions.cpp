#include "SystemStatusTableFunctions.h"

#include "ActiveJobInfo.h"
#include "HostJobThreads.h"
#include "DemoTraceDefinitions.h"
#include "HostClock.h"
#include "HostConfiguration.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "MemoryPoolTableFunction.h"
#include "StorageCatalog.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace
{
constexpr int kDetailRelease = 730;

const char* const kColumns =
    "HOST_NAME VARCHAR(255), TOTAL_JOBS_IN_SYSTEM INTEGER, MAXIMUM_JOBS_IN_SYSTEM INTEGER, ACTIVE_JOBS_IN_SYSTEM "
    "INTEGER, INTERACTIVE_JOBS_IN_SYSTEM INTEGER, JOBS_SIGNED_ON INTEGER, JOBS_DISCONNECTED INTEGER, "
    "ACTIVE_THREADS_IN_SYSTEM INTEGER, ELAPSED_TIME INTEGER, ELAPSED_CPU_USED DECIMAL(7, 2), ELAPSED_CPU_SHARED "
    "DECIMAL(7, 2), ELAPSED_CPU_UNCAPPED_CAPACITY DECIMAL(7, 2), CONFIGURED_CPUS INTEGER, CPU_SHARING_ATTRIBUTE "
    "VARCHAR(7), CURRENT_CPU_CAPACITY DECIMAL(7, 2), AVERAGE_CPU_RATE DECIMAL(7, 2), AVERAGE_CPU_UTILIZATION "
    "DECIMAL(7, 2), MAIN_STORAGE_SIZE BIGINT, SYSTEM_ASP_STORAGE BIGINT, TOTAL_AUXILIARY_STORAGE BIGINT, "
    "SYSTEM_ASP_USED DECIMAL(7, 2), CURRENT_TEMPORARY_STORAGE INTEGER, MAXIMUM_TEMPORARY_STORAGE_USED INTEGER, "
    "PERMANENT_ADDRESS_RATE DECIMAL(7, 3), TEMPORARY_ADDRESS_RATE DECIMAL(7, 3), TEMPORARY_256MB_SEGMENTS "
    "DECIMAL(7, 3), TEMPORARY_4GB_SEGMENTS DECIMAL(7, 3), PERMANENT_256MB_SEGMENTS DECIMAL(7, 3), "
    "PERMANENT_4GB_SEGMENTS DECIMAL(7, 3), PARTITION_ID INTEGER, NUMBER_OF_PARTITIONS INTEGER, RESTRICTED_STATE "
    "VARCHAR(3)";

// The release's further columns, filled for DETAILED_INFO => 'ALL'.
const char* const kDetailColumns =
    ", VIRTUAL_PROCESSORS INTEGER, MACHINE_TYPE VARCHAR(4), MACHINE_MODEL VARCHAR(4), SERIAL_NUMBER VARCHAR(10), "
    "ATTENTION_LIGHT VARCHAR(3), IPL_MODE VARCHAR(6), HARDWARE_MULTITHREADING VARCHAR(3), BOUND_HARDWARE_THREADS "
    "VARCHAR(3), THREADS_PER_PROCESSOR SMALLINT, DISPATCH_LATENCY BIGINT, DISPATCH_WHEEL_ROTATION_TIME BIGINT, "
    "TOTAL_CPU_TIME BIGINT, INTERACTIVE_CPU_TIME BIGINT, INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD BIGINT, "
    "UNUSED_CPU_TIME_SHARED_POOL BIGINT";

// What the host's jobs, pools, disks and processors come to now.
struct HostFacts
{
    long long totalJobs = 0;
    long long activeJobs = 0;
    long long activeThreads = 0;
    long long interactiveJobs = 0;
    long long cpuMsPerSecond = 0;
    long long interactiveCpuMsPerSecond = 0;
    long long temporaryMb = 0;
    long long mainStorageKb = 0;
    double systemAspMb = 0;
    double systemAspUsedMb = 0;
    double auxiliaryMb = 0;
    int processors = 0;
};

HostFacts FactsOf(HostStore& store)
{
    HostFacts facts;
    for (const HostJobRecord& record : HostJobTable::List(store))
    {
        ++facts.totalJobs;
        if (record.status != "*ACTIVE")
            continue;
        ++facts.activeJobs;
        facts.activeThreads += static_cast<long long>(HostJobThreads::Of(store, record.number).size());
        facts.cpuMsPerSecond += HostJobCpuMsPerSecond(record);
        facts.temporaryMb += HostJobTemporaryStorageMb(record);
        if (record.type == "I")
        {
            ++facts.interactiveJobs;
            facts.interactiveCpuMsPerSecond += HostJobCpuMsPerSecond(record);
        }
    }
    for (const HostMemoryPool& pool : HostMemoryPools(store))
        facts.mainStorageKb += pool.sizeKb;
    for (const HostDiskUnit& unit : StorageCatalog::DiskUnits(store))
    {
        const double megabytes = unit.capacityGb * 1000;
        facts.auxiliaryMb += megabytes;
        if (unit.asp == 1)
        {
            facts.systemAspMb += megabytes;
            facts.systemAspUsedMb += megabytes * unit.percentUsed / 100;
        }
    }
    for (const HostHardwareResource& resource : HostConfiguration::HardwareResources(store, 1))
        facts.processors += resource.kind == "Processor" ? 1 : 0;
    facts.processors = std::max(facts.processors, 1);
    return facts;
}

// The most temporary storage the host has held since the daemon came.
long long MaximumTemporary(long long now)
{
    static std::mutex lock;
    static long long most = 0;
    std::lock_guard<std::mutex> guard(lock);
    most = std::max(most, now);
    return most;
}

std::string Hundredths(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

int Release(HostStore& store)
{
    return DemoTraceDefinitions::ReleaseNumber(store.Release());
}

// The processors' busy percent: their milliseconds of work in each of their seconds.
double BusyPercent(const HostFacts& facts)
{
    return std::min(100.0, static_cast<double>(facts.cpuMsPerSecond) / (facts.processors * 10.0));
}

bool SystemStatus(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    HostStore& store = *job.store;
    const bool detailRelease = Release(store) >= kDetailRelease;
    std::map<std::string, std::string> arguments;
    bool reset = false;
    if (!NamedTableFunctionArguments(job.db, call, "QSYS2/SYSTEM_STATUS", arguments, failure))
        return false;
    if (!detailRelease && arguments.count("DETAILED_INFO"))
    {
        failure = "SQL0440: Routine SYSTEM_STATUS in QSYS2 not found with specified parameters.";
        return false;
    }
    if (!OnlyArguments(arguments, {"RESET_STATISTICS", "DETAILED_INFO"}, "QSYS2/SYSTEM_STATUS", failure) ||
        !YesNoTableFunctionArgument(arguments, "RESET_STATISTICS", "QSYS2/SYSTEM_STATUS", false, reset, failure))
        return false;
    const auto detail = arguments.find("DETAILED_INFO");
    if (detail != arguments.end() && detail->second != "ALL" && detail->second != "NONE")
    {
        failure = "SQL0171: The argument DETAILED_INFO of SYSTEM_STATUS in QSYS2 is not valid.";
        return false;
    }
    const bool detailed = detail != arguments.end() && detail->second == "ALL";
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + "(" +
                               kColumns + (detailRelease ? kDetailColumns : "") + ")";
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;

    const HostFacts facts = FactsOf(store);
    const qint64 now = HostClock::Now(store).toSecsSinceEpoch();
    const qint64 seconds = std::max<qint64>(0, now - ElapsedStart("QSYS2/SYSTEM_STATUS", job.Qualified(), reset, now));
    const qint64 sinceIpl = std::max<qint64>(60, now - HostObjectDirectory::InstalledAt(store));
    const double busy = BusyPercent(facts);
    const double elapsedBusy = seconds > 0 ? busy : 0;
    const std::string insert =
        "INSERT INTO " + tempTable +
        "(HOST_NAME, TOTAL_JOBS_IN_SYSTEM, MAXIMUM_JOBS_IN_SYSTEM, ACTIVE_JOBS_IN_SYSTEM, INTERACTIVE_JOBS_IN_SYSTEM, "
        "JOBS_SIGNED_ON, JOBS_DISCONNECTED, ACTIVE_THREADS_IN_SYSTEM, ELAPSED_TIME, ELAPSED_CPU_USED, "
        "ELAPSED_CPU_SHARED, ELAPSED_CPU_UNCAPPED_CAPACITY, CONFIGURED_CPUS, CPU_SHARING_ATTRIBUTE, "
        "CURRENT_CPU_CAPACITY, AVERAGE_CPU_RATE, AVERAGE_CPU_UTILIZATION, MAIN_STORAGE_SIZE, SYSTEM_ASP_STORAGE, "
        "TOTAL_AUXILIARY_STORAGE, SYSTEM_ASP_USED, CURRENT_TEMPORARY_STORAGE, MAXIMUM_TEMPORARY_STORAGE_USED, "
        "PERMANENT_ADDRESS_RATE, TEMPORARY_ADDRESS_RATE, TEMPORARY_256MB_SEGMENTS, TEMPORARY_4GB_SEGMENTS, "
        "PERMANENT_256MB_SEGMENTS, PERMANENT_4GB_SEGMENTS, PARTITION_ID, NUMBER_OF_PARTITIONS, RESTRICTED_STATE) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?5, 0, ?17, ?6, CAST(?7 AS REAL), CAST(?7 AS REAL), CAST(?8 AS REAL), ?9, "
        "'SHARED', ?9, 100, CAST(?10 AS REAL), ?11, ?12, ?13, CAST(?14 AS REAL), ?15, ?16, 0.008, 0.021, 0.062, "
        "0.001, 0.024, 0.000, 1, 1, 'NO')";
    HostSql row(job.db, insert.c_str());
    row.Bind(1, store.SystemValue("SYSNAME"))
        .Bind(2, static_cast<int64_t>(facts.totalJobs))
        .Bind(3, static_cast<int64_t>(std::atoll(store.SystemValue("QMAXJOB").c_str())))
        .Bind(4, static_cast<int64_t>(facts.activeJobs))
        .Bind(5, static_cast<int64_t>(facts.interactiveJobs))
        .Bind(6, static_cast<int64_t>(seconds))
        .Bind(7, Hundredths(elapsedBusy))
        .Bind(8, Hundredths(seconds > 0 ? 100 - elapsedBusy : 0))
        .Bind(9, static_cast<int64_t>(facts.processors))
        .Bind(10, Hundredths(busy))
        .Bind(11, static_cast<int64_t>(facts.mainStorageKb))
        .Bind(12, static_cast<int64_t>(facts.systemAspMb))
        .Bind(13, static_cast<int64_t>(facts.auxiliaryMb))
        .Bind(14, Hundredths(facts.systemAspMb > 0 ? facts.systemAspUsedMb / facts.systemAspMb * 100 : 0))
        .Bind(15, static_cast<int64_t>(facts.temporaryMb))
        .Bind(16, static_cast<int64_t>(MaximumTemporary(facts.temporaryMb)))
        .Bind(17, static_cast<int64_t>(facts.activeThreads));
    if (!row.Run())
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    if (!detailed)
        return true;
    // Processor times are nanoseconds since the host came; the dispatcher turns every 10 ms.
    const long long nanoseconds = 1000000;
    HostSql details(job.db, ("UPDATE " + tempTable +
                             " SET VIRTUAL_PROCESSORS = ?1, MACHINE_TYPE = ?2, MACHINE_MODEL = ?3, SERIAL_NUMBER = ?4, "
                             "ATTENTION_LIGHT = 'OFF', IPL_MODE = 'NORMAL', HARDWARE_MULTITHREADING = 'YES', "
                             "BOUND_HARDWARE_THREADS = 'NO', THREADS_PER_PROCESSOR = 8, DISPATCH_LATENCY = 250000, "
                             "DISPATCH_WHEEL_ROTATION_TIME = 10000000, TOTAL_CPU_TIME = ?5, INTERACTIVE_CPU_TIME = "
                             "?6, INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD = 0, UNUSED_CPU_TIME_SHARED_POOL = ?7")
                                .c_str());
    details.Bind(1, static_cast<int64_t>(facts.processors))
        .Bind(2, store.SystemValue("QMODEL"))
        .Bind(3, std::string("42A"))
        .Bind(4, store.SystemValue("QSRLNBR"))
        .Bind(5, static_cast<int64_t>(facts.cpuMsPerSecond * sinceIpl * nanoseconds))
        .Bind(6, static_cast<int64_t>(facts.interactiveCpuMsPerSecond * sinceIpl * nanoseconds))
        .Bind(7, static_cast<int64_t>(std::max<long long>(0, facts.processors * 1000LL - facts.cpuMsPerSecond) *
                                      sinceIpl * nanoseconds));
    if (!details.Run())
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    return true;
}

bool SystemActivityInfo(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable,
                        std::string& failure)
{
    HostStore& store = *job.store;
    if (Release(store) < kDetailRelease)
    {
        failure = "SQL0204: SYSTEM_ACTIVITY_INFO in QSYS2 type *N not found.";
        return false;
    }
    if (!call.arguments.empty())
    {
        failure = "SQL0440: Routine SYSTEM_ACTIVITY_INFO in QSYS2 not found with specified parameters.";
        return false;
    }
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable +
                               "(AVERAGE_CPU_RATE DECIMAL(7, 2), AVERAGE_CPU_UTILIZATION DECIMAL(7, 2), "
                               "MINIMUM_CPU_UTILIZATION DECIMAL(7, 2), MAXIMUM_CPU_UTILIZATION DECIMAL(7, 2))";
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;
    const std::string busy = Hundredths(BusyPercent(FactsOf(store)));
    HostSql row(job.db, ("INSERT INTO " + tempTable +
                         " VALUES(100, CAST(?1 AS REAL), CAST(?1 AS REAL), CAST(?1 AS REAL))")
                            .c_str());
    if (!row.Bind(1, busy).Run())
    {
        failure = sqlite3_errmsg(job.db);
        return false;
    }
    return true;
}
} // namespace

void RegisterSystemStatusTableFunctions()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       HostTableFunctions()["QSYS2/SYSTEM_STATUS"] = SystemStatus;
                       HostTableFunctions()["QSYS2/SYSTEM_ACTIVITY_INFO"] = SystemActivityInfo;
                   });
}
