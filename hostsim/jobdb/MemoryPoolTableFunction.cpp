#include "MemoryPoolTableFunction.h"

#include "ActiveJobInfo.h"
#include "HostClock.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostJobThreads.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "TableFunctionRegistry.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
const char* const kColumns =
    "(SYSTEM_POOL_ID INTEGER, POOL_NAME VARCHAR(10), CURRENT_SIZE DECIMAL(17, 2), RESERVED_SIZE DECIMAL(17, 2), "
    "MAXIMUM_ACTIVE_THREADS INTEGER, CURRENT_THREADS INTEGER, CURRENT_INELIGIBLE_THREADS INTEGER, STATUS "
    "VARCHAR(8), SUBSYSTEM_LIBRARY_NAME VARCHAR(10), SUBSYSTEM_NAME VARCHAR(10), DESCRIPTION VARCHAR(50), "
    "PAGING_OPTION VARCHAR(10), ELAPSED_DATABASE_FAULTS DECIMAL(7, 1), ELAPSED_NON_DATABASE_FAULTS DECIMAL(7, 1), "
    "ELAPSED_TOTAL_FAULTS DECIMAL(7, 1), ELAPSED_DATABASE_PAGES DECIMAL(7, 1), ELAPSED_NON_DATABASE_PAGES "
    "DECIMAL(7, 1), ELAPSED_ACTIVE_TO_WAIT DECIMAL(7, 1), ELAPSED_WAIT_TO_INELIGIBLE DECIMAL(7, 1), "
    "ELAPSED_ACTIVE_TO_INELIGIBLE DECIMAL(7, 1), ELAPSED_TIME INTEGER, TUNING_PRIORITY SMALLINT, "
    "TUNING_MINIMUM_SIZE DECIMAL(5, 2), TUNING_MAXIMUM_SIZE DECIMAL(5, 2), TUNING_MINIMUM_FAULTS DECIMAL(5, 2), "
    "TUNING_MAXIMUM_FAULTS DECIMAL(5, 2), TUNING_THREAD_FAULTS DECIMAL(5, 2), TUNING_MINIMUM_ACTIVITY INTEGER, "
    "TUNING_MAXIMUM_ACTIVITY INTEGER)";

std::string Tenths(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

bool MemoryPool(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::map<std::string, std::string> arguments;
    bool reset = false;
    if (!NamedTableFunctionArguments(job.db, call, "QSYS2/MEMORY_POOL", arguments, failure) ||
        !OnlyArguments(arguments, {"RESET_STATISTICS"}, "QSYS2/MEMORY_POOL", failure) ||
        !YesNoTableFunctionArgument(arguments, "RESET_STATISTICS", "QSYS2/MEMORY_POOL", false, reset, failure))
        return false;
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kColumns;
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;

    // The pools' threads and faults are those of the active jobs that run in them.
    std::map<std::string, long long> threads;
    std::map<std::string, long long> faults;
    for (const HostJobRecord& record : HostJobTable::List(*job.store))
        if (record.status == "*ACTIVE")
        {
            const std::string pool = HostJobPoolName(record);
            threads[pool] += static_cast<long long>(HostJobThreads::Of(*job.store, record.number).size());
            faults[pool] += HostJobFaultsPerSecond(record);
        }
    const qint64 now = HostClock::Now(*job.store).toSecsSinceEpoch();
    const qint64 seconds = std::max<qint64>(0, now - ElapsedStart("QSYS2/MEMORY_POOL", job.Qualified(), reset, now));
    // No time measured yet gives no rates.
    const double timed = seconds > 0 ? 1.0 : 0.0;

    const std::string insert = "INSERT INTO " + tempTable +
                               " VALUES(?1, ?2, CAST(?3 AS REAL) / 1024.0, CAST(?4 AS REAL) / 1024.0, ?5, ?6, 0, "
                               "?7, NULL, NULL, NULL, ?8, ?9, ?10, ?11, ?12, ?13, ?14, 0, 0, ?15, ?16, 1.00, 100.00, "
                               "10.00, 100.00, 2.00, ?17, ?18)";
    for (const HostMemoryPool& pool : HostMemoryPools(*job.store))
    {
        const double total = static_cast<double>(faults[pool.name]) * timed;
        const double database = total * 0.4;
        const long long active = threads[pool.name];
        HostSql row(job.db, insert.c_str());
        row.Bind(1, static_cast<int64_t>(pool.number))
            .Bind(2, pool.name)
            .Bind(3, static_cast<int64_t>(pool.sizeKb))
            .Bind(4, static_cast<int64_t>(pool.reservedKb))
            .Bind(5, static_cast<int64_t>(pool.maxActive))
            .Bind(6, static_cast<int64_t>(active))
            .Bind(7, std::string("ACTIVE"))
            .Bind(8, std::string(pool.number == 1 ? "*FIXED" : "*CALC"))
            .Bind(9, Tenths(database))
            .Bind(10, Tenths(total - database))
            .Bind(11, Tenths(total))
            .Bind(12, Tenths(database * 4))
            .Bind(13, Tenths((total - database) * 2))
            .Bind(14, Tenths(static_cast<double>(active) * 0.5 * timed))
            .Bind(15, static_cast<int64_t>(seconds))
            .Bind(16, static_cast<int64_t>(pool.number == 1 ? 0 : pool.number == 2 ? 1 : 2))
            .Bind(17, static_cast<int64_t>(std::max<long long>(1, pool.maxActive / 10)))
            .Bind(18, static_cast<int64_t>(pool.maxActive));
        if (!row.Run())
        {
            failure = sqlite3_errmsg(job.db);
            return false;
        }
    }
    // A shared pool the host defines but gives no storage: listed without a pool id.
    return HostSqlExec(job.db,
                       ("INSERT INTO " + tempTable +
                        "(SYSTEM_POOL_ID, POOL_NAME, CURRENT_SIZE, RESERVED_SIZE, MAXIMUM_ACTIVE_THREADS, "
                        "CURRENT_THREADS, CURRENT_INELIGIBLE_THREADS, STATUS, PAGING_OPTION, ELAPSED_TIME) "
                        "VALUES(NULL, '*SHRPOOL1', 0, 0, 0, 0, 0, 'INACTIVE', '*FIXED', " +
                        std::to_string(seconds) + ")")
                           .c_str(),
                       failure);
}
} // namespace

void RegisterMemoryPoolTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/MEMORY_POOL"] = MemoryPool; });
}

std::vector<HostMemoryPool> HostMemoryPools(HostStore& store)
{
    std::vector<HostMemoryPool> pools;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT number, name, size_kb, reserved_kb, max_active FROM memory_pools "
                                         "ORDER BY number");
                        while (rows.Step())
                            pools.push_back({static_cast<int>(rows.Int(0)), rows.Text(1), rows.Int(2), rows.Int(3),
                                             rows.Int(4)});
                        return true;
                    });
    return pools;
}
