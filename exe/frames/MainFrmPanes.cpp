// The frame panes: the find, active-jobs and alternate-views panes shown and hidden from
// the menu (the first two made on demand), find next and previous, and the pane style and
// default height applied to the target pane's group.
#include "MainFrm.h"

#include "FindPaneSearch.h"
#include "FramePaneIds.h"
#include "FrameSettings.h"
#include "FramesResourceIds.h"
#include "GraphViewLinks.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelTabbedPane.h"

#include "CCmdUI.h"
#include "CTabbedPane.h"
#include "Screen.h"
#include "WindowStyles.h"

#include <vector>

namespace
{
CTabbedPane* LivePaneGroup(CDockablePane* pane)
{
    CTabbedPane* group = pane ? pane->GetParentTabbedPane() : nullptr;
    return group && IsWindow(group->GetSafeHwnd()) ? group : nullptr;
}

std::vector<CDockablePane*> PanesOfGroup(CTabbedPane* group)
{
    std::vector<CDockablePane*> panes;
    CMFCTabCtrl* tabs = group->GetUnderlyingWindow();
    for (int tab = 0; tabs && tab < tabs->GetTabsNum(); ++tab)
        if (auto* pane = dynamic_cast<CDockablePane*>(tabs->GetTabWnd(tab)))
            panes.push_back(pane);
    return panes;
}

void RelayoutPaneGroup(CTabbedPane* group)
{
    CRect rect;
    group->GetWindowRect(rect);
    // A size message lays the group's tabs and panes out again.
    group->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() + 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    group->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    group->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
} // namespace

CVantrelPane* CMainFrame::CFramePanePair::Get() const
{
    return pPane && hWnd && IsWindow(hWnd) && pPane->GetSafeHwnd() == hWnd ? pPane : nullptr;
}

void CMainFrame::TellActiveViewPanes(CWnd* graphView, CWnd* tableView)
{
    for (CVantrelPane* pane : {m_altViewsPane.Get(), GetDataPane()})
        if (pane && ::IsWindowVisible(pane->GetSafeHwnd()))
            if (auto* target = dynamic_cast<IActiveGraphViewTarget*>(pane))
                target->SetActiveView(graphView, tableView);
}

void CMainFrame::CFramePanePair::Set(CVantrelPane* pane)
{
    pPane = pane;
    hWnd = pane ? pane->GetSafeHwnd() : nullptr;
}

void CMainFrame::OnViewFind()
{
    RunGuarded("CMainFrame::OnViewFind", [this] { ShowFindPane(); });
}

void CMainFrame::OnViewWRKACTJOB()
{
    RunGuarded("CMainFrame::OnViewWRKACTJOB", [this] { ShowWRKACTJOBPane(); });
}

void CMainFrame::OnViewALTVIEW()
{
    RunGuarded("CMainFrame::OnViewALTVIEW", [this] { ToggleALTVIEWPane(); });
}

void CMainFrame::ToggleALTVIEWPane()
{
    // Never made on demand here; shown or hidden in every kind of frame.
    CVantrelPane* pane = m_altViewsPane.Get();
    if (!pane)
        return;
    if (pane->IsAutoHideMode())
        pane->SetAutoHideMode(FALSE, 0);
    ShowPane(pane, pane->IsPaneShown() ? FALSE : TRUE, FALSE, TRUE);
}

namespace
{
// Makes the pane on demand, then shows it (or toggles it outside frame kind 1); returns
// the pane when this call toggled it on.
CVantrelPane* MainFrmPanesShowOnDemand(CMainFrame& frame, CMainFrame::CFramePanePair& pair, const char* makeKey)
{
    if (!pair.Get())
    {
        CVantrelPreferences::SetInt(makeKey, 1, TRUE);
        frame.ArrangePanes();
        CVantrelPreferences::SetInt(makeKey, 0, TRUE);
    }
    CVantrelPane* pane = pair.Get();
    if (!pane)
        return nullptr;
    if (pane->IsAutoHideMode())
        pane->SetAutoHideMode(FALSE, 0);
    if (frame.m_iFrameKind == 1)
    {
        frame.ShowPane(pane, TRUE, FALSE, TRUE);
        return nullptr;
    }
    const BOOL show = pane->IsPaneShown() ? FALSE : TRUE;
    frame.ShowPane(pane, show, FALSE, TRUE);
    return show ? pane : nullptr;
}
} // namespace

void CMainFrame::ShowFindPane()
{
    if (CVantrelPane* pane = MainFrmPanesShowOnDemand(*this, m_findPane, "FindPane3"))
        if (CWnd* text = pane->GetDlgItem(IDC_FIND_PANE_TEXT))
            text->SetFocus();
}

void CMainFrame::ShowWRKACTJOBPane()
{
    MainFrmPanesShowOnDemand(*this, m_activeJobsPane, "WRKACTJOBPane");
}

void CMainFrame::FindNext()
{
    CVantrelPane* pane = m_findPane.Get();
    if (!pane)
        return;
    if (!pane->IsPaneShown())
        ShowFindPane();
    if (auto* find = dynamic_cast<IFindPaneSearch*>(pane))
        find->Search(TRUE, 0, 0, 0);
}

void CMainFrame::FindPrevious()
{
    CVantrelPane* pane = m_findPane.Get();
    if (!pane)
        return;
    if (!pane->IsPaneShown())
        ShowFindPane();
    if (auto* find = dynamic_cast<IFindPaneSearch*>(pane))
        find->Search(FALSE, 0, 0, 0);
}

int CMainFrame::GetPaneMenuState(UINT nCommand)
{
    const CFramePanePair* pair = nCommand == ID_FRAME_VIEW_FIND        ? &m_findPane
                                 : nCommand == ID_FRAME_VIEW_WRKACTJOB ? &m_activeJobsPane
                                 : nCommand == ID_FRAME_ALT_VIEWS      ? &m_altViewsPane
                                                                       : nullptr;
    if (!pair)
        return -1;
    CVantrelPane* pane = pair->Get();
    if (!pane)
        return pair == &m_altViewsPane ? -1 : 0;
    return pane->IsPaneShown() && !pane->IsAutoHideMode() ? 1 : 0;
}

void CMainFrame::OnUpdateFindNext(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_findPane.Get() ? TRUE : FALSE);
}

void CMainFrame::OnUpdateMinPaneHeight(CCmdUI* pCmdUI, int height)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(ReadMinPaneHeight() == height ? 1 : 0);
}

CWnd* CMainFrame::GetIconPane(UINT iconId)
{
    switch (iconId)
    {
    case IDI_PANE_ACTIVE_JOBS:
        return m_activeJobsPane.Get();
    case IDI_PANE_FIND:
        return m_findPane.Get();
    case IDI_PANE_ALTERNATE_VIEWS:
        return m_altViewsPane.Get();
    default:
        return nullptr;
    }
}

void CMainFrame::SetMinPaneHeight(int height, BOOL bForce)
{
    height = BoundMinPaneHeight(height);
    CFrameSettings& global = FrameSettings();
    if (height == global.nMinPaneHeight && !bForce)
        return;
    if (!GetSafeHwnd())
        return;
    global.nMinPaneHeight = height;
    global.nPaneHeight = height;
    CVantrelPreferences::SetInt("MinPaneHeight", height, TRUE);

    int effective = height;
    const bool activeJobs = CVantrelPreferences::GetInt("WRKACTJOBPane", 0) != 0;
    if (activeJobs)
        effective += CVantrelPreferences::GetInt("AutoHide", 0) == 1 ? 30 : 10;
    else
        effective -= 10;
    effective += global.bPaneMsgBar ? 20 : -20;
    if (!global.bGrippers)
        effective -= 20;
    effective = MulDiv(effective, platform::Screen().LogicalDpiY(), 96);
    global.nPaneHeight = effective;

    CVantrelPane* target = m_iFrameKind == 1 ? GetFilterPane() : m_findPane.Get();
    if (!target || !IsWindow(target->GetSafeHwnd()))
    {
        SetError(m_iFrameKind == 1 ? "Filter pane must be created first before using this option"
                                   : "Find pane must be created first before using this option",
                 0, 0, 0, FALSE, FALSE);
        return;
    }
    CTabbedPane* group = LivePaneGroup(target);
    if (!group)
        return;
    CSize groupMin;
    group->GetMinSize(groupMin);
    for (CDockablePane* pane : PanesOfGroup(group))
    {
        pane->SetMinSize(CSize(groupMin.cx, effective));
        if (auto* own = dynamic_cast<CVantrelPane*>(pane))
        {
            CRect borders = own->GetBorders();
            borders.bottom = borders.top + effective;
            own->SetBorders(borders);
            own->SetDefaultHeight(effective);
        }
    }
    group->SetMinSize(CSize(groupMin.cx, effective));
    group->SetDockExtent(effective);
    CRect rect;
    group->GetWindowRect(rect);
    RelayoutPaneGroup(group);
    group->SetWindowPos(nullptr, 0, 0, rect.Width(), effective, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
    CString text;
    text.Format("Default pane height set to %d", height);
    SetError(text, 1, 0, 0, FALSE, FALSE);
}

void CMainFrame::ApplyPaneStyle(BOOL bCaptionsChanged, BOOL bFloatingChanged, BOOL bMsgBarsChanged)
{
    if (!bCaptionsChanged && !bFloatingChanged && !bMsgBarsChanged)
        return;
    CFrameSettings& global = FrameSettings();
    if (bMsgBarsChanged)
    {
        // The offset is positive while message bars are on.
        if (global.bPaneMsgBar ? global.nPaneMsgBarOffset < 0 : global.nPaneMsgBarOffset != 0)
            global.nPaneMsgBarOffset = -global.nPaneMsgBarOffset;
    }
    CVantrelPane* target = m_iFrameKind == 1 ? GetFilterPane() : m_findPane.Get();
    if (!target || !IsWindow(target->GetSafeHwnd()))
    {
        SetError(m_iFrameKind == 1 ? "Filter pane must be created first before using this option"
                                   : "Find pane must be created first before using this option",
                 0, 0, 0, FALSE, FALSE);
        return;
    }
    CTabbedPane* group = LivePaneGroup(target);
    if (!group)
        return;
    if (bCaptionsChanged)
        group->EnableGripper(global.bGrippers ? TRUE : FALSE);
    if (bFloatingChanged)
    {
        DWORD style = GetPaneControlBarStyle(*group);
        style = global.bFloat ? (style | kPaneStyleFloat) : (style & ~kPaneStyleFloat);
        SetPaneControlBarStyle(*group, style);
        if (m_iFrameKind == 1)
            if (CVantrelPane* filter = GetFilterPane(); filter && IsWindow(filter->GetSafeHwnd()))
                SetPaneControlBarStyle(*filter, style);
    }
    if (bMsgBarsChanged)
        for (CDockablePane* pane : PanesOfGroup(group))
            if (auto* resizer = dynamic_cast<CVantrelResizer*>(pane))
                resizer->MoveControls(global.nPaneMsgBarOffset);
    RelayoutPaneGroup(group);
    RecalcLayout();
}

CDockablePane* CMainFrame::GetFirstVisiblePane()
{
    return FirstVisibleDockingPane(*this);
}
