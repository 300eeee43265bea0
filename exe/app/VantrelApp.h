#pragma once
// The workbench's application object: start-up order, the log entry points and the
// start-up worker threads that the main window's close joins, the document templates,
// the data viewer registry and the Help menu's commands.
#include "AppLog.h"
#include "VantrelCmdLineInfo.h"
#include "WinApp.h"
#include "WinThread.h"

#include <ctime>
#include <functional>
#include <map>

class CComboBox;
class CDC;
class CMainFrame;
class CMultiDocTemplate;
class CVantrelAppWnd;
struct HINTERNET__;

// Sent by the new-client check to the main window: wParam the newer build found on the web.
constexpr UINT WM_VANTREL_NEW_CLIENT_BUILD = 1053;

class CVantrelLogo;

class CVantrelApp : public CWinAppEx
{
public:
    static constexpr int kDocTemplateSlots = 20;

    CVantrelApp();
    ~CVantrelApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Ctrl+V in an edit control pastes, even where a frame's accelerator would take it.
    BOOL PreTranslateMessage(MSG* message) override;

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
    void WaitForStartupThreads() { JoinStartupThreads(); }

    // The twenty templates, made from their classes' run-time names; a template whose
    // class is not in the program stays null and is logged. Nothing when the first exists.
    void CreateDocTemplates();
    void DeleteDocTemplates();
    CMultiDocTemplate* GetDocTemplate(int index) const;

    // The splash shows on a plain start only, while ShowSplash is on and Reopen off.
    static BOOL WantsSplash(const CVantrelCmdLineInfo& commandLine, int showSplash, int reopen)
    {
        return !commandLine.m_bLink && !commandLine.m_bImport && !commandLine.m_bReportGen && showSplash != 0 &&
               reopen == 0;
    }
    // Asks the main window for the update history unless it is off or windows are reopened.
    void ShowUpdateHistoryAtStart();

    // What the links of the command line describe, opened by the main window; nothing
    // without it (VantrelApp.cpp).
    void OpenCmdLineProperties();
    // A bookmark picked at run time: the command line's records replaced by the link's.
    BOOL OpenBookmarkLink(const CString& link, const CString& text);
    // The report-generation run: the collection's reports through the report generator.
    BOOL StartReportGenerator();

    // The screen's horizontal dots per inch, read again with the refresh flag.
    int GetScreenDPI(CDC* dc, BOOL refresh);
    void SetScreenDPI(int dpi);
    BOOL IsHighDPI() const { return m_nScreenDPIX > 167; }

    // The data viewer frames by window handle, oldest handle first.
    void AddDataViewer(CMainFrame* frame);
    void RemoveDataViewerEntry(HWND frame);
    const std::map<HWND, CMainFrame*>& GetDataViewers() const { return m_mapDataViewers; }
    // "Use Preferences" (-1), "New Data Viewer" (-2), then each live data viewer's number.
    void FillDataViewerComboBox(CComboBox* combo);

    // The Help menu's addresses and the two folders.
    void OnHelpCommand(UINT id);
    void OnOpenAppDataFolder();
    void OnOpenTempFolder();
    // The address a Help command opens, "" for another id.
    static CString GetHelpAddress(UINT id);

    // The start-up web checks, each on a start-up thread given the main window's handle:
    // the PTF lists on a plain start, started with the start's mode before the build check;
    // after it the newer-build check when another start-up thread runs, and the
    // internal-site probe when its setting allows. None in unattended runs.
    void StartPTFListThread(HWND mainWindow);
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
    // Dialogs can be answered: FALSE without a display, where they are printed instead.
    BOOL m_bInteractive = TRUE;
    // Runs once the main window exists, before what the command line asks (the start's sign-on).
    std::function<void(CVantrelAppWnd& window)> m_fnWindowCreated;
    // The unattended report generation's result after a "reportgen[" start.
    BOOL m_bReportGenResult = FALSE;
    // When COM came up: the start of this session.
    std::time_t m_tSessionStart = 0;
    // The start-up splash; it hides itself, and goes with the application.
    CVantrelLogo* m_pSplash = nullptr;
    CString m_strText;
    CMultiDocTemplate* m_pDocTemplates[kDocTemplateSlots] = {};
    // Passed by the frames to their docking-pane set-up.
    int m_iDockingOption = 1;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The build and client-access checks; FALSE after their error dialog.
    BOOL CheckBuildAndClientAccess();
    void ShowStartError(const CString& text);
    // Ends the program after an unattended run or a failed check, through the exit command.
    void CloseAfterStart();
    std::map<HWND, CMainFrame*> m_mapDataViewers;
    int m_nScreenDPIX = 96;
    int m_nScreenDPIY = 96;
};
