#pragma once
// The workbench's main window: the application's MDI frame with the Halvos connection
// list. It forwards the host sign-on and its program-wide caches to CHostSignon and the
// host checks to CHostChecks, and keeps the one gate to a host and the connection checks.
#include "AppWndLink.h"
#include "ConnectionListHost.h"
#include "ConnectionStatusHost.h"
#include "FklHandleTable.h"
#include "HostChecks.h"
#include "HostSignon.h"
#include "MainFrm.h"
#include "MessageCore.h"
#include "WinThread.h"

#include "RememberedWindow.h"
#include "SystemPane.h"

#include "QueueViewLink.h"

#include "CCmdLineViewInfo.h"
#include "ReportGeneratorLink.h"
#include "ConnectionStatusHost.h"

#include <functional>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

class CDocument;
class CODBCConnection;
class CVantrelComponentDoc;
class CVantrelMDIChildWndEx;

class CProgressCtrl;
class CMenu;
class CCmdUI;
class CAppPropertySheet;
struct WorkWithShortcut;
class CTabbedPane;
class CVantrelPane;
class CVantrelRPC;
struct WorkWithPaneRow;

// Progress of a connection check to the notify window: wParam 1 begins, 0 ends; lParam
// the caller's status tag.
constexpr UINT WM_VANTREL_CONNECTING = WM_APP + 0x7D; // 32893

class CVantrelAppWnd : public CMainFrame,
                       public CVantrelAppWndLink,
                       public IConnectionListHost,
                       public IQueueViewLink,
                       public IConnectionStatusHost
{
    DECLARE_DYNAMIC(CVantrelAppWnd)
public:
    CVantrelAppWnd();
    ~CVantrelAppWnd() override;
    CVantrelAppWnd(const CVantrelAppWnd&) = delete;
    CVantrelAppWnd& operator=(const CVantrelAppWnd&) = delete;

    // Loads and shows the main window; option 1 opens no connection list.
    BOOL Display(int option);
    int OnCreate(LPCREATESTRUCT create);
    void OnClose();
    void OnBeforeClose() override;
    BOOL DestroyWindow() override;
    // The Halvos connection list: shown when it exists, else created. TRUE only for a new one.
    BOOL CreateConnections();
    CWnd* GetHalvosConnectionsFrame() const;
    HWND GetConnectionListWindow() const override;
    void ForgetConnectionListView(HWND list) override;

    // One object for both bases' window and frame services.
    HWND GetWindowHandle() const override { return CMainFrame::GetWindowHandle(); }
    WindowKind GetWindowKind() const override { return CMainFrame::GetWindowKind(); }
    IErrorLine* GetErrorLine() override { return CMainFrame::GetErrorLine(); }
    bool IsValidFrame() const override { return CMainFrame::IsValidFrame(); }
    // Reconnects the main window's and every data viewer's windows when the system is the
    // one whose connection broke, then clears the mark; TRUE at once for another system.
    BOOL Reconnect(const CString& system) override;
    // The program-wide mark of the system whose connection broke ("" clears it).
    static void SetLostConnection(const CString& system);
    static CString GetLostConnection();

    // The host sign-on and its records (CHostSignon).
    BOOL CreateNewConnection(SignonParms* parms) override { return m_HostSignon.CreateNewConnection(parms); }
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override
    {
        return CHostSignon::GetConnectionInfo(system);
    }
    int GetCCSID(const CString& system) override { return CHostSignon::GetCCSID(system); }
    void SetCCSID(const CString& system, int ccsid) override { CHostSignon::SetCCSID(system, ccsid); }
    static void RemoveConnectionInfo(const CString& system) { CHostSignon::RemoveConnectionInfo(system); }
    static void EndSystemSessions(const CString& system, bool halvos)
    {
        CHostSignon::EndSystemSessions(system, halvos);
    }
    void ForgetConnectionInfo(const CString& system) override { RemoveConnectionInfo(system); }
    void StoreSignon(const CString& system, const CString& user, const CString& password)
    {
        CHostSignon::StoreSignon(system, user, password);
    }
    static std::vector<CString> GetRecordSystems() { return CHostSignon::GetRecordSystems(); }
    static void RemoveAllConnectionInfo() { CHostSignon::RemoveAllConnectionInfo(); }

    // The one gate to a host: TRUE with user and password set when a signed-on
    // connection exists or was made. Any thread; waits pump on the user-interface thread.
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    // The gate for a window of the user-interface thread, with its frame as the frame.
    BOOL CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId, CString& password,
                                  BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    BOOL CheckConnection(const CString& system);
    // TRUE when the product's subsystem and job queue of QZKMGUI/QZKMJOBQ exist on the
    // session's host and the subsystem runs (started when the user agrees); else FALSE
    // with the reason in the error line.
    BOOL CheckSubsystemActive(CVantrelRPC* session) override;
    void ConfigureSSL(const CString& system, FKLHANDLE systemObject, int connectionNumber)
    {
        CHostSignon::ConfigureSSL(system, systemObject, connectionNumber);
    }
    // TRUE while the connections that follow a component window's opening are precreated.
    virtual BOOL IsOpeningComponentView();

    // The file-transfer test of a system (any thread; quiet calls show nothing): the
    // record with its transfer session connected for the method, else null with the
    // error (70000 disabled, 70001 sign-on cancelled, 70002 blank password, 70003 no
    // system, else the WinINet or Windows error) and the reason appended to details.
    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error, CString& details,
                                               int method, BOOL quiet, BOOL partition) override;
    // The SSH test of a system (caller's thread; quiet calls show nothing): the record
    // once the SSH console helper signed on, else null with the reason in details.
    // Interactive calls ask for the password again after each refused sign-on.
    ConnectionInfoPtr IsSSHConnectionAvailable(const CString& system, CString& details, BOOL quiet);
    ConnectionInfoPtr IsSSHConnectionAvailable(const CString& system) override;
    // Worker of the sign-on: 0 when the request's system object is set, else 1.
    static UINT RunCreateNewConnectionProc(LPVOID parameter);

    // The text last given to the window's error line.
    CString GetErrorText() const;
    void SetErrorText(const CString& text);

    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void SetStatusBarText(const CString& text, int pane, BOOL redraw) override;
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;

    // Workstation care at start: the .NET question (user-interface thread), and on the
    // housekeeping thread the crash dumps of earlier runs (TRUE when one was collected),
    // old debug logs and old previews and report files.
    BOOL CheckDotNetFramework();
    static BOOL CopyCrashDumps();
    static void MoveOldLogFiles();
    // all: every preview; else with a name that session's previews; then always previews
    // beyond keep, report PDFs beyond the 50 newest and every report HTML and JPG.
    static void CleanTempFiles(BOOL all, int keep, const CString& name);
    void ClearSessionFiles(BOOL all, int keep, const CString& session) override { CleanTempFiles(all, keep, session); }
    // The start-up housekeeping; the parameter is the main window.
    static UINT HousekeepingThreadProc(LPVOID parameter);
    static constexpr int kStartupPreviewKeep = 100;
    static int GetCrashCopyCount();
    static CString GetCrashDumpDir();
    static CString GetCrashDumpSourceDir();
    static CString GetOldLogDir();
    // Set when this start collected a crash dump; cleared when the session history opens.
    static BOOL HadPreviousCrash();
    static void ClearPreviousCrash();

    // Timers and their workers (VantrelAppWndTimers.cpp): 15 and 1 keep connections alive
    // (the maker's internal systems, the others), 1032 flushes the log, 1035 starts the
    // status pulse once.
    static constexpr UINT_PTR kKeepAliveTimer = 1;
    static constexpr UINT_PTR kInternalKeepAliveTimer = 15;
    static constexpr UINT_PTR kLogFlushTimer = 1032;
    static constexpr UINT_PTR kStatusPulseTimer = 1035;
    // Retries the explorer's refresh after a drained queue while a tree command holds it.
    static constexpr UINT_PTR kQueueRefreshTimer = 1037;
    static constexpr UINT kQueueRefreshRetryMs = 250;
    void StartTimers();
    void OnTimer(UINT_PTR nIDEvent);
    // periodic: timer 15; else timer 1 from the KeepAlive preferences.
    void SetKeepAliveTimer(BOOL periodic);
    void RestartKeepAliveTimer() override { SetKeepAliveTimer(FALSE); }
    // This window, then every data viewer.
    void OnPreferencesChanged() override;
    LRESULT OnKeepAliveDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnLogFlushDone(WPARAM wParam, LPARAM lParam);
    // A report's error position reaching the main window has no SQL editor to go to.
    LRESULT OnSQLErrorPosition(WPARAM wParam, LPARAM lParam);
    // Sets the shut-down event, cancels the pulse's statement and waits for the window's
    // workers; before any connection closes.
    void JoinWorkers();
    static UINT GetKeepAliveMinutes(const CString& text);
    // The pulse's back-off: whether a system with this many failures in a row is pulsed
    // at this tick count, and whether its failure is logged.
    static bool IsPulseDue(int failures, ULONGLONG tickCount);
    static bool IsPulseFailureLogged(int failures);
    // One status pulse of the system on its own connection, as the pulse worker sends it;
    // TRUE with the statement's response time when the host answered.
    static BOOL PulseOnce(const CString& system, HWND window, ULONGLONG& elapsedMs);
    static UINT RunKeepAliveProc(LPVOID parameter);
    static UINT RunLogFlushProc(LPVOID parameter);
    static UINT RunHalvosStatusPulse(LPVOID parameter);
    static bool GetBlinkPhase();
    HANDLE m_hKeepAliveThread = nullptr;
    HANDLE m_hLogFlushThread = nullptr;
    HANDLE m_hStatusPulseThread = nullptr;

    // The host checks (CHostChecks): the connection list's health tasks, the collectors'
    // authorities, the fixes, the server libraries and builds, the release stamps.
    int CheckAllPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second)
    {
        return m_HostChecks.CheckAllPTFs(system, result, statusTag, second);
    }
    int CheckZGToolsVersion(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second)
    {
        return m_HostChecks.CheckZGToolsVersion(system, result, statusTag, second);
    }
    int CheckCacheBattery(CString system, CString* result, BOOL fullReport, ULONGLONG statusTag, ULONGLONG second)
    {
        return m_HostChecks.CheckCacheBattery(system, result, fullReport, statusTag, second);
    }
    int CheckZGToolsPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second)
    {
        return m_HostChecks.CheckZGToolsPTFs(system, result, statusTag, second);
    }
    // The connection list's transfer check: the system's own method, or every method.
    int CheckTransferMethods(const CString& system, CString& result, ULONGLONG taskId, BOOL option,
                             BYTE flag) override;
    int RefreshIPAddress(const CString& system, CString& result, ULONGLONG taskId) override;
    // The connection list's ping check: ping's own output, or the command and its return code.
    int PingSystem(const CString& system, CString& result, ULONGLONG, int echoes, int waitMs) override
    {
        return Ping(PingTarget(system), result, echoes, waitMs, FALSE) == 0 ? 0 : -1;
    }
    // What a check pings for the system: the connection's address, else its name.
    static CString PingTarget(const CString& system);
    int CheckPTFsTask(const CString& system, CString& result, ULONGLONG taskId) override
    {
        return m_HostChecks.CheckAllPTFs(system, &result, taskId, 0);
    }
    int CheckToolsVersion(const CString& system, CString& result, ULONGLONG taskId) override
    {
        return m_HostChecks.CheckZGToolsVersion(system, &result, taskId, 0);
    }
    int CheckCacheBattery(const CString& system, CString& result, ULONGLONG taskId, BOOL variant) override
    {
        return m_HostChecks.CheckCacheBattery(system, &result, variant, taskId, 0);
    }
    int CheckToolsPTFs(const CString& system, CString& result, ULONGLONG taskId) override
    {
        return m_HostChecks.CheckZGToolsPTFs(system, &result, taskId, 0);
    }
    CVantrelRPC* OpenHealthTask(const CString& system, CString* result, int statusTag, int& rc)
    {
        return m_HostChecks.OpenHealthTask(system, result, statusTag, rc);
    }

    // Small services (VantrelAppWndServices.cpp).
    BOOL ChangePassword(const CString& system, const CString& user) override;
    int ChangePassword(FKLHANDLE system, const CString& systemName, const CString& user, const CString& password);
    LRESULT OnNewClientAvailable(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandQueueDone(WPARAM wParam, LPARAM lParam);
    // The active explorer follows a drained queue: its selected folder, or a collection's parent.
    // fromRetry: the retry timer's call, owed since m_uRefreshOwedAtWalk walks had begun.
    void RefreshExplorerAfterQueue(bool fromRetry = false);
    // Whether a refresh after a drained queue waits for its retry.
    bool IsExplorerRefreshOwed() const { return m_bExplorerRefreshOwed; }
    unsigned m_uRefreshOwedAtWalk = 0;
    bool m_bExplorerRefreshOwed = false;
    // Runs ping with a count and a time-out in ms: its exit code, -1 when it runs
    // interactively (2 when it cannot start).
    static int Ping(const CString& host, CString& output, int count, int timeoutMs, BOOL interactive);
    // The client download worker (its parameter the build number), which the host checks register.
    static void SetClientDownloadProc(AFX_THREADPROC procedure);

    BOOL CheckQXAuthorities(CVantrelRPC* session) override { return m_HostChecks.CheckQXAuthorities(session); }
    BOOL CheckVKAuthorities(CVantrelRPC* session) override { return m_HostChecks.CheckVKAuthorities(session); }
    BOOL CheckGVAuthorities(CVantrelRPC* session) override { return m_HostChecks.CheckGVAuthorities(session); }
    BOOL CheckPTFs(CVantrelRPC* session, int type, CString* result, BOOL quiet, CString listName) override
    {
        return m_HostChecks.CheckPTFs(session, type, result, quiet, listName);
    }
    BOOL CheckCollectionPTFs(CVantrelRPC* session) override { return m_HostChecks.CheckCollectionPTFs(session); }
    BOOL CheckVKServerLibrary(const CString& system, const CString& user, CString* status, CString* second)
    {
        return m_HostChecks.CheckVKServerLibrary(system, user, status, second);
    }
    BOOL CheckGVServerLibrary(const CString& system, const CString& user, CString* status, CString* second)
    {
        return m_HostChecks.CheckGVServerLibrary(system, user, status, second);
    }
    BOOL CheckServerBuild(const CString& system, int kind, CString& message)
    {
        return m_HostChecks.CheckServerBuild(system, kind, message);
    }

    // Runs the statements of the text (split at ";" in code) on the connection under its
    // lock; FALSE without a connection, when the last statement failed or the link was lost
    // (then the connection is disconnected). Any thread.
    static BOOL ExecuteSQLBatch(CODBCConnection* connection, const CString& text, const CString& label);

    // The file-transfer test of one method, or of all (-1) with a line each in the report;
    // 70000 when the system's transfer is disabled. Quiet, and always on a worker, nothing is shown.
    int CheckTransferMethods(const CString& system, int method, CString& report, BOOL quiet = FALSE,
                             BOOL partition = FALSE);
    int CheckTransferMethod(const CString& system, int method, CString& report, BOOL quiet = FALSE,
                            BOOL partition = FALSE);
    int SyncServerVRMDataAreas(const CString& system, CString& report)
    {
        return m_HostChecks.SyncServerVRMDataAreas(system, report);
    }

    // Pings the system once for its address and stores it as its "IP Address" (own: the
    // program's own connection key); TRUE with a report line when one was found.
    BOOL RefreshIPAddress(const CString& system, CString& report, BOOL own);
    // The address in a ping program's output; "" when it names none.
    static CString ParsePingAddress(const CString& output);

    // The user and system of the last host check.
    CString m_strCurrentUser;
    CString m_strCurrentSystem;

    // Window pairs (VantrelAppWndWindows.cpp): a null or dead window clears a pair; the
    // active list view's clearing clears the tree view too.
    void SetActiveListView(CWnd* view)
    {
        if (!m_ActiveListView.Set(view))
            m_ActiveTreeView.Clear();
    }
    void SetActiveTreeView(CWnd* view) { m_ActiveTreeView.Set(view); }
    void SetFrestelConnectionsFrame(CWnd* frame) { m_FrestelConnectionsFrame.Set(frame); }
    void SetRCStatusFrame(CWnd* frame) { m_RCStatusFrame.Set(frame); }
    void SetTasksFrame(CWnd* frame) { m_TasksFrame.Set(frame); }
    void SetConnStatusFrame(CWnd* frame) { m_ConnStatusFrame.Set(frame); }
    void SetDBCommandFrame(CWnd* frame) { m_DBCommandFrame.Set(frame); }
    void SetHalvosConnectionsFrame(CWnd* frame) { m_HalvosConnectionsFrame.Set(frame); }
    CWnd* GetActiveListView() const { return m_ActiveListView.Get(); }
    CWnd* GetActiveTreeView() const { return m_ActiveTreeView.Get(); }
    CWnd* GetFrestelConnectionsFrame() const { return m_FrestelConnectionsFrame.Get(); }
    CWnd* GetRCStatusFrame() const { return m_RCStatusFrame.Get(); }
    CWnd* GetTasksFrame() const { return m_TasksFrame.Get(); }
    CWnd* GetConnStatusFrame() const { return m_ConnStatusFrame.Get(); }
    CWnd* GetDBCommandFrame() const { return m_DBCommandFrame.Get(); }
    // The first data viewer whose context text is this one is deleted and forgotten
    // (not while the program shuts down).
    void RemoveDataViewer(const CString& context) override;
    // WM_DESTROY: the program is closing; the MDI children go and the progress control with them.
    void OnDestroyFrame();
    void OnDestroy() { OnDestroyFrame(); }
    // Reads the GDI handle quota again, then empties the frame's caches.
    void ClearGUICache() override;
    // The cached values of older releases and the report sub-keys go, after the frame's caches
    // are cleared; missing ones are skipped (VantrelAppWndMaintenance.cpp).
    void ResetRegistryValues() override;
    // Workstation maintenance (VantrelAppWndMaintenance.cpp): 37634 resets every
    // preference and offers to close with the preferences frozen; 33219 and 36959 pop up
    // the groupings, 57100 to 57120 store one as the default; 37016 is no longer offered.
    void OnResetAllPreferences();
    void OnShowTimeRangeMenu();
    void OnSetDefaultTimeGrouping(UINT id);
    void OnNoLongerAvailable();
    // The time grouping menu with the stored default marked; its item count.
    static int BuildDefaultTimeGroupingMenu(CMenu& menu);
    // The PC statistics import workers (PCStatsImport.cpp), registered for the process
    // watcher: the automatic import (parameter the watcher) ends with 0 at shut-down, 1
    // without a main window or after a failed connection check; the manual import
    // (parameter an owned PCStatsImportFiles) with 0 once its connection opened, else 1.
    static UINT RunHalvosAutoImport(LPVOID parameter);
    static UINT RunHalvosManualImport(LPVOID parameter);
    // An open connection list goes; a missing one is made and shown (bookmark links).
    void ToggleConnectionList();
    // 37378 and 37265: the help documents beside the program, through the desktop's opener.
    void OpenFAQ();
    void OpenUpdatesSummary();
    // The help documents' items are greyed while their file is not beside the program.
    void OnUpdateHelpDocument(CCmdUI* pCmdUI);
    // Activates the open update history, else opens it as a sheet of the frame.
    void OpenUpdateHistory();
    // Fills the connection list again from the configuration and the system cache.
    void RefreshConnectionList();
    // The start-up greeting, unless a failure or progress text is showing.
    void ShowGreeting(const CString& text);
    // 57665: the exit command closes the window.
    void OnAppExit();
    // The title rule of component windows: "system:  name", or the name alone.
    static CString MakeWindowTitle(const CString& system, const CString& name);

    // Component windows (ComponentViews.cpp): the frame over the document (a new one when
    // null) for the system and component type, or null with the reason in the message bar.
    // What the last component launch could not set up although its window opened (the
    // routines it could not create); empty when all was there. Taking it clears it.
    CString TakeLaunchWarning()
    {
        CString warning = m_strLaunchWarning;
        m_strLaunchWarning.Empty();
        return warning;
    }
    // The document's system, component type, library (its library filter) and host type.
    CMDIChildWnd* CreateComponentView(CDocument* document) override;
    CVantrelMDIChildWndEx* CreateComponentView(CWnd* parent, const CString& system, int type, BYTE option,
                                               const CString& user, CVantrelComponentDoc* document,
                                               const CString& library, const CString& collection,
                                               const CString& folderText, const CString& systemType);
    CVantrelMDIChildWndEx* OpenTablesView(const CString& system, const CString& library, const CString& collection,
                                          const CString& folderText);
    CVantrelMDIChildWndEx* OpenGraphsView(const CString& system, const CString& library, const CString& collection,
                                          const CString& folderText);
    // The Halvos Explorer over an existing document again, on its output queues or its
    // spooled files; null for a null document.
    virtual CVantrelMDIChildWndEx* ReopenOutputView(CVantrelComponentDoc* document);
    // The open component window of the system and type nearest the end of the tabs, or null.
    CVantrelMDIChildWndEx* FindComponentView(const CString& system, int type);
    CMDIChildWnd* FindComponentWindow(const CString& system, int type) override;
    CMDIChildWnd* OpenComponentWindow(const CString& system, int type) override;
    // The view the next component window's tree opens on ("TABLES", "GRAPHS", ...).
    CString m_strPendingView;
    CString m_strLaunchWarning;
    // 33246 (VantrelAppWndServices.cpp): marks the history as wanted and shows it.
    void ShowUpdateHistory();
    // The client download worker: opens the address of the client package (a setting)
    // and leaves the program running; 0 when it was opened.
    static UINT ClientDownloadProc(LPVOID parameter);
    // The precreation worker (PrecreateConnections.cpp); its parameter is an owned SignonParms.
    static UINT PrecreateConnectionsProc(LPVOID parameter);
    // Set while a precreation worker runs.
    static BOOL IsPrecreatingConnections();

    // Data Viewer frames (VantrelAppWndDataViewers.cpp): the frame a report goes to, by
    // JobUseExistingDataViewer, SegregateDataViewer, Ctrl and Alt and the number asked for
    // (-1 the preferences, -2 a new one); a new numbered frame; a title no frame carries.
    CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& context,
                                           const CString& library, const CString& collection, int mode) override;
    CMainFrameLink* CreateNewDataViewer(const CString& system, const CString& context, const CString& library,
                                        const CString& collection, int mode, int show) override;
    std::vector<CMainFrameLink*> GetDataViewerFrames() override;
    // The spooled file in a window of the system's data viewer; FALSE while no subsystem
    // registers the spooled-file document and view.
    BOOL OpenSpooledFileView(IVantrelWindow* owner, const CString& system, const CString& spooledFile,
                             const CString& qualifiedJob, int fileNumber) override;
    static CString MakeUniqueTitle(const CString& title);
    // The main window's statements and every Data Viewer's: running in any frame, cancelled
    // in every frame; and every Data Viewer closed, as the main window goes.
    BOOL IsSQLRunningInAnyFrame();
    void CancelSQLInEveryFrame();
    void CloseDataViewerFrames();
    static CString MakeDataViewerSuffix(const CString& system, const CString& library, const CString& collection);

    // The progress bar in pane 1 of the status bar (VantrelAppWndProgress.cpp), made on
    // first use: the text into the pane, the range 1 to count from its start; null
    // without a status bar. WM_VANTREL_PROGRESS_RECORD shows a posted count and text.
    CProgressCtrl* ShowStatusProgress(const CString& text, int count) override;
    void HideStatusProgress() override;
    CProgressCtrl* GetStatusProgress() const;
    LRESULT OnProgressRecord(WPARAM wParam, LPARAM lParam);

    // The texts the message bar showed, oldest first.
    std::vector<CString> GetMessageBarTexts() const;
    void ClearMessageBarTexts();

    // The queues' status views (VantrelAppWndQueues.cpp): their frames remembered while
    // they are windows, shown or made on request.
    HWND GetRemoteCmdStatusFrame() override;
    bool RefreshRemoteCmdStatusView() override;
    BOOL CreateRemoteCmdStatusView() override;
    HWND GetDBCommandViewFrame() override;
    bool RefreshDBCommandView() override;
    BOOL CreateDBCommandView() override;
    void SetRemoteCmdStatusFrame(CWnd* frame) override;
    void SetDBCommandViewFrame(CWnd* frame) override;

    // The report context menu (VantrelAppWndReportMenu.cpp): the first submenu of the menu
    // resource (plainMenuId while no data viewer is open) with the open and edit entries
    // for new and open data viewers; null while the program shuts down or without it.
    CMenu* BuildReportContextMenu(CMenu& menu, UINT plainMenuId, UINT viewersMenuId, BOOL graphs, CWnd* owner,
                                  BOOL tablesOff, BOOL graphEntriesOff, BOOL singleOpen, BOOL plain,
                                  BOOL deleteAllowed) override;
    // 57000: a new empty data viewer for the current system; 57001 focuses the first one.
    void OnOpenDataViewer();
    // A ".zkm" file's windows rebuilt in a new data viewer, in the tab order they were
    // saved in; what cannot be rebuilt is named in that viewer's message line (or the
    // main window's when nothing opens). The file is only read. FALSE when no window opened.
    BOOL OpenShortcutFile(const CString& path);
    // 33458: the file chosen in an open dialog.
    void OnOpenWindowSet();
    void OnLaunchDataViewer(UINT id);
    // The busy refusal of a command: TRUE, with the text shown and logged, while busy.
    BOOL RefuseCommandWhenBusy(const char* function);

    // 37167 (VantrelAppWndViewCommands.cpp): after a Yes, every spooled file of the current
    // user on the current system is deleted through the remote command queue.
    void OnDeleteCurrentSpooledFiles();
    void OnUpdateDeleteCurrentSpooledFiles(CCmdUI* pCmdUI);

    // The View menu (VantrelAppWndViewCommands.cpp): a status window's command closes it
    // when it is open, else makes it; a pane's command shows its pane; a work-with
    // shortcut opens its pane on fixed host objects. The check marks follow the windows.
    void OnViewToggle(UINT command);
    void OnUpdateViewToggle(CCmdUI* pCmdUI);
    void OnViewPane(UINT command);
    void OnUpdateViewPane(CCmdUI* pCmdUI);
    void OnWorkWithShortcut(UINT command);
    // The commands of the frame and its children first; then the work-with shortcuts,
    // whose commands are the rows of their table.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // 37068: the object locks pane on the current user's profile, searched when both the
    // current system and user are known.
    void OnEditWorkWithUserPrfLocks();
    // The View commands' panes, openers and status windows (VantrelAppWndPaneCommands.cpp).
    virtual BOOL ShowSearchPane(UINT command);
    virtual CWnd* GetSearchPane(UINT command);
    // system: the frame's current system, or "" for the pane's own.
    virtual BOOL OpenWorkWith(const WorkWithShortcut& shortcut, const CString& system);
    // The status window of the command (36975, 37661, 38336, 38139), made.
    virtual BOOL CreateStatusWindow(UINT command);

    // Dialogs, sheets and components (VantrelAppWndDialogCommands.cpp): the knowledge
    // base (greyed while it is not in the program), the bookmarks manager, the session
    // history, the sheets and dialogs of other subsystems through their factories (the
    // open sheet of the class activated instead of a second), the components dialog, and
    // the component windows of systems reached by file transfer or SSH.
    virtual void OnOpenKB();
    void OnUpdateKnowledgeBase(CCmdUI* pCmdUI);
    BOOL SearchKnowledgeBase(const CString& text) override;
    void OnViewBookmarksMgr();
    void OnViewSessionHistory();
    void OnViewDebugLog();
    void OnEditBucketPreferences();
    void OnEditColumnSearch();
    void OnSelectUserDB();
    void OnUpdateFactoryCommand(CCmdUI* pCmdUI);
    BOOL OpenConnectionDlg(const CString& system) override;
    // The Frestel connections window's ping, address refresh and transfer test.
    BOOL PingInWindow(const CString& system) override;
    BOOL RefreshAddress(const CString& system, CString& report, BOOL own) override
    {
        return RefreshIPAddress(system, report, own);
    }
    int TestTransferMethods(const CString& system, BOOL quiet, CString& report, BOOL partition) override
    {
        return CheckTransferMethods(system, -1, report, quiet, partition);
    }
    // The connection list's Host explorer, after its file-transfer check: the system's
    // Halvos Explorer component window.
    BOOL OpenHostExplorer(const CString& system, const CString& alias) override;
    // Every system pane of the window reloads its list of systems.
    void RefreshSystemPanes() override;
    BOOL OpenFTPConnectionView(const CString& system, const CString& systemType, CWnd* owner, BOOL quiet);
    BOOL OpenSSHConnectionView(const CString& system, const CString& connectionType);
    // The open sheet of the run-time class among the frame's sheets, or null.
    CAppPropertySheet* FindOpenSheet(const char* className);

    // Bookmark links (VantrelAppWndOpeners.cpp): the records opened in order; a window,
    // pane or sheet ends the processing, a report or component window does not.
    void OpenViewInfoRecords(std::vector<CCmdLineViewInfo>& records);
    // The library filter pane and the search panes a link names, through the panes' own
    // show operations and openers; FALSE when the pane could not be made or refused.
    virtual BOOL OpenLinkPane(const CCmdLineViewInfo& record);
    // The library and collection ("<newest>": the newest) of the system's component from
    // the collections cache, as the host names them; FALSE with the reason shown.
    BOOL FindReportCollection(const CString& system, int componentType, CString& library, CString& collection);
    // The collection's reports handed to the registered report generator.
    BOOL GenerateCollectionReports(const ReportGenerationRequest& request);

private:
    CVantrelMDIChildWndEx* OpenDefaultSystemComponent(int type, const CString& library);
    // The system of the View menu's own components: the default connection, else the only
    // one, else the one selected.
    CString DialogCommandsSystem() const;
    BOOL ShowOrOpenSheet(const char* className, const char* function, const CString& argument);
    void RunFactoryDialog(const char* className, const char* function);

public:
    // Status, connection and session windows (VantrelAppWndStatusWindows.cpp): each
    // made over a new component document, numbered, remembered and placed in the tab
    // groups; TRUE only for a new window.
    BOOL CreateConnStatusView();
    BOOL CreateFrestelConnections();
    BOOL CreateTasksView(CWnd* parent);
    // The connection views' requests (VantrelAppWndConnectionStatus.cpp): the tasks
    // view's window, made when missing (from a worker on the user-interface thread).
    HWND CreateTasksView(BOOL show) override;
    void SetConnectionStatusFrame(CWnd* frame) override { m_ConnStatusFrame.Set(frame); }
    CMDIChildWnd* CreateSessionHistory(CWnd* parent);
    // The active view of the remembered status frames, when it is of their class.
    CWnd* GetRCStatusView() const;
    CWnd* GetDBCommandView() const;
    // Set while the program shuts down (either flag).
    static bool IsShuttingDown();
    // Every docking pane but the active-jobs pane lays its controls out again at its next resize.
    void RelayoutPanes();
    // The next number of the program-wide component window counter.
    static int NextComponentWindowStamp();

    // Docking panes (VantrelAppWndPanes.cpp): the missing panes of the preferences made
    // and docked as tabs of one container; the frame's on-demand panes come this way too.
    virtual void CreatePanes();
    void ArrangePanes() override { CreatePanes(); }
    CVantrelPane* GetFilterPane() override;
    // The pane row's height and width for the preferences at a resolution.
    struct PaneRowSize
    {
        int nHeight = 0;
        int nWidth = 0;
    };
    static PaneRowSize ComputePaneRowSize(int minPaneHeight, bool activeJobs, bool autoHide, bool captions,
                                          bool messageBars, int dpi);
    // The pane row's width of the last CreatePanes (its height is the frames' pane height).
    static int GetPaneRowWidth();
    CTabbedPane* GetPaneContainer() const;
    void ShowFilterPane();
    // A new component or session window starts from the filter on screen: a shown filter
    // pane applies its values.
    void ApplyShownFilterPane();
    // Start-up: with the preference "Reopen" set, the library filter pane searches again.
    void ReopenLastSearch();
    void ShowGraphsPane();
    void ShowLinksPane();
    void ShowIndexesPane();
    void ShowObjectLocksPane();
    void ShowObjectsPane();
    void ShowOutputQueuesPane();
    void ShowSpoolFilesPane();
    void ShowTablesPane();
    void ShowUserProfilesPane();
    // The work-with openers: the pane made when missing, its fields filled, shown, and
    // its search started when the arguments allow it. FALSE when the pane is absent.
    // Also the connection status view's request, whose last argument (TRUE) is list kind 1.
    BOOL WorkWithJobs(const CString& name, const CString& user, const CString& number, const CString& status,
                      const CString& system, int listKind) override;
    BOOL WorkWithObjects(const CString& library, const CString& system, const CString& object, const CString& type,
                         BOOL newestFirst, const CString& extraCondition);
    BOOL WorkWithObject(const CString& object, const CString& library, const CString& type, const CString& system);
    BOOL WorkWithLibraryLocks(const CString& library, const CString& system);
    BOOL WorkWithObjectLocks(const CString& library, const CString& object, const CString& type, const CString& member,
                             const CString& system);
    BOOL WorkWithLinks(const CString& path, const CString& system);
    BOOL WorkWithTables(const CString& library, const CString& table, const CString& system);
    BOOL WorkWithIndexes(const CString& library, const CString& file, const CString& system);
    BOOL WorkWithUserProfiles(const CString& user, const CString& system);
    void FollowFolderSelection(const FolderSelection& folder) override;
    // The system becomes the current one; the panes follow it unless the component is a
    // partition's (10, 14).
    void SetCurrentSystem(const CString& system, const FolderSelection* folder, int componentType) override;
    CString GetCurrentSystem() const { return m_strSystem; }
    // Large or small pane icons by the "Icons" preference and the screen's resolution.
    void UpdatePaneIcons(BOOL flag);
    BOOL OpenSystemPane(const SystemPaneRequest& request) override;
    BOOL RunPaneCommand(UINT command) override;
    BOOL IsSystemPaneVisible(SystemPaneKind pane) const override;

    // The product's cached values of every release, the debug switches and the
    // per-system, folder and preference keys go (VantrelAppWndMaintenance.cpp).
    BOOL ResetSettings();

    // The main window's docking panes (the active-jobs and find panes are the frame's).
    CFramePanePair m_LibFilterPane;
    CFramePanePair m_ObjectsPane;
    CFramePanePair m_ObjectLocksPane;
    CFramePanePair m_LinksPane;
    CFramePanePair m_UsersPane;
    CFramePanePair m_TablesPane;
    CFramePanePair m_IndexesPane;
    CFramePanePair m_GraphsPane;
    CFramePanePair m_OutputQueuesPane;
    CFramePanePair m_SpooledFilesPane;

private:
    static void ReadSignon(const ConnectionInfo& info, CString& user, CString& password)
    {
        CHostSignon::ReadSignon(info, user, password);
    }
    static void WriteSignon(ConnectionInfo& info, const CString& user, const CString& password)
    {
        CHostSignon::WriteSignon(info, user, password);
    }
    static void KeepSignonThread(ConnectionInfo& info, HANDLE thread) { CHostSignon::KeepSignonThread(info, thread); }
    void ShowErrorDialog(const CString& system, const CString& message, const CString& details);
    void ShowText(const CString& text);
    // The system's remote command session (thread 0) on the signed-on system object,
    // connected; FALSE when none could be had.
    virtual BOOL OpenRemoteCommandSession(const CString& system, const CString& userId, const CString& password,
                                          FKLHANDLE systemObject);

    CHostSignon m_HostSignon{*this};
    CHostChecks m_HostChecks{*this};
    // Set by Display: the window's creation opens no connection list.
    int m_iStartupOption = 0;
    RememberedWindow m_RCStatusFrame;
    RememberedWindow m_TasksFrame;
    RememberedWindow m_ConnStatusFrame;
    RememberedWindow m_DBCommandFrame;
    RememberedWindow m_ActiveListView;
    RememberedWindow m_ActiveTreeView;
    RememberedWindow m_HalvosConnectionsFrame;
    RememberedWindow m_FrestelConnectionsFrame;
    // Set once the filter pane is docked; the panes docked so far, by command id.
    BOOL m_bPanesDocked = FALSE;
    std::vector<UINT> m_vecDockedPaneIds;
    static int s_nPaneRowWidth;
    // The tabbed container the panes of the last CreatePanes joined.
    CTabbedPane* m_pPaneContainer = nullptr;
    HWND m_hPaneContainer = nullptr;
    // The documents of the status windows whose frames do not take theirs, by frame;
    // deleted once their frame is no window (all: every one).
    std::vector<std::pair<HWND, CDocument*>> m_vecStatusDocuments;
    void ForgetStatusDocuments(bool all);
    // Places a new status window in the tab groups (kind 0 the queues' and connections'
    // status, 1 the background tasks, 2 the session history).
    void PlaceInTabGroups(CMDIChildWnd* child, int kind);
    // Makes a missing pane of the preference key by switching the key on for one CreatePanes.
    CVantrelPane* EnsurePane(CFramePanePair& pair, const char* key);
    void ShowDockingPane(CVantrelPane* pane);
    // A work-with opener's row filled with its values (the system before the fields, or
    // after the pane is shown), shown, and searched when asked; FALSE when the pane is absent
    // (the bar then says that this build has no such pane).
    BOOL OpenWorkWithPane(const WorkWithPaneRow& row, const CString& system, std::initializer_list<CString> values,
                          bool search, bool systemAfterShow = false,
                          std::initializer_list<std::pair<SystemPaneChoice, int>> choices = {});
    // "The <title> pane is not available in this build" for a pane whose subsystem this build lacks.
    void ReportPaneNotAvailable(CFramePanePair CVantrelAppWnd::*pair);
    // The openers' check of name fields and a job number; FALSE with the refused value shown.
    BOOL CheckPaneNames(std::initializer_list<CString> names, const CString& jobNumber, const char* function);
    // The status bar's progress control, made on first use.
    CWnd* m_pStatusProgress = nullptr;
    // The kind of the last text given to the message bar, -1 before the first.
    int m_nLastMessageKind = -1;
    mutable std::mutex m_textLock;
    std::vector<CString> m_vecMessageBarTexts;
    CString m_strErrorText;

protected:
    DECLARE_MESSAGE_MAP()
};
