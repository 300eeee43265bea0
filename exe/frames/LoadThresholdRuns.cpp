#include "LoadThresholdRuns.h"

namespace
{
constexpr int kWarnAfterSeconds = 60;
const char* const kFormats[] = {"CPU %.1f%% (%d secs)", "Memory (commit) %.1f%% (%d secs)",
                                "Disk active %.1f%% (%d secs)"};
} // namespace

void CLoadThresholdRuns::AddSample(double processor, double memory, double disk)
{
    m_values = {processor, memory, disk};
    for (size_t m = 0; m < m_values.size(); ++m)
        for (size_t t = 0; t < kThresholds.size(); ++t)
            m_runs[m][t] = m_values[m] >= kThresholds[t] ? m_runs[m][t] + 1 : 0;
}

CString CLoadThresholdRuns::GetText(Measure measure) const
{
    const auto m = static_cast<size_t>(measure);
    for (size_t t = 0; t < kThresholds.size(); ++t)
    {
        const int seconds = m_runs[m][t] * kSampleSeconds;
        if (m_values[m] >= kThresholds[t] && seconds > kWarnAfterSeconds)
        {
            CString text;
            text.Format(kFormats[m], m_values[m], seconds);
            return text;
        }
    }
    return CString();
}

int CLoadThresholdRuns::GetRun(Measure measure, int threshold) const
{
    for (size_t t = 0; t < kThresholds.size(); ++t)
        if (kThresholds[t] == threshold)
            return m_runs[static_cast<size_t>(measure)][t];
    return 0;
}
