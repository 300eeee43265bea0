#pragma once
// The runs of consecutive 10-second load samples at or above 90, 80 and 70 percent,
// for the processor, commit memory and disk, and the warning texts they give once a
// run has lasted more than 60 seconds.
#include "CString.h"

#include <array>

class CLoadThresholdRuns
{
public:
    enum Measure
    {
        kProcessor = 0,
        kMemory = 1,
        kDisk = 2
    };
    static constexpr int kSampleSeconds = 10;

    // Counts the sample of each measure (a value below a threshold ends its run).
    void AddSample(double processor, double memory, double disk);
    // "CPU %.1f%% (%d secs)", "Memory (commit) …" or "Disk active …" for the highest
    // threshold whose run is longer than 60 seconds; "" without one.
    CString GetText(Measure measure) const;
    int GetRun(Measure measure, int threshold) const;

private:
    static constexpr std::array<int, 3> kThresholds = {90, 80, 70};
    std::array<double, 3> m_values{};
    std::array<std::array<int, 3>, 3> m_runs{};
};
