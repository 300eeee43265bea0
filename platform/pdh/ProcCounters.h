#pragma once
// The readings of /proc that the performance-data layer turns into counters: pure parsers
// of the kernel's texts, and the rates between two readings.
#include "Win32Types.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace proccounters
{
// The first "cpu" line of /proc/stat: busy and total jiffies (busy leaves out idle and iowait).
struct CpuTimes
{
    ULONGLONG busy = 0;
    ULONGLONG total = 0;
};
bool ParseProcStat(const QByteArray& text, CpuTimes& times);
// Percent busy between the two readings; 0 when no time passed.
double ProcessorPercent(const CpuTimes& before, const CpuTimes& after);

// The sums of /proc/diskstats over the whole disks the filter accepts.
struct DiskTotals
{
    ULONGLONG reads = 0;
    ULONGLONG readMs = 0;
    ULONGLONG writes = 0;
    ULONGLONG writeMs = 0;
    ULONGLONG inFlight = 0;
    ULONGLONG busyMs = 0;
    int disks = 0;
};
using DiskFilter = std::function<bool(const QString& name)>;
DiskTotals ParseDiskStats(const QByteArray& text, const DiskFilter& isWholeDisk);
// A block device of /sys/block that is not a loop, RAM or compressed-RAM device.
bool IsWholeDisk(const QString& name);

// Disk time in percent of the elapsed time per disk, and the average seconds per read and
// per write of the operations completed between the readings.
struct DiskRates
{
    double busyPercent = 0;
    double secondsPerRead = 0;
    double secondsPerWrite = 0;
    double queueLength = 0;
};
DiskRates DiskRatesBetween(const DiskTotals& before, const DiskTotals& after, ULONGLONG elapsedMs);

// /proc/meminfo in bytes.
struct MemoryInfo
{
    ULONGLONG total = 0;
    ULONGLONG available = 0;
    ULONGLONG commitLimit = 0;
    ULONGLONG committed = 0;
};
bool ParseMemInfo(const QByteArray& text, MemoryInfo& info);
} // namespace proccounters
