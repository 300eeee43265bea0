#include "StorageCatalog.h"

#include "HostClock.h"
#include "HostConfiguration.h"
#include "HostSql.h"
#include "HostStorageVfs.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace
{
const char* const kState = R"SQL(
CREATE TABLE IF NOT EXISTS disk_units(unit INTEGER NOT NULL, path INTEGER NOT NULL, asp INTEGER NOT NULL,
    resource TEXT NOT NULL, type TEXT NOT NULL, status TEXT NOT NULL, percent_used REAL NOT NULL,
    capacity_gb REAL NOT NULL, ssd INTEGER NOT NULL DEFAULT 0, serial TEXT NOT NULL DEFAULT '',
    protection TEXT NOT NULL DEFAULT 'PARITY', PRIMARY KEY(unit, path));
CREATE TABLE IF NOT EXISTS memory_pools(number INTEGER PRIMARY KEY, name TEXT NOT NULL, size_kb INTEGER NOT NULL,
    reserved_kb INTEGER NOT NULL, max_active INTEGER NOT NULL, threads INTEGER NOT NULL);
)SQL";

// The units' columns a state made before them lacks.
const char* const kAddedUnitColumns[][2] = {
    {"ssd", "INTEGER NOT NULL DEFAULT 0"},
    {"serial", "TEXT NOT NULL DEFAULT ''"},
    {"protection", "TEXT NOT NULL DEFAULT 'PARITY'"},
};

const char* const kSeed = R"SQL(
INSERT INTO disk_units(unit, path, asp, resource, type, status, percent_used, capacity_gb, ssd, serial, protection)
    SELECT * FROM (VALUES (1, 1, 1, 'DD001', '59E0', 'ACTIVE', 41.25, 283.8, 0, 'YL30A41C2F', 'PARITY'),
        (1, 2, 1, 'DMP002', '59E0', 'ACTIVE', 43.5, 283.8, 0, 'YL30A41C2F', 'PARITY'),
        (2, 1, 1, 'DD002', '59E0', 'ACTIVE', 38.75, 283.8, 0, 'YL30B7730E', 'PARITY'),
        (3, 1, 1, 'DD003', '59E0', 'ACTIVE', 52.0, 283.8, 1, 'ZS91C05D4A', 'PARITY'),
        (4, 1, 1, 'DD004', '59E0', 'NOT OPERATIONAL', 0.0, 283.8, 0, 'YL30D2291B', 'NONE'))
    WHERE NOT EXISTS (SELECT 1 FROM disk_units);
INSERT INTO memory_pools(number, name, size_kb, reserved_kb, max_active, threads)
    SELECT * FROM (VALUES (1, '*MACHINE', 2097152, 1048576, 32767, 180),
        (2, '*BASE', 12582912, 4096, 250, 412), (3, '*INTERACT', 2097152, 0, 100, 21),
        (4, '*SPOOL', 262144, 0, 5, 3))
    WHERE NOT EXISTS (SELECT 1 FROM memory_pools);
)SQL";

const char* const kStorageTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/ASP_INFO"(ASP_NUMBER SMALLINT, RESOURCE_NAME VARCHAR(10),
    DEVICE_DESCRIPTION_NAME VARCHAR(10), ASP_TYPE VARCHAR(11), ASP_STATE VARCHAR(13), PRIMARY_ASP_NAME VARCHAR(10),
    NUMBER_OF_DISK_UNITS INTEGER, TOTAL_CAPACITY BIGINT, TOTAL_CAPACITY_AVAILABLE BIGINT);
)SQL";

// The view's columns a libraries database made before them lacks, with their types.
const char* const kAddedAspColumns[][2] = {
    {"RDB_NAME", "VARCHAR(18)"},
    {"PROTECTED_CAPACITY", "BIGINT"},
    {"PROTECTED_CAPACITY_AVAILABLE", "BIGINT"},
    {"SYSTEM_STORAGE", "BIGINT"},
    {"STORAGE_THRESHOLD_PERCENTAGE", "SMALLINT"},
};

const char* const kOtherTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/SYSDISKSTAT"(ASP_NUMBER SMALLINT, UNIT_NUMBER INTEGER, UNIT_TYPE VARCHAR(4),
    RESOURCE_NAME VARCHAR(10), RESOURCE_STATUS VARCHAR(20), MULTIPLE_PATH_UNIT VARCHAR(3),
    PERCENT_USED DECIMAL(7,3), UNIT_MEDIA_CAPACITY_GB DECIMAL(11,2));
CREATE TABLE IF NOT EXISTS "QSYS2/MEMORY_POOL_INFO"(SYSTEM_POOL_ID INTEGER, POOL_NAME VARCHAR(10),
    CURRENT_SIZE DECIMAL(17,2), RESERVED_SIZE DECIMAL(17,2), MAXIMUM_ACTIVE_THREADS INTEGER, CURRENT_THREADS INTEGER);
)SQL";

struct Unit
{
    int unit = 0;
    int path = 0;
    int asp = 0;
    std::string resource;
    std::string type;
    std::string status;
    std::string percent; // as stored: SQLite's own text of the real
    std::string capacity;
};

bool StorageHasColumn(sqlite3* db, const std::string& table, const std::string& column)
{
    HostSql columns(db, ("SELECT 1 FROM pragma_table_info('" + table + "') WHERE name = ?").c_str());
    columns.Bind(1, column);
    return columns.Step();
}

// The pool's kind by its number, as the host numbers them.
const char* AspType(int number)
{
    return number == 1 ? "SYSTEM" : number <= 32 ? "BASIC_USER" : "INDEPENDENT";
}

// The configuration's status codes as the view names them.
const char* AspState(int status)
{
    switch (status)
    {
    case 1:
        return "VARIED OFF";
    case 2:
        return "VARYING";
    case 3:
        return "AVAILABLE";
    default:
        return "ACTIVE";
    }
}
} // namespace

namespace StorageCatalog
{
bool CreateState(sqlite3* state, std::string& error)
{
    if (!HostSqlExec(state, kState, error))
        return false;
    for (const auto& added : kAddedUnitColumns)
        if (!StorageHasColumn(state, "disk_units", added[0]) &&
            !HostSqlExec(state, (std::string("ALTER TABLE disk_units ADD COLUMN ") + added[0] + " " + added[1]).c_str(),
                         error))
            return false;
    return HostSqlExec(state, kSeed, error);
}

bool CreateTables(sqlite3* libraries, std::string& error)
{
    if (!HostSqlExec(libraries, kStorageTables, error))
        return false;
    for (const auto& added : kAddedAspColumns)
        if (!StorageHasColumn(libraries, "QSYS2/ASP_INFO", added[0]) &&
            !HostSqlExec(
                libraries,
                (std::string("ALTER TABLE \"QSYS2/ASP_INFO\" ADD COLUMN ") + added[0] + " " + added[1]).c_str(), error))
            return false;
    return HostSqlExec(libraries, kOtherTables, error);
}

bool IsView(const std::string& table)
{
    return table == "QSYS2/ASP_INFO" || table == "QSYS2/SYSDISKSTAT" || table == "QSYS2/MEMORY_POOL_INFO";
}

std::map<int, HostPoolSpace> PoolSpaces(HostStore& store)
{
    std::map<int, HostPoolSpace> space;
    for (const HostDiskUnit& unit : DiskUnits(store))
    {
        const double megabytes = unit.capacityGb * 1024;
        const double free = megabytes * (100 - unit.percentUsed) / 100;
        HostPoolSpace& pool = space[unit.asp];
        pool.units += 1;
        pool.megabytes += megabytes;
        pool.free += free;
        if (unit.protection != "NONE")
        {
            pool.protectedMegabytes += megabytes;
            pool.protectedFree += free;
        }
    }
    return space;
}

bool Refresh(sqlite3* libraries, HostStore& store, std::string& error)
{
    std::vector<Unit> units;
    std::vector<std::vector<std::string>> pools;
    const bool read = store.WithState(
        false,
        [&](sqlite3* db)
        {
            HostSql rows(db, "SELECT unit, path, asp, resource, type, status, CAST(percent_used AS TEXT), "
                             "CAST(capacity_gb AS TEXT) FROM disk_units ORDER BY unit, path");
            while (rows.Step())
                units.push_back({static_cast<int>(rows.Int(0)), static_cast<int>(rows.Int(1)),
                                 static_cast<int>(rows.Int(2)), rows.Text(3), rows.Text(4), rows.Text(5), rows.Text(6),
                                 rows.Text(7)});
            HostSql poolRows(db, "SELECT number, name, size_kb, reserved_kb, max_active, threads FROM memory_pools "
                                 "ORDER BY number");
            while (poolRows.Step())
            {
                std::vector<std::string> row;
                for (int c = 0; c < 6; ++c)
                    row.push_back(poolRows.Text(c));
                pools.push_back(row);
            }
            return true;
        });
    if (!read)
    {
        error = "the host's storage configuration cannot be read";
        return false;
    }
    const std::vector<HostAsp> asps = HostConfiguration::Asps(store);
    if (!CreateTables(libraries, error))
        return false;
    HostSql(libraries, "DELETE FROM \"QSYS2/ASP_INFO\"").Run();
    HostSql(libraries, "DELETE FROM \"QSYS2/SYSDISKSTAT\"").Run();
    HostSql(libraries, "DELETE FROM \"QSYS2/MEMORY_POOL_INFO\"").Run();

    std::map<int, int> paths;
    for (const Unit& unit : units)
        ++paths[unit.unit];
    for (const Unit& unit : units)
    {
        HostSql insert(libraries, "INSERT INTO \"QSYS2/SYSDISKSTAT\" VALUES(?, ?, ?, ?, ?, ?, CAST(? AS REAL), "
                                  "CAST(? AS REAL))");
        if (!insert.Bind(1, static_cast<int64_t>(unit.asp))
                 .Bind(2, static_cast<int64_t>(unit.unit))
                 .Bind(3, unit.type)
                 .Bind(4, unit.resource)
                 .Bind(5, unit.status)
                 .Bind(6, std::string(paths[unit.unit] > 1 ? "YES" : "NO"))
                 .Bind(7, unit.percent)
                 .Bind(8, unit.capacity)
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    std::map<int, HostPoolSpace> space = PoolSpaces(store);
    for (const HostAsp& asp : asps)
    {
        const HostPoolSpace pool = space[asp.number];
        const std::string device = asp.number == 1 ? std::string() : asp.device;
        HostSql insert(libraries,
                       "INSERT INTO \"QSYS2/ASP_INFO\"(ASP_NUMBER, RESOURCE_NAME, DEVICE_DESCRIPTION_NAME, ASP_TYPE, "
                       "ASP_STATE, PRIMARY_ASP_NAME, NUMBER_OF_DISK_UNITS, TOTAL_CAPACITY, TOTAL_CAPACITY_AVAILABLE, "
                       "RDB_NAME, PROTECTED_CAPACITY, PROTECTED_CAPACITY_AVAILABLE, SYSTEM_STORAGE, "
                       "STORAGE_THRESHOLD_PERCENTAGE) VALUES(?, ?, NULLIF(?, ''), ?, ?, NULLIF(?, ''), ?, ?, ?, "
                       "NULLIF(?, ''), ?, ?, ?, ?)");
        // The machine's own share of a pool: a tenth of a percent of its capacity.
        if (!insert.Bind(1, static_cast<int64_t>(asp.number))
                 .Bind(2, asp.resource)
                 .Bind(3, device)
                 .Bind(4, std::string(AspType(asp.number)))
                 .Bind(5, std::string(AspState(asp.status)))
                 .Bind(6, asp.primaryAsp)
                 .Bind(7, static_cast<int64_t>(pool.units))
                 .Bind(8, static_cast<int64_t>(pool.megabytes))
                 .Bind(9, static_cast<int64_t>(pool.free))
                 .Bind(10, asp.database)
                 .Bind(11, static_cast<int64_t>(pool.protectedMegabytes))
                 .Bind(12, static_cast<int64_t>(pool.protectedFree))
                 .Bind(13, static_cast<int64_t>(pool.megabytes / 1000))
                 .Bind(14, static_cast<int64_t>(HostConfiguration::AspThreshold(store, asp.number)))
                 .Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    for (const std::vector<std::string>& pool : pools)
    {
        HostSql insert(libraries, "INSERT INTO \"QSYS2/MEMORY_POOL_INFO\" VALUES(CAST(? AS INTEGER), ?, "
                                  "CAST(? AS INTEGER) / 1024.0, CAST(? AS INTEGER) / 1024.0, CAST(? AS INTEGER), "
                                  "CAST(? AS INTEGER))");
        for (int c = 0; c < 6; ++c)
            insert.Bind(c + 1, pool[static_cast<size_t>(c)]);
        if (!insert.Run())
        {
            error = sqlite3_errmsg(libraries);
            return false;
        }
    }
    return true;
}

std::vector<HostDiskUnit> DiskUnits(HostStore& store)
{
    std::vector<HostDiskUnit> units;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT unit, MIN(asp), MIN(resource), MIN(type), MIN(status), "
                                         "MAX(percent_used), MAX(capacity_gb), COUNT(*), MAX(ssd), MIN(serial), "
                                         "MIN(protection) FROM disk_units GROUP BY unit ORDER BY unit");
                        while (rows.Step())
                        {
                            HostDiskUnit unit;
                            unit.unit = static_cast<int>(rows.Int(0));
                            unit.asp = static_cast<int>(rows.Int(1));
                            unit.resource = rows.Text(2);
                            unit.type = rows.Text(3);
                            unit.status = rows.Text(4);
                            unit.percentUsed = std::atof(rows.Text(5).c_str());
                            unit.capacityGb = std::atof(rows.Text(6).c_str());
                            unit.paths = static_cast<int>(rows.Int(7));
                            unit.ssd = rows.Int(8) != 0;
                            unit.serial = rows.Text(9);
                            unit.protection = rows.Text(10);
                            units.push_back(unit);
                        }
                        return true;
                    });
    // The storage's reads and writes are the operational units' work, shared out evenly.
    const HostStorageVfs::Activity activity = HostStorageVfs::StorageActivity();
    const long long working =
        std::count_if(units.begin(), units.end(), [](const HostDiskUnit& unit) { return unit.status == "ACTIVE"; });
    const auto share = [working](long long total, long long index)
    { return working == 0 ? 0 : total / working + (index < total % working ? 1 : 0); };
    // The units are sampled once a second of the host's clock since the daemon first looked.
    static std::mutex lock;
    static std::optional<QDateTime> first;
    qint64 samples = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        const QDateTime now = HostClock::Now(store);
        if (!first)
            first = now;
        samples = std::max<qint64>(1, first->secsTo(now) + 1);
    }
    long long index = 0;
    for (HostDiskUnit& unit : units)
    {
        unit.samples = samples;
        unit.notBusy = samples;
        if (unit.status != "ACTIVE")
            continue;
        unit.reads = share(activity.reads, index);
        unit.writes = share(activity.writes, index);
        unit.blocksRead = share((activity.bytesRead + 511) / 512, index);
        unit.blocksWritten = share((activity.bytesWritten + 511) / 512, index);
        // A thousand requests keep a unit busy for about one sample.
        unit.notBusy = samples - std::min<long long>(samples - 1, (unit.reads + unit.writes) / 1000);
        ++index;
    }
    return units;
}
} // namespace StorageCatalog
