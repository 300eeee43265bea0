#pragma once
// What an install worker asks of the install run and its status dialog: the rows it
// reports into, the flags it shares with the run, and what it is started with.
#include "CString.h"
#include "Win32Types.h"

#include <atomic>
#include <memory>

class CVantrelRPCMgr;
class CVantrelWizData;

// The status rows a worker reports into, found by system text, release and component;
// every call comes from the worker's thread.
class IInstallStatusRows
{
public:
    virtual ~IInstallStatusRows() = default;
    // State 0 running, 1 installed, 2 failed.
    virtual void UpdateRow(const CString& systemText, const CString& release, const CString& component,
                           const CString& text, int state) = 0;
    virtual void SetRowJob(const CString& systemText, const CString& release, const CString& component,
                           const CString& job) = 0;
    virtual CString GetRowStatus(const CString& systemText, const CString& release, const CString& component) = 0;
    virtual void UpdateButtons() = 0;
    // The worker's last call: disconnects its session and frees its slot.
    virtual void ReleaseWorkerSlot(const CString& system, int threadNumber) = 0;
};

// The flags the run and a worker share: running until the worker's run ends, and the
// stop the run sets. They outlive the worker's thread object.
struct InstallWorkerControl
{
    std::atomic<bool> running{true};
    std::atomic<bool> stop{false};
    // The worker's thread, owned by this record (closed when it goes).
    HANDLE thread = nullptr;
    ~InstallWorkerControl();
};

struct InstallThreadRequest
{
    CString systemText;
    CString component;
    int threadNumber = 1;
    CVantrelWizData* settings = nullptr;
    BOOL silent = FALSE;
    BOOL skipServerInstall = FALSE;
    // Null: the worker reports nowhere and no status window exists.
    IInstallStatusRows* status = nullptr;
    // Null: the program's session manager.
    CVantrelRPCMgr* sessions = nullptr;
};
