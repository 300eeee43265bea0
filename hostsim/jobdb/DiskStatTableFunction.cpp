#include "DiskStatTableFunction.h"

#include "HostClock.h"
#include "HostJob.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "StorageCatalog.h"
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
    "(ASP_NUMBER SMALLINT, UNIT_NUMBER INTEGER, UNIT_TYPE SMALLINT, DISK_TYPE VARCHAR(4), DISK_MODEL VARCHAR(4), "
    "SERIAL_NUMBER VARCHAR(10), RESOURCE_NAME VARCHAR(10), RESOURCE_STATUS VARCHAR(20), PERCENT_USED DECIMAL(7, 3), "
    "UNIT_MEDIA_CAPACITY BIGINT, UNIT_SPACE_AVAILABLE BIGINT, STORAGE_FOR_SYSTEM BIGINT, PROTECTION_TYPE "
    "VARCHAR(15), PROTECTION_STATUS VARCHAR(9), RAID_TYPE VARCHAR(10), MIRRORED_SUBUNIT SMALLINT, "
    "LOGICAL_MIRRORED_PAIR_STATUS VARCHAR(10), MIRRORED_UNIT_STATUS VARCHAR(10), MULTIPLE_PATH_UNIT VARCHAR(3), "
    "AVAILABILITY_PARITY_SET_UNIT VARCHAR(3), HYPERSWAP VARCHAR(3), TOTAL_READ_REQUESTS BIGINT, "
    "TOTAL_WRITE_REQUESTS BIGINT, TOTAL_BLOCKS_READ BIGINT, TOTAL_BLOCKS_WRITTEN BIGINT, "
    "TOTAL_PERMANENT_BLOCKS_WRITTEN BIGINT, TOTAL_PERMANENT_WRITE_REQUESTS BIGINT, TOTAL_SAMPLE_COUNT BIGINT, "
    "TOTAL_NOT_BUSY_COUNT BIGINT, ELAPSED_IO_REQUESTS DECIMAL(10, 2), ELAPSED_REQUEST_SIZE DECIMAL(10, 2), "
    "ELAPSED_READ_REQUESTS DECIMAL(10, 2), ELAPSED_WRITE_REQUESTS DECIMAL(10, 2), ELAPSED_DATA_READ DECIMAL(10, 2), "
    "ELAPSED_DATA_WRITTEN DECIMAL(10, 2), ELAPSED_PERCENT_BUSY DECIMAL(5, 2), ELAPSED_TIME INTEGER, "
    "SSD_LIFE_REMAINING SMALLINT, SSD_POWER_ON_DAYS INTEGER)";

// Where a reading job's elapsed figures start: the host's time and the units' totals then.
struct Baseline
{
    QDateTime time;
    std::map<int, HostDiskUnit> units;
};

Baseline ElapsedSince(const std::string& reader, bool reset, const QDateTime& now,
                      const std::vector<HostDiskUnit>& units)
{
    static std::mutex lock;
    static std::map<std::string, Baseline> started;
    std::lock_guard<std::mutex> guard(lock);
    auto found = started.find(reader);
    if (found == started.end() || reset)
    {
        Baseline baseline{now, {}};
        for (const HostDiskUnit& unit : units)
            baseline.units[unit.unit] = unit;
        found = started.insert_or_assign(reader, baseline).first;
    }
    return found->second;
}

// A figure as the host's decimal text, two decimals: the columns' affinity makes it a number.
std::string Decimal(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Ratio(double part, double whole)
{
    return Decimal(whole > 0 ? part / whole : 0);
}

bool DiskStat(HostJob& job, const HostTableFunctionCall& call, const std::string& tempTable, std::string& failure)
{
    std::map<std::string, std::string> arguments;
    bool reset = false;
    if (!NamedTableFunctionArguments(job.db, call, "QSYS2/SYSDISKSTAT", arguments, failure) ||
        !OnlyArguments(arguments, {"RESET_STATISTICS"}, "QSYS2/SYSDISKSTAT", failure) ||
        !YesNoTableFunctionArgument(arguments, "RESET_STATISTICS", "QSYS2/SYSDISKSTAT", false, reset, failure))
        return false;
    const std::string create = "DROP TABLE IF EXISTS " + tempTable + "; CREATE TABLE " + tempTable + kColumns;
    if (!HostSqlExec(job.db, create.c_str(), failure))
        return false;
    const std::vector<HostDiskUnit> units = StorageCatalog::DiskUnits(*job.store);
    const QDateTime now = HostClock::Now(*job.store);
    const Baseline since = ElapsedSince(job.Qualified(), reset, now, units);
    const long long seconds = std::max<long long>(0, since.time.secsTo(now));
    const std::string insert = "INSERT INTO " + tempTable +
                               " VALUES(?1, ?2, ?3, ?4, '050', ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, NULL, "
                               "NULL, NULL, ?15, 'NO', 'NO', ?16, ?17, ?18, ?19, ?19, ?17, ?20, ?21, ?22, ?23, ?24, "
                               "?25, ?26, ?27, ?28, ?29, ?30, ?31)";
    for (const HostDiskUnit& unit : units)
    {
        const auto base = since.units.find(unit.unit);
        const HostDiskUnit before = base == since.units.end() ? unit : base->second;
        const double reads = static_cast<double>(unit.reads - before.reads);
        const double writes = static_cast<double>(unit.writes - before.writes);
        const double blocksRead = static_cast<double>(unit.blocksRead - before.blocksRead);
        const double blocksWritten = static_cast<double>(unit.blocksWritten - before.blocksWritten);
        const double samples = static_cast<double>(unit.samples - before.samples);
        const double notBusy = static_cast<double>(unit.notBusy - before.notBusy);
        const double time = static_cast<double>(seconds);
        const double capacity = unit.capacityGb * 1e9;
        const bool parity = unit.protection != "NONE";
        HostSql row(job.db, insert.c_str());
        row.Bind(1, static_cast<int64_t>(unit.asp))
            .Bind(2, static_cast<int64_t>(unit.unit))
            .Bind(3, static_cast<int64_t>(unit.ssd ? 1 : 0))
            .Bind(4, unit.type)
            .Bind(5, unit.serial)
            .Bind(6, unit.resource)
            .Bind(7, unit.status)
            .Bind(8, Decimal(unit.percentUsed))
            .Bind(9, static_cast<int64_t>(capacity))
            .Bind(10, static_cast<int64_t>(capacity * (100 - unit.percentUsed) / 100))
            .Bind(11, static_cast<int64_t>(capacity / 200))
            .Bind(12, std::string(parity ? "DEVICE PARITY" : "UNPROTECTED"))
            .Bind(13, std::string(parity ? (unit.status == "ACTIVE" ? "ACTIVE" : "FAILED") : "NONE"))
            .Bind(14, std::string(parity ? "RAID 5" : "NONE"))
            .Bind(15, std::string(unit.paths > 1 ? "YES" : "NO"))
            .Bind(16, static_cast<int64_t>(unit.reads))
            .Bind(17, static_cast<int64_t>(unit.writes))
            .Bind(18, static_cast<int64_t>(unit.blocksRead))
            .Bind(19, static_cast<int64_t>(unit.blocksWritten))
            .Bind(20, static_cast<int64_t>(unit.samples))
            .Bind(21, static_cast<int64_t>(unit.notBusy))
            .Bind(22, Ratio(reads + writes, time))
            .Bind(23, Ratio((blocksRead + blocksWritten) * 0.5, reads + writes))
            .Bind(24, Ratio(reads, time))
            .Bind(25, Ratio(writes, time))
            .Bind(26, Ratio(blocksRead * 0.5, reads))
            .Bind(27, Ratio(blocksWritten * 0.5, writes))
            .Bind(28, Decimal(samples >= 1 ? 100 - notBusy / samples * 100 : 0.0))
            .Bind(29, static_cast<int64_t>(seconds));
        if (unit.ssd)
            row.Bind(30, static_cast<int64_t>(97)).Bind(31, static_cast<int64_t>(412));
        if (!row.Run())
        {
            failure = sqlite3_errmsg(job.db);
            return false;
        }
    }
    return true;
}
} // namespace

void RegisterDiskStatTableFunction()
{
    static std::once_flag registered;
    std::call_once(registered, [] { HostTableFunctions()["QSYS2/SYSDISKSTAT"] = DiskStat; });
}
