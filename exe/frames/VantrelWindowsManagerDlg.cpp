#include "VantrelWindowsManagerDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CDataExchange.h"
#include "CMDIClientAreaWnd.h"
#include "CMFCTabCtrl.h"
#include "CMenu.h"
#include "Cursor.h"
#include "FramesResourceIds.h"
#include "MainFrm.h"
#include "ReportWindowClasses.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "WindowTabsLink.h"
#include "WindowsManagerIds.h"

#include <algorithm>

CVantrelWindowsManagerDlg* g_pWindowsManagerDlg = nullptr;
HWND g_hWindowsManagerDlg = nullptr;
bool g_bSuppressManagerUpdates = false;

namespace
{
constexpr const char* kManagerSideBySide = "CVantrelWindowsManagerDlg_m_iSideBySide";
constexpr const char* kManagerScroll = "CVantrelWindowsManagerDlg_m_iScroll";
constexpr const char* kManagerY1 = "CVantrelWindowsManagerDlg_m_iY1";
constexpr const char* kManagerY2 = "CVantrelWindowsManagerDlg_m_iY2";
constexpr const char* kManagerFreezeLayout = "FreezeLayout";
constexpr const char* kManagerTileHorz = "TileHorz";
constexpr const char* kManagerNoFrame = "Mainframe not set!";
constexpr const char* kManagerDataViewerTitle = "Data Viewer";

struct ManagerTip
{
    unsigned int id;
    const char* text;
};

constexpr ManagerTip kManagerTips[] = {
    {IDC_WM_ACTIVATE, "Select the desired window from the list and then click this button to activate it.  Tip: "
                      "Double-click a window from the list will do the same action."},
    {IDC_WM_MOVE_UP, "Use this option to move the selected window(s) higher in the list.  Note: The order of selected "
                     "windows determines how they appear when tiling."},
    {IDC_WM_MOVE_DOWN, "Use this option to move the selected window(s) lower in the list.  Note: The order of "
                       "selected windows determines how they appear when tiling."},
    {IDC_WM_CLOSE_SELECTED, "This option will close all selected, non-busy windows.  If a window is busy it will be "
                            "skipped and not closed."},
    {IDC_WM_CASCADE, "This option will arrange ALL non-minimized windows so the caption for each is visible.  This "
                     "does not use the selected windows."},
    {IDC_WM_TILE_HORZ, "Arranges the selected windows as horizontal, non-overlapping tiles for comparison purposes.  "
                       "2-6 selections may be used."},
    {IDC_WM_TILE_VERT, "Arranges the selected windows as vertical, non-overlapping tiles for comparison purposes.  "
                       "2-6 selections may be used."},
    {IDC_WM_RESTORE, "This will reposition all selected windows to their previous state (if maximized or "
                     "minimized).  Standard MDI mode only."},
    {IDC_WM_MAXIMIZE, "This will resize the selected window so they take up the entire window area.  Standard MDI "
                      "mode only."},
    {IDC_WM_MINIMIZE, "This will hide from view all selected windows.  Standard MDI mode only."},
    {IDC_WM_SIDE_BY_SIDE, "This option enables Compare mode for the selected windows.  Use one of the Tile buttons to "
                          "initiate the comparison.  Windows will retain the same layout if the frame is resized."},
    {IDC_WM_FREEZE_LAYOUT, "NOT YET IMPLEMENTED.  If tile horizontally or tile vertically are used and then the frame "
                           "window is resized, this will keep the same tile layout to match the new frame window "
                           "size.  This also freezes the legend so it is always shown using the percentage defined in "
                           "Preferences -> Display."},
    {IDC_WM_SYNC_SCROLL, "If Compare mode is activated, this synchronizes scrolling for all selected windows."},
    {IDC_WM_SYNC_Y1, "If Compare mode is activated, this synchronizes the primary Y axis.  This only applies to the "
                     "maximum value and all graphs will update to use the same maximum."},
    {IDC_WM_SYNC_Y2, "If Compare mode is activated, this synchronizes the secondary Y axis.  This only applies to the "
                     "maximum value and all graphs will update to use the same maximum."},
    {IDC_WM_MENU, "Click this to show a menu containing additional options.  This includes the ability to move "
                  "graphs/reports to another Data Viewer."},
};

// Sets the flag for a scope and clears it on every exit.
class ManagerUpdatesSuppressed
{
public:
    ManagerUpdatesSuppressed() { g_bSuppressManagerUpdates = true; }
    ~ManagerUpdatesSuppressed() { g_bSuppressManagerUpdates = false; }
    ManagerUpdatesSuppressed(const ManagerUpdatesSuppressed&) = delete;
    ManagerUpdatesSuppressed& operator=(const ManagerUpdatesSuppressed&) = delete;
};

CString ManagerWindowText(CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

bool ManagerStandardMode()
{
    return CMainFrame::GetTabbedMDIMode() == 1;
}

// The window kinds the copy and move submenus offer, first found wins.
enum class ManagerCarryKind
{
    None,
    Graph,
    Table,
    Sheet
};

ManagerCarryKind ManagerKindOf(CVantrelMDIChildWndEx& child)
{
    CString name;
    if (FindReportWindowClassOf(&child, &name))
    {
        if (name == kGraphWndClass)
            return ManagerCarryKind::Graph;
        if (name == kSQLChildWndClass)
            return ManagerCarryKind::Table;
    }
    if (child.HostsSheetView() && child.m_pSheet)
        return ManagerCarryKind::Sheet;
    return ManagerCarryKind::None;
}
} // namespace

CVantrelWindowsManagerDlg* GetWindowsManager()
{
    return g_pWindowsManagerDlg && IsWindow(g_hWindowsManagerDlg) &&
                   g_pWindowsManagerDlg->GetSafeHwnd() == g_hWindowsManagerDlg
               ? g_pWindowsManagerDlg
               : nullptr;
}

namespace
{
// The visible dialog of the process when hParent is its window, else null.
CVantrelWindowsManagerDlg* VisibleManagerOf(HWND hParent)
{
    CVantrelWindowsManagerDlg* dialog = GetWindowsManager();
    return dialog && hParent && dialog->GetSafeHwnd() == hParent && dialog->IsWindowVisible() ? dialog : nullptr;
}

// The check-box list of the dialog reaches its tabs through these.
void RegisterWindowTabsLink()
{
    WindowTabsLink::SyncTabs().Set(
        [](HWND hParent)
        {
            CVantrelWindowsManagerDlg* dialog = VisibleManagerOf(hParent);
            if (dialog)
                dialog->ReorderTabs();
            return dialog != nullptr;
        });
    WindowTabsLink::ActivateTab().Set(
        [](HWND hParent, const CString& title)
        {
            if (CVantrelWindowsManagerDlg* dialog = VisibleManagerOf(hParent))
                dialog->ActivateTabOf(title);
        });
}
} // namespace

IMPLEMENT_DYNAMIC(CVantrelWindowsManagerDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelWindowsManagerDlg, CVantrelDlg)
ON_WM_SYSCOMMAND()
ON_BN_CLICKED(IDC_WM_ACTIVATE, OnActivate)
ON_BN_CLICKED(IDC_WM_MOVE_UP, OnMoveUp)
ON_BN_CLICKED(IDC_WM_MOVE_DOWN, OnMoveDown)
ON_BN_CLICKED(IDC_WM_CLOSE_SELECTED, OnCloseSelected)
ON_BN_CLICKED(IDC_WM_CLOSE_UNSELECTED, OnCloseUnselected)
ON_BN_CLICKED(IDC_WM_CASCADE, OnCascade)
ON_BN_CLICKED(IDC_WM_TILE_HORZ, OnTileHorz)
ON_BN_CLICKED(IDC_WM_TILE_VERT, OnTileVert)
ON_BN_CLICKED(IDC_WM_MAXIMIZE, OnMaximizeSelected)
ON_BN_CLICKED(IDC_WM_RESTORE, OnRestoreSelected)
ON_BN_CLICKED(IDC_WM_MINIMIZE, OnMinimizeDialog)
ON_BN_CLICKED(IDC_WM_SELECT_ALL, OnSelectAll)
ON_BN_CLICKED(IDC_WM_MENU, OnShowMenu)
ON_BN_CLICKED(IDC_WM_SIDE_BY_SIDE, OnCompareOption)
ON_BN_CLICKED(IDC_WM_FREEZE_LAYOUT, OnCompareOption)
ON_BN_CLICKED(IDC_WM_SYNC_SCROLL, OnCompareOption)
ON_BN_CLICKED(IDC_WM_SYNC_Y1, OnCompareOption)
ON_BN_CLICKED(IDC_WM_SYNC_Y2, OnCompareOption)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_WM_LIST, OnListItemChanged)
ON_NOTIFY(NM_CLICK, IDC_WM_LIST, OnListClick)
ON_NOTIFY(NM_DBLCLK, IDC_WM_LIST, OnListDoubleClick)
ON_COMMAND_RANGE(ID_MOVE_SHEET_FIRST, ID_COPY_MOVE_LAST, OnFrameCommand)
ON_COMMAND_RANGE(ID_FRAME_NEW_DV_COPY, ID_FRAME_NEW_DV_MOVE, OnFrameCommand)
ON_COMMAND_RANGE(ID_FRAME_CLOSE_ALL, ID_FRAME_CLOSE_ALL, OnFrameCommand)
END_MESSAGE_MAP()

CVantrelWindowsManagerDlg::CVantrelWindowsManagerDlg(CMainFrame* pFrame, int, BOOL bHidden)
    : CVantrelDlg(IDD_WINDOWS_MANAGER, CString(), pFrame, bHidden), m_pFrame(pFrame),
      m_hFrame(pFrame ? pFrame->GetSafeHwnd() : nullptr),
      m_bTileHorz(CVantrelPreferences::GetInt(kManagerTileHorz, 1) != 0),
      m_iSideBySide(CVantrelPreferences::GetInt(kManagerSideBySide, 0)),
      m_iFreezeLayout(CVantrelPreferences::GetInt(kManagerFreezeLayout, 1)),
      m_iScroll(CVantrelPreferences::GetInt(kManagerScroll, 1)), m_iY1(CVantrelPreferences::GetInt(kManagerY1, 1)),
      m_iY2(CVantrelPreferences::GetInt(kManagerY2, 0))
{
    m_bModal = FALSE;
}

CVantrelWindowsManagerDlg::~CVantrelWindowsManagerDlg()
{
    if (g_pWindowsManagerDlg == this)
    {
        g_pWindowsManagerDlg = nullptr;
        g_hWindowsManagerDlg = nullptr;
    }
    WritePreferences();
}

void CVantrelWindowsManagerDlg::WritePreferences()
{
    CVantrelPreferences::SetInt(kManagerSideBySide, m_iSideBySide, TRUE);
    CVantrelPreferences::SetInt(kManagerFreezeLayout, m_iFreezeLayout, TRUE);
    CVantrelPreferences::SetInt(kManagerScroll, m_iScroll, TRUE);
    CVantrelPreferences::SetInt(kManagerY1, m_iY1, TRUE);
    CVantrelPreferences::SetInt(kManagerY2, m_iY2, TRUE);
    CVantrelPreferences::SetInt(kManagerTileHorz, m_bTileHorz ? 1 : 0, TRUE);
}

void CVantrelWindowsManagerDlg::PostNcDestroy()
{
    CVantrelDlg::PostNcDestroy();
    // Modeless: the object goes with its window.
    if (!m_bModal)
        delete this;
}

CMainFrame* CVantrelWindowsManagerDlg::GetOwnerFrame() const
{
    if (!m_pFrame || !IsWindow(m_hFrame) || m_pFrame->GetSafeHwnd() != m_hFrame)
        return nullptr;
    return m_pFrame->IsValidFrame() ? m_pFrame : nullptr;
}

CMainFrameLink* CVantrelWindowsManagerDlg::GetMainFrame()
{
    return GetOwnerFrame();
}

CMainFrame* CVantrelWindowsManagerDlg::RequireFrame()
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame)
        SetError(kManagerNoFrame, 0, 0, 0, FALSE, TRUE);
    return frame;
}

CVantrelMDIChildWndEx* CVantrelWindowsManagerDlg::LiveChild(const CString& title) const
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame)
        return nullptr;
    if (CVantrelMDIChildWndEx* child = frame->FindChildWindow(title); child && IsWindow(child->GetSafeHwnd()))
        return child;
    // The list shows titles trimmed: a window whose title ends in a blank is still its row's.
    const CString wanted = CString(title).Trim();
    std::vector<CVantrelMDIChildWndEx*> children;
    frame->GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (child && IsWindow(child->GetSafeHwnd()) && ManagerWindowText(*child).Trim() == wanted)
            return child;
    return nullptr;
}

std::vector<CString> CVantrelWindowsManagerDlg::GetRowTitles() const
{
    std::vector<CString> titles;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
        titles.push_back(m_wndList.GetItemText(i, 0));
    return titles;
}

std::vector<int> CVantrelWindowsManagerDlg::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
        if (m_wndList.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(i);
    return rows;
}

void CVantrelWindowsManagerDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_WM_LIST), m_wndList);
    DDX_Check(dx, static_cast<int>(IDC_WM_SIDE_BY_SIDE), m_iSideBySide);
    DDX_Check(dx, static_cast<int>(IDC_WM_FREEZE_LAYOUT), m_iFreezeLayout);
    DDX_Check(dx, static_cast<int>(IDC_WM_SYNC_SCROLL), m_iScroll);
    DDX_Check(dx, static_cast<int>(IDC_WM_SYNC_Y1), m_iY1);
    DDX_Check(dx, static_cast<int>(IDC_WM_SYNC_Y2), m_iY2);
}

void CVantrelWindowsManagerDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 11;
    constexpr double columns = 10;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](unsigned int id, double left, double right, double row)
    {
        PlaceControl(static_cast<int>(id), left / columns, row / rows, right / columns, (row + 1) / rows, bFirstPass,
                     row);
    };
    place(IDC_WM_HEADING, 0, columns, r);
    place(IDC_WM_ACTIVATE, 0, 2, r + 1);
    const unsigned int options[] = {IDC_WM_SIDE_BY_SIDE, IDC_WM_FREEZE_LAYOUT, IDC_WM_OPTIONS_LABEL,
                                    IDC_WM_SYNC_SCROLL,  IDC_WM_SYNC_Y1,       IDC_WM_SYNC_Y2};
    for (int i = 0; i < 6; ++i)
        place(options[i], 2 + i, 3 + i, r + 1);
    place(IDC_WM_MOVE_UP, 0, 1, r + 2);
    place(IDC_WM_MOVE_DOWN, 1, 2, r + 2);
    PlaceControl(static_cast<int>(IDC_WM_LIST), 2 / columns, (r + 2) / rows, 1, 1, bFirstPass, r + 2, nullptr, 1);
    place(IDC_WM_CLOSE_SELECTED, 0, 1, r + 3);
    place(IDC_WM_CLOSE_UNSELECTED, 1, 2, r + 3);
    const unsigned int buttons[] = {IDC_WM_SELECT_ALL, IDC_WM_CASCADE, IDC_WM_TILE_HORZ, IDC_WM_TILE_VERT,
                                    IDC_WM_MAXIMIZE,   IDC_WM_RESTORE, IDC_WM_MINIMIZE,  IDC_WM_MENU};
    for (int i = 0; i < 8; ++i)
        place(buttons[i], 0, 2, r + 4 + i);
}

BOOL CVantrelWindowsManagerDlg::OnInitDialog()
{
    SetSmallIcon(IDI_WINDOWS_MANAGER);
    const BOOL result = CVantrelDlg::OnInitDialog();
    m_wndList.Init(this, false, this);
    m_wndList.m_bNoDrag = true;
    RegisterWindowTabsLink();
    m_wndList.InsertColumn(0, "Window", LVCFMT_LEFT, 260);
    m_wndList.InsertColumn(1, "Status", LVCFMT_LEFT, 120);
    m_nViewKind = 18;
    for (const ManagerTip& tip : kManagerTips)
        AddToolTip(static_cast<int>(tip.id), tip.text, 0);
    if (!g_bSuppressManagerUpdates && m_pFrame && IsWindow(m_hFrame))
    {
        m_pParentWnd = m_pFrame;
        SetFrameTitle(*m_pFrame);
        RefillList();
        UpdateControls();
    }
    else
    {
        m_pFrame = nullptr;
        m_hFrame = nullptr;
    }
    SelectWindowRow(CString());
    UpdateControls();
    return result;
}

void CVantrelWindowsManagerDlg::SetFrameTitle(CMainFrame& frame)
{
    SetTitleWithSystem(frame.m_iFrameKind == 1 ? CString("Window Manager for Main Window")
                                               : "Window Manager for " + ManagerWindowText(frame));
}

void CVantrelWindowsManagerDlg::SetOwnerFrame(CWnd* pFrame)
{
    if (g_bSuppressManagerUpdates)
        return;
    auto* frame = dynamic_cast<CMainFrame*>(pFrame);
    if (!frame || !IsWindow(frame->GetSafeHwnd()))
    {
        m_pFrame = nullptr;
        m_hFrame = nullptr;
        return;
    }
    if (frame == m_pFrame && frame->GetSafeHwnd() == m_hFrame)
        return;
    m_pFrame = frame;
    m_hFrame = frame->GetSafeHwnd();
    m_pParentWnd = frame;
    SetFrameTitle(*frame);
    RefillList();
    SelectWindowRow(CString());
    UpdateControls();
}

void CVantrelWindowsManagerDlg::RefillList()
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame || g_bSuppressManagerUpdates || !GetSafeHwnd())
        return;
    std::vector<CString> remembered;
    for (int row : GetSelectedRows())
        remembered.push_back(m_wndList.GetItemText(row, 0));
    m_wndList.DeleteAllItems();
    std::vector<CVantrelMDIChildWndEx*> children;
    frame->GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
    {
        if (!child || !IsWindow(child->GetSafeHwnd()))
            continue;
        CString title = ManagerWindowText(*child);
        title.Trim();
        if (title == kManagerDataViewerTitle)
            continue;
        const int row = m_wndList.InsertItem(m_wndList.GetItemCount(), title.GetString());
        m_wndList.SetItemText(row, 1, "");
        if (std::find(remembered.begin(), remembered.end(), title) != remembered.end())
            m_wndList.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_wndList.Invalidate();
}

void CVantrelWindowsManagerDlg::AddWindowRow(const CString& title, const CString& state)
{
    CMainFrame* frame = RequireFrame();
    if (!frame || g_bSuppressManagerUpdates)
        return;
    CString shown = state;
    if (shown.IsEmpty())
        if (CVantrelMDIChildWndEx* child = frame->FindChildWindow(title))
            shown = child->GetStateText();
    const int row = m_wndList.InsertItem(m_wndList.GetItemCount(), title.GetString());
    m_wndList.SetItemText(row, 1, shown.GetString());
    m_wndList.Invalidate();
    UpdateControls();
}

void CVantrelWindowsManagerDlg::RemoveWindowRow(const CString& title)
{
    const CString trimmed = CString(title).Trim();
    if (!g_bSuppressManagerUpdates)
        for (int i = 0; i < m_wndList.GetItemCount(); ++i)
            if (m_wndList.GetItemText(i, 0) == title || m_wndList.GetItemText(i, 0) == trimmed)
            {
                m_wndList.DeleteItem(i);
                break;
            }
    m_wndList.Invalidate();
    UpdateControls();
}

void CVantrelWindowsManagerDlg::UpdateWindowState(const CString& title, const CString& state)
{
    CMainFrame* frame = RequireFrame();
    if (!frame || g_bSuppressManagerUpdates)
        return;
    CString shown = state;
    if (shown.IsEmpty())
        if (CVantrelMDIChildWndEx* child = frame->FindChildWindow(title))
            shown = child->GetStateText();
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
        if (m_wndList.GetItemText(i, 0) == title && m_wndList.GetItemText(i, 1) != shown)
        {
            m_wndList.SetItemText(i, 1, shown.GetString());
            m_wndList.Invalidate();
            break;
        }
}

void CVantrelWindowsManagerDlg::SelectWindowRow(const CString& title)
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame || g_bSuppressManagerUpdates || m_wndList.GetItemCount() == 0)
        return;
    ManagerUpdatesSuppressed suppressed;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
        m_wndList.SetItemState(i, 0, LVIS_SELECTED);
    CString wanted = title;
    if (wanted.IsEmpty())
        if (CVantrelMDIChildWndEx* active = frame->GetActiveChild())
            wanted = ManagerWindowText(*active);
    if (wanted.IsEmpty())
        return;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
    {
        const CString row = m_wndList.GetItemText(i, 0);
        if (row == wanted && frame->FindChildWindow(row))
        {
            m_wndList.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    }
}

void CVantrelWindowsManagerDlg::SelectWindowRows(const std::vector<CString>& titles)
{
    if (!GetOwnerFrame() || g_bSuppressManagerUpdates)
        return;
    ManagerUpdatesSuppressed suppressed;
    for (int i = 0; i < m_wndList.GetItemCount(); ++i)
    {
        const bool wanted = std::find(titles.begin(), titles.end(), m_wndList.GetItemText(i, 0)) != titles.end();
        m_wndList.SetItemState(i, wanted ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

void CVantrelWindowsManagerDlg::GetSelectedWindows(std::vector<CVantrelMDIChildWndEx*>* pWindows,
                                                   std::vector<HWND>* pHandles)
{
    if (!GetOwnerFrame() || g_bSuppressManagerUpdates || !pWindows || !pHandles)
        return;
    pWindows->clear();
    pHandles->clear();
    for (int row : GetSelectedRows())
        if (CVantrelMDIChildWndEx* child = LiveChild(m_wndList.GetItemText(row, 0)))
        {
            pWindows->push_back(child);
            pHandles->push_back(child->GetSafeHwnd());
        }
}

void CVantrelWindowsManagerDlg::SetCompareCheck(int value, bool bApply)
{
    m_iSideBySide = value;
    if (GetSafeHwnd())
        UpdateData(FALSE);
    if (bApply)
        ApplyCompareOptions();
}

void CVantrelWindowsManagerDlg::SetScrollSync(int value)
{
    m_iScroll = value;
    if (GetSafeHwnd())
        UpdateData(FALSE);
    ApplyCompareOptions();
}

void CVantrelWindowsManagerDlg::SetY1Sync(int value)
{
    m_iY1 = value;
    if (GetSafeHwnd())
        UpdateData(FALSE);
    ApplyCompareOptions();
}

void CVantrelWindowsManagerDlg::SetY2Sync(int value)
{
    m_iY2 = value;
    if (GetSafeHwnd())
        UpdateData(FALSE);
    ApplyCompareOptions();
}

void CVantrelWindowsManagerDlg::NotifyTabbedMode(bool)
{
    UpdateControls();
}

void CVantrelWindowsManagerDlg::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    const auto show = [this](unsigned int id, bool shown)
    {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    const auto enable = [this](unsigned int id, bool enabled)
    {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(enabled);
    };
    show(IDC_WM_ACTIVATE, false);
    const int selected = static_cast<int>(GetSelectedRows().size());
    for (unsigned int id : {IDC_WM_MOVE_UP, IDC_WM_MOVE_DOWN, IDC_WM_CLOSE_SELECTED, IDC_WM_CASCADE, IDC_WM_TILE_HORZ,
                            IDC_WM_TILE_VERT})
        enable(id, selected > 0);
    enable(IDC_WM_CLOSE_UNSELECTED, selected < m_wndList.GetItemCount());
    for (unsigned int id : {IDC_WM_MINIMIZE, IDC_WM_RESTORE, IDC_WM_MAXIMIZE})
        show(id, ManagerStandardMode() && selected > 0);
    show(IDC_WM_MENU, m_wndList.GetItemCount() > 0);
    ApplyCompareOptions();
}

void CVantrelWindowsManagerDlg::ApplyCompareOptions()
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame || g_bSuppressManagerUpdates || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    WritePreferences();
    frame->SetCompareMode(m_iSideBySide == 1);
    frame->m_bSyncScrolling = m_iScroll == 1;
    frame->m_bSyncY1 = m_iY1 == 1;
    frame->m_bSyncY2 = m_iY2 == 1;
    std::vector<CString> titles;
    for (int row : GetSelectedRows())
        titles.push_back(m_wndList.GetItemText(row, 0));
    frame->SetComparedWindows(titles);
    if (m_iSideBySide == 1)
        frame->SetError("Compare mode ENABLED.  Resizing this window will resize views equally.", 0, 0, 0, FALSE, TRUE);
    else if (ManagerStandardMode())
        frame->SetError("Compare mode DISABLED.  Resizing this window will resize views proportionally in Grouped "
                        "mode.",
                        0, 0, 0, FALSE, TRUE);
    else
        frame->SetError("Compare mode DISABLED.  Resizing this window will resize views proportionally.", 0, 0, 0,
                        FALSE, TRUE);
}

void CVantrelWindowsManagerDlg::OnActivate()
{
    CMainFrame* frame = RequireFrame();
    if (!frame)
        return;
    const std::vector<int> rows = GetSelectedRows();
    if (!rows.empty())
    {
        const CString title = m_wndList.GetItemText(rows.front(), 0);
        CVantrelMDIChildWndEx* child = LiveChild(title);
        if (!child)
            SetError("Unable to activate window " + title, 0, 0, 0, FALSE, TRUE);
        else if (!child->m_bHidden)
        {
            frame->MDIActivate(child);
            CMDIClientAreaWnd& client = frame->GetClientArea();
            if (client.AreMDITabs() && client.GetMDITabs().GetActiveTab() >= 0)
                client.GetMDITabs().SetActiveTab(client.GetMDITabs().GetActiveTab());
        }
    }
    UpdateControls();
}

void CVantrelWindowsManagerDlg::OnListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (!g_bSuppressManagerUpdates)
        OnActivate();
}

void CVantrelWindowsManagerDlg::OnListClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
}

void CVantrelWindowsManagerDlg::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    CMainFrame* frame = GetOwnerFrame();
    const std::vector<int> rows = GetSelectedRows();
    if (!frame || rows.empty())
        return;
    if (CVantrelMDIChildWndEx* child = LiveChild(m_wndList.GetItemText(rows.front(), 0)))
    {
        if (child->m_bHidden)
            child->Unhide();
        if (frame->IsActiveChildMaximised())
            child->Maximize();
        else
            child->RestoreMaximizedWindows();
    }
    OnActivate();
}

void CVantrelWindowsManagerDlg::MoveRows(bool bUp)
{
    if (!RequireFrame())
        return;
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty())
        return;
    if (bUp && rows.front() == 0)
    {
        SetError("Nothing selected", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (!bUp && rows.back() == m_wndList.GetItemCount() - 1)
        return;
    {
        ManagerUpdatesSuppressed suppressed;
        const auto moveRow = [this](int from, int to)
        {
            const CString title = m_wndList.GetItemText(from, 0);
            const CString state = m_wndList.GetItemText(from, 1);
            m_wndList.DeleteItem(from);
            const int row = m_wndList.InsertItem(to, title.GetString());
            m_wndList.SetItemText(row, 1, state.GetString());
            m_wndList.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        };
        if (bUp)
            for (int row : rows)
                moveRow(row, row - 1);
        else
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                moveRow(*it, *it + 1);
    }
    ReorderTabs();
    OnActivate();
    m_wndList.Invalidate();
    UpdateControls();
}

void CVantrelWindowsManagerDlg::OnMoveUp()
{
    MoveRows(true);
}

void CVantrelWindowsManagerDlg::OnMoveDown()
{
    MoveRows(false);
}

void CVantrelWindowsManagerDlg::ReorderTabs()
{
    CMainFrame* frame = GetOwnerFrame();
    if (!frame || !frame->GetClientArea().AreMDITabs())
        return;
    CMFCTabCtrl& tabs = frame->GetClientArea().GetMDITabs();
    const std::vector<CString> titles = GetRowTitles();
    int place = 0;
    for (const CString& title : titles)
    {
        CVantrelMDIChildWndEx* child = LiveChild(title);
        if (!child)
            continue;
        for (int tab = place; tab < tabs.GetTabsNum(); ++tab)
            if (tabs.GetTabWnd(tab) == child)
            {
                if (tab != place)
                    tabs.MoveTab(tab, place);
                ++place;
                break;
            }
    }
}

void CVantrelWindowsManagerDlg::ActivateTabOf(const CString& title)
{
    CMainFrame* frame = GetOwnerFrame();
    CVantrelMDIChildWndEx* child = LiveChild(title);
    if (!frame || !child || !frame->GetClientArea().AreMDITabs())
        return;
    CMFCTabCtrl& tabs = frame->GetClientArea().GetMDITabs();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab)
        if (tabs.GetTabWnd(tab) == child)
        {
            tabs.SetActiveTab(tab);
            return;
        }
}

void CVantrelWindowsManagerDlg::CloseRows(bool bSelected)
{
    if (!RequireFrame())
        return;
    for (int row = m_wndList.GetItemCount() - 1; row >= 0; --row)
    {
        if (row >= m_wndList.GetItemCount())
            continue;
        const bool selected = (m_wndList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
        if (selected != bSelected)
            continue;
        CVantrelMDIChildWndEx* child = LiveChild(m_wndList.GetItemText(row, 0));
        if (!child)
            m_wndList.DeleteItem(row);
        else if (!child->IsBusy())
            child->SendMessage(WM_CLOSE, 0, 0);
    }
    UpdateControls();
}

void CVantrelWindowsManagerDlg::OnCascade()
{
    if (CMainFrame* frame = RequireFrame())
        frame->CascadeWindows();
}

void CVantrelWindowsManagerDlg::TileSelected(bool bHorizontal)
{
    CMainFrame* frame = RequireFrame();
    if (!frame)
        return;
    std::vector<CVantrelMDIChildWndEx*> windows;
    std::vector<CString> titles;
    for (int row : GetSelectedRows())
    {
        const CString title = m_wndList.GetItemText(row, 0);
        CVantrelMDIChildWndEx* child = LiveChild(title);
        if (!child)
            continue;
        if (ManagerStandardMode() && child->m_bHidden)
            child->Unhide();
        windows.push_back(child);
        titles.push_back(title);
    }
    frame->SetComparedWindows(titles);
    m_bTileHorz = bHorizontal;
    CVantrelPreferences::SetInt(kManagerTileHorz, bHorizontal ? 1 : 0, TRUE);
    frame->TileWindows(bHorizontal, &windows, FALSE);
}

void CVantrelWindowsManagerDlg::ChangeSelectedStates(
    const char* groupedError, const std::function<bool(CVantrelMDIChildWndEx&)>& change)
{
    CMainFrame* frame = RequireFrame();
    if (!frame)
        return;
    if (!ManagerStandardMode())
    {
        SetError(groupedError, 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (m_wndList.GetItemCount() == 0)
        return;
    {
        ManagerUpdatesSuppressed suppressed;
        CVantrelMDIChildWndEx* active = frame->GetActiveChild();
        for (int row : GetSelectedRows())
        {
            CVantrelMDIChildWndEx* child = LiveChild(m_wndList.GetItemText(row, 0));
            if (!child || !change(*child))
                continue;
            m_wndList.SetItemText(row, 1, child->GetStateText().GetString());
        }
        if (active && IsWindow(active->GetSafeHwnd()))
            frame->MDIActivate(active);
        m_wndList.Invalidate();
    }
    UpdateControls();
}

void CVantrelWindowsManagerDlg::OnMaximizeSelected()
{
    ChangeSelectedStates("Maximize not allowed for Grouped MDI", [](CVantrelMDIChildWndEx& child) {
        if (child.m_bHidden)
            return false;
        child.Maximize();
        return true;
    });
}

void CVantrelWindowsManagerDlg::OnRestoreSelected()
{
    bool restored = false;
    ChangeSelectedStates("Restore not allowed for Grouped MDI", [&restored](CVantrelMDIChildWndEx& child) {
        if (!restored)
        {
            child.RestoreMaximizedWindows();
            restored = true;
        }
        return true;
    });
}

void CVantrelWindowsManagerDlg::OnMinimizeDialog()
{
    ShowWindow(SW_MINIMIZE);
}

void CVantrelWindowsManagerDlg::OnSelectAll()
{
    if (!RequireFrame())
        return;
    {
        ManagerUpdatesSuppressed suppressed;
        for (int i = 0; i < m_wndList.GetItemCount(); ++i)
            m_wndList.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    UpdateControls();
}

void CVantrelWindowsManagerDlg::OnShowMenu()
{
    CMainFrame* frame = RequireFrame();
    if (!frame)
        return;
    ManagerCarryKind kind = ManagerCarryKind::None;
    for (int row : GetSelectedRows())
    {
        CVantrelMDIChildWndEx* child = LiveChild(m_wndList.GetItemText(row, 0));
        if (!child || child->IsBusy())
            continue;
        const ManagerCarryKind found = ManagerKindOf(*child);
        if (found != ManagerCarryKind::None && (kind == ManagerCarryKind::None || found < kind))
            kind = found;
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_WINDOWS_MANAGER_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const int rows = m_wndList.GetItemCount();
    const int selected = static_cast<int>(GetSelectedRows().size());
    if (selected == rows)
        popup->DeleteMenu(IDC_WM_SELECT_ALL, MF_BYCOMMAND);
    CVantrelAppWndLink* app = GetAppWnd();
    std::vector<CMainFrameLink*> viewers = app ? app->GetDataViewerFrames() : std::vector<CMainFrameLink*>();
    if (kind != ManagerCarryKind::None && frame->m_iFrameKind == 0 && viewers.size() >= 2)
    {
        CMenu copyMenu;
        CMenu moveMenu;
        copyMenu.CreatePopupMenu();
        moveMenu.CreatePopupMenu();
        const UINT copyFirst = kind == ManagerCarryKind::Graph   ? ID_COPY_GRAPH_FIRST
                               : kind == ManagerCarryKind::Table ? ID_COPY_TABLE_FIRST
                                                                 : ID_COPY_SHEET_FIRST;
        const UINT moveFirst = kind == ManagerCarryKind::Graph   ? ID_MOVE_GRAPH_FIRST
                               : kind == ManagerCarryKind::Table ? ID_MOVE_TABLE_FIRST
                                                                 : ID_MOVE_SHEET_FIRST;
        for (CMainFrameLink* link : viewers)
        {
            auto* viewer = dynamic_cast<CMainFrame*>(link);
            // Numbers of 100 and more have no command of their range.
            if (!viewer || !IsWindow(viewer->GetSafeHwnd()) || viewer->m_nFrameNumber == frame->m_nFrameNumber ||
                viewer->m_nFrameNumber < 0 || viewer->m_nFrameNumber >= static_cast<int>(kCopyMoveRangeSize))
                continue;
            const CString text = "to '" + ManagerWindowText(*viewer) + "'";
            const UINT number = static_cast<UINT>(viewer->m_nFrameNumber);
            copyMenu.AppendMenu(MF_STRING, copyFirst + number, text.GetString());
            moveMenu.AppendMenu(MF_STRING, moveFirst + number, text.GetString());
        }
        if (copyMenu.GetMenuItemCount() > 0)
        {
            popup->InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
            popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&copyMenu), "Copy");
            popup->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&moveMenu), "Move");
        }
    }
    else if (kind == ManagerCarryKind::None)
    {
        popup->DeleteMenu(ID_FRAME_NEW_DV_MOVE, MF_BYCOMMAND);
        popup->DeleteMenu(ID_FRAME_NEW_DV_COPY, MF_BYCOMMAND);
    }
    if (selected == 0)
        popup->DeleteMenu(IDC_WM_CLOSE_SELECTED, MF_BYCOMMAND);
    if (selected == rows)
        popup->DeleteMenu(IDC_WM_CLOSE_UNSELECTED, MF_BYCOMMAND);
    if (rows == 0)
        popup->DeleteMenu(ID_FRAME_CLOSE_ALL, MF_BYCOMMAND);
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}

void CVantrelWindowsManagerDlg::OnFrameCommand(UINT nID)
{
    if (CMainFrame* frame = RequireFrame())
        frame->SendMessage(WM_COMMAND, nID, 0);
}

void CVantrelWindowsManagerDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if (m_nErrorKind == 2)
    {
        SetError("Interface already in use.", 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Interface already in use.", LOG_ERROR, "CVantrelWindowsManagerDlg::OnSysCommand");
        return;
    }
    ResetMessageBar();
    if (IsBusy())
        return;
    CloseActivePopupMenu();
    SaveWindowPosition();
    if ((nID & 0xFFF0) != SC_CLOSE)
    {
        CDialogEx::OnSysCommand(nID, lParam);
        return;
    }
    CMainFrame* frame = GetOwnerFrame();
    if (m_bModal)
        EndDialog(IDCANCEL);
    else
    {
        if (g_pWindowsManagerDlg == this)
        {
            g_pWindowsManagerDlg = nullptr;
            g_hWindowsManagerDlg = nullptr;
        }
        // The object deletes itself with its window.
        DestroyWindow();
    }
    if (frame)
        frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
}
