#pragma once
// The watcher's per-process run as pure logic: the processes' readings against their
// previous samples give the detail rows of the processes that kept busy, the users' shares,
// the status summary and the "CPU details" text; the status files' freshness test.
#include "CString.h"
#include "ProcessList.h"

#include <map>
#include <vector>

struct HoskelProcessSample
{
    CString m_strTimestamp;
    DWORD m_nPID = 0;
    DWORD m_nThreads = 0;
    DWORD m_nParentPID = 0;
    DWORD m_nSessionId = 0;
    CString m_strApplication;
    CString m_strUser;
    ULONGLONG m_nCreationTime = 0;
    ULONGLONG m_nCPUTime = 0;
    ProcessReading m_reading;
};

struct HoskelDetailRow
{
    CString m_strTimestamp;
    unsigned int m_nInterval = 0;
    unsigned int m_nPID = 0;
    unsigned int m_nThreads = 0;
    unsigned int m_nParentPID = 0;
    unsigned int m_nSessionId = 0;
    CString m_strApplication;
    CString m_strUser;
    double m_dCPUPercent = 0;
    double m_dCPUSeconds = 0;
    long long m_nReads = 0;
    long long m_nReadBytes = 0;
    long long m_nWrites = 0;
    long long m_nWriteBytes = 0;
    long long m_nOthers = 0;
    long long m_nOtherBytes = 0;
    long long m_nWorkingSet = 0;
    long long m_nPageFileUse = 0;
    long long m_nDeltaWorkingSet = 0;
    long long m_nDeltaPageFileUse = 0;
    long long m_nFaults = 0;
};

struct HoskelUserShare
{
    CString m_strUser;
    double m_dPercent = 0;
};

namespace hoskel
{
struct DetailRun
{
    CString timestamp;
    unsigned int runNumber = 0;
    double seconds = 0;
    int processors = 1;
    // The PC's name, removed from user names.
    CString pcName;
};

// One run over the readings: rows of the processes measured before with the same creation
// time that used at least 0.01 percent or moved more than 65,536 bytes, sorted busiest
// first; the users' totals; every reading refreshes its sample.
void MeasureProcesses(const DetailRun& run, const std::vector<ProcessReading>& readings,
                      std::map<DWORD, HoskelProcessSample>& samples, std::vector<HoskelDetailRow>& rows,
                      std::map<CString, double>& userTotals);
// The shares sorted by percent, highest first.
std::vector<HoskelUserShare> UserShares(const std::map<CString, double>& totals);
// "%s %.2f%% (%s) " per user between 1 and 100 percent, with up to four busy applications.
CString StatusSummary(const std::vector<HoskelUserShare>& shares, const std::vector<HoskelDetailRow>& rows);
// "CPU details: \n", the inaccessible remainder, then each user and its busiest process.
CString CPUDetails(const std::vector<HoskelUserShare>& shares, const std::vector<HoskelDetailRow>& rows,
                   double lastCPUPercent, DWORD inaccessible);
// The applications graph's rows over the detail cache: each application's rows, their
// summed processor percent and its average (the row's value), largest average first.
struct DetailGraphRow
{
    CString label;
    int count = 0;
    double sum = 0;
    double average = 0;
};
std::vector<DetailGraphRow> AggregateDetailsByApp(const std::vector<HoskelDetailRow>& rows);
// The whole seconds a run measures over, from the previous run's tick (0: no run yet, which
// counts as 60); 0 when that is under 1 or over 120 seconds (a stalled timer): no run then.
double DetailIntervalSeconds(ULONGLONG lastTick, ULONGLONG tick);
// A local timestamp YYYY-MM-DD-HH.MM.SS.mmm of the last 120 seconds.
bool IsStatusFresh(const CString& text);

// "%s,%s,%u,..." with the system first, and the VALUES row with quotes in texts doubled.
CString DetailDataLine(const CString& system, const HoskelDetailRow& row);
CString DetailValuesRow(const CString& system, const HoskelDetailRow& row);
} // namespace hoskel
