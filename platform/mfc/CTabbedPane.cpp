#include "CTabbedPane.h"

#include "AfxMessages.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNCREATE(CTabbedPane, CDockablePane)

BEGIN_MESSAGE_MAP(CTabbedPane, CDockablePane)
ON_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

const CRuntimeClass* CTabbedPane::m_pTabWndRTC = RUNTIME_CLASS(CMFCTabCtrl);
BOOL CTabbedPane::m_bTabsAlwaysTop = FALSE;
BOOL CTabbedPane::m_bIsTabsAutoColor = FALSE;
std::vector<HWND> CTabbedPane::m_lstTabbedControlBars;

void CTabbedPane::EnableTabAutoColor(BOOL enable)
{
    m_bIsTabsAutoColor = enable;
    std::erase_if(m_lstTabbedControlBars, [](HWND hWnd) { return !IsWindow(hWnd); });
    for (HWND hWnd : m_lstTabbedControlBars)
        if (auto* pane = dynamic_cast<CTabbedPane*>(FromHandle(hWnd)); pane && pane->m_pTabWnd)
        {
            pane->m_pTabWnd->EnableAutoColor(enable);
            pane->m_pTabWnd->Invalidate();
        }
}

CTabbedPane::~CTabbedPane()
{
    if (m_pTabWnd && m_pTabWnd->GetSafeHwnd())
        m_pTabWnd->DestroyWindow();
    delete m_pTabWnd;
}

BOOL CTabbedPane::Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                         DWORD tabbedStyle, DWORD controlBarStyle)
{
    if (!CDockablePane::Create(caption, parent, rect, hasGripper, id, style, tabbedStyle, controlBarStyle))
        return FALSE;
    if (!m_pTabWnd && !CreateTabWindow())
    {
        DestroyWindow();
        return FALSE;
    }
    m_pTabWnd->m_bHideInactiveWindow = TRUE;
    AdjustPaneLayout();
    return TRUE;
}

BOOL CTabbedPane::CreateTabWindow()
{
    CObject* object = m_pTabWndRTC ? m_pTabWndRTC->CreateObject() : nullptr;
    auto* tabs = dynamic_cast<CMFCTabCtrl*>(object);
    if (!tabs)
    {
        delete object;
        tabs = new CMFCTabCtrl;
    }
    CRect area;
    GetPaneClientRect(area);
    if (!tabs->Create(CMFCTabCtrl::STYLE_3D, area, this, kTabWindowId,
                      m_bTabsAlwaysTop ? CMFCTabCtrl::LOCATION_TOP : CMFCTabCtrl::LOCATION_BOTTOM))
    {
        delete tabs;
        return FALSE;
    }
    m_pTabWnd = tabs;
    return TRUE;
}

void CTabbedPane::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    CDockablePane::OnUpdateCmdUI(target, disableIfNoHandler);
    for (int tab = 0; m_pTabWnd && tab < m_pTabWnd->GetTabsNum(); ++tab)
        if (auto* pane = dynamic_cast<CControlBar*>(m_pTabWnd->GetTabWnd(tab)))
            pane->OnUpdateCmdUI(target, disableIfNoHandler);
}

BOOL CTabbedPane::AddTab(CDockablePane* pane, BOOL visible, BOOL setActive)
{
    if (!pane || pane == this || !m_pTabWnd || !m_pTabWnd->GetSafeHwnd() ||
        m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd()) >= 0)
        return FALSE;
    // A tabbed pane shows the container's caption, not its own.
    pane->m_pParentTabbed = this;
    pane->m_bHasGripper = FALSE;
    CString caption;
    pane->GetWindowText(caption);
    m_pTabWnd->AddTab(pane, caption.GetString(), static_cast<UINT>(-1), TRUE);
    const int tab = m_pTabWnd->GetTabsNum() - 1;
    if (!visible)
        m_pTabWnd->ShowTab(tab, FALSE);
    if (setActive)
        m_pTabWnd->SetActiveTab(tab);
    return TRUE;
}

BOOL CTabbedPane::DetachPane(CDockablePane* pane)
{
    const int tab = pane && m_pTabWnd ? m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd()) : -1;
    if (tab < 0)
        return FALSE;
    m_pTabWnd->RemoveTab(tab);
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
    auto* pane = dynamic_cast<CDockablePane*>(bar ? bar : m_pTabWnd ? m_pTabWnd->GetTabWnd(tab) : nullptr);
    // A tab made fixed keeps its pane.
    if (!pane || !m_pTabWnd || !m_pTabWnd->IsTabDetachable(m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd())) ||
        !DetachPane(pane))
        return FALSE;
    return pane->FloatPane(rect, method);
}

void CTabbedPane::GetTabArea(CRect& top, CRect& bottom) const
{
    top.SetRectEmpty();
    bottom.SetRectEmpty();
    if (!m_pTabWnd)
        return;
    m_pTabWnd->GetTabArea(top, bottom);
    if (!top.IsRectEmpty())
        m_pTabWnd->MapWindowPoints(const_cast<CTabbedPane*>(this), top);
    if (!bottom.IsRectEmpty())
        m_pTabWnd->MapWindowPoints(const_cast<CTabbedPane*>(this), bottom);
}

void CTabbedPane::AdjustPaneLayout()
{
    if (!m_pTabWnd || !m_pTabWnd->GetSafeHwnd())
        return;
    CRect area;
    GetPaneClientRect(area);
    m_pTabWnd->MoveWindow(area);
}

LRESULT CTabbedPane::OnChangeActiveTab(WPARAM tab, LPARAM)
{
    CString label;
    if (m_pTabWnd && m_pTabWnd->GetTabLabel(static_cast<int>(tab), label))
    {
        SetWindowText(label);
        Invalidate();
    }
    return 0;
}
