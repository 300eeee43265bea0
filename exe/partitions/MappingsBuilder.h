#pragma once
// The disk mapping builder's workstation side: one command's dialogue with the analyst and
// the host's correlation program (the preparation runs, then the batch run queued), the
// reset of the system-manager files, its run log, the outside programs it runs and their
// logged answers, the key tool's texts, and the version of the local Java runtime, which
// the application's properties page shows among its diagnostics. User-interface thread.
#include "CString.h"
#include "ProcessHelper.h"

#include <array>
#include <vector>

class CWnd;
class CVantrelRPC;
class IVantrelWindow;

// The first four numbers of a version text, each ended by "." or "_" ("1.8.0_281": 1, 8,
// 0, 281; "1..8": 1, 8, 0, 0); other characters are skipped, missing numbers are 0.
std::array<int, 4> ParseVersionNumbers(const CString& version);

class CMappingsBuilder
{
public:
    // The owner falls back to the main window; with a system its user and job queue are read.
    explicit CMappingsBuilder(CWnd* owner = nullptr, const CString& system = CString());

    // The create command: 1 when the batch run was queued (or the failed run's log opened),
    // else 0; the caller refreshes on 1.
    int AddCorrelation();
    // 1 queued, 2 ended by the analyst, 0 failed.
    int AddCorrelationHelper();
    // One call of the correlation program: its return code (-1 when the call failed), or
    // with submit the batch run queued and 0.
    int CallCorrPgm(const CString& parms, BOOL submit);
    // The host file copied into the log; the result handed back.
    int LogRemoteFile(const CString& path, int result);
    // The system-manager list's lines after its heading; FALSE when it cannot be read.
    BOOL ReadSystemManagers(std::vector<CString>* lines, BOOL showError);
    // The profile's home directory on the host; "" when it cannot be retrieved.
    CString GetHomeDirectory(const CString& user);
    // The load state of OpenSSH option 1 for the release selector ("90" installed).
    CString GetProductLoadState(const CString& release);
    // Deletes the managers' cached files and queues the removal of the host's two files; 1.
    int ResetSystemManagers();
    // The return code's text of the correlation program; "" for codes without one.
    static CString ReturnCodeText(int code);
    // LIBRARY/QAZKMCORR_TABLE.
    CString QualifiedTable() const;

    // One line of the run: the program log at DEBUG and the run log.
    void AddToLog(const CString& text);
    // Runs the command hidden and waits (about 30 seconds at most) with the input on its
    // standard input; logs the log text (else the command), "rc=" and the exit code, and
    // the output. FALSE when the runner failed; a program not found leaves the code -1.
    BOOL RunAndLog(const CString& command, int* exitCode, const CString& logText, const CString& input);
    // The key tool's installation answer other than 0, with the manager host where it belongs.
    static CString KeyToolExitText(int code, const CString& managerHost);

    CProcessHelper m_process;
    CWnd* m_pOwnerWnd = nullptr;
    CString m_strSystem;
    CString m_strTableName;
    CString m_strLibrary;
    CString m_strUserSpace;
    CString m_strUserID;
    // Every line given to AddToLog during the run.
    CString m_strRunLog;
    CString m_strJobQueue;
    CString m_strJobQueueLib;
    CString m_strJobD;
    CString m_strJobDLib;
    CString m_strSbmUser;
    CString m_strJobName = "QZKMESCORR";
    CString m_strSysLibl;
    CString m_strCurLib;
    CString m_strInlLibl;
    CString m_strAlwMltThd;
    CString m_strSplfAcn;

    // The newest runtime the registry names, looked up once per run (also when none was
    // found, "UNKNOWN"); the user-interface thread's call.
    static CString GetLocalJavaVersion();
    // The registry search itself: the newest version among the runtime keys' sub-keys, ""
    // when there is none.
    static CString FindNewestJavaVersion();

private:
    IVantrelWindow* Window() const;
    CVantrelRPC* Connection();
    // The report file of the correlation program in the user's home.
    CString ReportFile() const { return "/home/" + m_strUserID + "/vantrel-diskmapping.txt"; }
};
