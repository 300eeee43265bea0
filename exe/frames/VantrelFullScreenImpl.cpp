#include "VantrelFullScreenImpl.h"

#include "FramesIds.h"
#include "MFCToolBarEx.h"
#include "MainFrm.h"
#include "VantrelCaptionBar.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelMsgBar.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"
#include "WindowRouting.h"

#include "CDockingManager.h"
#include "CFrameImpl.h"
#include "CFrameWndEx.h"
#include "CMDIClientAreaWnd.h"
#include "CMFCMenuBar.h"
#include "CMFCToolBar.h"
#include "CView.h"
#include "Screen.h"
#include "WinApp.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
// Fits after the move, each once the previous one has been laid out.
constexpr int kFullScreenRefits = 3;
constexpr const char* kFullScreenReadyText =
    "Ready.  Full screen mode activated - Press F11 or toolbar button to restore the previous state.";

// The work area of the monitor that holds most of the window (nearest when none does),
// else the system's.
CRect FullScreenWorkAreaOf(const CRect& window)
{
    const std::vector<platform::MonitorInfo> monitors = platform::Screen().Monitors();
    if (monitors.empty())
        return CRect(platform::Screen().WorkArea());
    const CPoint centre((window.left + window.right) / 2, (window.top + window.bottom) / 2);
    const platform::MonitorInfo* best = nullptr;
    long long bestScore = 0;
    for (const platform::MonitorInfo& monitor : monitors)
    {
        // The overlap's area; without one, minus the squared distance from the centre.
        const CRect area(monitor.monitor);
        CRect overlap;
        long long score = 0;
        if (overlap.IntersectRect(window, area))
            score = static_cast<long long>(overlap.Width()) * overlap.Height();
        else
        {
            const long long dx = std::max<long long>({area.left - centre.x, 0, centre.x - area.right});
            const long long dy = std::max<long long>({area.top - centre.y, 0, centre.y - area.bottom});
            score = -(dx * dx + dy * dy) - 1;
        }
        if (!best || score > bestScore)
        {
            best = &monitor;
            bestScore = score;
        }
    }
    return best ? CRect(best->work) : CRect(platform::Screen().WorkArea());
}

// Panes the mode folds and docks again: the program's own docking panes.
bool IsFullScreenFoldingPane(CControlBar* bar)
{
    return dynamic_cast<CVantrelPane*>(bar) || dynamic_cast<CVantrelTabbedPane*>(bar);
}

bool IsFullScreenKeptBar(CControlBar* bar, BOOL showToolbar)
{
    return dynamic_cast<CVantrelMFCCaptionBar*>(bar) || dynamic_cast<CVantrelMsgBar*>(bar) ||
           (showToolbar && dynamic_cast<CMFCToolBarEx*>(bar));
}

bool IsBarOfFrame(CWnd* bar, CFrameWnd* frame)
{
    for (CWnd* parent = bar ? bar->GetParent() : nullptr; parent; parent = parent->GetParent())
        if (parent == frame)
            return true;
    return false;
}

bool IsExtendedApplication()
{
    return dynamic_cast<CWinAppEx*>(AfxGetApp()) != nullptr;
}
} // namespace

CVantrelFullScreenImpl::CVantrelFullScreenImpl(CFrameImpl* owner) : CFullScreenImpl(owner), m_pFrameImpl(owner)
{
    LoadSettings();
}

void CVantrelFullScreenImpl::LoadSettings()
{
    m_bResizeShowMenu = CVantrelPreferences::GetInt("ResizeShowMenu", 1) != 0;
    m_bResizeShowToolbar = CVantrelPreferences::GetInt("ResizeShowToolbar", 1) != 0;
    m_bResizeAutoHidePanes = CVantrelPreferences::GetInt("ResizeAutoHidePanes", 1) != 0;
}

void CVantrelFullScreenImpl::ShowFullScreen()
{
    CFrameWnd* frame = m_pFrameImpl ? m_pFrameImpl->GetFrame() : nullptr;
    if (IsFullScreen())
        RestoreState(frame);
    else
        ShowFullScreen(frame);
}

void CVantrelFullScreenImpl::ShowFullScreen(CFrameWnd* frame)
{
    LoadSettings();
    if (!frame || !frame->GetSafeHwnd() || m_uiFullScreenID == static_cast<UINT>(-1) || !IsExtendedApplication())
        return;
    auto* mainFrame = dynamic_cast<CMainFrame*>(frame);
    CView* activeView = nullptr;
    if (mainFrame)
    {
        // A child without a view (such as a bare property sheet) cannot be shown full screen.
        if (CVantrelMDIChildWndEx* child = mainFrame->GetActiveChild())
            if (!(activeView = child->GetActiveView()))
                return;
    }
    else if (!dynamic_cast<CFrameWndEx*>(frame) && !dynamic_cast<CMDIFrameWndEx*>(frame))
        return;

    CRect window;
    frame->GetWindowRect(window);
    m_rectFramePrev = window;
    const CRect work = FullScreenWorkAreaOf(window);

    UnDockAndHidePanes(frame);
    frame->RecalcLayout();
    const CRect shown = FullScreenReference(frame);
    const CRect full(window.left - (shown.left - work.left), window.top - (shown.top - work.top),
                     window.right + (work.right - shown.right), window.bottom + (work.bottom - shown.bottom));
    m_rectFullScreenWindow = full;
    m_rectWorkArea = work;
    m_bFullScreen = TRUE;
    MoveFrameTo(frame, full);
    // Bars that wrap at another width change the layout once the frame has its new size:
    // the frame is fitted again when that has been laid out.
    m_nRefitsLeft = kFullScreenRefits;
    ScheduleRefit(frame);

    if (m_bResizeShowMenu)
        if (CMFCMenuBar* menuBar = m_pFrameImpl->GetMenuBar(); menuBar && menuBar->GetSafeHwnd())
            frame->ShowPane(menuBar, TRUE, FALSE, FALSE);
    if (auto* vantrelWindow = dynamic_cast<IVantrelWindow*>(frame))
        if (IErrorLine* line = vantrelWindow->GetErrorLine())
            line->SetError(kFullScreenReadyText, 4, 0, 0, FALSE, FALSE);
    if (mainFrame && mainFrame->IsTabbedGroups())
        frame->RecalcLayout();
}

CRect CVantrelFullScreenImpl::FullScreenReference(CFrameWnd* frame) const
{
    // The active view, unless the frame shows tabs that stay in view: then its client area.
    CView* view = nullptr;
    bool tabs = false;
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(frame))
    {
        if (CVantrelMDIChildWndEx* child = mainFrame->GetActiveChild())
            view = child->GetActiveView();
        tabs = mainFrame->GetClientArea().AreMDITabs() || mainFrame->GetClientArea().IsMDITabbedGroup();
    }
    CRect rect;
    if (view && view->GetSafeHwnd() && (!tabs || !m_bTabsArea))
        view->GetWindowRect(rect);
    else
    {
        rect = frame->GetClientAreaRect();
        frame->ClientToScreen(rect);
    }
    // A menu bar kept in full screen stays on screen: the shown part starts at its top.
    if (m_bResizeShowMenu)
        if (CMFCMenuBar* menuBar = m_pFrameImpl->GetMenuBar(); menuBar && menuBar->GetSafeHwnd() && menuBar->IsWindowVisible())
        {
            CRect bar;
            menuBar->GetWindowRect(bar);
            if (!bar.IsRectEmpty())
                rect.top = std::min(rect.top, bar.top);
        }
    return rect;
}

void CVantrelFullScreenImpl::MoveFrameTo(CFrameWnd* frame, const CRect& rect)
{
    m_rectRequested = rect;
    frame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}

void CVantrelFullScreenImpl::ScheduleRefit(CFrameWnd* frame)
{
    QWidget* widget = frame ? frame->GetWidget() : nullptr;
    if (!widget || m_nRefitsLeft <= 0)
        return;
    --m_nRefitsLeft;
    const HWND hWnd = frame->GetSafeHwnd();
    QTimer::singleShot(0, widget, [this, hWnd] { Refit(hWnd); });
}

void CVantrelFullScreenImpl::Refit(HWND hWnd)
{
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd));
    if (!frame || !IsWindow(hWnd) || !m_bFullScreen || frame != m_pFrameImpl->GetFrame())
        return;
    CRect window;
    frame->GetWindowRect(window);
    const CRect shown = FullScreenReference(frame);
    if (shown == m_rectWorkArea)
    {
        m_rectFullScreenWindow = window;
        return;
    }
    const CRect full(window.left - (shown.left - m_rectWorkArea.left), window.top - (shown.top - m_rectWorkArea.top),
                     window.right + (m_rectWorkArea.right - shown.right),
                     window.bottom + (m_rectWorkArea.bottom - shown.bottom));
    m_rectFullScreenWindow = full;
    // Where the last move put the window against where it was asked to go: the next move
    // asks that much less.
    const CPoint drift(window.left - m_rectRequested.left, window.top - m_rectRequested.top);
    MoveFrameTo(frame, CRect(full.left - drift.x, full.top - drift.y, full.right - drift.x, full.bottom - drift.y));
    ScheduleRefit(frame);
}

void CVantrelFullScreenImpl::UnDockAndHidePanes(CFrameWnd* frame)
{
    if (!frame)
        return;
    m_vecAutoHidden.clear();
    m_vecHiddenBars.clear();
    std::vector<CControlBar*> panes;
    if (CDockingManager* manager = m_pFrameImpl->GetDockingManager())
        manager->GetPaneList(panes);
    else
        panes = frame->GetPaneList();
    for (CControlBar* bar : panes)
    {
        if (!bar || !bar->GetSafeHwnd() || IsFullScreenKeptBar(bar, m_bResizeShowToolbar))
            continue;
        auto* pane = dynamic_cast<CDockablePane*>(bar);
        if (!pane || !m_bResizeAutoHidePanes || !IsFullScreenFoldingPane(bar) || pane->IsAutoHideMode())
            continue;
        pane->SetAutoHideMode(TRUE, 0);
        if (pane->IsAutoHideMode())
        {
            m_bPanesAutoHidden = TRUE;
            m_vecAutoHidden.push_back(pane->GetSafeHwnd());
        }
    }
    if (m_bResizeShowToolbar && m_bResizeShowMenu)
        return;
    // The layer's bars do not float: a bar the mode takes away is hidden in place.
    if (CMFCMenuBar* menuBar = m_pFrameImpl->GetMenuBar(); menuBar && menuBar->GetSafeHwnd())
        frame->ShowPane(menuBar, FALSE, FALSE, FALSE);
    if (m_bResizeShowToolbar)
        return;
    for (CMFCToolBar* toolbar : CMFCToolBar::GetAllToolbars())
        if (toolbar && toolbar->GetSafeHwnd() && IsBarOfFrame(toolbar, frame) && toolbar->IsWindowVisible())
        {
            frame->ShowPane(toolbar, FALSE, FALSE, FALSE);
            m_vecHiddenBars.push_back(toolbar->GetSafeHwnd());
        }
}

void CVantrelFullScreenImpl::RestoreState(CFrameWnd* frame)
{
    if (!frame || !frame->GetSafeHwnd() || m_uiFullScreenID == static_cast<UINT>(-1) || !IsExtendedApplication())
        return;
    m_bFullScreen = FALSE;
    frame->SetWindowPos(nullptr, m_rectFramePrev.left, m_rectFramePrev.top, m_rectFramePrev.Width(),
                        m_rectFramePrev.Height(), SWP_NOZORDER);
    // Entering never hides the status bar, so only the toolbar's command is sent.
    if (!m_bResizeShowToolbar)
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FRAME_TOOLBAR, 0), 0);
    auto* mainFrame = dynamic_cast<CMainFrame*>(frame);
    if (!m_bResizeShowMenu && mainFrame)
        if (CMFCMenuBar* menuBar = m_pFrameImpl->GetMenuBar(); menuBar && menuBar->GetSafeHwnd())
            frame->ShowPane(menuBar, TRUE, FALSE, FALSE);
    // Only the panes entering folded dock again; a pane the user had folded stays so.
    for (HWND hWnd : m_vecAutoHidden)
        if (auto* pane = dynamic_cast<CDockablePane*>(CWnd::FromHandle(hWnd)); pane && IsWindow(hWnd))
            if (pane->IsAutoHideMode())
                pane->SetAutoHideMode(FALSE, 0);
    m_vecAutoHidden.clear();
    m_vecHiddenBars.clear();
    m_bPanesAutoHidden = FALSE;
    frame->SetFocus();
    if (auto* window = dynamic_cast<IVantrelWindow*>(frame))
        ShowReadyMessage(window);
    if (mainFrame && mainFrame->IsTabbedGroups())
        frame->RecalcLayout();
}
