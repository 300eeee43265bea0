#pragma once
// What the connection status view and the connection list's background checks ask of
// the main window: the status view's frame, the active-jobs pane and job log of a job,
// the background tasks view and the checks themselves. The main window registers
// itself once it has them; until then every answer is "not available". The tasks view
// and the checks are asked from the checks' worker threads too.
#include "CString.h"
#include "Win32Types.h"

class CWnd;

class IConnectionStatusHost
{
public:
    virtual ~IConnectionStatusHost() = default;

    // ---- The connection status view (user-interface thread) ----
    // The frame of the connection status view, or null when it goes.
    virtual void SetConnectionStatusFrame(CWnd* /*frame*/) {}
    // The active-jobs pane of the system with the job filters; FALSE while there is none.
    virtual BOOL WorkWithJobs(const CString& /*name*/, const CString& /*user*/, const CString& /*number*/,
                              const CString& /*status*/, const CString& /*system*/, BOOL /*refresh*/)
    {
        return FALSE;
    }
    // The job-log report of the job; FALSE when the job log is not available.
    virtual BOOL OpenJobLog(const CString& /*system*/, const CString& /*name*/, const CString& /*user*/,
                            const CString& /*number*/)
    {
        return FALSE;
    }

    // ---- The background tasks view (any thread) ----
    // The tasks view's window, made (and shown on request) when there is none; null
    // when it cannot be made.
    virtual HWND CreateTasksView(BOOL /*show*/) { return nullptr; }

    // ---- The checks (worker threads): -1 on failure, the result text for the user ----
    virtual int CheckTransferMethods(const CString& system, CString& result, ULONGLONG taskId, BOOL option, BYTE flag);
    virtual int PingSystem(const CString& system, CString& result, ULONGLONG taskId, int echoes, int waitMs);
    virtual int RefreshIPAddress(const CString& system, CString& result, ULONGLONG taskId);
    virtual int SetServerVRMDataArea(const CString& system, CString& result, ULONGLONG taskId);
    virtual int CheckPTFsTask(const CString& system, CString& result, ULONGLONG taskId);
    virtual int CheckToolsVersion(const CString& system, CString& result, ULONGLONG taskId);
    virtual int CheckCacheBattery(const CString& system, CString& result, ULONGLONG taskId, BOOL variant);
    virtual int CheckToolsPTFs(const CString& system, CString& result, ULONGLONG taskId);
};

// Null forgets the registered host.
void SetConnectionStatusHost(IConnectionStatusHost* host);
// The registered host, else one that answers "not available". Any thread.
IConnectionStatusHost& GetConnectionStatusHost();
