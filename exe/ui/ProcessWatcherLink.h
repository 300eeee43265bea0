#pragma once
// What the caption bars read of the workstation process watcher, which samples the
// workstation and keeps the hosts' last response times: the status colours and the
// figures of the flyover, under the watcher's own lock. The watcher registers itself.
#include "CString.h"
#include "SyncObjects.h"
#include "TextVariables.h"
#include "Win32Types.h"

class CCmdUI;
class CODBCConnection;

class IProcessWatcher
{
public:
    virtual ~IProcessWatcher() = default;
    // The dot of the workstation, and of a host system by its last response time.
    virtual void GetPCStatusColor(COLORREF& color, int& size) = 0;
    virtual void GetHostStatusColor(const CString& system, COLORREF& color, int& size) = 0;
    // Guards the figures below and the response-time table.
    virtual CCriticalSection* GetLock() = 0;
    // Fresh readings; the processor answers -1 when it has none yet.
    virtual double SampleProcessor() = 0;
    virtual double SampleMemory() = 0;
    virtual double SampleDisk() = 0;
    virtual double GetLastProcessor() const = 0;
    virtual double GetMemoryLoad() const = 0;
    virtual double GetCommitPercent() const = 0;
    virtual double GetDiskActive() const = 0;
    virtual double GetDiskReadMs() const = 0;
    virtual double GetDiskWriteMs() const = 0;
    virtual double GetDiskQueue() const = 0;
    // Processor use by user, one line per user.
    virtual CString GetUserDetail() = 0;
    // The last response time of the (lower-cased) system in ms; 0 without one.
    virtual long GetLastRspTime(const CString& system) = 0;
    // One snapshot of the workstation for the main window's timer: the processor, commit and
    // disk percents; FALSE, with the outputs untouched, when the watcher's lock is busy.
    virtual BOOL CalcSnapshot(double& cpu, double& commit, double& disk);
    // The per-process details of a timer tick that found a lasting load (or of every tick
    // in capture mode), as one text.
    virtual CString CalcDetails();
    // The watcher collects on every tick, whatever the load.
    virtual BOOL IsCaptureMode() const { return FALSE; }
    // Records the (lower-cased) system's last response time in ms, from the status pulse's
    // worker under the watcher's own lock.
    virtual void SetLastRspTime(const CString& /*system*/, ULONGLONG /*ms*/) {}
    // The watcher's menu commands, which the frames forward, and their menu state (FALSE
    // when the watcher leaves the item alone).
    virtual void DoMenu(UINT /*id*/) {}
    virtual BOOL UpdateMenu(CCmdUI* /*ui*/, UINT /*id*/) { return FALSE; }
    // The PC statistics import: the pending snapshot and process-detail statement batches,
    // each returned and emptied, taken under GetLock(); TRUE until the watcher first built
    // its table-creating statements; the host library of its tables; one statistics file
    // imported over the connection (TRUE on success; the watcher reports its own failures).
    virtual CString TakeSnapshotBatch() { return CString(); }
    virtual CString TakeDetailBatch() { return CString(); }
    virtual BOOL IsFirstBatch() const { return FALSE; }
    virtual CString GetImportLibrary() const { return g_strHoskelImportLib; }
    virtual BOOL ImportFile(CODBCConnection* /*connection*/, const CString& /*path*/) { return FALSE; }
};

// Null until the watcher registers; user-interface thread only.
void SetProcessWatcher(IProcessWatcher* watcher);
IProcessWatcher* GetProcessWatcher();
