// The main frame's arrangement of its MDI children: the two tabbed modes, tiling,
// cascading, tab navigation and new groups, closing the active window and the frame's
// own size handling.
#include "MainFrm.h"

#include "AppLog.h"
#include "ArrangementRules.h"
#include "FrameInUseGuard.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "SharedConstants.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include "AfxMessages.h"
#include "CMDIClientWnd.h"
#include "CMFCToolBar.h"
#include "CStatusBar.h"
#include "Screen.h"
#include "WindowStyles.h"

#include <cstdlib>

namespace
{
CVantrelMDIChildWndEx* LiveChildOf(CWnd* window)
{
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window);
    return child && IsWindow(child->GetSafeHwnd()) ? child : nullptr;
}

bool IsPreferenceOn(const char* name, int defaultValue)
{
    return CVantrelPreferences::GetInt(name, defaultValue) == 1;
}
} // namespace

void CMainFrame::RunGuarded(const char* logName, const std::function<void()>& action)
{
    if (!IsValidFrame())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, "MainFrm", __LINE__, logName);
        return;
    }
    FrameInUseGuard guard(this);
    action();
}

// The tabbed modes.

void CMainFrame::EnableTabStrip(BOOL bEnable, BOOL bIcons, int nLocation, BOOL bCloseButton, int nStyle,
                                BOOL bCustomToolTips, BOOL bActiveCloseButton)
{
    CMDITabInfo params;
    params.m_tabLocation = static_cast<CMFCTabCtrl::Location>(nLocation);
    params.m_style = static_cast<CMFCTabCtrl::Style>(nStyle);
    params.m_bTabIcons = bIcons;
    params.m_bTabCloseButton = bCloseButton;
    params.m_bTabCustomTooltips = bCustomToolTips;
    params.m_bActiveTabCloseButton = bActiveCloseButton;
    params.m_bDocumentMenu = IsPreferenceOn("TabbedMDIMenu", 1);
    params.m_bAutoColor = IsPreferenceOn("TabbedMDIColors", 0);
    params.m_bEnableTabSwap = IsPreferenceOn("TabbedMDISwap", 1);
    params.m_bFlatFrame = FALSE;
    m_wndClientArea.EnableMDITabs(bEnable, params);
}

void CMainFrame::SetTabbedMDIMode(int mode)
{
    if (mode == 0)
        mode = 2;
    m_bCreating = true;
    s_nTabbedMDIMode = mode;
    CVantrelPreferences::SetInt("TabbedMDIMode", mode, TRUE);
    const BOOL activeClose = IsPreferenceOn("TabbedMDIActiveClose", 1);
    const BOOL colors = IsPreferenceOn("TabbedMDIColors", 0);
    const BOOL menu = IsPreferenceOn("TabbedMDIMenu", 1);
    const BOOL swap = IsPreferenceOn("TabbedMDISwap", 1);
    const BOOL hideTips = CVantrelPreferences::GetInt("HideMDITips", 0);
    const auto location = CVantrelPreferences::GetInt("TabbedMDIBottomLabels", 0) == 0 ? CMFCTabCtrl::LOCATION_TOP
                                                                                       : CMFCTabCtrl::LOCATION_BOTTOM;
    const BOOL icons = CVantrelPreferences::GetInt("TabbedMDIIcons", 0);
    const auto activate = [this]
    {
        CMDIClientWnd* client = GetMDIClientWnd();
        const auto active = client ? reinterpret_cast<HWND>(client->SendMessage(WM_MDIGETACTIVE, 0, 0)) : nullptr;
        if (auto* child = LiveChildOf(CWnd::FromHandle(active)))
        {
            child->PostMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(active), 0);
            child->BringWindowToTop();
        }
    };
    if (mode == 2)
    {
        activate();
        CMDITabInfo params;
        params.m_tabLocation = location;
        params.m_style = CMFCTabCtrl::STYLE_3D_ONENOTE;
        params.m_bTabIcons = icons;
        params.m_bTabCloseButton = TRUE;
        params.m_bTabCustomTooltips = hideTips;
        params.m_bAutoColor = colors;
        params.m_bDocumentMenu = menu;
        params.m_bEnableTabSwap = swap;
        params.m_bActiveTabCloseButton = activeClose;
        m_wndClientArea.EnableMDITabbedGroups(TRUE, params);
    }
    else if (mode == 1)
    {
        activate();
        EnableTabStrip(TRUE, icons, location, TRUE, CMFCTabCtrl::STYLE_3D_ONENOTE, FALSE, FALSE);
        CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
        strip.EnableAutoColor(colors);
        strip.EnableTabDocumentsMenu(menu);
        strip.EnableActiveTabCloseButton(activeClose);
    }
    m_wndClientArea.EnableMDITabsLastActiveActivation(TRUE);
    // Arranging icons means nothing with tabs: no toolbar offers it.
    CMFCToolBar::SetNonPermittedCommands({ID_FRAME_ARRANGE_ICONS});
    SyncTabbedMDIMode();
    // Tab groups show no caption bars in the windows; the single strip does.
    if (m_wndClientArea.IsMDITabbedGroup())
    {
        for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
            for (int i = group->GetTabsNum() - 1; i >= 0; --i)
                if (CVantrelMDIChildWndEx* child = LiveChildOf(group->GetTabWnd(i)))
                {
                    child->RemoveCaptionBar();
                    child->Invalidate();
                }
    }
    else if (m_wndClientArea.AreMDITabs())
    {
        CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
        for (int i = 0; i < strip.GetTabsNum(); ++i)
            if (CVantrelMDIChildWndEx* child = LiveChildOf(strip.GetTabWnd(i)))
                child->CreateCaptionBar();
    }
    m_bCreating = false;
    RecalcLayout(TRUE);
}

// Tiling and cascading.

void CMainFrame::TileWindows(BOOL bHorizontal, std::vector<CVantrelMDIChildWndEx*>* pWindows, BOOL bBatched)
{
    const bool compare = m_bCompareMode;
    const bool given = pWindows && !pWindows->empty();
    if (!pWindows)
        m_vecComparedWindows.clear();
    if (bBatched)
        BeginBatchedRedraw();
    const auto endBatch = [this, bBatched]
    {
        if (bBatched)
            EndBatchedRedraw();
    };
    m_bTileHorizontal = bHorizontal != FALSE;
    const CString orientation = bHorizontal ? "Horizontally" : "Vertically";
    const int count = GetChildCount();
    SyncTabbedMDIMode();
    CMDIClientWnd* client = GetMDIClientWnd();

    if (m_wndClientArea.IsMDITabbedGroup() && count <= 4 && compare)
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        GetChildWnds(&children);
        if (count == 4)
        {
            std::vector<CVantrelMDIChildWndEx*> first{children[0], children[1]};
            std::vector<CVantrelMDIChildWndEx*> second{children[2], children[3]};
            CVantrelMDIChildWndEx* joinedFirst = CreateJoinedWindow(&first, FALSE, FALSE);
            CVantrelMDIChildWndEx* joinedSecond = CreateJoinedWindow(&second, FALSE, FALSE);
            if (!LiveChildOf(joinedFirst) || !LiveChildOf(joinedSecond))
            {
                SetTabbedMDIMode(1);
                TileWindows(bHorizontal, pWindows, bBatched);
                endBatch();
                return;
            }
            NewTabGroup(bHorizontal, FALSE);
            CString firstText;
            CString secondText;
            joinedFirst->GetWindowText(firstText);
            joinedSecond->GetWindowText(secondText);
            m_bCompareMode = compare;
            SetComparedWindows({firstText, secondText});
            m_bCompareMode = compare;
        }
        const MDITabGroupAlignment other = bHorizontal ? GROUP_VERT_ALIGN : GROUP_HORZ_ALIGN;
        bool fit = m_wndClientArea.GetGroupAlignment() != other;
        for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
            fit = fit && group->GetTabsNum() == 1;
        if (!fit)
        {
            MergeTabGroups(false);
            if (!GetChildWnds(&children) || static_cast<int>(children.size()) != GetChildCount() ||
                static_cast<int>(children.size()) != count)
            {
                SetError("Tile failed: could not get child window list", 0, 0, 0, FALSE, TRUE);
                endBatch();
                return;
            }
            for (int i = static_cast<int>(m_wndClientArea.GetMDITabGroups().size());
                 i < static_cast<int>(children.size()) && i < count && i <= 4; ++i)
            {
                children[static_cast<size_t>(i)]->ActivateFrame(SW_SHOW);
                if (m_wndClientArea.IsMDITabbedGroup())
                    m_wndClientArea.MDITabNewGroup(!bHorizontal);
                else
                    SetError("New tab group option not available in Standard MDI mode.", 0, 0, 0, FALSE, TRUE);
            }
        }
        const auto& groups = m_wndClientArea.GetMDITabGroups();
        const int n = groups.empty() ? 1 : static_cast<int>(groups.size());
        CRect area;
        client->GetClientRect(area);
        for (CMFCTabCtrl* group : groups)
            if (CWnd* window = group->GetActiveWnd())
                window->SetWindowPos(nullptr, 0, 0, bHorizontal ? area.Width() : area.Width() / n,
                                     bHorizontal ? area.Height() / n : area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        RecalcLayout(TRUE);
        endBatch();
        SetError("Tiled " + orientation +
                     (m_bCompareMode ? ".  Compare mode ENABLED.  Resizing this window will resize views equally."
                                     : ".  Compare mode DISABLED.  Resizing this window will resize views "
                                       "proportionally."),
                 0, 0, 0, FALSE, TRUE);
        return;
    }

    if (m_wndClientArea.IsMDITabbedGroup())
    {
        SetTabbedMDIMode(1);
        if (m_wndClientArea.IsMDITabbedGroup())
        {
            SetError("Unable to set to Standard mode, Tile option failed", 0, 0, 0, FALSE, TRUE);
            endBatch();
            return;
        }
    }
    if (CVantrelMDIChildWndEx* active = GetActiveChild())
        active->RestoreMaximizedWindows();
    CRect area;
    client->GetClientRect(area);
    const int width = area.Width() - 2 * GetSystemMetrics(SM_CXEDGE);
    const int height = area.Height() - 2 * GetSystemMetrics(SM_CYEDGE);
    if (!m_wndClientArea.AreMDITabs())
    {
        endBatch();
        return;
    }
    CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
    std::vector<CVantrelMDIChildWndEx*> visible;
    for (int i = 0; i < strip.GetTabsNum(); ++i)
        if (CVantrelMDIChildWndEx* child = LiveChildOf(strip.GetTabWnd(i)); child && !child->m_bHidden)
            visible.push_back(child);
    if (visible.empty())
    {
        SetError("Tiled " + orientation + " FAILED. Are all windows minimized?", 0, 0, 0, FALSE, TRUE);
        endBatch();
        return;
    }
    int most = std::atoi(CVantrelPreferences::GetString("TabbedMaxTile", "4").ToUtf8().constData());
    if (given && static_cast<int>(pWindows->size()) != most)
        most = static_cast<int>(pWindows->size());
    const int tiled = std::min(static_cast<int>(visible.size()), most);
    std::vector<CVantrelMDIChildWndEx*> windows =
        given ? *pWindows : std::vector<CVantrelMDIChildWndEx*>(visible.begin(), visible.begin() + std::max(0, tiled));
    std::vector<CRect> cells;
    if (tiled > 6)
    {
        cells = TileLayout(6, bHorizontal != FALSE, width, height);
        windows.resize(std::min<size_t>(windows.size(), 6));
        SetError("A maximum of 6 views can be tiled", 1, 0, 0, FALSE, TRUE);
    }
    else if (static_cast<int>(windows.size()) == tiled)
        cells = TileLayout(tiled, bHorizontal != FALSE, width, height);
    for (size_t i = 0; i < cells.size() && i < windows.size(); ++i)
        if (CVantrelMDIChildWndEx* child = LiveChildOf(windows[i]))
        {
            child->SetWindowPos(nullptr, cells[i].left, cells[i].top, cells[i].Width(), cells[i].Height(),
                                SWP_NOACTIVATE);
            child->BringWindowToTop();
        }
    SetError("Tiled " + orientation +
                 (m_bCompareMode ? ".  Compare mode ENABLED.  Resizing this window retains layout"
                                 : ".  Compare mode DISABLED.  Resizing this window will NOT retain layout."),
             0, 0, 0, FALSE, TRUE);
    endBatch();
}

void CMainFrame::CascadeWindows()
{
    SetCompareMode(FALSE);
    CVantrelMDIChildWndEx* active = GetActiveChild();
    if (!active)
        return;
    if (m_wndClientArea.IsMDITabbedGroup())
    {
        SetTabbedMDIMode(1);
        if (m_wndClientArea.IsMDITabbedGroup())
        {
            SetError("Unable to set to Standard mode, Cascade option failed", 0, 0, 0, FALSE, TRUE);
            return;
        }
    }
    CRect area;
    GetMDIClientWnd()->GetClientRect(area);
    const int step = active->m_nCaptionHeight;
    if (m_wndClientArea.AreMDITabs())
    {
        CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
        for (int i = 0; i < strip.GetTabsNum(); ++i)
        {
            CVantrelMDIChildWndEx* child = LiveChildOf(strip.GetTabWnd(i));
            if (!child || child->m_bHidden)
                continue;
            child->RestoreMaximizedWindows();
            child->SetWindowPos(nullptr, i * step, i * step, static_cast<int>(0.8 * area.Width()),
                                static_cast<int>(0.8 * area.Height()), SWP_SHOWWINDOW | SWP_NOZORDER);
            child->BringWindowToTop();
        }
    }
    EndBatchedRedraw();
}

// Tabs and groups.

void CMainFrame::NewTabGroup(BOOL bHorizontal, BOOL bBatched)
{
    if (!m_wndClientArea.IsMDITabbedGroup())
    {
        SetError("New tab group option not available in Standard MDI mode.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (bBatched)
        BeginBatchedRedraw();
    m_wndClientArea.MDITabNewGroup(!bHorizontal);
    if (bBatched)
        EndBatchedRedraw();
}

namespace
{
// The first tab whose window is not a hidden child frame, -1 for none.
int FirstShownTab(CMFCTabCtrl& tabs)
{
    for (int i = 0; i < tabs.GetTabsNum(); ++i)
    {
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(tabs.GetTabWnd(i));
        if (child && !child->m_bHidden)
            return i;
    }
    return -1;
}

bool IsHiddenTab(CMFCTabCtrl& tabs, int tab)
{
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(tabs.GetTabWnd(tab));
    return child && child->m_bHidden;
}
} // namespace

void CMainFrame::ActivateNextTab()
{
    SyncTabbedMDIMode();
    const auto step = [this](CMFCTabCtrl& tabs)
    {
        const int active = tabs.GetActiveTab();
        if (active < 0)
            return;
        int next = active + 1 < tabs.GetTabsNum() ? active + 1 : 0;
        if (IsHiddenTab(tabs, next))
        {
            next = FirstShownTab(tabs);
            if (next < 0)
            {
                SetError("All tabs hidden", 0, 0, 0, FALSE, TRUE);
                return;
            }
        }
        tabs.SetActiveTab(next);
    };
    if (m_wndClientArea.IsMDITabbedGroup())
    {
        CMFCTabCtrl* activeGroup = GetActiveTabCtrl();
        for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
            if (group == activeGroup && group->GetActiveTab() >= 0)
                group->SetActiveTab((group->GetActiveTab() + 1) % group->GetTabsNum());
    }
    else if (m_wndClientArea.AreMDITabs())
        step(m_wndClientArea.GetMDITabs());
}

void CMainFrame::ActivatePrevTab()
{
    SyncTabbedMDIMode();
    const auto previous = [](CMFCTabCtrl& tabs)
    { return tabs.GetActiveTab() > 0 ? tabs.GetActiveTab() - 1 : tabs.GetTabsNum() - 1; };
    if (m_wndClientArea.AreMDITabs())
    {
        CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
        if (strip.GetActiveTab() >= 0)
            strip.SetActiveTab(previous(strip));
        return;
    }
    CMFCTabCtrl* activeGroup = GetActiveTabCtrl();
    for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
    {
        if (group != activeGroup || group->GetActiveTab() < 0)
            continue;
        int candidate = previous(*group);
        if (IsHiddenTab(*group, candidate))
        {
            candidate = FirstShownTab(*group);
            if (candidate < 0)
            {
                SetError("All tabs hidden", 0, 0, 0, FALSE, TRUE);
                continue;
            }
        }
        group->SetActiveTab(candidate);
    }
}

// Closing, maximising and previews.

void CMainFrame::CloseActiveWindow()
{
    CVantrelMDIChildWndEx* child = GetActiveChild();
    if (!child)
        return;
    if (CancelAllSQL() || IsBusy())
        return;
    if (child->CancelRunningSQL() || child->IsBusy())
        return;
    SetCompareMode(FALSE);
    child->SendMessage(WM_CLOSE);
}

void CMainFrame::ToggleFrameMaximized()
{
    ShowWindow((GetStyle() & WS_MAXIMIZE) ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
}

void CMainFrame::ShowActiveTabPreview(int nViewKind)
{
    if (auto* tabs = dynamic_cast<CVantrelMFCTabCtrl*>(GetActiveTabCtrl()))
        tabs->ShowTabPreview(-1, nViewKind);
}

void CMainFrame::ShowFullScreen()
{
    RunGuarded("CMainFrame::ShowFullScreen", [this] { m_FullScreenMgrEx.ShowFullScreen(); });
}

BOOL CMainFrame::EndFullScreen()
{
    if (!m_FullScreenMgrEx.IsFullScreen())
        return FALSE;
    ShowFullScreen();
    return TRUE;
}

// The frame's size handling.

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    if (IsSizing() || nType == SIZE_MINIMIZED)
        return;
    SizeStep(nType, cx, cy);
}

void CMainFrame::SizeStep(UINT nType, int cx, int cy)
{
    if (m_bCreating)
        return;
    if (m_wndStatusBar.GetSafeHwnd())
    {
        CRect window;
        GetWindowRect(window);
        const std::vector<int> widths = StatusPaneWidths(window.Width());
        const UINT ids[kStatusPaneCount] = {ID_PANE_PROMPT, ID_INDICATOR_CONNECTION, ID_INDICATOR_CHAR_POS, ID_PANE_LINE_POS};
        for (int i = 0; i < kStatusPaneCount; ++i)
            m_wndStatusBar.SetPaneInfo(i, ids[i], i < 2 ? SBPS_STRETCH : 0, widths[static_cast<size_t>(i)]);
    }
    CMDIFrameWndEx::OnSize(nType, cx, cy);
    if (nType == SIZE_MAXIMIZED)
    {
        CRect window;
        GetWindowRect(window);
        CRect work(platform::Screen().WorkArea());
        for (const platform::MonitorInfo& monitor : platform::Screen().Monitors())
            if (CRect(monitor.monitor).PtInRect(window.CenterPoint()))
                work = CRect(monitor.work);
        const CRect target = MaximizedFrameRect(work);
        if (target != window)
            MoveWindow(target);
    }
    const bool batched = IsInitialised() != FALSE;
    if (batched)
        BeginBatchedRedraw();
    const bool sizeChanged = cx != m_nLastSizeWidth || cy != m_nLastSizeHeight;
    if (!m_bCompareMode)
    {
        CVantrelMDIChildWndEx* active = GetActiveChild();
        if (m_vecComparedWindows.empty() && (m_wndClientArea.AreMDITabs() || m_wndClientArea.IsMDITabbedGroup()) &&
            active && active->m_bMaximized && sizeChanged)
        {
            SuspendRedraw(active);
            active->RestoreMaximizedWindows();
            active->Maximize();
            ResumeRedraw(active);
        }
    }
    else
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        GetChildWnds(&children);
        if (m_vecComparedWindows.empty() && !children.empty() && children.size() <= 6)
            TileWindows(m_bTileHorizontal, &children, FALSE);
        else if (!m_vecComparedWindows.empty() && m_vecComparedWindows.size() <= 6)
        {
            std::vector<CVantrelMDIChildWndEx*> matched;
            for (const CString& title : m_vecComparedWindows)
                for (CVantrelMDIChildWndEx* child : children)
                {
                    CString text;
                    child->GetWindowText(text);
                    if (text == title)
                        matched.push_back(child);
                }
            TileWindows(m_bTileHorizontal, &matched, FALSE);
        }
    }
    if (batched)
        EndBatchedRedraw();
    m_nLastSizeType = static_cast<int>(nType);
    m_nLastSizeWidth = cx;
    m_nLastSizeHeight = cy;
}

// The guarded commands.

void CMainFrame::OnTilehorz()
{
    RunGuarded("CMainFrame::OnTilehorz", [this] { TileWindows(TRUE, nullptr, TRUE); });
}

void CMainFrame::OnTilevert()
{
    RunGuarded("CMainFrame::OnTilevert", [this] { TileWindows(FALSE, nullptr, TRUE); });
}

void CMainFrame::OnCascade()
{
    RunGuarded("CMainFrame::OnCascade", [this] { CascadeWindows(); });
}

void CMainFrame::OnMdiGoToNextTab()
{
    RunGuarded("CMainFrame::OnMdiGoToNextTab", [this] { ActivateNextTab(); });
}

void CMainFrame::OnMdiGoToPrevTab()
{
    RunGuarded("CMainFrame::OnMdiGoToPrevTab", [this] { ActivatePrevTab(); });
}

void CMainFrame::OnMdiMoveToNextGroup()
{
    RunGuarded("CMainFrame::OnMdiMoveToNextGroup", [this] { MoveActiveTab(true, true); });
}

void CMainFrame::OnMdiMoveToPrevGroup()
{
    RunGuarded("CMainFrame::OnMdiMoveToPrevGroup", [this] { MoveActiveTab(false, true); });
}

void CMainFrame::OnMergeGroups()
{
    RunGuarded("CMainFrame::OnMergeGroups", [this] { MergeTabGroups(true); });
}

void CMainFrame::OnNewHorzTabGroup()
{
    if (m_wndClientArea.IsMDITabbedGroup())
        m_wndClientArea.MDITabNewGroup(FALSE);
}

void CMainFrame::OnNewVertTabGroup()
{
    if (m_wndClientArea.IsMDITabbedGroup())
        m_wndClientArea.MDITabNewGroup(TRUE);
}
