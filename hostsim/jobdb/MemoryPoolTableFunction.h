#pragma once
// The table function MEMORY_POOL() in QSYS2: a row for each main-storage pool of the host,
// the active ones from its pool state with the threads of the active jobs they run and their
// elapsed faults, pages and transitions per second since the reading job's first read or its
// last RESET_STATISTICS => 'YES' (the one argument it takes, by name), and the shared pool the
// host defines without storage, inactive and without a pool id.

#include <string>
#include <vector>

class HostStore;

struct HostMemoryPool
{
    int number = 0;
    std::string name;
    long long sizeKb = 0;
    long long reservedKb = 0;
    long long maxActive = 0;
};

void RegisterMemoryPoolTableFunction();
// The host's active pools from its state, by pool number.
std::vector<HostMemoryPool> HostMemoryPools(HostStore& store);
