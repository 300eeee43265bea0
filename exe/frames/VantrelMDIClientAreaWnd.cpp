#include "VantrelMDIClientAreaWnd.h"

#include "FramesIds.h"
#include "Globals.h"
#include "MainFrm.h"
#include "ThreadHelpers.h"
#include "VantrelFont.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include "AfxMessages.h"
#include "CMFCVisualManager.h"

#include <algorithm>
#include <functional>

IMPLEMENT_DYNAMIC(CVantrelMDIClientAreaWnd, CMDIClientAreaWnd)

CVantrelMDIClientAreaWnd::CVantrelMDIClientAreaWnd() : m_wndTabStrip(this)
{
    SetTabStrip(&m_wndTabStrip);
}

std::unique_ptr<CMFCTabCtrl> CVantrelMDIClientAreaWnd::MakeTabGroupCtrl()
{
    return std::make_unique<CVantrelMFCTabCtrl>(this);
}

bool CVantrelMDIClientAreaWnd::CanReuseTabGroup(CMFCTabCtrl* tabWnd) const
{
    return dynamic_cast<CVantrelMFCTabCtrl*>(tabWnd) && IsWindow(tabWnd->GetSafeHwnd());
}

int CVantrelMDIClientAreaWnd::NewTabIndex(CMFCTabCtrl* group) const
{
    // Read each time: the preference may change while windows open.
    return CVantrelPreferences::GetInt("TabbedMDIOnLeft", 0) == 1 ? 0 : group->GetTabsNum();
}

void CVantrelMDIClientAreaWnd::UpdateTabs(BOOL makeActiveTabVisible)
{
    if (m_bDisableUpdateTabs || IsClosingOrInvalidWindow(GetSafeHwnd()))
        return;
    if (m_bIsMDITabbedGroup)
    {
        UpdateMDITabbedGroups(makeActiveTabVisible);
        return;
    }
    if (!m_wndTabStrip.GetSafeHwnd() || !m_bTabIsVisible)
        return;
    if (!UpdateStripTabs())
        return;
    AdjustLayout();
    // The frame lays itself out once this message is done.
    if (CWnd* frame = GetParent(); frame && dynamic_cast<CMainFrame*>(frame))
        frame->PostMessage(WM_VANTREL_END_BATCHED_REDRAW, 0, 0);
}

void CVantrelMDIClientAreaWnd::SizeTabGroups(double fraction)
{
    CMDIChildWnd* active = GetActiveChild();
    CMFCTabCtrl* group = active ? FindTabGroup(active->GetSafeHwnd()) : nullptr;
    if (!group)
        return;
    const CRect rect = GetGroupRect(group);
    const int top = rect.top + static_cast<int>((rect.bottom - rect.top) * (1.0 - fraction));
    // The new group starts at that top: the active group keeps what lies above it.
    // A group before another one gives up the margin of the edge between them too.
    const bool last = !m_lstTabbedGroups.empty() && m_lstTabbedGroups.back() == group;
    const int extent = rect.Height() + (last || m_groupAlignment != GROUP_HORZ_ALIGN ? 0 : m_nResizeMargin);
    MDITabNewGroup(FALSE, std::max(0, extent - (top - rect.top)));
}

void CVantrelMDIClientAreaWnd::SetClientFont(CVantrelFont* pFont)
{
    if (!pFont || !GetSafeHwnd())
        return;
    const WPARAM handle = reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFont));
    SendMessage(WM_SETFONT, handle, TRUE);
    const std::function<void(CWnd*)> descend = [&](CWnd* window)
    {
        for (CWnd* child : window->GetChildren())
        {
            child->SendMessage(WM_SETFONT, handle, FALSE);
            descend(child);
        }
    };
    descend(this);
    m_wndTabStrip.ApplyFont(pFont);
    Invalidate(TRUE);
}

bool CVantrelMDIClientAreaWnd::IsFrameSizing() const
{
    auto* frame = dynamic_cast<CMainFrame*>(GetParent());
    return !frame || frame->IsSizing();
}

LRESULT CVantrelMDIClientAreaWnd::OnMDIDestroy(HWND child)
{
    std::vector<std::pair<HWND, int>> heights;
    heights.emplace_back(m_wndTabStrip.GetSafeHwnd(), m_wndTabStrip.GetTabsHeight());
    for (CMFCTabCtrl* group : m_lstTabbedGroups)
        heights.emplace_back(group->GetSafeHwnd(), group->GetTabsHeight());
    // The base removes the tab and group and activates the next group's window.
    const LRESULT result = CMDIClientAreaWnd::WindowProc(WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    bool changed = false;
    for (const auto& [handle, height] : heights)
        if (auto* tabs = dynamic_cast<CMFCTabCtrl*>(FromHandle(handle)))
            changed = changed || tabs->GetTabsHeight() != height;
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParent()); changed && frame && !g_bMainWndClosing)
        frame->RecalcLayout();
    return result;
}

LRESULT CVantrelMDIClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MDIDESTROY:
        return OnMDIDestroy(reinterpret_cast<HWND>(wParam));
    case WM_ERASEBKGND:
    {
        if (IsFrameSizing())
            return 0;
        if (m_bIsMDITabbedGroup)
            if (CMDIChildWnd* active = GetActiveChild(); active && active->IsWindowVisible())
                return 1;
        break;
    }
    case WM_SIZE:
        // The frame lays everything out once its size or move ends.
        if (IsFrameSizing())
            return 0;
        break;
    case WM_LBUTTONDOWN:
    {
        const LRESULT result = CMDIClientAreaWnd::WindowProc(message, wParam, lParam);
        ::CloseActivePopupMenu();
        return result;
    }
    case WM_MOUSEMOVE:
    {
        const LRESULT result = CMDIClientAreaWnd::WindowProc(message, wParam, lParam);
        ::HideTabPreviews();
        return result;
    }
    case AFX_WM_UPDATE_MDI_TABS:
        if (!IsClosingOrInvalidWindow(GetSafeHwnd()))
            UpdateTabs(FALSE);
        return 0;
    default:
        break;
    }
    return CMDIClientAreaWnd::WindowProc(message, wParam, lParam);
}
