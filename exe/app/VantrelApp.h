#pragma once
// The workbench's application object: start-up order, the log entry points and the
// start-up worker threads that the main window's close joins.
#include "AppLog.h"
#include "VantrelCmdLineInfo.h"
#include "WinApp.h"
#include "WinThread.h"

class CMultiDocTemplate;
struct HINTERNET__;

// Sent by the new-client check to the main window: wParam the newer build found on the web.
constexpr UINT WM_VANTREL_NEW_CLIENT_BUILD = 1053;

class CVantrelApp : public CWinAppEx
{
public:
    static constexpr int kDocTemplateSlots = 21;

    CVantrelApp();
    ~CVantrelApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    int AddToLog(const CString& text, int level, const char* sourceFile, int sourceLine, const char* function,
                 HWND target = nullptr, int kind = 2)
    {
        return CVantrelLog::AddToLog(text, level, sourceFile, sourceLine, function, target, kind);
    }
    void LogFlushTimer() { CVantrelLog::LogFlushTimer(); }

    // Starts a start-up worker and keeps its handle; FALSE, keeping nothing, when it cannot start.
    BOOL StartStartupThread(AFX_THREADPROC procedure, LPVOID parameter);
    // Sets the shut-down flag, waits up to 5 s for each start-up worker and closes the handles.
    void JoinStartupThreads(DWORD waitMs = 5000);

    // The start-up web checks, each on a start-up thread given the main window's handle:
    // the PTF lists on a plain start, the newer-build check when another start-up thread
    // runs, and the internal-site probe when its setting allows. None in unattended runs.
    void StartWebChecks(HWND mainWindow);
    static UINT LoadPTFListsThread(LPVOID mainWindow);
    static UINT CheckForNewClient(LPVOID mainWindow);
    static UINT CheckForKVDInternal(LPVOID mainWindow);
    static void LoadPTFGroupPage(HINTERNET__* session, const CString& pageName, const CString& valueName,
                                 HWND mainWindow);
    static void LoadPTFTextFile(HINTERNET__* session, const CString& fileName, const CString& valueName,
                                HWND mainWindow);

    // The command line, parsed once at start.
    CVantrelCmdLineInfo m_cmdLine;
    // Neither links nor an unattended run were given.
    BOOL m_bPlainStart = FALSE;
    CString m_strText;
    CMultiDocTemplate* m_pDocTemplates[kDocTemplateSlots] = {};
    // Passed by the frames to their docking-pane set-up.
    int m_iDockingOption = 1;
};
