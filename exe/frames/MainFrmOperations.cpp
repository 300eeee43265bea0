// The main frame's operations on its MDI children and tabs.
#include "MainFrm.h"

#include "FramesIds.h"
#include "VantrelMDIChildWndEx.h"

#include "CMDIClientWnd.h"
#include "AfxMessages.h"
#include "CMFCTabCtrl.h"
#include "CToolTipCtrl.h"
#include "CView.h"

#include <list>

void CMainFrame::SyncTabbedMDIMode()
{
    s_nTabbedMDIMode = m_wndClientArea.IsMDITabbedGroup() ? 2 : 1;
}

std::vector<CMFCTabCtrl*> CMainFrame::GetVisibleTabCtrls()
{
    std::vector<CMFCTabCtrl*> controls;
    if (!m_wndClientArea.GetSafeHwnd())
        return controls;
    if (m_wndClientArea.IsMDITabbedGroup())
    {
        for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
            if (group && group->GetSafeHwnd() && group->IsWindowVisible())
                controls.push_back(group);
    }
    else if (m_wndClientArea.AreMDITabs())
    {
        CMFCTabCtrl& strip = m_wndClientArea.GetMDITabs();
        if (strip.GetSafeHwnd() && strip.IsWindowVisible())
            controls.push_back(&strip);
    }
    return controls;
}

CVantrelMDIChildWndEx* CMainFrame::GetActiveChild(BOOL* pMaximized)
{
    CMDIChildWnd* active = MDIGetActive(pMaximized);
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(active);
    return child && IsWindow(child->GetSafeHwnd()) ? child : nullptr;
}

CView* CMainFrame::GetActiveView()
{
    CVantrelMDIChildWndEx* child = GetActiveChild();
    CView* view = child ? child->GetActiveView() : nullptr;
    return view && IsWindow(view->GetSafeHwnd()) ? view : nullptr;
}

BOOL CMainFrame::GetChildWnds(std::vector<CVantrelMDIChildWndEx*>* pChildren)
{
    if (!pChildren)
        return FALSE;
    pChildren->clear();
    if (!m_wndClientArea.GetSafeHwnd() || (!m_wndClientArea.IsMDITabbedGroup() && !m_wndClientArea.AreMDITabs()))
        return TRUE;
    SyncTabbedMDIMode();
    for (CMDIChildWnd* child : m_wndClientArea.GetChildrenInTabOrder())
        if (auto* own = dynamic_cast<CVantrelMDIChildWndEx*>(child); own && IsWindow(own->GetSafeHwnd()))
            pChildren->push_back(own);
    return TRUE;
}

int CMainFrame::GetChildCount()
{
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    return static_cast<int>(children.size());
}

int CMainFrame::GetVisibleTabCount()
{
    if (m_bCreating)
        return 0;
    int count = 0;
    for (CMFCTabCtrl* tabs : GetVisibleTabCtrls())
        count += tabs->GetTabsNum();
    return count;
}

BOOL CMainFrame::HasTabs()
{
    if (m_wndClientArea.IsMDITabbedGroup())
        return !m_wndClientArea.GetMDITabGroups().empty();
    if (m_wndClientArea.AreMDITabs())
        return m_wndClientArea.GetMDITabs().GetTabsNum() > 0;
    return FALSE;
}

BOOL CMainFrame::IsTabbedGroups()
{
    SyncTabbedMDIMode();
    return m_wndClientArea.IsMDITabbedGroup();
}

CMFCTabCtrl* CMainFrame::GetActiveTabCtrl()
{
    if (m_wndClientArea.IsMDITabbedGroup())
    {
        CVantrelMDIChildWndEx* child = GetActiveChild();
        return child ? child->GetRelatedTabGroup() : nullptr;
    }
    return &m_wndClientArea.GetMDITabs();
}

BOOL CMainFrame::IsActiveChildMaximised()
{
    CVantrelMDIChildWndEx* child = GetActiveChild();
    return !child || child->m_bMaximized || child->IsMDIZoomed();
}

BOOL CMainFrame::IsSQLRunning()
{
    return AnyChild([](CVantrelMDIChildWndEx& child) { return child.IsSQLRunning(); });
}

BOOL CMainFrame::CancelAllSQL()
{
    BOOL canceled = FALSE;
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        canceled = child->CancelRunningSQL() || canceled;
    return canceled;
}

void CMainFrame::HideTabPreviews()
{
    for (CMFCTabCtrl* tabs : GetVisibleTabCtrls())
    {
        if (CToolTipCtrl* tip = tabs->GetToolTip())
            tip->Pop();
        if (auto* own = dynamic_cast<CVantrelMFCTabCtrl*>(tabs))
            own->HidePreview();
    }
}

void CMainFrame::CloseAllChildren(bool bKeepActive)
{
    SetCompareMode(FALSE);
    CVantrelMDIChildWndEx* keep = bKeepActive ? GetActiveChild() : nullptr;
    const HWND kept = keep ? keep->GetSafeHwnd() : nullptr;
    if (IsBusy())
        return;
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    CMDIClientWnd* client = GetMDIClientWnd();
    if (!client)
        return;
    // Sheet windows go first, then the rest, each walk from the last tab back.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            const HWND handle = (*it)->GetSafeHwnd();
            if (!IsWindow(handle) || handle == kept || ((*it)->HostsSheetView() != (pass == 0)))
                continue;
            client->SendMessage(WM_MDIDESTROY, reinterpret_cast<WPARAM>(handle), 0);
        }
}

void CMainFrame::JoinWindows(int nJoinKind, std::vector<CVantrelMDIChildWndEx*>* pWindows, int nOption)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    if (!pWindows)
    {
        GetChildWnds(&children);
        pWindows = &children;
    }
    if (pWindows->size() < 2)
    {
        SetError("This option requires at least 2 tabs to exist", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CreateJoinedWindow(pWindows, nJoinKind != 0, nOption != 0);
}

void CMainFrame::MoveActiveTab(bool bNext, bool bRedraw)
{
    if (!m_wndClientArea.IsMDITabbedGroup())
    {
        SetError("Move option not available in Standard MDI mode.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (bRedraw)
        BeginBatchedRedraw();
    m_wndClientArea.MDITabMoveToNextGroup(bNext);
    if (bRedraw)
        EndBatchedRedraw();
}

void CMainFrame::MergeTabGroups(bool bRedraw)
{
    if (s_nTabbedMDIMode == 1)
    {
        SetError("Merged groups not available in Standard MDI mode", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (bRedraw)
        BeginBatchedRedraw();
    // Each move takes one tab one group on: tabs times groups bound the moves.
    int tabs = 0;
    for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
        tabs += group ? group->GetTabsNum() : 0;
    int moves = tabs * static_cast<int>(m_wndClientArea.GetMDITabGroups().size());
    while (m_wndClientArea.IsMDITabbedGroup() && m_wndClientArea.GetMDITabGroups().size() > 1 && moves-- > 0)
    {
        CMFCTabCtrl* first = m_wndClientArea.GetMDITabGroups().front();
        if (!first || first->GetTabsNum() == 0)
            break;
        CWnd* tab = first->GetTabWnd(0);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(tab))
            MDIActivate(child);
        MoveActiveTab(true, false);
    }
    if (bRedraw)
        EndBatchedRedraw();
}
