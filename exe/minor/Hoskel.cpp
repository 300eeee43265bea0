#include "Hoskel.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "ProcessList.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "TimedTryLock.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>

namespace
{
constexpr DWORD kLockBudgetMs = 150;
constexpr DWORD kLockStepMs = 50;
// The per-minute run comes at every sixth call of the ten-second timer.
constexpr int kCallsPerDetailRun = 5;
// With saving off, the in-memory rows are emptied every 60th run.
constexpr unsigned int kTrimRuns = 60;
// The detail cache is written once it holds more rows than this.
constexpr size_t kMinSavedDetailRows = 50;
const char* const kStatusFile = "currentstatus.txt";
const char* const kStatusDetailFile = "currentstatusdetail.txt";
const char* const kCounterPaths[] = {
    "\\Processor(_Total)\\% Processor Time",
    "\\LogicalDisk(_Total)\\% Disk Time",
    "\\LogicalDisk(_Total)\\Avg. Disk sec/Read",
    "\\LogicalDisk(_Total)\\Avg. Disk sec/Write",
    "\\LogicalDisk(_Total)\\Current Disk Queue Length",
};
enum CounterSlot
{
    kProcessorTotal,
    kDiskTime,
    kDiskRead,
    kDiskWrite,
    kDiskQueue
};

std::function<bool()>& BlinkPhaseSource()
{
    static std::function<bool()> source;
    return source;
}

bool BlinkPhase()
{
    const std::function<bool()>& source = BlinkPhaseSource();
    return source ? source() : false;
}

double CounterValue(PDH_HCOUNTER counter)
{
    PDH_FMT_COUNTERVALUE value{};
    if (PdhGetFormattedCounterValue(counter, PDH_FMT_DOUBLE, nullptr, &value) != PDH_CSTATUS_VALID_DATA)
        return 0;
    return value.doubleValue;
}

double Threshold(const char* name, int fallback)
{
    return static_cast<double>(CVantrelPreferences::GetInt(name, fallback));
}
} // namespace

CString CHoskel::StoredImportLibrary()
{
    // The library goes into the import's statements as it stands.
    CString library = CVantrelPreferences::GetString("AutoImportLib", g_strHoskelImportLib);
    library.Trim();
    return IsHostObjectName(library) ? library : g_strHoskelImportLib;
}

CHoskel::CHoskel()
{
    m_strPCIdentifier = hoskel::MakeIdentifier(GetPCName());
    m_strSnapshotFile = hoskel::SnapshotFileName(m_strPCIdentifier);
    m_strDetailFile = hoskel::DetailFileName(m_strPCIdentifier);
    m_bElevated = CMainFrame::IsElevated();
    g_strHoskelImportLib = StoredImportLibrary();
    m_bSaveSnapshots = CVantrelPreferences::GetInt("HSKLSave", 0) == 1;
    if (m_bElevated)
    {
        m_bCollectEveryMinute = CVantrelPreferences::GetInt("CollectPIDs", 0) == 1;
        m_bSaveDetails = CVantrelPreferences::GetInt("SavePIDs", 0) == 1;
    }
    m_strCreated = FormatLocalTimestamp();
    if (PdhOpenQueryA(nullptr, 0, &m_hQuery) == PDH_CSTATUS_VALID_DATA)
    {
        // The first two are the local names of their counters; here every name is English.
        for (int i = 0; i < 5; ++i)
        {
            if (i < 2)
                PdhAddCounterA(m_hQuery, kCounterPaths[i], 0, &m_hCounters[i]);
            else
                PdhAddEnglishCounterA(m_hQuery, kCounterPaths[i], 0, &m_hCounters[i]);
        }
        // Rate counters need two collections.
        PdhCollectQueryData(m_hQuery);
    }
    m_cpuThresholds.critical = Threshold("CPU_CRIT", 90);
    m_cpuThresholds.high = Threshold("CPU_HIGH", 80);
    m_cpuThresholds.warning = Threshold("CPU_WARN", 70);
    g_strHoskelRunKey = m_strPCIdentifier;
    g_strHoskelSnapshotsFile = m_strSnapshotFile;
    g_strHoskelDetailsFile = m_strDetailFile;
}

CHoskel::~CHoskel()
{
    if (m_hQuery)
        PdhCloseQuery(m_hQuery);
    CVantrelPreferences::SetString("AutoImportLib", g_strHoskelImportLib, TRUE);
    CVantrelPreferences::SetInt("HSKLSave", m_bSaveSnapshots ? 1 : 0, TRUE);
    if (m_bElevated)
    {
        CVantrelPreferences::SetInt("CollectPIDs", m_bCollectEveryMinute ? 1 : 0, TRUE);
        CVantrelPreferences::SetInt("SavePIDs", m_bSaveDetails ? 1 : 0, TRUE);
    }
}

CHoskel& CHoskel::Instance()
{
    static CHoskel watcher;
    return watcher;
}

void CHoskel::SetBlinkPhaseSource(std::function<bool()> source)
{
    BlinkPhaseSource() = std::move(source);
}

void CHoskel::CountCPU()
{
    hoskel::CountLevels(m_cpuLevels, m_last.m_dCPUPercent, m_cpuThresholds);
}

double CHoskel::SampleProcessor()
{
    if (m_hQuery)
        PdhCollectQueryData(m_hQuery);
    m_last.m_dCPUPercent = CounterValue(m_hCounters[kProcessorTotal]);
    CountCPU();
    return m_last.m_dCPUPercent;
}

double CHoskel::SampleMemory()
{
    MEMORYSTATUSEX status;
    GlobalMemoryStatusEx(&status);
    m_last.m_dMemoryLoadPercent = status.dwMemoryLoad;
    m_last.m_dCommitPercent = status.ullTotalPageFile
                                  ? static_cast<double>(status.ullTotalPageFile - status.ullAvailPageFile) * 100.0 /
                                        static_cast<double>(status.ullTotalPageFile)
                                  : 0;
    hoskel::CountLevels(m_commitLevels, m_last.m_dCommitPercent, HoskelThresholds{});
    return m_last.m_dCommitPercent;
}

double CHoskel::SampleDisk()
{
    m_last.m_dDiskBusyPercent = CounterValue(m_hCounters[kDiskTime]);
    m_last.m_dDiskReadMs = CounterValue(m_hCounters[kDiskRead]) * 1000;
    m_last.m_dDiskWriteMs = CounterValue(m_hCounters[kDiskWrite]) * 1000;
    m_last.m_dDiskQueueLength = CounterValue(m_hCounters[kDiskQueue]);
    hoskel::CountDiskLevels(m_diskLevels, m_last.m_dDiskReadMs, m_last.m_dDiskWriteMs, m_last.m_dDiskQueueLength,
                            m_last.m_dDiskBusyPercent);
    return m_last.m_dDiskBusyPercent;
}

BOOL CHoskel::CalcSnapshot(double& cpu, double& commit, double& disk)
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::CalcSnapshot");
    if (!lock.m_bLocked)
        return FALSE;
    ++m_nSnapshot;
    cpu = SampleProcessor();
    commit = SampleMemory();
    // The processor's collection serves the disk counters too.
    disk = SampleDisk();
    HoskelSnapshotRow row = m_last;
    row.m_strTimestamp = FormatLocalTimestamp();
    row.m_nSnapshot = m_nSnapshot;
    m_vecSnapshotRows.push_back(row);
    return TRUE;
}

CString CHoskel::CalcDetails()
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::CalcDetails");
    if (!lock.m_bLocked || !GetAppWndHwnd())
        return CString();
    if (m_nCallsSinceDetailRun < kCallsPerDetailRun)
    {
        ++m_nCallsSinceDetailRun;
        return CString();
    }
    ++m_nDetailRun;
    m_nCallsSinceDetailRun = 0;
    m_vecCurrentDetailRows.clear();
    m_mapUserTotals.clear();
    if (m_nProcessors == 0)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        m_nProcessors = static_cast<int>(info.dwNumberOfProcessors);
        if (m_nProcessors == 0)
        {
            VANTREL_LOG("GetSystemInfo() si.dwNumberOfProcessors returned 0?  CHoskel::CalcDetails() will not run.",
                        LOG_DEBUG, "CHoskel::CalcDetails");
            return CString();
        }
    }
    // A stalled timer gives no run; the next one measures from this tick.
    const ULONGLONG tick = GetTickCount64();
    const double seconds = hoskel::DetailIntervalSeconds(m_nLastDetailTick, tick);
    m_nLastDetailTick = tick;
    if (seconds == 0)
        return CString();
    if (!m_bElevated)
        return ReadFreshStatus(kStatusFile, 27);
    return MeasureDetails(seconds);
}

CString CHoskel::MeasureDetails(double seconds)
{
    std::vector<ProcessReading> readings;
    DWORD unreadable = 0;
    if (!ReadProcessList(readings, unreadable))
        return CString();
    m_nInaccessible = unreadable;
    hoskel::DetailRun run;
    run.timestamp = FormatLocalTimestamp();
    run.runNumber = m_nDetailRun;
    run.seconds = seconds;
    run.processors = m_nProcessors;
    run.pcName = GetPCName();
    hoskel::MeasureProcesses(run, readings, m_mapProcessSamples, m_vecCurrentDetailRows, m_mapUserTotals);
    m_vecUserShares = hoskel::UserShares(m_mapUserTotals);
    const CString summary = hoskel::StatusSummary(m_vecUserShares, m_vecCurrentDetailRows);
    WriteSnapshotRows(hoskel::MonthOf(run.timestamp));
    if (!summary.IsEmpty())
    {
        WriteStatus(kStatusFile, FormatLocalTimestamp() + summary);
        WriteStatus(kStatusDetailFile, FormatLocalTimestamp() + "\n" + GetUserDetail());
    }
    m_vecSavedDetailRows.insert(m_vecSavedDetailRows.end(), m_vecCurrentDetailRows.begin(),
                                m_vecCurrentDetailRows.end());
    WriteDetailRows();
    return summary;
}

CString CHoskel::ReadFreshStatus(const char* name, int minimum)
{
    QFile file(CVantrelPaths::MapWindowsPath(CString(hoskel::kCacheDirectory) + "\\" + name).Q());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    const CString text = CString(QString::fromUtf8(file.readAll()));
    if (text.GetLength() < minimum || !hoskel::IsStatusFresh(text.Left(23)))
        return CString();
    return text;
}

void CHoskel::WriteStatus(const char* name, const CString& text)
{
    const CString path = CVantrelPaths::MapWindowsPath(CString(hoskel::kCacheDirectory) + "\\" + name);
    QFile file(path.Q());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.ToUtf8());
}

void CHoskel::WriteDetailRows()
{
    const bool importing = m_hAutoImport.Get() != nullptr;
    if (!m_bSaveDetails)
    {
        m_strPendingDetail.Empty();
        if (m_nDetailRun % kTrimRuns == 0)
        {
            m_vecSavedDetailRows.clear();
            m_mapProcessSamples.clear();
        }
        return;
    }
    if (m_vecSavedDetailRows.size() <= kMinSavedDetailRows)
    {
        m_strPendingDetail.Empty();
        return;
    }
    CString fileText;
    bool appended = false;
    for (const HoskelDetailRow& row : m_vecSavedDetailRows)
    {
        fileText += hoskel::DetailDataLine(m_strPCIdentifier, row);
        if (importing)
        {
            m_strPendingDetail += hoskel::DetailValuesRow(m_strPCIdentifier, row) + ",\n";
            appended = true;
        }
    }
    if (appended)
        m_strPendingDetail = m_strPendingDetail.Left(m_strPendingDetail.GetLength() - 2);
    else
        m_strPendingDetail.Empty();
    QFile file(CVantrelPaths::MapWindowsPath(m_strDetailFile).Q());
    if (!file.exists())
        fileText = hoskel::FileHeader(false, m_strPCIdentifier, m_strCreated) + fileText;
    const QByteArray bytes = fileText.ToUtf8();
    if (file.open(QIODevice::Append) && file.write(bytes) == bytes.size())
    {
        m_vecSavedDetailRows.clear();
        if (m_nDetailRun % kTrimRuns == 0)
            m_mapProcessSamples.clear();
    }
}

void CHoskel::WriteSnapshotRows(const CString& month)
{
    // A text that was to make the month's tables and was never taken hands that on to the next
    // one: without the tables every later insert fails.
    if (m_strPendingSummary.Find("CREATE TABLE ") == 0)
        m_bTablesDue = true;
    m_strPendingSummary.Empty();
    m_strPendingDetail.Empty();
    const bool importing = m_hAutoImport.Get() != nullptr;
    const CString library = g_strHoskelImportLib;
    if (importing)
    {
        m_strPendingSummary = CString::Formatted("INSERT INTO %s/HSKLSUM_%s (%s) VALUES ", library.GetString(),
                                                 month.GetString(), hoskel::kSnapshotColumns);
        m_strPendingDetail = CString::Formatted("INSERT INTO %s/HSKLDTL_%s (%s) VALUES ", library.GetString(),
                                                month.GetString(), hoskel::kDetailColumns);
        const bool newMonth = !m_strTablesMonth.IsEmpty() && m_strTablesMonth != month;
        if (m_bTablesDue || newMonth)
        {
            m_bTablesDue = false;
            m_strPendingSummary =
                CString::Formatted("CREATE TABLE %s/HSKLSUM_%s (%s, PRIMARY KEY (%s));", library.GetString(),
                                   month.GetString(), hoskel::kSnapshotTableColumns, hoskel::kSnapshotKeys) +
                m_strPendingSummary;
            m_strPendingDetail =
                CString::Formatted("CREATE TABLE %s/HSKLDTL_%s (%s, PRIMARY KEY (%s));", library.GetString(),
                                   month.GetString(), hoskel::kDetailTableColumns, hoskel::kDetailKeys) +
                m_strPendingDetail;
            if (newMonth)
                Post(CString::Formatted("%s: New month detected (%s), creating tables HSKLSUM_%s and HSKLDTL_%s",
                                        hoskel::kComponentName, month.GetString(), month.GetString(),
                                        month.GetString()),
                     0);
        }
        m_strTablesMonth = month;
    }
    CString fileText;
    bool appended = false;
    for (const HoskelSnapshotRow& row : m_vecSnapshotRows)
    {
        if (m_bSaveSnapshots)
            fileText += hoskel::SnapshotDataLine(m_strPCIdentifier, row);
        if (importing)
        {
            m_strPendingSummary += hoskel::SnapshotValuesRow(m_strPCIdentifier, row) + ",\n";
            appended = true;
        }
    }
    if (appended)
        m_strPendingSummary = m_strPendingSummary.Left(m_strPendingSummary.GetLength() - 2);
    else
    {
        if (m_strPendingSummary.Find("CREATE TABLE ") == 0)
            m_bTablesDue = true;
        m_strPendingSummary.Empty();
    }
    if (m_bSaveSnapshots)
    {
        const CString path = GetSnapshotFilePath();
        QFile file(path.Q());
        const bool exists = file.exists();
        if (!exists)
            fileText = hoskel::FileHeader(true, m_strPCIdentifier, m_strCreated) + fileText;
        const QByteArray bytes = fileText.ToUtf8();
        // The cache directory is the workbench's diagnostics folder; a failing write keeps the rows.
        if (file.open(QIODevice::Append) && file.write(bytes) == bytes.size())
            m_vecSnapshotRows.clear();
    }
    else if (m_nDetailRun % kTrimRuns == 0)
        m_vecSnapshotRows.clear();
}

CString CHoskel::GetSnapshotFilePath() const
{
    return CVantrelPaths::MapWindowsPath(m_strSnapshotFile);
}

std::vector<HoskelSnapshotRow> CHoskel::GetSnapshotRows()
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::GetSnapshotRows");
    if (!lock.m_bLocked)
        return {};
    return m_vecSnapshotRows;
}

std::vector<HoskelDetailRow> CHoskel::GetSavedDetailRows()
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::GetSavedDetailRows");
    if (!lock.m_bLocked)
        return {};
    return m_vecSavedDetailRows;
}

CString CHoskel::GetUserDetail()
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::GetUserDetail");
    if (!lock.m_bLocked)
        return "N/A";
    if (!m_bElevated)
        return ReadFreshStatus(kStatusDetailFile, 24);
    return hoskel::CPUDetails(m_vecUserShares, m_vecCurrentDetailRows, m_last.m_dCPUPercent, m_nInaccessible);
}

bool CHoskel::IsWarnLevel(bool pc, const CString& system)
{
    if (pc)
        return hoskel::IsPCWarnLevel({m_last.m_dCPUPercent, m_last.m_dCommitPercent, m_last.m_dDiskBusyPercent},
                                     m_cpuThresholds);
    return GetLastRspTime(system) > 500;
}

void CHoskel::GetPCStatusColor(COLORREF& color, int& size)
{
    const hoskel::StatusDot dot = hoskel::PCStatusDot(
        {m_last.m_dCPUPercent, m_last.m_dCommitPercent, m_last.m_dDiskBusyPercent}, m_cpuThresholds, BlinkPhase());
    color = dot.colour;
    size = dot.size;
}

void CHoskel::GetHostStatusColor(const CString& system, COLORREF& color, int& size)
{
    const hoskel::StatusDot dot = hoskel::HostStatusDot(!system.IsEmpty(), GetLastRspTime(system), BlinkPhase());
    color = dot.colour;
    size = dot.size;
}

long CHoskel::GetLastRspTime(const CString& system)
{
    const CString name = CString(system).MakeLower();
    std::lock_guard<std::mutex> guard(m_rspLock);
    const auto found = m_mapLastRspTime.find(name);
    return found == m_mapLastRspTime.end() ? 0 : found->second;
}

void CHoskel::SetLastRspTime(const CString& system, ULONGLONG ms)
{
    CTimedTryLock lock(&m_lock, kLockBudgetMs, kLockStepMs, "CHoskel::SetLastRspTime");
    if (!lock.m_bLocked || ms == 0)
        return;
    std::lock_guard<std::mutex> guard(m_rspLock);
    m_mapLastRspTime[CString(system).MakeLower()] = static_cast<long>(ms);
}

CString CHoskel::TakeSnapshotBatch()
{
    CString text = m_strPendingSummary;
    m_strPendingSummary.Empty();
    return text;
}

CString CHoskel::TakeDetailBatch()
{
    CString text = m_strPendingDetail;
    m_strPendingDetail.Empty();
    return text;
}

CString CHoskel::GetImportLibrary() const
{
    return g_strHoskelImportLib;
}
