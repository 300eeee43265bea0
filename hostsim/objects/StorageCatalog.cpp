#include "StorageCatalog.h"

#include "HostConfiguration.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{
const char* const kState = R"SQL(
CREATE TABLE IF NOT EXISTS disk_units(unit INTEGER NOT NULL, path INTEGER NOT NULL, asp INTEGER NOT NULL,
    resource TEXT NOT NULL, type TEXT NOT NULL, status TEXT NOT NULL, percent_used REAL NOT NULL,
    capacity_gb REAL NOT NULL, PRIMARY KEY(unit, path));
CREATE TABLE IF NOT EXISTS memory_pools(number INTEGER PRIMARY KEY, name TEXT NOT NULL, size_kb INTEGER NOT NULL,
    reserved_kb INTEGER NOT NULL, max_active INTEGER NOT NULL, threads INTEGER NOT NULL);
INSERT INTO disk_units(unit, path, asp, resource, type, status, percent_used, capacity_gb)
    SELECT * FROM (VALUES (1, 1, 1, 'DD001', '59E0', 'ACTIVE', 41.25, 283.8),
        (1, 2, 1, 'DMP002', '59E0', 'ACTIVE', 43.5, 283.8),
        (2, 1, 1, 'DD002', '59E0', 'ACTIVE', 38.75, 283.8),
        (3, 1, 1, 'DD003', '59E0', 'ACTIVE', 52.0, 283.8),
        (4, 1, 1, 'DD004', '59E0', 'NOT OPERATIONAL', 0.0, 283.8))
    WHERE NOT EXISTS (SELECT 1 FROM disk_units);
INSERT INTO memory_pools(number, name, size_kb, reserved_kb, max_active, threads)
    SELECT * FROM (VALUES (1, '*MACHINE', 2097152, 1048576, 32767, 180),
        (2, '*BASE', 12582912, 4096, 250, 412), (3, '*INTERACT', 2097152, 0, 100, 21),
        (4, '*SPOOL', 262144, 0, 5, 3))
    WHERE NOT EXISTS (SELECT 1 FROM memory_pools);
)SQL";

const char* const kTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/ASP_INFO"(ASP_NUMBER SMALLINT, RESOURCE_NAME VARCHAR(10),
    DEVICE_DESCRIPTION_NAME VARCHAR(10), ASP_TYPE VARCHAR(11), ASP_STATE VARCHAR(13), PRIMARY_ASP_NAME VARCHAR(10),
    NUMBER_OF_DISK_UNITS INTEGER, TOTAL_CAPACITY BIGINT, TOTAL_CAPACITY_AVAILABLE BIGINT);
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
    return HostSqlExec(state, kState, error);
}

bool CreateTables(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries, kTables, error);
}

bool IsView(const std::string& table)
{
    return table == "QSYS2/ASP_INFO" || table == "QSYS2/SYSDISKSTAT" || table == "QSYS2/MEMORY_POOL_INFO";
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
    struct PoolSpace
    {
        int units = 0;
        double megabytes = 0;
        double free = 0;
    };
    std::map<int, PoolSpace> space;
    std::map<int, double> used; // a unit's largest percent used over its paths
    for (const Unit& unit : units)
        used[unit.unit] = std::max(used[unit.unit], std::atof(unit.percent.c_str()));
    std::map<int, bool> counted;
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
        if (!counted[unit.unit])
        {
            counted[unit.unit] = true;
            const double megabytes = std::atof(unit.capacity.c_str()) * 1024;
            PoolSpace& pool = space[unit.asp];
            pool.units += 1;
            pool.megabytes += megabytes;
            pool.free += megabytes * (100 - used[unit.unit]) / 100;
        }
    }
    for (const HostAsp& asp : asps)
    {
        const PoolSpace pool = space[asp.number];
        const std::string device = asp.number == 1 ? std::string() : asp.device;
        HostSql insert(libraries, "INSERT INTO \"QSYS2/ASP_INFO\" VALUES(?, ?, NULLIF(?, ''), ?, ?, NULLIF(?, ''), ?, "
                                  "?, ?)");
        if (!insert.Bind(1, static_cast<int64_t>(asp.number))
                 .Bind(2, asp.resource)
                 .Bind(3, device)
                 .Bind(4, std::string(AspType(asp.number)))
                 .Bind(5, std::string(AspState(asp.status)))
                 .Bind(6, asp.primaryAsp)
                 .Bind(7, static_cast<int64_t>(pool.units))
                 .Bind(8, static_cast<int64_t>(pool.megabytes))
                 .Bind(9, static_cast<int64_t>(pool.free))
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
} // namespace StorageCatalog
