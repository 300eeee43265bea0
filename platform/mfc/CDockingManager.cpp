#include "CDockingManager.h"

#include "CCmdUI.h"
#include "CDockablePane.h"
#include "CFrameWnd.h"
#include "CMFCMenuBar.h"
#include "CMFCToolBar.h"
#include "CMenu.h"
#include "CPaneFrameWnd.h"
#include "CTabbedPane.h"
#include "MessageMap.h"

#include <QtWidgets/QWidget>

#include <algorithm>

AFX_DOCK_TYPE CDockingManager::s_dockMode = DT_STANDARD;

namespace
{
bool IsBarShown(CControlBar* bar)
{
    if (auto* pane = dynamic_cast<CDockablePane*>(bar))
        return pane->IsPaneShown() != FALSE;
    return bar->IsWindowVisible() != FALSE;
}
} // namespace

AFX_AUTOHIDE_SLIDE_MODE CDockingManager::m_ahSlideMode = AFX_AHSM_STRETCH;

BOOL CDockingManager::Create(CFrameWnd* frame)
{
    if (!frame || m_pParentWnd)
        return FALSE;
    m_pParentWnd = frame;
    return TRUE;
}

BOOL CDockingManager::EnableDocking(DWORD alignment)
{
    if (!m_pParentWnd)
        return FALSE;
    m_dwEnabledDockBars |= alignment & CBRS_ALIGN_ANY;
    return TRUE;
}

BOOL CDockingManager::EnableAutoHidePanes(DWORD alignment)
{
    if (!m_pParentWnd)
        return FALSE;
    m_dwEnabledAutoHideBars |= alignment & CBRS_ALIGN_ANY;
    return TRUE;
}

void CDockingManager::GetPaneList(std::vector<CControlBar*>& list, BOOL includeAutoHide) const
{
    list.clear();
    if (!m_pParentWnd)
        return;
    for (CControlBar* bar : m_pParentWnd->GetPaneList())
    {
        auto* pane = dynamic_cast<CDockablePane*>(bar);
        if (!includeAutoHide && pane && pane->IsAutoHideMode())
            continue;
        list.push_back(bar);
    }
}

void CDockingManager::AdjustDockingLayout()
{
    if (!m_pParentWnd || !m_bEnableAdjustLayout)
        return;
    m_rectClientAreaBounds = m_pParentWnd->LayoutDockedBars();
}

std::vector<CControlBar*> CDockingManager::GetMenuBars() const
{
    std::vector<CControlBar*> bars;
    const auto named = [](CControlBar* bar)
    {
        CString text;
        bar->GetWindowText(text);
        return bar->GetSafeHwnd() && bar->GetDlgCtrlID() != 0 && !text.IsEmpty();
    };
    // A tabbed container is listed by its tabs.
    for (CControlBar* bar : m_pParentWnd->GetPaneList())
        if (named(bar) && !dynamic_cast<CTabbedPane*>(bar))
            bars.push_back(bar);
    for (CWnd* child : m_pParentWnd->GetChildren())
    {
        auto* toolBar = dynamic_cast<CMFCToolBar*>(child);
        if (toolBar && !dynamic_cast<CMFCMenuBar*>(toolBar) && named(toolBar) &&
            std::find(bars.begin(), bars.end(), toolBar) == bars.end())
            bars.push_back(toolBar);
    }
    return bars;
}

BOOL CDockingManager::OnPaneContextMenu(CPoint point)
{
    if (!m_pParentWnd || !m_pParentWnd->GetSafeHwnd() || !m_vecMenuBars.empty())
        return FALSE;
    const std::vector<CControlBar*> bars = GetMenuBars();
    if (bars.empty())
        return FALSE;
    CMenu menu;
    menu.CreatePopupMenu();
    for (CControlBar* bar : bars)
    {
        CString text;
        bar->GetWindowText(text);
        menu.AppendMenu(MF_STRING, static_cast<UINT>(bar->GetDlgCtrlID()), text.GetString());
    }
    const HWND frame = m_pParentWnd->GetSafeHwnd();
    m_vecMenuBars = bars;
    const UINT chosen = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, m_pParentWnd));
    // The choice may have ended the frame.
    if (!IsWindow(frame))
        return TRUE;
    if (chosen)
        ProcessPaneContextMenuCommand(chosen, CN_COMMAND, nullptr);
    m_vecMenuBars.clear();
    return TRUE;
}

BOOL CDockingManager::ProcessPaneContextMenuCommand(UINT id, int code, void* extra)
{
    const auto bar =
        std::find_if(m_vecMenuBars.begin(), m_vecMenuBars.end(),
                     [id](CControlBar* candidate) { return static_cast<UINT>(candidate->GetDlgCtrlID()) == id; });
    if (bar == m_vecMenuBars.end() || !(*bar)->GetSafeHwnd())
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI)
    {
        if (auto* ui = static_cast<CCmdUI*>(extra))
        {
            ui->Enable(TRUE);
            ui->SetCheck(IsBarShown(*bar) ? 1 : 0);
        }
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    TogglePane(*bar);
    return TRUE;
}

void CDockingManager::TogglePane(CControlBar* bar)
{
    const BOOL show = IsBarShown(bar) ? FALSE : TRUE;
    if (auto* pane = dynamic_cast<CDockablePane*>(bar))
    {
        // An auto-hidden pane counts as shown: hiding it takes it off its strip first.
        if (pane->IsAutoHideMode())
            pane->SetAutoHideMode(FALSE, pane->GetCurrentAlignment());
        pane->ShowPane(show, FALSE, FALSE);
    }
    else
        m_pParentWnd->ShowControlBar(bar, show, FALSE);
}

void CDockingManager::OnActivateFrame(BOOL active)
{
    if (!m_pParentWnd)
        return;
    if (active)
    {
        for (HWND handle : m_vecHiddenMiniFrames)
            if (auto* miniFrame = dynamic_cast<CPaneFrameWnd*>(CWnd::FromHandle(handle)))
                // A pane hidden meanwhile keeps its frame hidden.
                if (CDockablePane* pane = miniFrame->GetPane();
                    pane && pane->GetWidget()->isVisibleTo(miniFrame->GetWidget()))
                    miniFrame->ShowWindow(SW_SHOWNOACTIVATE);
        m_vecHiddenMiniFrames.clear();
        return;
    }
    for (CControlBar* bar : m_pParentWnd->GetPaneList())
    {
        auto* pane = dynamic_cast<CDockablePane*>(bar);
        CPaneFrameWnd* miniFrame = pane ? pane->GetParentMiniFrame() : nullptr;
        if (!miniFrame || !miniFrame->IsWindowVisible())
            continue;
        miniFrame->ShowWindow(SW_HIDE);
        m_vecHiddenMiniFrames.push_back(miniFrame->GetSafeHwnd());
    }
}
