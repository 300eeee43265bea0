// The main window's single-purpose windows: the connection status, the queues' status,
// the background tasks, the Frestel connections and the session history, each over a
// new component document, numbered, remembered and placed in the MDI tab groups.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "AppPaneIds.h"
#include "ComponentTypes.h"
#include "Globals.h"
#include "ReportWindowClasses.h"
#include "SystemPane.h"
#include "VantrelChildWnd.h"
#include "VantrelComponentDoc.h"
#include "VantrelConnectionStatusListView.h"
#include "VantrelDBCommandView.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelRCStatusListView.h"
#include "VantrelSessionHistoryWnd.h"
#include "VantrelTasksView.h"
#include "WinApp.h"

#include <memory>
#include <vector>

namespace
{
constexpr DWORD kStatusWindowsStyle = 0x41CF0000; // WS_CHILD | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW
constexpr int kStatusWindowsFrestelType = 14;
constexpr int kStatusWindowsSessionType = 20;

enum StatusWindowsPlacement
{
    kStatusWindowsQueue = 0,
    kStatusWindowsTasks = 1,
    kStatusWindowsSession = 2,
};

// One window of the family: how its frame is made and what it shows.
struct StatusWindowsPlan
{
    // Null: a CVantrelChildWnd with the view class; else the registered window class.
    const char* frameClass = nullptr;
    const CRuntimeClass* viewClass = nullptr;
    CString title;
    UINT frameResource = 0;
    int iconId = 0;
    int componentType = 1;
    CString systemType;
    CString folderText;
    // The view class name the windows manager and saved sessions know the window by.
    CString className;
    CString failure;
    const char* function = "";
};

CView* StatusWindowsActiveView(CWnd* frame)
{
    auto* child = dynamic_cast<CFrameWnd*>(frame);
    return child ? child->GetActiveView() : nullptr;
}
} // namespace

int CVantrelAppWnd::NextComponentWindowStamp()
{
    static int counter = 0;
    return ++counter;
}

bool CVantrelAppWnd::IsShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

CWnd* CVantrelAppWnd::GetRCStatusView() const
{
    return dynamic_cast<CVantrelRCStatusListView*>(StatusWindowsActiveView(m_RCStatusFrame.Get()));
}

CWnd* CVantrelAppWnd::GetDBCommandView() const
{
    return dynamic_cast<CVantrelDBCommandView*>(StatusWindowsActiveView(m_DBCommandFrame.Get()));
}

void CVantrelAppWnd::RelayoutPanes()
{
    for (CFramePanePair* pair :
         {&m_LibFilterPane, &m_ObjectsPane, &m_ObjectLocksPane, &m_LinksPane, &m_UsersPane, &m_TablesPane,
          &m_IndexesPane, &m_GraphsPane, &m_OutputQueuesPane, &m_SpooledFilesPane, &m_findPane})
        if (CVantrelPane* pane = pair->Get())
            pane->m_bFirstLayoutPending = TRUE;
}

namespace
{
// Makes, loads and shows the planned frame over a new component document; null
// with the failure logged. A frame whose class takes no document leaves it to the list.
CVantrelMDIChildWndEx* StatusWindowsCreate(CVantrelAppWnd& window, const StatusWindowsPlan& plan,
                                           std::vector<std::pair<HWND, CDocument*>>& documents)
{
    // The documents of windows that went since the last one.
    std::erase_if(documents,
                  [](const std::pair<HWND, CDocument*>& entry)
                  {
                      if (IsWindow(entry.first))
                          return false;
                      delete entry.second;
                      return true;
                  });
    auto document = std::make_unique<CVantrelComponentDoc>();
    ComponentDocInit init;
    init.m_iComponentType = static_cast<UINT>(plan.componentType);
    init.m_strSystemType = plan.systemType;
    init.m_strFilter3 = plan.folderText;
    document->Initialize(init);

    CReportWindowRequest request;
    request.pDocument = document.get();
    request.iComponentType = plan.componentType;
    const CReportWindowClass* windowClass = plan.frameClass ? FindReportWindowClass(plan.frameClass) : nullptr;
    CVantrelMDIChildWndEx* child = nullptr;
    if (!plan.frameClass)
        child = new CVantrelChildWnd;
    else if (windowClass && windowClass->makeFrame)
        child = windowClass->makeFrame(request);
    CCreateContext context;
    context.m_pNewViewClass = windowClass ? windowClass->pViewClass : plan.viewClass;
    context.m_pCurrentDoc = document.get();
    context.m_pCurrentFrame = &window;
    const int stamp = CVantrelAppWnd::NextComponentWindowStamp();
    if (child)
    {
        child->m_bDeleteWithWindow = FALSE;
        child->m_nWindowNumber = stamp;
        child->m_strPositionKey = plan.className;
    }
    if (!child ||
        !child->LoadFrame(plan.frameResource, kStatusWindowsStyle, &window, &context, plan.title, plan.iconId))
    {
        VANTREL_LOG(plan.failure, LOG_ERROR, plan.function);
        // The user who asked for the window learns why nothing opened.
        window.SetError(plan.failure, 0, 0, 0, FALSE, TRUE);
        if (child && IsWindow(child->GetSafeHwnd()))
        {
            child->m_bDeleteWithWindow = TRUE;
            child->DestroyWindow();
        }
        else
            delete child;
        return nullptr;
    }
    child->m_bDeleteWithWindow = TRUE;
    child->SetTitle(plan.title.GetString());
    child->SetWindowText(plan.title.GetString());
    CVantrelComponentDoc* shown = document.release();
    if (windowClass && windowClass->initialUpdate)
        windowClass->initialUpdate(*child, request); // the frame takes the document
    else
    {
        documents.emplace_back(child->GetSafeHwnd(), shown);
        child->InitialUpdateFrame(shown, TRUE);
    }
    child->ShowWindow(SW_SHOW);
    return child;
}
} // namespace

void CVantrelAppWnd::ForgetStatusDocuments(bool all)
{
    std::vector<std::pair<HWND, CDocument*>> kept;
    for (const auto& [frame, document] : m_vecStatusDocuments)
        if (all || !IsWindow(frame))
            delete document;
        else
            kept.emplace_back(frame, document);
    m_vecStatusDocuments = std::move(kept);
}

void CVantrelAppWnd::PlaceInTabGroups(CMDIChildWnd* child, int kind)
{
    if (!child || !IsWindow(child->GetSafeHwnd()) || !m_wndClientArea.IsMDITabbedGroup())
        return;
    // The new child's tab first, so that the groups count it.
    m_wndClientArea.UpdateTabs(FALSE);
    const size_t groups = m_wndClientArea.GetMDITabGroups().size();
    if (kind == kStatusWindowsSession)
    {
        if (groups != 1)
        {
            MDIActivate(child);
            m_wndClientArea.MDITabMoveToNextGroup(FALSE);
        }
        return;
    }
    if (CVantrelPreferences::GetInt("TabbedMDIMoveRCViews", 1) != 1)
        return;
    MDIActivate(child);
    if (kind == kStatusWindowsTasks)
    {
        if (groups != 1)
            return;
        // The lowest fifth of the active window's height, split at 80 % of it.
        const CRect area = m_wndClientArea.GetGroupRect(m_wndClientArea.FindTabGroup(child->GetSafeHwnd()));
        m_wndClientArea.MDITabNewGroup(FALSE, area.Height() / 5);
        return;
    }
    if (groups == 1)
        m_wndClientArea.MDITabNewGroup(m_wndClientArea.GetGroupAlignment() == GROUP_VERT_ALIGN ? TRUE : FALSE);
    else if (groups == 2)
        m_wndClientArea.MDITabMoveToNextGroup(TRUE);
}

BOOL CVantrelAppWnd::CreateConnStatusView()
{
    if (!AfxGetApp())
        return FALSE;
    SetCompareMode(FALSE);
    StatusWindowsPlan plan;
    plan.viewClass = RUNTIME_CLASS(CVantrelConnectionStatusListView);
    plan.title = "Connection Status";
    plan.frameResource = IDR_STATUS_FRAME;
    plan.iconId = IDI_CONN_STATUS_FRAME;
    plan.className = "CVantrelConnectionStatusListView";
    plan.failure = "Cannot create Connection Status View";
    plan.function = "CVantrelAppWnd::CreateConnStatusView";
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return FALSE;
    m_ConnStatusFrame.Set(child);
    PlaceInTabGroups(child, kStatusWindowsQueue);
    return TRUE;
}

BOOL CVantrelAppWnd::CreateRemoteCmdStatusView()
{
    if (!AfxGetApp())
        return FALSE;
    SetCompareMode(FALSE);
    CString title;
    if (!title.LoadString(5848) || title.IsEmpty())
        title = "Remote Command Status";
    StatusWindowsPlan plan;
    plan.viewClass = RUNTIME_CLASS(CVantrelRCStatusListView);
    plan.title = title;
    plan.frameResource = IDR_STATUS_FRAME;
    plan.iconId = IDI_RC_STATUS_FRAME;
    plan.className = "CVantrelRCStatusListView";
    plan.failure = "Cannot create Remote Command Status View";
    plan.function = "CVantrelAppWnd::CreateRemoteCmdStatusView";
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return FALSE;
    m_RCStatusFrame.Set(child);
    PlaceInTabGroups(child, kStatusWindowsQueue);
    return TRUE;
}

BOOL CVantrelAppWnd::CreateDBCommandView()
{
    if (!AfxGetApp())
        return FALSE;
    SetCompareMode(FALSE);
    if (m_DBCommandFrame.Get())
        return TRUE;
    m_DBCommandFrame.Clear();
    CString title;
    if (!title.LoadString(5850) || title.IsEmpty())
        title = "Remote SQL Statement Status";
    StatusWindowsPlan plan;
    plan.viewClass = RUNTIME_CLASS(CVantrelDBCommandView);
    plan.title = title;
    plan.frameResource = IDR_STATUS_FRAME;
    plan.iconId = IDI_DB_COMMAND_FRAME;
    plan.className = "CVantrelDBCommandView";
    plan.failure = "Cannot create Remote SQL Statement Status View";
    plan.function = "CVantrelAppWnd::CreateDBCommandView";
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return FALSE;
    m_DBCommandFrame.Set(child);
    PlaceInTabGroups(child, kStatusWindowsQueue);
    return TRUE;
}

BOOL CVantrelAppWnd::CreateTasksView(CWnd* /*parent*/)
{
    if (!AfxGetApp() || !IsWindow(GetSafeHwnd()))
        return FALSE;
    SetCompareMode(FALSE);
    if (CWnd* existing = m_TasksFrame.Get())
    {
        existing->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(existing))
            MDIActivate(child);
        return FALSE;
    }
    // Also a window made without the program's start (the tests' main window) has the pair.
    if (!FindReportWindowClass("CVantrelTasksWnd"))
        RegisterTasksWindowClass();
    StatusWindowsPlan plan;
    plan.frameClass = "CVantrelTasksWnd";
    plan.title = "Background Tasks View";
    plan.frameResource = IDR_TASKS_FRAME;
    plan.iconId = IDI_TASKS_FRAME;
    plan.className = "CVantrelTasksView";
    plan.failure = "Cannot create " + plan.title;
    plan.function = "CVantrelAppWnd::CreateTasksView";
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return FALSE;
    m_TasksFrame.Set(child);
    PlaceInTabGroups(child, kStatusWindowsTasks);
    return TRUE;
}

BOOL CVantrelAppWnd::CreateFrestelConnections()
{
    if (!AfxGetApp())
        return FALSE;
    SetCompareMode(FALSE);
    if (CWnd* existing = m_FrestelConnectionsFrame.Get())
    {
        existing->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(existing))
            MDIActivate(child);
        return FALSE;
    }
    StatusWindowsPlan plan;
    plan.frameClass = "CVantrelSplitterChildWnd";
    plan.title = "Frestel Connections";
    plan.frameResource = IDR_COMPONENT_FRAME;
    plan.iconId = IDI_FRESTEL_FRAME;
    plan.componentType = kStatusWindowsFrestelType;
    plan.className = "FrestelConnections";
    plan.failure = "Cannot create Frestel Connections View";
    plan.function = "CVantrelAppWnd::CreateFrestelConnections";
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return FALSE;
    NotifyWindowStateChanged(child->GetSafeHwnd(), "type=FrestelConnections");
    m_FrestelConnectionsFrame.Set(child);
    return TRUE;
}

CMDIChildWnd* CVantrelAppWnd::CreateSessionHistory(CWnd* parent)
{
    constexpr const char* kFunction = "CVantrelAppWnd::CreateSessionHistory";
    if (!AfxGetApp())
        return nullptr;
    if (!parent || !IsWindow(parent->GetSafeHwnd()))
    {
        VANTREL_LOG("Can't create Session History view.  Parent window provided not valid", LOG_ERROR, kFunction);
        return nullptr;
    }
    SetCompareMode(FALSE);
    // As a component window opens: the filter pane's values apply first.
    ApplyShownFilterPane();
    // Named as a local component window: with its folder, the session's own else the program's.
    CString folder = CVantrelPreferences::GetString("SessionAppData", "");
    if (folder.IsEmpty())
        folder = CVantrelPreferences::GetString("AppData", "");
    const CString name = GetComponentName(kStatusWindowsSessionType) + " - " + folder;
    if (!FindReportWindowClass("CVantrelSessionHistoryWnd"))
        RegisterSessionHistoryWindowClass();
    StatusWindowsPlan plan;
    plan.frameClass = "CVantrelSessionHistoryWnd";
    plan.title = NextWindowNumber() + " " + MakeWindowTitle(CString(), name);
    plan.frameResource = IDR_COMPONENT_FRAME;
    plan.iconId = GetComponentIconID(kStatusWindowsSessionType);
    plan.componentType = kStatusWindowsSessionType;
    plan.systemType = "Halvos";
    plan.folderText = folder;
    plan.className = "CVantrelSessionHistoryWnd";
    plan.failure = "Can't create Session History view";
    plan.function = kFunction;
    CVantrelMDIChildWndEx* child = StatusWindowsCreate(*this, plan, m_vecStatusDocuments);
    if (!child)
        return nullptr;
    PlaceInTabGroups(child, kStatusWindowsSession);
    NotifyWindowOpened(child);
    ClearPreviousCrash();
    return child;
}
