// The main frame's answers to application activation and to the close of a floating
// pane's frame, and the destruction of its own children before the window goes.
#include "MainFrm.h"

#include "CDockablePane.h"
#include "CPaneDivider.h"
#include "CPaneFrameWnd.h"

void CMainFrame::OnActivateApp(BOOL bActive, DWORD)
{
    m_dockManager.OnActivateFrame(bActive);
}

BOOL CMainFrame::OnCloseMiniFrame(CPaneFrameWnd* pWnd)
{
    // Closed panes are destroyed, not kept hidden.
    std::vector<CControlBar*> panes;
    m_dockManager.GetPaneList(panes, TRUE);
    for (CControlBar* bar : panes)
        if (auto* pane = dynamic_cast<CDockablePane*>(bar);
            pane && pane->GetSafeHwnd() && pWnd && pane->GetParentMiniFrame() == pWnd)
            pane->PostMessage(WM_CLOSE);
    return TRUE;
}

void CMainFrame::DestroyFrameChildren()
{
    const HWND client = m_hWndMDIClient;
    std::vector<HWND> windows;
    std::vector<HWND> dividers;
    for (CWnd* child : GetChildren())
    {
        const HWND handle = child->GetSafeHwnd();
        if (!handle || handle == client)
            continue;
        (dynamic_cast<CPaneDivider*>(child) ? dividers : windows).push_back(handle);
    }
    windows.insert(windows.end(), dividers.begin(), dividers.end());
    const HWND self = GetSafeHwnd();
    for (HWND handle : windows)
        if (CWnd* window = CWnd::FromHandle(handle);
            window && IsWindow(handle) && window->GetParent() && window->GetParent()->GetSafeHwnd() == self)
            window->DestroyWindow();
}
