// The main window itself: its message map, creation, display and closing, the Halvos
// connection list it opens, and the texts of its message bar.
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
#include "FrameCommandHooks.h"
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
#include "SqlMessages.h"
#include "SyncObjects.h"
#include "SystemCache.h"
#include "ThreadHelpers.h"
#include "TimedTryLock.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelApp.h"
#include "VantrelChildWnd.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelWizSheet.h"
#include "VantrelPreferences.h"
#include "WaitCursorScope.h"
#include "Workstation.h"
#include "fklco.h"
#include "fklsv.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <map>

namespace
{
// The connection list's title in the resource library.
constexpr UINT kConnectionsTitleId = 5831;
// The main window's number among the session history's previews.
constexpr int kMainWindowPreviewNumber = 23;
} // namespace

IMPLEMENT_DYNAMIC(CVantrelAppWnd, CMainFrame)

BEGIN_MESSAGE_MAP(CVantrelAppWnd, CMainFrame)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_MESSAGE(WM_VANTREL_KEEPALIVE_DONE, OnKeepAliveDone)
ON_MESSAGE(WM_VANTREL_LOGFLUSH_DONE, OnLogFlushDone)
ON_MESSAGE(WM_VANTREL_SQL_ERROR_POSITION, OnSQLErrorPosition)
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
ON_UPDATE_COMMAND_UI(ID_HELP_FAQ, OnUpdateHelpDocument)
ON_UPDATE_COMMAND_UI(ID_HELP_UPDATES_SUMMARY, OnUpdateHelpDocument)
ON_MESSAGE(WM_VANTREL_PROGRESS_RECORD, OnProgressRecord)
ON_COMMAND(ID_OPEN_DATA_VIEWER, OnOpenDataViewer)
ON_COMMAND(ID_FRAME_OPEN_WINDOW_SET, OnOpenWindowSet)
ON_COMMAND(ID_FRAME_NEW_DATAVIEWER, OnOpenDataViewer)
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
    SetPCStatsBatchRunner(&CVantrelAppWnd::ExecuteSQLBatch);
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
    // With the debug log on, every page of the preferences reads its values once.
    if (CVantrelLog::IsDebugLog())
        if (FrameSheetMaker& maker = PreferencesSheetMaker())
        {
            VANTREL_LOG("Reading every preference through an unshown preferences sheet", LOG_DEBUG,
                        "CVantrelAppWnd::OnCreate");
            delete maker(this, 0);
        }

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
    if (IsSQLRunningInAnyFrame())
    {
        CBusyGuard<CMainFrame> busy(this, FALSE);
        CancelSQLInEveryFrame();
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
    // A Data Viewer left open would refuse the application's own close of its windows and
    // keep the program running without its main window.
    if (GetSafeHwnd())
        CloseDataViewerFrames();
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

namespace
{
// Set while a question is handed to a modal dialog, so that its way back to the main
// window (a dialog not yet set up shows texts there) cannot come round again.
bool g_bHandingQuestion = false;

// The modal dialog or wizard that blocks the main window, when it can show a question itself.
CVantrelResizer* ModalQuestionDialog(const CWnd* main)
{
    if (g_bHandingQuestion || !platform::IsMainThread())
        return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    CWnd* window = modal ? CWnd::FromWidget(modal) : nullptr;
    if (!window || window == main || !window->GetSafeHwnd())
        return nullptr;
    if (auto* dialog = dynamic_cast<CVantrelDlg*>(window))
        return dialog->m_bInitDone ? dialog : nullptr;
    auto* sheet = dynamic_cast<CVantrelWizSheet*>(window);
    return sheet && sheet->IsModal() ? sheet : nullptr;
}
} // namespace

int CVantrelAppWnd::ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind,
                                   int value, BOOL flag)
{
    // The base shows it through SetError, which keeps the text.
    return CMainFrame::ShowMessageBox(window, text, type, caption, kind, value, flag);
}

int CVantrelAppWnd::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    // A question under a modal dialog goes to that dialog's bar: the main window's cannot be answered.
    if (IsYesNoQuestion(type))
        if (CVantrelResizer* dialog = ModalQuestionDialog(this))
        {
            ShowText(text);
            g_bHandingQuestion = true;
            const int answer = dialog->SetError(text, kind, value, type, TRUE, cursor);
            g_bHandingQuestion = false;
            return answer;
        }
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
