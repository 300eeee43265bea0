#include "CTabbedPane.h"

#include "CFrameWnd.h"

IMPLEMENT_DYNCREATE(CTabbedPane, CDockablePane)

namespace
{
constexpr UINT kTabsId = 1;
}

BOOL CTabbedPane::Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                         DWORD tabbedStyle, DWORD controlBarStyle)
{
    if (!CDockablePane::Create(caption, parent, rect, hasGripper, id, style, tabbedStyle, controlBarStyle))
        return FALSE;
    m_wndTabs.m_bHideInactiveWindow = TRUE;
    CRect area;
    GetPaneClientRect(area);
    if (!m_wndTabs.Create(CMFCTabCtrl::STYLE_3D, area, this, kTabsId, CMFCTabCtrl::LOCATION_BOTTOM))
    {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CTabbedPane::AddTab(CDockablePane* pane, BOOL visible, BOOL setActive)
{
    if (!pane || pane == this || !m_wndTabs.GetSafeHwnd() || m_wndTabs.GetTabFromHwnd(pane->GetSafeHwnd()) >= 0)
        return FALSE;
    // A tabbed pane shows the container's caption, not its own.
    pane->m_pParentTabbed = this;
    pane->m_bHasGripper = FALSE;
    CString caption;
    pane->GetWindowText(caption);
    m_wndTabs.AddTab(pane, caption.GetString(), static_cast<UINT>(-1), TRUE);
    const int tab = m_wndTabs.GetTabsNum() - 1;
    if (!visible)
        m_wndTabs.ShowTab(tab, FALSE);
    if (setActive)
        m_wndTabs.SetActiveTab(tab);
    return TRUE;
}

BOOL CTabbedPane::DetachPane(CDockablePane* pane)
{
    const int tab = pane ? m_wndTabs.GetTabFromHwnd(pane->GetSafeHwnd()) : -1;
    if (tab < 0)
        return FALSE;
    m_wndTabs.RemoveTab(tab);
    pane->m_pParentTabbed = nullptr;
    pane->m_bHasGripper = TRUE;
    pane->ShowWindow(SW_HIDE);
    if (CFrameWnd* frame = GetDockFrame())
    {
        pane->SetParent(frame);
        frame->RecalcLayout();
    }
    return TRUE;
}

BOOL CTabbedPane::FloatTab(CWnd* bar, int tab, AFX_DOCK_METHOD method, const CRect& rect)
{
    auto* pane = dynamic_cast<CDockablePane*>(bar ? bar : m_wndTabs.GetTabWnd(tab));
    if (!pane || !DetachPane(pane))
        return FALSE;
    return pane->FloatPane(rect, method);
}

void CTabbedPane::GetTabArea(CRect& top, CRect& bottom) const
{
    m_wndTabs.GetTabArea(top, bottom);
    if (!top.IsRectEmpty())
        m_wndTabs.MapWindowPoints(const_cast<CTabbedPane*>(this), top);
    if (!bottom.IsRectEmpty())
        m_wndTabs.MapWindowPoints(const_cast<CTabbedPane*>(this), bottom);
}

void CTabbedPane::AdjustPaneLayout()
{
    if (!m_wndTabs.GetSafeHwnd())
        return;
    CRect area;
    GetPaneClientRect(area);
    m_wndTabs.MoveWindow(area);
}
