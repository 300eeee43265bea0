#pragma once
// The resource usage log of the workbench: one line every 30 seconds with its GDI and
// USER object counts (always 0 here), working set, private bytes, swap use and page
// faults, each with its change since the previous line, kept for 14 days. Appends and
// the pruning share one lock.
#include "CString.h"
#include "Win32Types.h"

#include <cstdint>
#include <ctime>

class CGDIUsageLog
{
public:
    struct Sample
    {
        std::int64_t m_iGdi = 0;
        std::int64_t m_iUser = 0;
        std::int64_t m_iWorkingSet = 0; // bytes
        std::int64_t m_iPrivate = 0;    // bytes
        std::int64_t m_iPageFile = 0;   // bytes
        std::int64_t m_iPageFaults = 0;
    };

    // "GDIUsageLog_" + user + ".txt" in the crash-dump folder (not created here).
    static CString GetGDIUsageLogName();
    // This process's counters from /proc/self.
    static Sample ReadSample();
    // The line of a sample taken at the local time, without its line end; the first
    // line after a start has every change 0. Updates the previous values.
    static CString FormatRecord(const Sample& sample, std::time_t now);
    // Appends one line for the current counters; silently nothing when the folder or file
    // cannot be opened.
    static void WriteGDIUsageRecord(std::time_t now = std::time(nullptr));
    // Keeps the lines stamped no earlier than 14 days before now (within half a second);
    // a line without a valid stamp goes. Nothing changes when the program shuts down.
    static void PruneGDIUsageLog(std::time_t now = std::time(nullptr));
    // The stamp "[YYYY-MM-DD hh:mm:ss" of a line as local seconds (the local fields read
    // as if they were UTC); FALSE unless the line starts with exactly that form.
    static BOOL ParseStamp(const CString& line, std::int64_t& localSeconds);
    // Starts the first line over with changes 0 (a new start).
    static void ResetPrevious();

    // The start-up threads: the sampler every 30 s until shut-down, the pruner once.
    static UINT TrackerThreadProc(LPVOID parameter);
    static UINT PrunerThreadProc(LPVOID parameter);
};
