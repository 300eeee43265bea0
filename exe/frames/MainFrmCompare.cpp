// The frame's side of the windows manager: creating and toggling it, keeping its list
// current, compare mode, and the copies and moves of the manager's selection into
// numbered data viewers.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ReportWindowClasses.h"
#include "TextVariables.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "VantrelWindowsManagerDlg.h"
#include "WindowsManagerIds.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kCompareSideBySide = "CVantrelWindowsManagerDlg_m_iSideBySide";

CString CompareWindowText(CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

int CompareTileLimit()
{
    return std::atoi(g_strTabbedMaxTile.ToUtf8().constData());
}

bool CompareManagerVisible()
{
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    return manager && manager->IsWindowVisible();
}

struct CopyMoveRange
{
    UINT first;
    BOOL copy;
    const char* failure;
};

constexpr CopyMoveRange kCopyMoveRanges[] = {
    {ID_MOVE_SHEET_FIRST, FALSE, "Unable to locate Data Viewer.  Move property sheet operation failed"},
    {ID_MOVE_TABLE_FIRST, FALSE, "Unable to locate Data Viewer.  Move table operation failed"},
    {ID_MOVE_GRAPH_FIRST, FALSE, "Unable to locate Data Viewer.  Move graph operation failed"},
    {ID_COPY_SHEET_FIRST, TRUE, "Unable to locate Data Viewer.  Copy property sheet operation failed"},
    {ID_COPY_TABLE_FIRST, TRUE, "Unable to locate Data Viewer.  Copy table operation failed"},
    {ID_COPY_GRAPH_FIRST, TRUE, "Unable to locate Data Viewer.  Copy graph operation failed"},
};

const char* const kCopyMoveLogNames[] = {"CMainFrame::OnMoveSheetView", "CMainFrame::OnMoveTableView",
                                         "CMainFrame::OnMoveGraphView", "CMainFrame::OnCopySheetView",
                                         "CMainFrame::OnCopyTableView", "CMainFrame::OnCopyGraphView"};
} // namespace

BOOL CMainFrame::IsWindowsManagerVisible()
{
    return CompareManagerVisible() ? TRUE : FALSE;
}

// The remembered target of the numbered copy and move commands.
CMainFrame* g_pCopyMoveTarget = nullptr;
HWND g_hCopyMoveTarget = nullptr;

void CMainFrame::CreateWindowManager(BOOL bShow)
{
    if (CVantrelWindowsManagerDlg* manager = GetWindowsManager())
    {
        if (bShow)
        {
            manager->ShowWindow(SW_SHOW);
            m_vecComparedWindows.clear();
            CVantrelMDIChildWndEx* active = GetActiveChild();
            manager->SelectWindowRow(active ? CompareWindowText(*active) : CString());
        }
        else
            manager->ShowWindow(SW_HIDE);
        return;
    }
    // A dialog object whose window is gone deletes itself with its window; only the
    // pair is left to forget.
    g_pWindowsManagerDlg = nullptr;
    g_hWindowsManagerDlg = nullptr;
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, "CMainFrame::CreateWindowManager");
    auto* manager = new CVantrelWindowsManagerDlg(this, 0, !bShow);
    if (!manager->DoModeless() || !IsWindow(manager->GetSafeHwnd()))
    {
        if (!manager->GetSafeHwnd())
            delete manager;
        return;
    }
    g_pWindowsManagerDlg = manager;
    g_hWindowsManagerDlg = manager->GetSafeHwnd();
    if (bShow)
        manager->ShowWindow(SW_SHOW);
}

void CMainFrame::OnWindowsManagerCommand()
{
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    if (!manager)
        CreateWindowManager(TRUE);
    else if (manager->IsWindowVisible())
        manager->ShowWindow(SW_HIDE);
    else
    {
        manager->SetOwnerFrame(this);
        CreateWindowManager(TRUE);
    }
}

namespace
{
// The process's windows manager while it lists this frame's windows.
CVantrelWindowsManagerDlg* ManagerOfFrame(CMainFrame* frame)
{
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    return manager && manager->GetOwnerFrame() == frame ? manager : nullptr;
}
} // namespace

void CMainFrame::NotifyWindowOpened(CVantrelMDIChildWndEx* child)
{
    CVantrelWindowsManagerDlg* manager = ManagerOfFrame(this);
    if (!manager || !child || !IsWindow(child->GetSafeHwnd()))
        return;
    manager->AddWindowRow(CompareWindowText(*child), child->GetStateText());
}

void CMainFrame::NotifyWindowClosed(CWnd* pWindow)
{
    CVantrelWindowsManagerDlg* manager = ManagerOfFrame(this);
    if (manager && pWindow && IsWindow(pWindow->GetSafeHwnd()))
        manager->RemoveWindowRow(CompareWindowText(*pWindow));
}

void CMainFrame::NotifyWindowStateChanged(HWND child, const CString& state)
{
    CVantrelWindowsManagerDlg* manager = ManagerOfFrame(this);
    CWnd* window = CWnd::FromHandlePermanent(child);
    if (!manager || !window || !IsWindow(child))
        return;
    CString shown = state;
    if (shown.IsEmpty())
        if (auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(window))
            shown = frame->GetStateText();
    manager->UpdateWindowState(CompareWindowText(*window), shown);
}

void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CMDIFrameWndEx::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE || g_bSuppressManagerUpdates)
        return;
    if (CompareManagerVisible() && IsValidFrame())
        GetWindowsManager()->SetOwnerFrame(this);
}

void CMainFrame::HandBackWindowsManager()
{
    if (m_iFrameKind == 1 || !CompareManagerVisible() || !ManagerOfFrame(this))
        return;
    auto* app = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (app && app != this && app->IsValidFrame())
        GetWindowsManager()->SetOwnerFrame(app);
}

// Compare mode.

void CMainFrame::SetCompareMode(BOOL bOn)
{
    m_bCompareMode = bOn != FALSE;
    if (CVantrelWindowsManagerDlg* manager = GetWindowsManager())
        manager->SetCompareCheck(m_bCompareMode ? 1 : 0, false);
    if (!m_bCompareMode)
        m_vecComparedWindows.clear();
}

void CMainFrame::SetComparedWindows(const std::vector<CString>& titles, std::vector<CVantrelMDIChildWndEx*>* pCompared)
{
    if (titles.empty())
        return;
    m_vecComparedWindows = titles;
    m_bCompareMode = CVantrelPreferences::GetInt(kCompareSideBySide, 0) == 1;
    m_bSyncScrolling = CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iScroll", 1) == 1;
    m_bSyncY1 = CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iY1", 1) == 1;
    m_bSyncY2 = CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iY2", 0) == 1;
    std::vector<CVantrelMDIChildWndEx*> others;
    GetChildWnds(&others);
    const auto compareOptions = [](CVantrelMDIChildWndEx& window) -> const CReportWindowClass*
    {
        CString name;
        const CReportWindowClass* windowClass = FindReportWindowClassOf(&window, &name);
        return windowClass && (name == kGraphWndClass || name == kSQLChildWndClass) ? windowClass : nullptr;
    };
    for (const CString& title : titles)
    {
        CVantrelMDIChildWndEx* child = FindChildWindow(title);
        if (!child || !IsWindow(child->GetSafeHwnd()))
            continue;
        if (pCompared && !child->m_bHidden)
            pCompared->push_back(child);
        bool compared = false;
        if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(child))
        {
            merged->SetCompareOptions(m_bCompareMode, m_bSyncScrolling, m_bSyncY1, m_bSyncY2);
            compared = true;
        }
        else if (const CReportWindowClass* windowClass = compareOptions(*child))
        {
            if (windowClass->setCompareOptions)
                windowClass->setCompareOptions(*child, m_bCompareMode, m_bSyncScrolling, m_bSyncY1, m_bSyncY2);
            compared = true;
        }
        if (compared)
            others.erase(std::remove(others.begin(), others.end(), child), others.end());
    }
    for (CVantrelMDIChildWndEx* other : others)
    {
        if (!other || !IsWindow(other->GetSafeHwnd()))
            continue;
        if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(other))
            merged->SetCompareOptions(FALSE, m_bSyncScrolling, m_bSyncY1, m_bSyncY2);
        else if (const CReportWindowClass* windowClass = compareOptions(*other))
            if (windowClass->setCompareOptions)
                windowClass->setCompareOptions(*other, FALSE, m_bSyncScrolling, m_bSyncY1, m_bSyncY2);
    }
}

void CMainFrame::OnCompareMode()
{
    RunGuarded("CMainFrame::OnCompareMode",
               [this]
               {
                   const bool compare = !m_bCompareMode;
                   m_bCompareMode = compare;
                   m_vecComparedWindows.clear();
                   std::vector<CVantrelMDIChildWndEx*> children;
                   if (!GetChildWnds(&children))
                   {
                       SetError("Unable to enter Compare mode: GetChildWnds() failed", 0, 0, 0, FALSE, TRUE);
                       return;
                   }
                   const int count = static_cast<int>(children.size());
                   CVantrelMDIChildWndEx* active = GetActiveChild();
                   const CString activeTitle = active ? CompareWindowText(*active) : CompareWindowText(*this);
                   const int limit = CompareTileLimit();
                   if (compare && !CompareManagerVisible())
                       CreateWindowManager(limit < count);
                   CVantrelWindowsManagerDlg* manager = GetWindowsManager();
                   if (manager)
                   {
                       manager->SetOwnerFrame(this);
                       // Stored before SetComparedWindows reads it back.
                       CVantrelPreferences::SetInt(kCompareSideBySide, compare ? 1 : 0, TRUE);
                       SetCompareMode(compare);
                   }
                   if (count < 1)
                   {
                       SetError("No views exist to compare", 0, 0, 0, FALSE, TRUE);
                       return;
                   }
                   if (!manager && compare)
                   {
                       SetError("Unable to create Window Manager interface", 0, 0, 0, FALSE, TRUE);
                       return;
                   }
                   if (!compare)
                   {
                       SetError("Compare mode DISABLED", 1, 0, 0, FALSE, TRUE);
                       return;
                   }
                   if (limit < count)
                   {
                       manager->SelectWindowRow(activeTitle);
                       SetError("To make a comparison, first select the desired windows from the Window Manager.", 0,
                                0, 0, FALSE, TRUE);
                       return;
                   }
                   std::vector<CString> titles;
                   for (CVantrelMDIChildWndEx* child : children)
                       titles.push_back(CompareWindowText(*child));
                   if (std::find(titles.begin(), titles.end(), activeTitle) == titles.end())
                   {
                       if (static_cast<int>(titles.size()) >= limit)
                           titles.clear();
                       titles.push_back(activeTitle);
                   }
                   SetComparedWindows(titles);
                   manager->RefillList();
                   // The dialog tiles its selection: the compared windows become it.
                   manager->SelectWindowRows(titles);
                   manager->TileSelected(m_bTileHorizontal);
               });
}

// Moves and copies of the manager's selection.

void CMainFrame::CollectManagerSelection()
{
    m_vecManagerWindows.clear();
    m_vecManagerHandles.clear();
    if (!CompareManagerVisible())
        return;
    GetWindowsManager()->GetSelectedWindows(&m_vecManagerWindows, &m_vecManagerHandles);
    if (m_vecManagerWindows.empty())
        SetError("Select 1 or more windows in the Window Manager and try again.", 0, 0, 0, FALSE, TRUE);
}

void CMainFrame::OnCopyMoveToDataViewer(UINT nID)
{
    const CopyMoveRange* range = nullptr;
    const char* logName = nullptr;
    for (size_t i = 0; i < std::size(kCopyMoveRanges); ++i)
        if (nID >= kCopyMoveRanges[i].first && nID < kCopyMoveRanges[i].first + kCopyMoveRangeSize)
        {
            range = &kCopyMoveRanges[i];
            logName = kCopyMoveLogNames[i];
        }
    if (!range)
        return;
    RunGuarded(logName,
               [this, range, nID]
               {
                   CollectManagerSelection();
                   const int number = static_cast<int>(nID - range->first);
                   CVantrelAppWndLink* app = GetAppWnd();
                   auto* target = app ? dynamic_cast<CMainFrame*>(app->GetDataViewerForReport(
                                            m_strSystem, number, m_strDataViewerKey, m_strSystem, CString(), 1))
                                      : nullptr;
                   if (target && IsWindow(target->GetSafeHwnd()))
                   {
                       g_pCopyMoveTarget = target;
                       g_hCopyMoveTarget = target->GetSafeHwnd();
                       MoveCopyWindows(range->copy, TRUE, FALSE);
                       return;
                   }
                   g_pCopyMoveTarget = nullptr;
                   g_hCopyMoveTarget = nullptr;
                   SetError(range->failure, 0, 0, 0, FALSE, TRUE);
               });
}
