#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "AppWndMessages.h"
#include "BusyGuard.h"
#include "ClientAccessInstall.h"
#include "Clock.h"
#include "ConfirmPrompt.h"
#include "CoreMessages.h"
#include "Cursor.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "HostNames.h"
#include "KernelObjects.h"
#include "LocalFileHelpers.h"
#include "MainWindowGeometry.h"
#include "MessageRouting.h"
#include "PCStatsImportLink.h"
#include "QueueMessages.h"
#include "ReportMenuIds.h"
#include "Screen.h"
#include "SignonPrompt.h"
#include "SyncObjects.h"
#include "SystemCache.h"
#include "ThreadHelpers.h"
#include "TimedTryLock.h"
#include "UiResourceIds.h"
#include "VantrelApp.h"
#include "VantrelChildWnd.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "WaitCursorScope.h"
#include "Workstation.h"
#include "fklco.h"
#include "fklsv.h"

#include <QtCore/QCoreApplication>

#include <map>

namespace
{
constexpr const char* kFunction = "CVantrelAppWnd::CreateNewConnection";
constexpr DWORD kSignonModeWindowsUser = 0;
constexpr DWORD kSignonModeSpecificUser = 1;
constexpr DWORD kSignonModePrompt = 2;
constexpr DWORD kSignonModeWindowsUserToo = 3;

// Program-wide: every main window object shares the records and CCSIDs.
CCriticalSection g_recordLock;
std::map<CString, ConnectionInfoPtr> g_records;
CCriticalSection g_ccsidLock;
std::map<CString, int> g_ccsids;

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

// The connection list's title in the resource library.
constexpr UINT kConnectionsTitleId = 5831;
// The main window's number among the session history's previews.
constexpr int kMainWindowPreviewNumber = 23;

void Log(const CString& text, int level = LOG_INFO)
{
    VANTREL_LOG(text, level, kFunction);
}

// The dialog-loop return codes that let the user try again, with their texts.
const char* RetryText(UINT rc)
{
    static const std::map<UINT, const char*> texts = {
        {FKL_UNKNOWN_USERID, ": FKL_UNKNOWN_USERID"},
        {FKL_WRONG_PASSWORD, ": WRONG_PASSWORD"},
        {FKL_INVALID_PASSWORD, ": FKL_INVALID_PASSWORD"},
        {FKL_USER_PROFILE_DISABLED, ": FKL_USER_PROFILE_DISABLED"},
        {FKL_INVALID_USERID, ": FKL_INVALID_USERID"},
        {FKL_PW_TOO_LONG, ": FKL_PW_TOO_LONG"},
        {FKL_PW_TOO_SHORT, ": FKL_PW_TOO_SHORT"},
        {FKL_PW_REPEAT_CHARACTER, ": FKL_PW_REPEAT_CHARACTER"},
        {FKL_PW_ADJACENT_DIGITS, ": FKL_PW_ADJACENT_DIGITS"},
        {FKL_PW_CONSECUTIVE_CHARS, ": FKL_PW_CONSECUTIVE_CHARS"},
        {FKL_PW_PREVIOUSLY_USED, ": FKL_PW_PREVIOUSLY_USED"},
        {FKL_PW_DISALLOWED_CHAR, ": FKL_PW_DISALLOWED_CHAR"},
        {FKL_PW_NEED_NUMERIC, ": FKL_PW_NEED_NUMERIC"},
        {FKL_PW_MATCHES_OLD, ": FKL_PW_MATCHES_OLD"},
        {FKL_PW_NOT_ALLOWED, ": FKL_PW_NOT_ALLOWED"},
        {FKL_PW_CONTAINS_USERID, ": FKL_PW_CONTAINS_USERID"},
        {FKL_PW_LAST_INVALID_PWD, ": FKL_PW_LAST_INVALID_PWD"},
        {FKL_PW_STAR_NONE, ": FKL_PW_STAR_NONE"},
        {FKL_PW_QPWDVLDPGM, ": FKL_PW_QPWDVLDPGM"},
        {FKL_PW_CHG_NOT_ALLOWED, ": FKL_PW_CHG_NOT_ALLOWED"},
        {FKL_PW_VALUE_NOT_VALID, ": FKL_PW_VALUE_NOT_VALID"},
    };
    const auto found = texts.find(rc);
    return found == texts.end() ? nullptr : found->second;
}

void EraseRecord(const CString& lowerSystem)
{
    CSingleLock lock(&g_recordLock, TRUE);
    g_records.erase(lowerSystem);
}

// Releases the system object and the error handle of a sign-on unless it succeeded.
struct SignonHandles
{
    FKLHANDLE system = 0;
    FKLHANDLE messages = 0;
    bool keepSystem = false;
    ~SignonHandles()
    {
        if (system && !keepSystem)
            fklCO_DeleteSystem(system);
        if (messages)
            fklSV_DeleteErrHandle(messages);
    }
};
} // namespace

IMPLEMENT_DYNAMIC(CVantrelAppWnd, CMainFrame)

BEGIN_MESSAGE_MAP(CVantrelAppWnd, CMainFrame)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_MESSAGE(WM_VANTREL_KEEPALIVE_DONE, OnKeepAliveDone)
ON_MESSAGE(WM_VANTREL_LOGFLUSH_DONE, OnLogFlushDone)
ON_MESSAGE(WM_VANTREL_NEW_CLIENT, OnNewClientAvailable)
ON_MESSAGE(WM_VANTREL_QUEUE_ENDED, OnCommandQueueDone)
ON_WM_DESTROY()
ON_COMMAND(ID_FRAME_EXIT, OnAppExit)
ON_COMMAND(ID_APP_UPDATE_HISTORY, ShowUpdateHistory)

ON_COMMAND(ID_CLEAR_GUI_CACHE, ClearGUICache)
ON_COMMAND(ID_RESET_ALL_PREFERENCES, OnResetAllPreferences)
ON_COMMAND(ID_SHOW_TIME_RANGE_MENU, OnShowTimeRangeMenu)
ON_COMMAND(ID_SHOW_TIME_RANGE_MENU2, OnShowTimeRangeMenu)
ON_COMMAND_RANGE(ID_DEFAULT_TIME_GROUPING_FIRST, ID_DEFAULT_TIME_GROUPING_LAST, OnSetDefaultTimeGrouping)
ON_COMMAND(ID_NO_LONGER_AVAILABLE, OnNoLongerAvailable)
ON_COMMAND(ID_HELP_FAQ, OpenFAQ)
ON_COMMAND(ID_HELP_UPDATES_SUMMARY, OpenUpdatesSummary)
ON_MESSAGE(WM_VANTREL_PROGRESS_RECORD, OnProgressRecord)
ON_COMMAND(ID_OPEN_DATA_VIEWER, OnOpenDataViewer)
ON_COMMAND_RANGE(ID_LAUNCH_DATA_VIEWER_FIRST, ID_LAUNCH_DATA_VIEWER_LAST, OnLaunchDataViewer)
ON_COMMAND(ID_DELETE_CURRENT_SPOOLED_FILES, OnDeleteCurrentSpooledFiles)
ON_UPDATE_COMMAND_UI(ID_DELETE_CURRENT_SPOOLED_FILES, OnUpdateDeleteCurrentSpooledFiles)
ON_COMMAND(ID_EDIT_WORK_WITH_USRPRF_LOCKS, OnEditWorkWithUserPrfLocks)
ON_COMMAND_RANGE(ID_VIEW_CONNECTIONS, ID_VIEW_CONNECTIONS, OnViewToggle)
ON_UPDATE_COMMAND_UI(ID_VIEW_CONNECTIONS, OnUpdateViewToggle)
ON_COMMAND_RANGE(ID_VIEW_FRESTEL_CONNECTIONS, ID_VIEW_FRESTEL_CONNECTIONS, OnViewToggle)
ON_UPDATE_COMMAND_UI(ID_VIEW_FRESTEL_CONNECTIONS, OnUpdateViewToggle)
ON_COMMAND_RANGE(ID_VIEW_CONN_STATUS, ID_VIEW_CONN_STATUS, OnViewToggle)
ON_COMMAND_RANGE(ID_VIEW_DB_COMMANDS, ID_VIEW_DB_COMMANDS, OnViewToggle)
ON_UPDATE_COMMAND_UI(ID_VIEW_DB_COMMANDS, OnUpdateViewToggle)
ON_COMMAND_RANGE(ID_VIEW_REMOTE_CMD_STATUS, ID_VIEW_REMOTE_CMD_STATUS, OnViewToggle)
ON_UPDATE_COMMAND_UI(ID_VIEW_REMOTE_CMD_STATUS, OnUpdateViewToggle)
ON_COMMAND_RANGE(ID_VIEW_TASKS, ID_VIEW_TASKS, OnViewToggle)
ON_UPDATE_COMMAND_UI(ID_VIEW_TASKS, OnUpdateViewToggle)
ON_COMMAND_RANGE(ID_VIEW_FILTERS, ID_VIEW_FILTERS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_FILTERS, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_GRAPHS, ID_VIEW_GRAPHS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_GRAPHS, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_IFS, ID_VIEW_IFS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_IFS, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_INDEXES, ID_VIEW_INDEXES, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_INDEXES, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_LOCKS, ID_VIEW_LOCKS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_LOCKS, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_OBJECTS, ID_VIEW_OBJECTS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_OBJECTS, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_OUTPUT_QUEUES, ID_VIEW_OUTPUT_QUEUES, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_OUTPUT_QUEUES, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_SPOOL_FILES, ID_VIEW_SPOOL_FILES, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_SPOOL_FILES, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_TABLES, ID_VIEW_TABLES, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_TABLES, OnUpdateViewPane)
ON_COMMAND_RANGE(ID_VIEW_USERS, ID_VIEW_USERS, OnViewPane)
ON_UPDATE_COMMAND_UI(ID_VIEW_USERS, OnUpdateViewPane)
ON_COMMAND_RANGE(37903, 37903, OnWorkWithShortcut)
ON_COMMAND_RANGE(37076, 37076, OnWorkWithShortcut)
ON_COMMAND_RANGE(37438, 37438, OnWorkWithShortcut)
ON_COMMAND_RANGE(37439, 37439, OnWorkWithShortcut)
ON_COMMAND_RANGE(37078, 37078, OnWorkWithShortcut)
ON_COMMAND_RANGE(37596, 37596, OnWorkWithShortcut)
ON_COMMAND_RANGE(37079, 37079, OnWorkWithShortcut)
ON_COMMAND_RANGE(37077, 37077, OnWorkWithShortcut)
ON_COMMAND_RANGE(37902, 37902, OnWorkWithShortcut)
ON_COMMAND_RANGE(37070, 37070, OnWorkWithShortcut)
ON_COMMAND_RANGE(37072, 37072, OnWorkWithShortcut)
ON_COMMAND_RANGE(37071, 37071, OnWorkWithShortcut)
ON_COMMAND_RANGE(37073, 37073, OnWorkWithShortcut)
ON_COMMAND_RANGE(37140, 37140, OnWorkWithShortcut)
ON_COMMAND_RANGE(37150, 37150, OnWorkWithShortcut)
ON_COMMAND_RANGE(37151, 37151, OnWorkWithShortcut)
ON_COMMAND_RANGE(37148, 37148, OnWorkWithShortcut)
ON_COMMAND_RANGE(37149, 37149, OnWorkWithShortcut)
ON_COMMAND_RANGE(37143, 37143, OnWorkWithShortcut)
ON_COMMAND_RANGE(37144, 37144, OnWorkWithShortcut)
ON_COMMAND_RANGE(37146, 37146, OnWorkWithShortcut)
ON_COMMAND_RANGE(37145, 37145, OnWorkWithShortcut)
ON_COMMAND_RANGE(37157, 37157, OnWorkWithShortcut)
ON_COMMAND_RANGE(37158, 37158, OnWorkWithShortcut)
ON_COMMAND(ID_OPEN_KNOWLEDGE_BASE, OnOpenKB)
ON_UPDATE_COMMAND_UI(ID_OPEN_KNOWLEDGE_BASE, OnUpdateKnowledgeBase)
ON_COMMAND(ID_VIEW_BOOKMARKS_MANAGER, OnViewBookmarksMgr)
ON_COMMAND(ID_VIEW_SESSION_HISTORY, OnViewSessionHistory)
ON_COMMAND(ID_VIEW_DEBUG_LOG, OnViewDebugLog)
ON_UPDATE_COMMAND_UI(ID_VIEW_DEBUG_LOG, OnUpdateFactoryCommand)
ON_COMMAND(ID_EDIT_BUCKET_PREFERENCES, OnEditBucketPreferences)
ON_UPDATE_COMMAND_UI(ID_EDIT_BUCKET_PREFERENCES, OnUpdateFactoryCommand)
ON_COMMAND(ID_EDIT_COLUMN_SEARCH, OnEditColumnSearch)
ON_UPDATE_COMMAND_UI(ID_EDIT_COLUMN_SEARCH, OnUpdateFactoryCommand)
ON_COMMAND(ID_SELECT_USER_DB, OnSelectUserDB)
ON_UPDATE_COMMAND_UI(ID_SELECT_USER_DB, OnUpdateFactoryCommand)
END_MESSAGE_MAP()

CVantrelAppWnd::CVantrelAppWnd() : CMainFrame(1, true)
{
    SetClientDownloadProc(&CVantrelAppWnd::ClientDownloadProc);
    SetPCStatsImportWorkers(&CVantrelAppWnd::RunHalvosAutoImport, &CVantrelAppWnd::RunHalvosManualImport);
    LoadGDIProcessHandleQuota();
}

CVantrelAppWnd::~CVantrelAppWnd()
{
    delete m_pStatusProgress;
    m_pStatusProgress = nullptr;
    ForgetStatusDocuments(true);
    if (m_hStatusPulseThread || m_hKeepAliveThread || m_hLogFlushThread)
        JoinWorkers();
    SetConnectionListHost(nullptr);
    if (&GetConnectionStatusHost() == static_cast<IConnectionStatusHost*>(this))
        SetConnectionStatusHost(nullptr);
    if (GetQueueViewLink() == this)
        RegisterQueueViewLink(nullptr);
    UnregisterAppWnd(this);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CVantrelAppWnd::Display(int option)
{
    m_iStartupOption = option;
    const BOOL maximize = CVantrelPreferences::GetInt("MaximizeMain", 0) == 1;
    DWORD style = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE;
    if (maximize)
        style |= WS_MAXIMIZE;
    if (!LoadFrame(IDR_MAINFRAME, style))
    {
        VANTREL_LOG("CVantrelAppWnd::Display - LoadFrame failed", LOG_ERROR, "CVantrelAppWnd::Display");
        return FALSE;
    }
    VANTREL_LOG("LoadFrame OK", LOG_DEBUG, "CVantrelAppWnd::Display");
    // The frame is loaded at the layer's default size; the window shows at a usable one.
    CRect window;
    GetWindowRect(window);
    const CRect fitted(FitMainWindowRect(window, platform::Screen().WorkArea()));
    if (fitted != window)
        MoveWindow(fitted);
    ShowWindow(maximize ? SW_SHOWMAXIMIZED : SW_SHOW);
    UpdateWindow();
    SetSmallIcon(IDI_PROGRAM);
    LoadClientJobOptions();
    if (CVantrelPreferences::GetInt("IncludeFrames", 0) != 0)
        SaveTabPreview(GetSafeHwnd(), "Main Window", kMainWindowPreviewNumber);
    return TRUE;
}

int CVantrelAppWnd::OnCreate(LPCREATESTRUCT create)
{
    if (CMainFrame::OnCreate(create) == -1)
        return -1;
    // The application window's message bar shows texts and questions once it exists.
    m_bMessagesEnabled = true;
    VANTREL_LOG("CVantrelAppWnd::OnCreate()", LOG_INFO, "CVantrelAppWnd::OnCreate");
    RegisterAppWnd(this);
    SetConnectionListHost(this);
    SetConnectionStatusHost(this);
    StartTimers();

    RegisterQueueViewLink(this);
    if (m_iStartupOption == 0)
        CreateConnections();
    return 0;
}

void CVantrelAppWnd::OnClose()
{
    constexpr const char* kOnClose = "CVantrelAppWnd::OnClose";
    if (!IsClosingOrInvalidWindow(GetSafeHwnd()))
    {
        ConfirmRequest request;
        request.m_strMessage = "The Vantrel GUI including all open views will be closed.  Are you sure?";
        request.m_strPrefKey = "ConfirmVantrelShutdown";
        if (AskConfirm(request) != IDOK)
            return;
    }
    if (!IsValidFrame())
        return;
    // A running statement makes the frame busy too: it is cancelled first, so that a
    // second close can go through once it ended.
    if (IsSQLRunning())
    {
        CBusyGuard<CMainFrame> busy(this, FALSE);
        CancelAllSQL();
        SetError("Can't quit because SQL is running, attempting to cancel.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (IsBusy())
    {
        SetError(CString("Interface already in use.") + kOnClose, 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG(CString("Interface already in use.") + kOnClose, LOG_ERROR, kOnClose);
        return;
    }
    if (IsPrecreatingConnections())
    {
        SetError("Can't quit because GUI is creating additional connections", 0, 0, 0, FALSE, TRUE);
        return;
    }
    KillTimer(1);
    CMainFrame::OnClose();
}

BOOL CVantrelAppWnd::DestroyWindow()
{
    const BOOL destroyed = CMainFrame::DestroyWindow();
    // However the main window goes (its close, the exit command), the event loop ends with it.
    if (destroyed)
        QCoreApplication::quit();
    return destroyed;
}

void CVantrelAppWnd::OnBeforeClose()
{
    JoinWorkers();
    if (auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp()))
        app->JoinStartupThreads();
    CMainFrame::OnBeforeClose();
}

BOOL CVantrelAppWnd::CreateConnections()
{
    constexpr const char* kCreate = "CVantrelAppWnd::CreateConnections";
    if (!IsNewClientAccessInstalled())
    {
        VANTREL_LOG("CVantrelAppWnd::CreateConnections() - failed FRK not installed", LOG_ERROR, kCreate);
        return FALSE;
    }
    VANTREL_LOG("CVantrelAppWnd::CreateConnections()", LOG_INFO, kCreate);
    if (CWnd* existing = GetHalvosConnectionsFrame())
    {
        existing->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(existing))
            MDIActivate(child);
        return FALSE;
    }
    CString title;
    if (!title.LoadString(kConnectionsTitleId) || title.IsEmpty())
        title = "Halvos Connections";
    auto* frame = new CVantrelChildWnd;
    frame->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVantrelConnectionListView);
    if (!frame->Create(nullptr, title.GetString(), WS_CHILD | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 500),
                       this, &context))
    {
        VANTREL_LOG("Cannot create Halvos Connections View", LOG_ERROR, kCreate);
        delete frame;
        return FALSE;
    }
    frame->InitialUpdateFrame(nullptr, TRUE);
    frame->ShowWindow(SW_SHOW);
    m_HalvosConnectionsFrame.Set(frame);
    return TRUE;
}

CWnd* CVantrelAppWnd::GetHalvosConnectionsFrame() const
{
    return m_HalvosConnectionsFrame.Get();
}

HWND CVantrelAppWnd::GetConnectionListWindow() const
{
    CWnd* frame = GetHalvosConnectionsFrame();
    CWnd* view = frame ? frame->GetDlgItem(AFX_IDW_PANE_FIRST) : nullptr;
    return view ? view->GetSafeHwnd() : nullptr;
}

void CVantrelAppWnd::ForgetConnectionListView(HWND list)
{
    if (list && list == GetConnectionListWindow())
        m_HalvosConnectionsFrame.Clear();
}

int CVantrelAppWnd::ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind,
                                   int value, BOOL flag)
{
    // The base shows it through SetError, which keeps the text.
    return CMainFrame::ShowMessageBox(window, text, type, caption, kind, value, flag);
}

int CVantrelAppWnd::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    // A worker's text comes back through SetError on the user-interface thread, and is kept there.
    const bool relayed = !platform::IsMainThread() && m_bMessagesEnabled && GetSafeHwnd();
    if (!relayed)
        ShowText(text);
    m_nLastMessageKind = kind;
    return CMainFrame::SetError(text, kind, value, type, wait, cursor);
}

void CVantrelAppWnd::SetStatusBarText(const CString& text, int pane, BOOL redraw)
{
    CMainFrame::SetStatusBarText(text, pane, redraw);
}

void CVantrelAppWnd::ShowText(const CString& text)
{
    std::lock_guard<std::mutex> lock(m_textLock);
    m_vecMessageBarTexts.push_back(text);
    m_strErrorText = text;
}

std::vector<CString> CVantrelAppWnd::GetMessageBarTexts() const
{
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_vecMessageBarTexts;
}

void CVantrelAppWnd::ClearMessageBarTexts()
{
    std::lock_guard<std::mutex> lock(m_textLock);
    m_vecMessageBarTexts.clear();
}

ConnectionInfoPtr CVantrelAppWnd::GetConnectionInfo(const CString& system)
{
    const CString name = Lower(system);
    CSingleLock lock(&g_recordLock, TRUE);
    const auto found = g_records.find(name);
    if (found != g_records.end())
        return found->second;
    auto record = std::make_shared<ConnectionInfo>();
    if (name.Find("local_vantrel") < 0 && name.Find("default_vantrel") < 0)
    {
        record->m_strASPGroup = GetSystemASPGroup(system);
        record->m_strRDBName = GetSystemRDBName(system);
        record->m_strType = CVantrelPreferences::GetConnectionString(system, "Type", TRUE);
        record->m_strSSHKeyFile = CVantrelPreferences::GetConnectionString(system, "SSHKeyFile", TRUE);
        record->m_bIsHalvos = record->m_strType.IsEmpty() || record->m_strType == "Halvos" ? 1 : 0;
    }
    else
        record->m_bIsHalvos = 0;
    g_records[name] = record;
    return record;
}

void CVantrelAppWnd::ReadSignon(const ConnectionInfo& info, CString& user, CString& password)
{
    CSingleLock lock(&g_recordLock, TRUE);
    user = info.m_strUserID;
    password = info.m_strPassword;
}

void CVantrelAppWnd::WriteSignon(ConnectionInfo& info, const CString& user, const CString& password)
{
    CSingleLock lock(&g_recordLock, TRUE);
    info.m_strUserID = user;
    info.m_strPassword = password;
}

void CVantrelAppWnd::KeepSignonThread(ConnectionInfo& info, HANDLE thread)
{
    CSingleLock lock(&g_recordLock, TRUE);
    if (info.m_hSignonThread)
        CloseHandle(info.m_hSignonThread);
    info.m_hSignonThread = thread;
}

void CVantrelAppWnd::StoreSignon(const CString& system, const CString& user, const CString& password)
{
    WriteSignon(*GetConnectionInfo(system), user, password);
}

void CVantrelAppWnd::RemoveConnectionInfo(const CString& system)
{
    bool halvos = false;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        const auto found = g_records.find(Lower(system));
        if (found != g_records.end())
        {
            halvos = found->second->m_bIsHalvos != 0;
            if (found->second->m_hSignonThread)
            {
                CloseHandle(found->second->m_hSignonThread);
                found->second->m_hSignonThread = nullptr;
            }
            g_records.erase(found);
        }
    }
    EndSystemSessions(system, halvos);
}

std::vector<CString> CVantrelAppWnd::GetRecordSystems()
{
    std::vector<CString> names;
    CSingleLock lock(&g_recordLock, TRUE);
    for (const auto& [name, record] : g_records)
        names.push_back(name);
    return names;
}

void CVantrelAppWnd::RemoveAllConnectionInfo()
{
    std::vector<CString> names;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        for (const auto& [name, record] : g_records)
            names.push_back(name);
    }
    for (const CString& name : names)
        RemoveConnectionInfo(name);
    CSingleLock lock(&g_ccsidLock, TRUE);
    g_ccsids.clear();
}

int CVantrelAppWnd::GetCCSID(const CString& system)
{
    CTimedTryLock lock(&g_ccsidLock, 500, 100, "CVantrelAppWnd::GetCCSID");
    if (!lock.m_bLocked)
        return 0;
    const auto found = g_ccsids.find(Lower(system));
    return found == g_ccsids.end() ? 0 : found->second;
}

void CVantrelAppWnd::SetCCSID(const CString& system, int ccsid)
{
    CSingleLock lock(&g_ccsidLock, TRUE);
    g_ccsids[Lower(system)] = ccsid == 0 ? 37 : ccsid;
}

CVantrelAppWnd::PostSignon CVantrelAppWnd::CheckSignedOnSystem(FKLHANDLE system, FKLHANDLE messages,
                                                               const CString& prefix, CString& user)
{
    char reported[50] = {};
    ULONG length = sizeof reported;
    const UINT rcUser = fklCO_GetUserIDEx(system, reported, &length);
    if (rcUser == FKL_OK)
        user = reported;
    Log(prefix + CString::Formatted("fklCO_GetUserIDEx() RC = %u", rcUser));
    ULONG conversations = 0;
    const UINT status = fklCO_GetActiveConversationCount(system, &conversations);
    if (status != FKL_OK)
        return PostSignon::StatusFailed;
    if (CVantrelPreferences::GetInt("VerifyConnections", 0) != 1 || conversations != 0)
        return PostSignon::Ok;
    const std::pair<UINT, const char*> services[] = {
        {FKLCO_SERVICE_DATABASE, "fklCO_Verify FKLCO_SERVICE_DATABASE failed"},
        {FKLCO_SERVICE_ODBC, "fklCO_Verify FKLCO_SERVICE_ODBC failed"},
        {FKLCO_SERVICE_REMOTECMD, "fklCO_Verify FKLCO_SERVICE_REMOTECMD failed"},
    };
    for (const auto& [service, failure] : services)
    {
        if (fklCO_Verify(system, service, messages) != FKL_OK)
        {
            ShowMessageBarText(prefix + failure, nullptr, 0);
            return PostSignon::VerifyFailed;
        }
    }
    return PostSignon::Ok;
}

BOOL CVantrelAppWnd::CreateNewConnection(SignonParms* parms)
{
    if (!IsNewClientAccessInstalled())
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - FRK not installed", LOG_ERROR);
        return FALSE;
    }
    if (g_bAppShuttingDown)
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - shutting down", LOG_ERROR);
        return FALSE;
    }
    if (!parms)
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - pParms is NULL", LOG_ERROR);
        return FALSE;
    }
    if (!IsWindow(GetWindowHandle()))
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - invalid Main Window", LOG_ERROR);
        return FALSE;
    }
    if (!parms->m_hWndOwner || !IsWindow(parms->m_hWndOwner))
    {
        Log("CVantrelAppWnd::CreateNewConnection failed - invalid Main Window HWND", LOG_ERROR);
        return FALSE;
    }

    const CString system = parms->m_strSystem;
    CString user = parms->m_strUserID;
    CString password = parms->m_strPassword;
    CString prefix = system;
    if (parms->m_iConnectionNumber >= 1 && parms->m_iConnectionNumber <= 9999)
        prefix += CString::Formatted(" (%d)", parms->m_iConnectionNumber);
    prefix += " - ";
    ShowMessageBarText(prefix + "Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                                "minute to reestablish connection.",
                       nullptr, 2);
    if (!CSystemCache::IsHalvosSystem(system))
    {
        ShowMessageBarText(prefix + "Can't connect.  System is not in Halvos Connections view", nullptr, 0);
        return FALSE;
    }

    const DWORD started = GetTickCount();
    const CString lowerSystem = Lower(system);
    Log(prefix + "CVantrelAppWnd::CreateNewConnection(" + system + ", " + user + ")");

    SignonHandles handles;
    UINT rc = fklCO_CreateSystem(lowerSystem.GetString(), &handles.system);
    Log(prefix + "fklCO_CreateSystem(" + system + CString::Formatted(") RC = %u", rc));
    ConfigureSSL(lowerSystem, handles.system, parms->m_iConnectionNumber);
    rc = fklCO_SetPromptMode(handles.system, FKLCO_PROMPT_NEVER);
    Log(prefix + CString::Formatted("fklCO_SetPromptMode(FKLCO_PROMPT_NEVER) RC = %u", rc));

    const ConnectionInfoPtr info = GetConnectionInfo(system);
    fklSV_CreateErrHandle(&handles.messages);
    const CString configuredUser = CVantrelPreferences::GetConnectionString(system, "User ID", FALSE);
    const DWORD mode = CVantrelPreferences::GetConnectionDWORD(system, "Signon Mode", FALSE);
    if (mode == kSignonModeWindowsUser || mode == kSignonModeWindowsUserToo)
        user = GetWindowsUserName();
    else if (mode == kSignonModeSpecificUser && user.IsEmpty())
        user = configuredUser;

    CString rememberedUser;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        if (info->m_bCanceled)
        {
            lock.Unlock();
            ShowMessageBarText(prefix + "Can't connect (canceled)", nullptr, 0);
            return FALSE;
        }
        rememberedUser = info->m_strUserID;
    }

    const auto setUser = [&](const CString& id)
    {
        const UINT result = fklCO_SetUserIDEx(handles.system, id.GetString());
        Log(prefix + "fklCO_SetUserIDEx(" + id + CString::Formatted(") RC = %u", result));
    };
    const auto setPassword = [&](const CString& secret)
    {
        const UINT result = fklCO_SetPassword(handles.system, secret.GetString());
        Log(prefix + CString::Formatted("fklCO_SetPassword() RC = %u", result));
        return result;
    };
    const auto forgetPassword = [&]
    {
        password.Empty();
        CSingleLock lock(&g_recordLock, TRUE);
        info->m_strPassword.Empty();
    };

    bool success = false;
    bool clearSaved = false;
    bool attempted = false;
    if (!rememberedUser.IsEmpty())
    {
        user = rememberedUser;
        setUser(user);
        if (mode == kSignonModePrompt)
            password.Empty();
        {
            CSingleLock lock(&g_recordLock, TRUE);
            if (info->m_strPassword.IsEmpty())
                info->m_strPassword = password;
            password = info->m_strPassword;
        }
        setPassword(password);
        rc = fklCO_SetValidateMode(handles.system, FKLCO_VALIDATE_ALWAYS);
        Log(prefix + CString::Formatted("fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = %u", rc));
        if (user.IsEmpty() || password.IsEmpty())
        {
            Log(prefix + "fklCO_Signon NOT CALLed user/pwd not set!", LOG_ERROR);
            forgetPassword();
            clearSaved = true;
        }
        else
        {
            Log(prefix + "Calling fklCO_Signon()...");
            rc = fklCO_Signon(handles.system, handles.messages);
            attempted = true;
            Log(prefix + CString::Formatted("fklCO_Signon() RC = %u", rc));
            if (rc != FKL_OK)
            {
                forgetPassword();
                clearSaved = true;
            }
            else
            {
                const PostSignon check = CheckSignedOnSystem(handles.system, handles.messages, prefix, user);
                if (check == PostSignon::VerifyFailed)
                    return FALSE;
                success = check == PostSignon::Ok;
            }
        }
    }
    else if (!user.IsEmpty() && !password.IsEmpty())
    {
        setUser(user);
        success = setPassword(password) == FKL_OK;
    }

    if (!success)
    {
        ISignonPrompt* const promptDialog = GetSignonPrompt();
        if (!promptDialog)
        {
            Log(prefix + "no sign-on dialog is registered", LOG_ERROR);
            return FALSE;
        }
        SignonPrompt prompt;
        prompt.m_strSystem = lowerSystem;
        prompt.m_strUserID = CString(user).Trim();
        prompt.m_hWndOwner = GetWindowHandle();
        if (!password.IsEmpty())
            prompt.m_strPassword = password;
        if (mode == kSignonModePrompt || clearSaved)
        {
            promptDialog->ClearSavedSignon(prompt.m_strSystem, prompt.m_strUserID);
            prompt.m_strPassword.Empty();
            prompt.m_bIgnoreSaved = TRUE;
        }
        for (;;)
        {
            const bool useAsGiven = mode != kSignonModePrompt && !attempted && !prompt.m_strPassword.IsEmpty();
            if (!useAsGiven && promptDialog->Run(prompt) != IDOK)
            {
                {
                    CSingleLock lock(&g_recordLock, TRUE);
                    info->m_bCanceled = 1;
                }
                ShowMessageBarText(prefix + "user canceled", nullptr, 0);
                return FALSE;
            }
            if (attempted && prompt.m_strUserID.CompareNoCase("anonymous") == 0)
            {
                ShowMessageBarText(prefix + "No connection", nullptr, 0);
                return FALSE;
            }
            user = prompt.m_strUserID;
            password = prompt.m_strPassword;
            if (password.IsEmpty())
            {
                ShowMessageBarText(prefix + "Password cannot be blank", nullptr, 0);
                prompt.m_strError = "Password cannot be blank";
                continue;
            }
            WaitCursorScope waitCursor;
            setUser(user);
            setPassword(password);
            rc = fklCO_SetPromptMode(handles.system, FKLCO_PROMPT_NEVER);
            Log(prefix + CString::Formatted("fklCO_SetPromptMode(FKLCO_PROMPT_NEVER) RC = %u", rc));
            rc = fklCO_SetValidateMode(handles.system, FKLCO_VALIDATE_ALWAYS);
            Log(prefix + CString::Formatted("fklCO_SetValidateMode(FKLCO_VALIDATE_ALWAYS) RC = %u", rc));
            Log(prefix + "calling fklCO_Signon");
            rc = fklCO_Signon(handles.system, handles.messages);
            attempted = true;
            Log(prefix + CString::Formatted("fklCO_Signon() RC = %u", rc));
            if (rc == FKL_OK)
            {
                if (CheckSignedOnSystem(handles.system, handles.messages, prefix, user) == PostSignon::VerifyFailed)
                    return FALSE;
                break;
            }
            if (const char* text = RetryText(rc))
            {
                promptDialog->ClearSavedSignon(prompt.m_strSystem, user);
                prompt.m_strPassword.Empty();
                // A default sign-on file would answer again with the password just refused.
                prompt.m_bIgnoreSaved = TRUE;
                prompt.m_strError = CString("No connection") + text;
                continue;
            }
            if (rc == FKL_PASSWORD_EXPIRED)
            {
                prompt.m_strPassword.Empty();
                promptDialog->ClearSavedSignon(prompt.m_strSystem, user);
                EraseRecord(lowerSystem);
                ShowMessageBarText(prefix + "Your password has expired.", nullptr, 0);
                return FALSE;
            }
            if (rc == FKL_COMMUNICATIONS_ERROR)
            {
                ShowMessageBarText(prefix + "No connection" + CString::Formatted(" rc=%u", rc), nullptr, 0);
                return FALSE;
            }
            promptDialog->ClearSavedSignon(prompt.m_strSystem, user);
            EraseRecord(lowerSystem);
            ShowMessageBarText(prefix + "No connection" +
                                   (rc == FKL_HOST_NOT_FOUND ? CString(": System name or IP address not found.")
                                                             : CString::Formatted(" rc=%u", rc)),
                               nullptr, 0);
            return FALSE;
        }
    }

    fklSV_DeleteErrHandle(handles.messages);
    handles.messages = 0;
    {
        CSingleLock lock(&g_recordLock, TRUE);
        info->m_strUserID = user;
        info->m_strPassword = password;
        info->m_hSystem = handles.system;
        g_records[lowerSystem] = info;
    }
    handles.keepSystem = true;
    Log(prefix + CString::Formatted("CVantrelAppWnd::CreateNewConnection took %u", GetTickCount() - started));
    parms->m_hSystem = handles.system;
    return TRUE;
}
