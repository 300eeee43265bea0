#include "DemoStoragePools.h"

#include "HostSql.h"

namespace DemoStoragePools
{
bool Generate(sqlite3* state, std::string& error)
{
    // Status 3 is available, 1 varied off; each pool has its own disk unit. User pool 2 holds
    // no libraries.
    return HostSqlExec(state,
                       "INSERT OR IGNORE INTO asps(number, resource, device, version, usage, status, database, "
                       "primary_asp) VALUES (2, 'DD043', '', 0, 1, 3, '*SYSBAS', ''), "
                       "(33, 'DD033', 'IASP1', 0, 2, 3, 'IASP1', 'IASP1'), "
                       "(34, 'DD034', 'IASP2', 0, 2, 1, 'IASP2', 'IASP2'); "
                       "INSERT OR IGNORE INTO disk_units(unit, path, asp, resource, type, status, percent_used, "
                       "capacity_gb, ssd, serial, protection) VALUES "
                       "(4001, 1, 33, 'DD033', '59E0', 'ACTIVE', 22.5, 283.8, 0, 'YL30E1005A', 'PARITY'), "
                       "(4002, 1, 34, 'DD034', '59E0', 'ACTIVE', 9.0, 283.8, 0, 'YL30E1006B', 'PARITY'), "
                       "(4003, 1, 2, 'DD043', '59E0', 'ACTIVE', 61.0, 283.8, 0, 'YL30E1007C', 'PARITY')",
                       error);
}
} // namespace DemoStoragePools
