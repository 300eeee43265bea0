#include "VantrelDataViewerFrm.h"

#include "AppWndLink.h"
#include "CFileDialogEx.h"
#include "LocalFileHelpers.h"
#include "VantrelClipboard.h"
#include "NumberReleaseText.h"
#include "VantrelConfirmDlg.h"
#include "VantrelMDIChildWndEx.h"
#include "CCmdUI.h"
#include "CMDIChildWnd.h"
#include "ListCommandIds.h"
#include "VantrelSQLChildWnd.h"
#include "ViewerCommandIds.h"
#include "CView.h"
#include "FramesResourceIds.h"
#include "RecordPosition.h"
#include "RecordPositionTarget.h"
#include "VantrelPreferences.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelDropDownButton.h"
#include "CMenu.h"
#include "ControlMessages.h"
#include "FramesIds.h"
#include "VirtualList.h"
#include "ChildFrameViews.h"
#include "CTabbedPane.h"
#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "GraphViewLinks.h"
#include "VantrelPane.h"
#include "WindowStyles.h"
#include "ResourceImages.h"
#include "WindowRouting.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVantrelDataViewerFrm, CMainFrame)

BEGIN_MESSAGE_MAP(CVantrelDataViewerFrm, CMainFrame)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_COMMAND(ID_FRAME_CLOSE_ALL, OnCloseAllViews)
ON_COMMAND(ID_FRAME_CLOSE_OTHERS, OnCloseOtherViews)
ON_COMMAND(ID_FRAME_SAVE_WINDOW_SET, SaveShortcutFile)
ON_COMMAND(ID_FRAME_CLOSE_ACTIVE, OnCloseActiveView)
ON_COMMAND(kAutoRefreshCommand, ToggleRefreshRealTimeData)
ON_COMMAND(kShowNewDataCommand, ToggleShowNewRealTimeData)
ON_UPDATE_COMMAND_UI_RANGE(kShowNewDataCommand, kAutoRefreshCommand, OnUpdateRealTimeCommand)
ON_COMMAND(kDataPaneCommand, OnViewDATA)
ON_UPDATE_COMMAND_UI(kDataPaneCommand, OnUpdateViewDATA)
ON_UPDATE_COMMAND_UI(ID_LIST_VIEW_REFRESH, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_DUPLICATE_TABLE, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_CREATE_GRAPH, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_VIEW_SQL, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_CREATE_SHORTCUT, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_FIRST_PAGE, ID_DATAVIEW_NEXT_PAGE, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_LAST_PAGE, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATAVIEW_JOB_FILTER_ALL, ID_DATAVIEW_JOB_FILTER_SELECTED, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(ID_DATAVIEW_JOB_FILTER_PROMPT, OnUpdateReportTableCommand)
ON_UPDATE_COMMAND_UI(kPrintCommand, OnUpdateActiveViewCommand)
ON_UPDATE_COMMAND_UI(kQuickViewButton, OnUpdateActiveViewCommand)
ON_UPDATE_COMMAND_UI(kSaveAsButton, OnUpdateActiveViewCommand)
ON_NOTIFY(TBN_DROPDOWN, ID_FRAME_TOOLBAR, OnToolbarDropDown)
ON_COMMAND(kChooseFontCommand, OnChooseFontCommand)
END_MESSAGE_MAP()

CVantrelDataViewerFrm::CVantrelDataViewerFrm(const CString& system, int mode, BOOL show)
    : CMainFrame(0, false), m_iMode(mode), m_bShow(show)
{
    m_strSystem = system;
    m_bMessagesEnabled = true;
}

CVantrelDataViewerFrm::~CVantrelDataViewerFrm()
{
    // Destroyed here, while the frame is still a data viewer, so that it leaves the list.
    m_bDeleting = true;
    if (GetSafeHwnd())
    {
        m_bDeleteWithWindow = FALSE;
        DestroyWindow();
    }
}

BOOL CVantrelDataViewerFrm::PreCreateWindow(CREATESTRUCT& cs)
{
    // The layer's default size leaves a report a handful of rows and cuts off a graph's legend.
    if (auto* main = dynamic_cast<CWnd*>(GetAppWnd()); main && main != this && main->GetSafeHwnd() &&
                                                       main->IsWindowVisible())
    {
        CRect client;
        main->GetClientRect(&client);
        main->ClientToScreen(&client);
        if (client.Width() >= cs.cx && client.Height() >= cs.cy)
        {
            cs.x = client.left;
            cs.y = client.top;
            cs.cx = client.Width();
            cs.cy = client.Height();
        }
    }
    return CMainFrame::PreCreateWindow(cs);
}

int CVantrelDataViewerFrm::OnCreate(LPCREATESTRUCT create)
{
    if (CMainFrame::OnCreate(create) == -1)
        return -1;
    OnResetToolbar();
    CreatePanes();
    if (HICON icon = LoadIcon(kBigIcon))
        SetIcon(icon, TRUE);
    return 0;
}

namespace
{
constexpr UINT kFindPaneDialog = 4723, kDataPaneDialog = 4711, kAltViewsPaneDialog = 4659;
constexpr UINT kFindPaneCommand = 37680, kAltViewsPaneCommand = 33187;
constexpr UINT kActiveJobsPaneDialog = 4607, kActiveJobsPaneCommand = 37088;
constexpr const char* kActiveJobsPaneKey = "WRKACTJOBPane";
// WS_CHILD, WS_VISIBLE, WS_CLIPSIBLINGS, WS_CLIPCHILDREN and the bar bits.
constexpr DWORD kViewerPaneStyle = 0x56002840;
constexpr DWORD kViewerPaneAlignment = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
} // namespace

CSize CVantrelDataViewerFrm::PaneMinSize(int dpi)
{
    const int factor = std::max(1, dpi / 96);
    return CSize(925 * factor, 200 * factor);
}

BOOL CVantrelDataViewerFrm::CreatePanes()
{
    if (m_bPanesCreated || !GetSafeHwnd())
        return m_findPane.Get() ? TRUE : FALSE;
    m_bPanesCreated = true;
    struct PaneRow
    {
        const char* paneClass;
        const char* title;
        UINT dialog;
        UINT command;
        const char* failure;
        const char* shownKey;
        CFramePanePair* pair;
    };
    const PaneRow rows[] = {
        {"CVantrelFindPane", "Find", kFindPaneDialog, kFindPaneCommand, "Failed to create Find Pane", "FindPane3",
         &m_findPane},
        {"CVantrelDATAPane", "Data", kDataPaneDialog, kDataPaneCommand, "Failed to create DATA Pane", "DataPane3",
         &m_dataPane},
        {"CVantrelALTVIEWPane", "Alternate Views", kAltViewsPaneDialog, kAltViewsPaneCommand,
         "Failed to create Alternate Views Pane", "AltPane3", &m_altViewsPane},
        {"CVantrelWRKACTJOBPane", "Active jobs", kActiveJobsPaneDialog, kActiveJobsPaneCommand,
         "Failed to create Active jobs Pane", kActiveJobsPaneKey, &m_activeJobsPane},
    };
    std::vector<std::pair<CVantrelPane*, bool>> made;
    for (const PaneRow& row : rows)
    {
        // A pane whose subsystem registered nothing is simply absent; one made before stays.
        if (row.pair->Get() || !IsDockingPaneClassRegistered(row.paneClass))
            continue;
        // The active-jobs pane is made only while its preference asks for it.
        if (row.pair == &m_activeJobsPane && CVantrelPreferences::GetInt(kActiveJobsPaneKey, 0) != 1)
            continue;
        DockingPaneRequest request;
        request.strTitle = row.title;
        request.pParent = this;
        request.bGripper = TRUE;
        request.nDialogId = row.dialog;
        request.dwStyle = kViewerPaneStyle;
        request.nCommandId = row.command;
        request.strSystem = m_strSystem;
        CVantrelPane* pane = CreateDockingPane(row.paneClass, request);
        row.pair->Set(pane);
        if (!pane)
        {
            SetError(row.failure, 0, 0, 0, FALSE, TRUE);
            if (row.pair == &m_findPane)
                return FALSE;
            continue;
        }
        made.emplace_back(pane, CVantrelPreferences::GetInt(row.shownKey, 0) == 1);
    }
    if (made.empty())
        return m_findPane.Get() ? TRUE : FALSE;
    EnableDocking(kViewerPaneAlignment);
    const CSize minimum = PaneMinSize(GetScreenDPI());
    CVantrelPane* first = made.front().first;
    for (const auto& [pane, shown] : made)
    {
        pane->EnableDocking(kViewerPaneAlignment);
        pane->SetMinSize(minimum);
        if (pane == first)
            DockPane(pane);
        else
            pane->AttachToTabWnd(first, DM_SHOW, TRUE);
    }
    SetPaneIcons(CVantrelPreferences::GetInt("Icons", 0));
    // Shown or hidden by the preferences, the last made first.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        ShowPane(it->first, it->second ? TRUE : FALSE, FALSE, FALSE);
    if (CVantrelPreferences::GetInt("AutoHideDV", 0) == 1)
        if (CTabbedPane* group = first->GetParentTabbedPane())
            group->SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM);
    MarkPanesReady();
    return m_findPane.Get() ? TRUE : FALSE;
}

void CVantrelDataViewerFrm::ArrangePanes()
{
    if (!m_activeJobsPane.Get() && CVantrelPreferences::GetInt(kActiveJobsPaneKey, 0) == 1)
        m_bPanesCreated = false;
    CreatePanes();
}

void CVantrelDataViewerFrm::MarkPanesReady()
{
    for (CVantrelPane* pane : {m_dataPane.Get(), m_altViewsPane.Get(), m_findPane.Get()})
        if (pane && pane != m_activeJobsPane.Get())
            pane->SetInitComplete(TRUE);
}

void CVantrelDataViewerFrm::OnViewALTVIEW()
{
    CMainFrame::OnViewALTVIEW();
    HandActiveViewsToAltViewsPane();
}

void CVantrelDataViewerFrm::ToggleALTVIEWPane()
{
    // Made on demand when the frame was created before the pane's class was registered.
    if (!m_altViewsPane.Get() && IsDockingPaneClassRegistered("CVantrelALTVIEWPane"))
    {
        m_bPanesCreated = false;
        CreatePanes();
    }
    CMainFrame::ToggleALTVIEWPane();
}

int CVantrelDataViewerFrm::GetPaneMenuState(UINT nCommand)
{
    if (nCommand == kAltViewsPaneCommand && !m_altViewsPane.Get() && IsDockingPaneClassRegistered("CVantrelALTVIEWPane"))
        return 0;
    return CMainFrame::GetPaneMenuState(nCommand);
}

void CVantrelDataViewerFrm::HandActiveViewsToAltViewsPane()
{
    HandActiveViewsToPane(m_altViewsPane.Get());
}

void CVantrelDataViewerFrm::HandActiveViewsToPane(CVantrelPane* pane)
{
    auto* target = dynamic_cast<IActiveGraphViewTarget*>(pane);
    if (!target || !pane->IsPaneShown())
        return;
    CMDIChildWnd* child = MDIGetActive();
    if (!child)
        return;
    if (auto* views = dynamic_cast<IChildFrameViews*>(child))
        if (CWnd* graph = views->GetFrameView(FrameViewRole::GraphView))
        {
            target->SetActiveView(graph, views->GetFrameView(FrameViewRole::CachePane));
            return;
        }
    target->SetActiveView(nullptr, child->GetActiveView());
}

void CVantrelDataViewerFrm::OnResetToolbar()
{
    if (!m_wndToolBar.GetSafeHwnd())
        return;
    CVantrelDataViewerEditBoxButton box(ID_FRAME_RECORD_POSITION, -1, kRecordBoxStyle, kRecordBoxWidth);
    if (m_wndToolBar.ReplaceButton(ID_FRAME_RECORD_POSITION, box) <= 0)
        return;
    for (int index = 0; index < m_wndToolBar.GetCount(); ++index)
        if (CMFCToolBarButton* button = m_wndToolBar.GetButton(index);
            button && button->m_nID == ID_FRAME_RECORD_POSITION)
        {
            m_nRecPositionButton = index;
            break;
        }
    m_bHasRecPositionBox = true;
    SetRecPositionText("1");
    for (const auto& [command, menuId] :
         {std::pair{kQuickViewButton, kQuickViewMenu}, std::pair{kSaveAsButton, kSaveAsMenu}})
    {
        CMenu menu;
        CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
        const int index = m_wndToolBar.CommandToIndex(command);
        CMFCToolBarButton* button = index >= 0 ? m_wndToolBar.GetButton(index) : nullptr;
        if (popup && button)
            m_wndToolBar.ReplaceButton(command,
                                       CVantrelDropDownButton(command, button->m_iImage, popup->GetSafeHmenu()));
    }
}

void CVantrelDataViewerFrm::OnDestroy()
{
    if (!m_bListed)
        return;
    // A listed frame closed by the user goes with its window; the list only forgets it.
    if (!m_bDeleting)
        m_bDeleteWithWindow = TRUE;
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->RemoveDataViewer(m_strDataViewerKey);
}

BOOL CVantrelDataViewerFrm::SetActiveViewRecordPos(const CString& text)
{
    if (!IsValidFrame())
    {
        SetError("SetActiveViewRecordPos failed - invalid window", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    int row = 0;
    if (!ParseRecordPosition(text, row))
        return FALSE;
    CMDIChildWnd* child = MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    if (!view || !IsWindow(view->GetSafeHwnd()))
        return FALSE;
    if (auto* target = dynamic_cast<IRecordPositionTarget*>(view))
    {
        target->SetRecPosition(row, false);
        return TRUE;
    }
    auto* list = dynamic_cast<CVirtualList*>(view);
    if (!list)
        return FALSE;
    list->EnsureRowVisible(row);
    return TRUE;
}

BOOL CVantrelDataViewerFrm::IsRefreshRealTimeData() const
{
    return CVantrelPreferences::GetInt("RefreshRealTimeData", 0) == 1;
}

BOOL CVantrelDataViewerFrm::IsShowNewRealTimeData() const
{
    return CVantrelPreferences::GetInt("ShowNewRealTimeData", 0) == 1;
}

int CVantrelDataViewerFrm::GetRefreshInterval() const
{
    return atoi(CVantrelPreferences::GetString("RefreshSeconds", "10").GetString()) * 1000;
}

void CVantrelDataViewerFrm::ToggleRefreshRealTimeData()
{
    CVantrelPreferences::SetInt("RefreshRealTimeData", IsRefreshRealTimeData() ? 0 : 1, TRUE);
}

void CVantrelDataViewerFrm::OnUpdateReportTableCommand(CCmdUI* ui)
{
    ui->Enable(dynamic_cast<CVantrelSQLChildWnd*>(MDIGetActive()) != nullptr);
}

void CVantrelDataViewerFrm::OnUpdateActiveViewCommand(CCmdUI* ui)
{
    CWnd* child = MDIGetActive();
    AFX_CMDHANDLERINFO info;
    ui->Enable(child && child->OnCmdMsg(ui->m_nID, CN_COMMAND, nullptr, &info));
}

BOOL CVantrelDataViewerFrm::ConfirmCloseViews(BOOL allButActive, BOOL noQuestion)
{
    // A report run owns its frame, also between two reports when it holds no view: a close only stops the run.
    if (g_bGeneratingReports.load() && !allButActive && !noQuestion)
    {
        g_bGeneratingReports = false;
        return FALSE;
    }
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    if (children.empty())
        return TRUE;
    SetCompareMode(FALSE);
    if (IsBusy())
        return FALSE;
    if (!noQuestion)
    {
        CVantrelConfirmDlg confirm("Do you want to close all views within this Data Viewer?",
                                   "ConfirmDataViewerShutdown", TRUE, this);
        if (confirm.DoModal() != IDOK)
            return FALSE;
    }
    const HWND self = GetSafeHwnd();
    CloseAllChildren(allButActive != FALSE);
    return IsWindow(self);
}

void CVantrelDataViewerFrm::OnClose()
{
    if (ConfirmCloseViews(FALSE, FALSE))
        CMainFrame::OnClose();
}

void CVantrelDataViewerFrm::OnCloseAllViews()
{
    if (ConfirmCloseViews(FALSE, FALSE))
        CloseAllChildren(false);
}

void CVantrelDataViewerFrm::OnCloseOtherViews()
{
    if (ConfirmCloseViews(TRUE, FALSE))
        CloseAllChildren(true);
}

CString CVantrelDataViewerFrm::ShortcutFileName(CString caption)
{
    caption.Remove('\\');
    caption.Replace("/", "_");
    caption.Replace(":", "_");
    for (const char c : {'*', '?', '<', '>', '|'})
        caption.Remove(c);
    return caption;
}

void CVantrelDataViewerFrm::SaveShortcutFile()
{
    if (!GetSafeHwnd())
        return;
    CString caption;
    GetWindowText(caption);
    const CString name = ShortcutFileName(caption);
    CFileDialogEx dialog(FALSE, ".zkm", name.GetString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "Vantrel shortcuts (.zkm)|*.zkm|", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CString text = GetWindowSetText();
    // Written in text mode: each line ends in CR LF once.
    text.Replace("\r\n", "\n");
    if (!WriteTextFile(path, text))
        ReportFileError("An error occurred while accessing " + path + ".");
}

void CVantrelDataViewerFrm::SetPaneIcons(int icons)
{
    const bool large = icons != 0 ? icons == 1 : GetScreenDPI() > kHighDpiAbove;
    const auto apply = [large](CVantrelPane* pane, UINT id)
    {
        if (!pane)
            return;
        if (HICON icon = large ? LoadIcon(id) : LoadSmallIcon(id))
            pane->SetIcon(icon, large ? TRUE : FALSE);
    };
    apply(m_dataPane.Get(), kDataPaneIcon);
    apply(m_findPane.Get(), IDI_PANE_FIND);
    apply(m_altViewsPane.Get(), IDI_PANE_ALTERNATE_VIEWS);
}
