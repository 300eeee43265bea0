#pragma once
// The watcher of this workstation: every ten seconds the main window's timer takes a
// PC-wide snapshot of its processor, memory and disk (kept in memory and, when saving is
// on, appended to the snapshot cache file once a minute); level counters turn the values
// into the caption bar's status dots; the status pulse records each host's response time.
// Its menu opens its graphs over the snapshots, switches its options and starts the
// imports of its rows into the default host's monthly tables. One object per process.
#include "HoskelDetails.h"
#include "HoskelLevels.h"
#include "HoskelRows.h"
#include "ProcessWatcherLink.h"
#include "ThreadHelpers.h"

#include "Pdh.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class CHoskel : public IProcessWatcher
{
public:
    CHoskel();
    ~CHoskel() override;
    CHoskel(const CHoskel&) = delete;
    CHoskel& operator=(const CHoskel&) = delete;

    // The process's watcher, made on first use.
    static CHoskel& Instance();
    // The main window's blink phase, which picks the look of a critical dot.
    static void SetBlinkPhaseSource(std::function<bool()> source);

    // One snapshot under the lock; FALSE, with nothing changed, when the lock is busy.
    BOOL CalcSnapshot(double& cpu, double& commit, double& disk) override;
    // The per-minute run: every sixth call, this machine's processes are measured against
    // their previous samples, the snapshot and detail rows go to the pending import texts
    // and, when saving is on, to the cache files; returns the users' status summary.
    CString CalcDetails() override;
    BOOL IsCaptureMode() const override { return m_bCollectEveryMinute ? TRUE : FALSE; }

    void GetPCStatusColor(COLORREF& color, int& size) override;
    void GetHostStatusColor(const CString& system, COLORREF& color, int& size) override;
    bool IsWarnLevel(bool pc, const CString& system);
    CCriticalSection* GetLock() override { return &m_lock; }
    double SampleProcessor() override;
    double SampleMemory() override;
    double SampleDisk() override;
    double GetLastProcessor() const override { return m_last.m_dCPUPercent; }
    double GetMemoryLoad() const override { return m_last.m_dMemoryLoadPercent; }
    double GetCommitPercent() const override { return m_last.m_dCommitPercent; }
    double GetDiskActive() const override { return m_last.m_dDiskBusyPercent; }
    double GetDiskReadMs() const override { return m_last.m_dDiskReadMs; }
    double GetDiskWriteMs() const override { return m_last.m_dDiskWriteMs; }
    double GetDiskQueue() const override { return m_last.m_dDiskQueueLength; }
    CString GetUserDetail() override;
    long GetLastRspTime(const CString& system) override;
    void SetLastRspTime(const CString& system, ULONGLONG ms) override;

    void DoMenu(UINT id) override;
    BOOL UpdateMenu(CCmdUI* ui, UINT id) override;

    CString TakeSnapshotBatch() override;
    CString TakeDetailBatch() override;
    BOOL IsFirstBatch() const override { return m_bTablesDue ? TRUE : FALSE; }
    CString GetImportLibrary() const override;
    // One cache file into its monthly table of the import library, on the manual import
    // worker; TRUE when every statement ran (its failures are posted).
    BOOL ImportFile(CODBCConnection* connection, const CString& path) override;
    // Lines of the file, -1 when it cannot be read.
    static int CountFileLines(const CString& path);
    // The import library of the preferences; one that is no host object name keeps the current.
    static CString StoredImportLibrary();

    // A copy of the in-memory snapshot rows, taken under the lock; empty when it is busy.
    std::vector<HoskelSnapshotRow> GetSnapshotRows();
    // A copy of the detail cache, taken under the lock; empty when it is busy.
    std::vector<HoskelDetailRow> GetSavedDetailRows();
    // The snapshot cache file as the program writes it (its Linux place).
    CString GetSnapshotFilePath() const;
    const CString& GetSystemName() const { return m_strPCIdentifier; }
    bool IsElevated() const { return m_bElevated; }
    bool IsSavingSnapshots() const { return m_bSaveSnapshots; }
    const HoskelLevelCounters& GetCPULevels() const { return m_cpuLevels; }
    const HoskelLevelCounters& GetCommitLevels() const { return m_commitLevels; }
    const HoskelLevelCounters& GetDiskLevels() const { return m_diskLevels; }
    unsigned int GetSnapshotNumber() const { return m_nSnapshot; }

private:
    void CountCPU();
    // The per-minute run's snapshot part: the pending import text, the cache file, trimming.
    void WriteSnapshotRows(const CString& month);
    // The per-minute run's detail part: the pending import text, the detail cache file, trimming.
    void WriteDetailRows();
    // The elevated run's measuring of every process.
    CString MeasureDetails(double seconds);
    // A non-elevated workbench's answer: what an elevated one wrote in the last two minutes.
    static CString ReadFreshStatus(const char* name, int minimum);
    static void WriteStatus(const char* name, const CString& text);
    // The messages of the menu, posted to the main window's message bar.
    static void Post(const CString& text, int kind);
    void OpenGraph(UINT id);
    void ViewCache(bool snapshots);
    void OpenInEditor(const CString& path);
    void SetImportLibrary();
    void StartAutomaticImport();
    void StartManualImport();
    void ToggleOption(UINT id);

    CString m_strPendingSummary;
    CString m_strPendingDetail;
    CString m_strTablesMonth;
    std::map<CString, long> m_mapLastRspTime;
    // Guards the response-time table between the pulse worker and the caption bar.
    mutable std::mutex m_rspLock;
    int m_nProcessors = 0;
    // The last readings; a snapshot row is a copy of them with its time and number.
    HoskelSnapshotRow m_last;
    std::vector<HoskelSnapshotRow> m_vecSnapshotRows;
    HoskelLevelCounters m_cpuLevels;
    HoskelLevelCounters m_commitLevels;
    HoskelLevelCounters m_diskLevels;
    std::map<DWORD, HoskelProcessSample> m_mapProcessSamples;
    std::vector<HoskelDetailRow> m_vecCurrentDetailRows;
    std::vector<HoskelUserShare> m_vecUserShares;
    std::map<CString, double> m_mapUserTotals;
    std::vector<HoskelDetailRow> m_vecSavedDetailRows;
    DWORD m_nInaccessible = 0;
    ULONGLONG m_nLastDetailTick = 0;
    int m_nCallsSinceDetailRun = 0;
    unsigned int m_nDetailRun = 0;
    unsigned int m_nSnapshot = 0;
    CThreadHandle m_hAutoImport;
    CThreadHandle m_hManualImport;

    CCriticalSection m_lock;
    PDH_HQUERY m_hQuery = nullptr;
    PDH_HCOUNTER m_hCounters[5] = {};
    bool m_bElevated = false;
    bool m_bCollectEveryMinute = false;
    bool m_bSaveSnapshots = false;
    bool m_bSaveDetails = false;
    // Read by the automatic import worker outside the lock.
    std::atomic<bool> m_bTablesDue{true};
    CString m_strPCIdentifier;
    CString m_strSnapshotFile;
    CString m_strDetailFile;
    CString m_strCreated;
    HoskelThresholds m_cpuThresholds;
};
