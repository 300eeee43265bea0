#pragma once
// The watcher's level arithmetic: the consecutive-sample counters of a measure against its
// critical, high and warning thresholds, the disk's scoring of its four readings, and the
// status dot of the workstation and of a host.
#include "Win32Types.h"

struct HoskelLevelCounters
{
    int critical = 0;
    int high = 0;
    int warning = 0;
};

struct HoskelThresholds
{
    double critical = 90;
    double high = 80;
    double warning = 70;
};

namespace hoskel
{
// Each counter independently: +1 at or above its threshold, else 0.
void CountLevels(HoskelLevelCounters& counters, double value, const HoskelThresholds& thresholds);
// The disk's scoring of read and write milliseconds, queue length and busy percent.
void CountDiskLevels(HoskelLevelCounters& counters, double readMs, double writeMs, double queue, double busy);

struct StatusDot
{
    COLORREF colour = 0;
    int size = 12;
};
// The last readings the dots compare.
struct PCReadings
{
    double cpu = 0;
    double commit = 0;
    double diskBusy = 0;
};
bool IsPCWarnLevel(const PCReadings& readings, const HoskelThresholds& cpu);
StatusDot PCStatusDot(const PCReadings& readings, const HoskelThresholds& cpu, bool blink);
// A host by its last response time in ms (0: none recorded); an empty name is grey.
StatusDot HostStatusDot(bool named, long responseMs, bool blink);
} // namespace hoskel
