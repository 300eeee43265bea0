#include "HoskelLevels.h"

#include "Win32Types.h"

namespace
{
void Count(int& counter, bool reached)
{
    counter = reached ? counter + 1 : 0;
}

const hoskel::StatusDot kGrey{RGB(170, 170, 170), 12};
const hoskel::StatusDot kCriticalOn{RGB(220, 50, 50), 12};
const hoskel::StatusDot kCriticalOff{RGB(180, 60, 60), 14};
const hoskel::StatusDot kOrange{RGB(255, 140, 0), 12};
const hoskel::StatusDot kAmber{RGB(240, 180, 40), 12};
const hoskel::StatusDot kGreen{RGB(50, 200, 120), 12};
// The disk's fixed thresholds of its busy percent.
constexpr double kDiskCritical = 90;
constexpr double kDiskHigh = 80;
constexpr double kDiskWarning = 70;
constexpr long kHostWarnMs = 500;
constexpr long kHostHighMs = 1000;
constexpr long kHostCriticalMs = 1500;
} // namespace

namespace hoskel
{
void CountLevels(HoskelLevelCounters& counters, double value, const HoskelThresholds& thresholds)
{
    Count(counters.critical, value >= thresholds.critical);
    Count(counters.high, value >= thresholds.high);
    Count(counters.warning, value >= thresholds.warning);
}

void CountDiskLevels(HoskelLevelCounters& counters, double readMs, double writeMs, double queue, double busy)
{
    const int warning = (readMs > 20) + (writeMs > 10) + (queue > 3) + (busy >= kDiskWarning);
    if (warning < 2)
    {
        counters = HoskelLevelCounters{};
        return;
    }
    ++counters.warning;
    const int critical = (readMs > 100) + (writeMs > 50) + (queue > 10) + (busy >= kDiskCritical);
    if (readMs > 250 || critical >= 2)
    {
        ++counters.critical;
        counters.high = 0;
        return;
    }
    const int high = (readMs > 50) + (writeMs > 25) + (queue > 6) + (busy >= kDiskHigh);
    counters.critical = 0;
    Count(counters.high, critical == 1 || high >= 2);
}

bool IsPCWarnLevel(const PCReadings& readings, const HoskelThresholds& cpu)
{
    return readings.cpu >= cpu.warning || readings.diskBusy >= kDiskWarning || readings.commit >= kDiskWarning;
}

StatusDot PCStatusDot(const PCReadings& readings, const HoskelThresholds& cpu, bool blink)
{
    if (readings.cpu >= cpu.critical || readings.diskBusy >= kDiskCritical || readings.commit >= kDiskCritical)
        return blink ? kCriticalOn : kCriticalOff;
    if (readings.cpu >= cpu.high || readings.diskBusy >= kDiskHigh || readings.commit >= kDiskHigh)
        return kOrange;
    return IsPCWarnLevel(readings, cpu) ? kAmber : kGreen;
}

StatusDot HostStatusDot(bool named, long responseMs, bool blink)
{
    if (!named)
        return kGrey;
    if (responseMs > kHostCriticalMs)
        return blink ? kCriticalOn : kCriticalOff;
    if (responseMs > kHostHighMs)
        return kOrange;
    return responseMs > kHostWarnMs ? kAmber : kGreen;
}
} // namespace hoskel
