#pragma once
// The host's disk units and main storage pools in its state, and the catalogue views that
// answer from them: QSYS2/ASP_INFO (with the disk pools of the configuration),
// QSYS2/SYSDISKSTAT (a row for each path of a unit) and QSYS2/MEMORY_POOL_INFO.
#include <map>
#include <string>
#include <vector>

struct sqlite3;
class HostStore;

// One disk unit of the host (its first path's resource) and its activity since the daemon
// started: the storage layer's reads and writes shared out among the operational units,
// blocks of 512 bytes, and a sample a second of the host's clock, not busy unless requests
// kept it busy.
struct HostDiskUnit
{
    int unit = 0;
    int asp = 1;
    int paths = 1;
    std::string resource;
    std::string type;
    std::string status;
    std::string serial;
    std::string protection;
    bool ssd = false;
    double percentUsed = 0;
    double capacityGb = 0;
    long long reads = 0;
    long long writes = 0;
    long long blocksRead = 0;
    long long blocksWritten = 0;
    long long samples = 0;
    long long notBusy = 0;
};

// A pool's units and space, in megabytes, from its disk units.
struct HostPoolSpace
{
    int units = 0;
    double megabytes = 0;
    double free = 0;
    double protectedMegabytes = 0;
    double protectedFree = 0;
};

namespace StorageCatalog
{
std::vector<HostDiskUnit> DiskUnits(HostStore& store);
std::map<int, HostPoolSpace> PoolSpaces(HostStore& store);
// The state's tables of units and pools, with the system's own when they are empty.
bool CreateState(sqlite3* state, std::string& error);
// The views' tables in the libraries database.
bool CreateTables(sqlite3* libraries, std::string& error);
// Whether the SQLite table name is one of the views.
bool IsView(const std::string& table);
// The views' rows as the host's state gives them now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace StorageCatalog
