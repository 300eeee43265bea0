#pragma once
// The install worker of one status row: one server component on one host system. It
// signs on through the session manager under its slot number, writes its setup log,
// carries the component's save file to the host, restores and prepares the libraries,
// runs the component's install steps and gives its row the final result.
#include "CString.h"
#include "InstallLogFile.h"
#include "InstallWorkerLinks.h"
#include "WinThread.h"

#include <memory>
#include <vector>

class CVantrelRPC;
class CVantrelRPCMgr;
class CVantrelWizData;

class CInstallThread : public CWinThread
{
public:
    CInstallThread(const CString& systemText, const CString& component, int threadNumber, CVantrelWizData* settings,
                   BOOL silent, BOOL skipServerInstall);
    ~CInstallThread() override;

    // The run of the whole row; the thread ends after it.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // 0 when the command succeeded, 1 when it failed; 0 without running once stopped.
    int RunHostCommand(const CString& command);
    BOOL ObjectExists(const CString& library, const CString& object, const CString& type);
    BOOL TransferSaveFile(const CString& system, const CString& localFile, const CString& library,
                          const CString& saveFile);

    BOOL RestoreSetupLibrary();
    BOOL PrepareProductLibrary(const CString& library);
    BOOL AllocateLibrary(const CString& library);
    BOOL CreateJobQueueAndSubsystem();
    BOOL InstallComponentBA();
    BOOL InstallComponentVK();
    BOOL InstallComponentGV();
    BOOL InstallComponentZG();

    // Builds and starts a worker for the request; null when its thread did not start.
    static std::shared_ptr<InstallWorkerControl> Start(const InstallThreadRequest& request);

    // Set from the start to the end of the run; the stop the install run sets.
    std::shared_ptr<InstallWorkerControl> m_control;
    CInstallLogFile m_logFile;
    CVantrelWizData* m_pSettings = nullptr;
    CVantrelRPC* m_pConnection = nullptr;
    CString m_strSystem;
    CString m_strSystemText;
    CString m_strRelease;
    CString m_strComponent;
    CString m_strWorkLibrary;
    int m_nThreadNumber = 1;
    int m_nState = 0;
    CString m_strServerUser;
    CString m_strServerPassword;
    CString m_strMessage;
    CString m_strJobQueueName;
    CString m_strJobQueueLibrary;
    CString m_strSubsystemName;
    CString m_strSubsystemLibrary;
    CString m_strPoolId;
    bool m_bFailed = false;
    bool m_bErrorReported = false;
    ULONG m_hErrorHandle = 0;
    BOOL m_bSkipServerInstall = FALSE;
    CString m_strReleaseCode;
    BOOL m_bSilent = FALSE;
    IInstallStatusRows* m_pStatus = nullptr;
    CVantrelRPCMgr* m_pSessions = nullptr;

private:
    static UINT ThreadProc(LPVOID self);
    bool Stopped() const { return m_control->stop.load(); }
    BOOL RunWithLog();
    void ReportResult();
    BOOL InstallServerSide();
    void WriteLogHeader();
    // State 2, the row's text and state, and the error marked reported.
    void ReportFailure(const CString& text);
    void UpdateRow(const CString& text, int state);
    void Log(const CString& line);
    // The settings that enter CL text are object names, a pool id, an ASP limit; false
    // after reporting the first that is not.
    bool CheckCommandSettings();
    // The last command's host messages.
    std::vector<struct RestoreMessage> LastMessages() const;
};

// The restore messages' verdict: the first error's identifier, "" when the restore holds.
// setupLibrary: CPC3703 ends the check and CPF9801/CPF3417 are tolerated.
struct RestoreMessage
{
    CString id;
    CString text;
};
CString FirstRestoreErrorOf(const std::vector<RestoreMessage>& messages, bool setupLibrary);
