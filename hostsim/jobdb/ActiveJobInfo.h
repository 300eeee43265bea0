#pragma once
// The table function ACTIVE_JOB_INFO() in QSYS2: the host's active jobs as its job table holds
// them, one row per job, in the database server's table of table functions. It takes its
// arguments by name: DETAILED_INFO, RESET_STATISTICS (the reading job's elapsed time starts
// again) and the subsystem, job name and current user filters.

#include <cstdint>
#include <string>

class HostStore;
struct HostJobRecord;

void RegisterActiveJobInfoTableFunction();
// The prestart job entry's maximum uses, as the server jobs' subsystem has it.
inline constexpr int64_t kHostPrestartMaximumUses = 200;
// The host's three-letter job type of a job ("BCH", "INT", "SBS" ...).
std::string HostJobTypeText(const HostJobRecord& job);
// The shared main-storage pool a job runs in: the machine's for system jobs, the base pool else.
std::string HostJobPoolName(const HostJobRecord& job);
// The page faults a job makes in a second of the host's clock.
long long HostJobFaultsPerSecond(const HostJobRecord& job);
// The processor milliseconds a job uses in a second of the host's clock.
long long HostJobCpuMsPerSecond(const HostJobRecord& job);
// The temporary storage a job holds, in megabytes.
long long HostJobTemporaryStorageMb(const HostJobRecord& job);
// The seconds of work the host's jobs have done: since the host came, at least a minute.
int64_t HostJobWorkSeconds(HostStore& store);
// A job's processor milliseconds, disk operations and page faults over those seconds.
struct HostJobTotals
{
    int64_t cpuMs = 0;
    int64_t diskIo = 0;
    int64_t faults = 0;
};
HostJobTotals HostJobTotalsOf(HostStore& store, const HostJobRecord& job);
// The disk reads and writes a job makes in a second of the host's clock, waited for and not.
long long HostJobSyncIoPerSecond(const HostJobRecord& job);
long long HostJobAsyncIoPerSecond(const HostJobRecord& job);
