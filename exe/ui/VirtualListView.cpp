#include "VirtualListView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CDocument.h"
#include "Clock.h"
#include "ColumnDialogIds.h"
#include "DrawingObjects.h"
#include "ExplorerListHooks.h"
#include "KeyState.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "LocalFileHelpers.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PendingSnapshot.h"
#include "ScrollCodes.h"
#include "SqlMessages.h"
#include "UiIds.h"
#include "VantrelQueryDefinition.h"
#include "VantrelToolTipCtrl.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"
#include "WindowScrollBars.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CVirtualListView, CListView)

BEGIN_MESSAGE_MAP(CVirtualListView, CListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinished)
ON_MESSAGE(WM_VANTREL_SQL_ERROR_POSITION, OnSQLErrorPosition)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarText)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CONNECTION, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CHAR_POS, OnUpdatePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINE_POS, OnUpdatePane)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_SETCURSOR()
ON_WM_SIZE()
ON_MESSAGE(WM_VANTREL_SESSION_SNAPSHOT, OnTabPreviewMsg)
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND_RANGE(ID_LIST_SEARCH_WEB_CELL, ID_LIST_SEARCH_KB_HEADING, OnSearchMenuCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_LIST_SEARCH_KB_CELL, ID_LIST_SEARCH_KB_HEADING, OnUpdateSearchKnowledgeBase)
ON_COMMAND(ID_LIST_ROW_PROPERTIES, OnViewRecordQuickView)
ON_UPDATE_COMMAND_UI(ID_LIST_ROW_PROPERTIES, OnUpdateRecordQuickView)
ON_COMMAND(ID_LIST_ROW_PROPERTIES_ALT, OnViewRecordQuickView)
ON_COMMAND(ID_LIST_COLUMN_FILTER, OnShowFilterDialog)
ON_COMMAND(ID_LIST_EDIT_FIELDS, OnEditFieldsPage)
ON_COMMAND(ID_LIST_SAVE_QUERY_AS, OnSaveQueryAs)
ON_UPDATE_COMMAND_UI(ID_LIST_SAVE_QUERY_AS, OnUpdateSaveQueryAs)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
ON_COMMAND(ID_LIST_CHOOSE_FONT, OnDisplayFontDialog)
ON_COMMAND(ID_LIST_CHOOSE_FONT_ALT, OnDisplayFontDialog)
ON_UPDATE_COMMAND_UI(ID_COPY_BOOKMARK, OnUpdateValid)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
// Drill-downs only: 1000-4999 also holds commands of the frames (help 1109) that a view
// must not take.
ON_COMMAND_RANGE(ID_DRILL_DOWN_FIRST, ID_DRILL_DOWN_LAST, OnOpenDetailReport)
ON_UPDATE_COMMAND_UI(ID_LIST_EDIT_FIELDS, OnUpdateEditFields)
ON_COMMAND(ID_LIST_EDIT_COLUMN, OnEditColumn)
ON_MESSAGE(WM_VANTREL_COLUMN_DESCRIPTION_CHANGED, OnColumnDescriptionChangedMsg)
ON_COMMAND(ID_LIST_CLEAR_COLUMN_FILTER, OnRemoveColumnFilter)
ON_COMMAND(ID_LIST_CLEAR_ALL_FILTERS, OnClearAllFilters)
ON_COMMAND(ID_LIST_SORT_ASCENDING, OnSortAscending)
ON_COMMAND(ID_LIST_SORT_DESCENDING, OnSortDescending)
ON_COMMAND(ID_LIST_HIDE_COLUMN, OnHideColumn)
ON_COMMAND(ID_LIST_UNHIDE_COLUMNS, OnUnhideColumns)
ON_COMMAND(ID_LIST_RESET_WIDTHS, OnAutoResizeColumns)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAllRows)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateValid)
ON_COMMAND(ID_SELECT_VISIBLE_LINES, OnSelectVisible)
ON_UPDATE_COMMAND_UI(ID_SELECT_VISIBLE_LINES, OnUpdateValid)
ON_COMMAND(ID_EDIT_COPY, OnCopySelection)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopySelection)
ON_COMMAND(ID_LIST_COPY_ALT, OnCopySelection)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_LIST_COPY_ALT, OnUpdateCopySelection)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyWindow)
ON_UPDATE_COMMAND_UI(ID_COPY_AS_HTML, OnUpdateValid)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_UPDATE_COMMAND_UI(ID_COPY_SCREEN, OnUpdateValid)
ON_COMMAND(ID_LIST_EXPORT_ALL, OnExportAll)
ON_UPDATE_COMMAND_UI(ID_LIST_EXPORT_ALL, OnUpdateValid)
ON_COMMAND(ID_LIST_EXPORT_SELECTION, OnExportSelection)
ON_UPDATE_COMMAND_UI(ID_LIST_EXPORT_SELECTION, OnUpdateExportSelection)
ON_COMMAND(ID_LIST_FIND_NEXT, OnFindNext)
ON_UPDATE_COMMAND_UI(ID_LIST_FIND_NEXT, OnUpdateFind)
ON_COMMAND(ID_LIST_FIND_PREVIOUS, OnFindPrevious)
ON_UPDATE_COMMAND_UI(ID_LIST_FIND_PREVIOUS, OnUpdateFind)
ON_COMMAND(ID_SHOW_FIND_PANE, OnShowFindPane)
ON_COMMAND(ID_LIST_REFRESH, OnRefreshList)
ON_UPDATE_COMMAND_UI(ID_LIST_REFRESH, OnUpdateValid)
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnRefreshList)
ON_UPDATE_COMMAND_UI(ID_LIST_VIEW_REFRESH, OnUpdateValid)
ON_COMMAND(ID_LIST_RECONNECT, OnViewReconnect)
ON_UPDATE_COMMAND_UI(ID_LIST_RECONNECT, OnUpdateReconnect)
ON_COMMAND(ID_LIST_CANCEL_QUERY, OnCancelQuery)
ON_UPDATE_COMMAND_UI(ID_LIST_CANCEL_QUERY, OnUpdateCancelQuery)
ON_COMMAND(ID_CANCEL_OR_CLOSE, OnCloseView)
ON_UPDATE_COMMAND_UI(ID_CANCEL_OR_CLOSE, OnUpdateValid)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_0, ID_LIST_JOB_ACTION_0, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_1, ID_LIST_JOB_ACTION_1, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_1_ALT, ID_LIST_JOB_ACTION_1_ALT, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_2, ID_LIST_JOB_ACTION_2, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_3, ID_LIST_JOB_ACTION_3, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_4, ID_LIST_JOB_ACTION_4, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_5, ID_LIST_JOB_ACTION_5, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_ACTION_6, ID_LIST_JOB_ACTION_6, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_CALL_STACK, ID_LIST_JOB_CALL_STACK, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_CALL_STACK_ALT, ID_LIST_JOB_CALL_STACK_ALT, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_DETAILS, ID_LIST_JOB_DETAILS, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_LOCKS, ID_LIST_JOB_LOCKS, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_OPEN_FILES, ID_LIST_JOB_OPEN_FILES, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_JOB_SQL, ID_LIST_JOB_SQL, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_END_JOB, ID_LIST_END_JOB, OnJobCommand)
ON_COMMAND_RANGE(ID_LIST_END_JOB_IMMEDIATE, ID_LIST_END_JOB_IMMEDIATE, OnJobCommand)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kViewConnectionElapse = 30000;
constexpr int kViewPresetTopRow = 500;
constexpr int kViewTitleChars = 100;
constexpr ULONGLONG kViewScrollHoldMs = 1000;
constexpr int kViewLineScrollPixels = 100;

bool ViewIsKind(CWnd* pWnd, WindowKind kind)
{
    const auto* window = dynamic_cast<IVantrelWindow*>(pWnd);
    return window && window->IsWindowKind(kind);
}
} // namespace

CVirtualListView::~CVirtualListView()
{
    Cleanup();
}

BOOL CVirtualListView::IsExplorerList() const
{
    return const_cast<CVirtualListView*>(this)->GetExplorerHooks() != nullptr;
}

BOOL CVirtualListView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CListView::PreCreateWindow(cs))
        return FALSE;
    cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;
    if (m_bOwnerData)
        cs.style |= LVS_OWNERDATA;
    return TRUE;
}

void CVirtualListView::TakeFrames()
{
    CWnd* frame = GetParentFrame();
    if (ViewIsKind(frame, WindowKind::MDIChildWndEx))
        SetFramePointers(frame);
}

int CVirtualListView::OnCreate(LPCREATESTRUCT create)
{
    if (CListView::OnCreate(create) == -1)
        return -1;
    SetOwnWnd(this);
    CWnd* parent = GetParent();
    if (ViewIsKind(GetParentFrame(), WindowKind::MDIChildWndEx))
    {
        if (!OnCreateHelper(nullptr, this))
            return -1;
    }
    else if (ViewIsKind(parent, WindowKind::Dialog))
        SetDialog(parent);
    else
        return -1;
    AttachListWindow(&GetListCtrl());
    GetHeaderCtrl();
    return 0;
}

void CVirtualListView::OnInitialUpdate()
{
    SetColumnsSized(FALSE);
    SetOwnWnd(this);
    CListView::OnInitialUpdate();
    SetViewPointers();
    ReattachFramesAndStyles();
    CListCtrl& list = GetListCtrl();
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
    {
        header->ModifyStyle(0, HDS_DRAGDROP);
        header->EnableWindow(TRUE);
    }
    LoadTipPreferences();
    CreateTipWindow();
    list.ModifyStyle(LVS_NOSORTHEADER, 0);
    SetTimer(kTimerListAltKey, kListAltKeyElapse, nullptr);
    SetTimer(kTimerListConnection, 0, nullptr);
}

void CVirtualListView::ReattachFramesAndStyles()
{
    TakeFrames();
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        manager->SetOwner(this);
        manager->SetListWnd(this);
        BeginFill();
        ResetCacheHint();
        manager->Initialize(TRUE, TRUE);
    }
    CListCtrl& list = GetListCtrl();
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
    list.ModifyStyle(0, LVS_SHOWSELALWAYS | (GetOwnerManager() ? LVS_OWNERDATA : 0));
}

void CVirtualListView::OnDestroy()
{
    KillTimer(kTimerListAltKey);
    KillTimer(kTimerListConnection);
    for (const UINT_PTR timer : {kTimerShowTip, kTimerHideTip, kTimerTypeAhead})
        KillTimer(timer);
    m_pTipWindow.reset();
    Cleanup();
    Default();
}

BOOL CVirtualListView::DestroyWindow()
{
    // A running query is cancelled first; the window stays until it has ended.
    if (CancelQuery() || IsBusy())
        return FALSE;
    return CListView::DestroyWindow();
}

void CVirtualListView::PrepareClose()
{
    if (CancelQuery() || IsBusy())
        return;
    m_bListDestroying = TRUE;
    if (CWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
}

BOOL CVirtualListView::HandleCustomDraw(NMCUSTOMDRAW* pDraw, LRESULT* result)
{
    if (pDraw->dwDrawStage == CDDS_PREPAINT)
    {
        // The rows about to be drawn ask only for the columns in view.
        UpdateVisibleColumns();
        *result = CDRF_NOTIFYPOSTPAINT;
        return TRUE;
    }
    if (pDraw->dwDrawStage == CDDS_POSTPAINT)
    {
        CDC* dc = CDC::FromHandle(pDraw->hdc);
        CListCtrl& list = GetListCtrl();
        // The client area below the last row takes the window colour.
        CRect client(pDraw->rc);
        int top = client.top;
        CRect last;
        if (list.GetItemCount() > 0 && list.GetItemRect(list.GetItemCount() - 1, &last, 0))
            top = std::max<int>(top, last.bottom);
        if (top < client.bottom)
            dc->FillSolidRect(CRect(client.left, top, client.right, client.bottom), GetSysColorSafe(COLOR_WINDOW));
        PaintStatusMessage(dc);
        // The block being dragged, one pixel wide.
        if (const CRect drag = GetDragRect(); !drag.IsRectEmpty())
        {
            CBrush frame(RGB(0, 0, 0));
            dc->FrameRect(drag, &frame);
        }
        ApplyNeededWidths();
    }
    *result = 0;
    return TRUE;
}

void CVirtualListView::ApplyNeededWidths()
{
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    CListCtrl& list = GetListCtrl();
    if (!IsValid() || m_bPaintSuppressed || !header || header->IsFormatting() || !IsWindowVisible())
        return;
    std::vector<int>& needed = GetNeededWidths();
    for (int column = 0; column < static_cast<int>(needed.size()) && column < list.GetColumnCount(); ++column)
    {
        const int width = static_cast<int>(static_cast<unsigned short>(needed[static_cast<size_t>(column)]));
        if (width <= 0 || header->IsUserSized(column))
            continue;
        if (list.GetColumnWidth(column) != width)
            list.SetColumnWidth(column, width);
        if (GetTopRow() > kViewPresetTopRow)
            header->SetColumnPreset(column, width, FALSE);
    }
}

BOOL CVirtualListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* info = reinterpret_cast<NMHDR*>(lParam);
    if (info && info->hwndFrom == GetListCtrl().GetSafeHwnd())
    {
        LRESULT answer = 0;
        if (info->code == NM_CUSTOMDRAW && HandleCustomDraw(reinterpret_cast<NMCUSTOMDRAW*>(lParam), &answer))
        {
            if (result)
                *result = answer;
            return TRUE;
        }
        if (info->code == LVN_COLUMNCLICK)
        {
            if (result)
                *result = 0;
            if (RefuseWhenBusy("CVirtualListView::OnColumnClick"))
                return TRUE;
            ClearFindState(FALSE, FALSE);
            SortByColumn(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem, TRUE);
            return TRUE;
        }
        if (OnNotifyOwnerData(info, result))
            return TRUE;
    }
    return CListView::OnNotify(wParam, lParam, result);
}

BOOL CVirtualListView::PreTranslateMessage(MSG* pMsg)
{
    // Typed keys go to the find pane.
    if (PreTranslateListMessage(pMsg) == 0)
        return TRUE;
    return CListView::PreTranslateMessage(pMsg);
}

void CVirtualListView::OnDrawItem(int, LPDRAWITEMSTRUCT pItem)
{
    if (pItem && pItem->hwndItem == GetListCtrl().GetSafeHwnd())
        DrawItem(pItem);
    else
        Default();
}

void CVirtualListView::OnMeasureItem(int, LPMEASUREITEMSTRUCT pMeasure)
{
    MeasureRow(pMeasure);
}

void CVirtualListView::OnTimer(UINT_PTR nId)
{
    KillTimer(nId);
    if (nId == kTimerShowTip)
    {
        ShowCellTip();
        Default();
        return;
    }
    if (nId == kTimerHideTip)
    {
        HideTips();
        Default();
        return;
    }
    if (nId == kTimerTypeAhead)
    {
        const bool pane = GetFindPane() != nullptr;
        OnTypeAheadTimer();
        if (!pane)
            Default();
        return;
    }
    if (nId == kTimerListAltKey)
    {
        Default();
        PollAltKey();
        SetTimer(kTimerListAltKey, kListAltKeyElapse, nullptr);
        return;
    }
    if (nId == kTimerListConnection)
    {
        Default();
        UpdateConnectionPaneText();
        SetTimer(kTimerListConnection, kViewConnectionElapse, nullptr);
        return;
    }
    Default();
}

void CVirtualListView::UpdateConnectionPaneText()
{
    if (IsBusy())
        SetPaneText(ID_INDICATOR_CONNECTION, "Busy");
    else if (CODBCDataManager* manager = GetOwnerManager())
        SetPaneText(ID_INDICATOR_CONNECTION, manager->GetConnectionStatusText());
}

void CVirtualListView::SetBusy(BOOL bBusy, BOOL bLog)
{
    CVirtualOwnerList::SetBusy(bBusy, bLog);
    if (!bBusy && platform::IsMainThread() && IsValid() && GetPaneText(ID_INDICATOR_CONNECTION) == "Busy")
        UpdateConnectionPaneText();
}

LRESULT CVirtualListView::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    CODBCDataManager* manager = GetOwnerManager();
    CMainFrameLink* frame = GetMainFrame();
    if (!manager || !frame)
        return -1;
    CListCtrl& list = GetListCtrl();
    const bool explorer = IsExplorerList() && GetExplorerHooks()->SkipsRunFinishedSteps();
    const bool ownerData = (list.GetStyle() & LVS_OWNERDATA) != 0;
    const auto syncCount = [manager, &list, ownerData]
    {
        const int count = static_cast<int>(manager->GetListItemCount());
        if (ownerData && list.GetItemCount() != count)
            list.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
    };
    if (!explorer)
    {
        syncCount();
        const int top = GetTopRow();
        const int bottom = GetBottomRow();
        if (!manager->m_bResorting && ownerData)
        {
            InsertResultColumns(*manager, list);
            SetColumnsSized(FALSE);
        }
        ResetCacheHint();
        manager->PrepareCache(top, bottom + 1, FALSE, FALSE, FALSE);
        syncCount();
    }
    manager->m_bRunning.exchange(false);
    manager->m_bResorting = FALSE;
    // A "Busy" the pane took during the run ends with it, not at the pane's next tick.
    if (GetPaneText(ID_INDICATOR_CONNECTION) == "Busy")
        UpdateConnectionPaneText();
    if (manager->IsCanceled())
        Invalidate(TRUE);
    const ULONGLONG start = GetFillStartTick();
    const int ms = start ? static_cast<int>(GetTickCount64() - start) : 0;
    CString text;
    text.Format("%s - %s SQL finished in %d ms", manager->GetSystemName().GetString(), "CVirtualListView", ms);
    SetError(text, 1, 0, 0, TRUE, TRUE);
    VANTREL_LOG(text, LOG_DEBUG, "CVirtualListView::OnRunSQLThreadFinished");
    if (!explorer)
        SizeColumns(TRUE, TRUE);
    UpdateRowRangeText();
    if (CWnd* child = GetMDIChild())
        child->PostMessage(WM_VANTREL_BATCH_REDRAW_DONE);
    ClearFillStart();
    list.Invalidate();
    return 0;
}

void CVirtualListView::UpdateRowRangeText()
{
    const CString text = GetRowRangeText();
    SetPaneText(ID_INDICATOR_LINE_POS, text);
    if (CMainFrameLink* frame = GetMainFrame(); frame && IsValid())
        frame->SetStatusBarText(text, 3, FALSE);
}

CString CVirtualListView::GetReportTitle()
{
    CWnd* child = GetChildFrame(WindowKind::SQLChildWnd);
    if (!child)
        return CString();
    CString title;
    child->GetWindowText(title);
    return title.GetLength() > kViewTitleChars ? title.Left(kViewTitleChars) : title;
}

BOOL CVirtualListView::SortByColumn(int nColumn, BOOL bAscending)
{
    if (CODBCDataManager* manager = GetOwnerManager())
    {
        CString refusal;
        if (manager->IsGraphData() && manager->IsFlattenedLayout())
            refusal = "Resorting is not supported for flattened style graphs";
        else if (manager->IsCanceled() && !manager->GetLastErrorText().IsEmpty())
            refusal = "Resorting failed - query failed";
        else if (manager->IsRunning() || manager->IsConnectionBusy())
            refusal = "Resorting failed - connection in use";
        if (!refusal.IsEmpty())
        {
            SetError(refusal, 0, 0, 0, TRUE, TRUE);
            return FALSE;
        }
    }
    const BOOL sorted = ListColumnClick(nColumn, bAscending);
    if (CODBCDataManager* manager = GetOwnerManager(); sorted && manager && GetDocument())
        GetDocument()->UpdateAllViews(this, 0, manager->m_pQueryDefinition);
    EnableWindow(TRUE);
    Invalidate();
    return sorted;
}

void CVirtualListView::ReportConnectionInUse(const CString& strAction)
{
    SetError("Report " + GetReportTitle() + " " + strAction +
                 " failed - Connection in use.  Use another Data Viewer if desired.",
             0, 0, 0, TRUE, TRUE);
}

void CVirtualListView::SetError(const CString& strText, int nKind, int nValue, UINT nType, BOOL bWait, BOOL bCursor)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(strText, nKind, nValue, nType, bWait, bCursor);
}

void CVirtualListView::ShowMessage(const CString& strText, int nKind)
{
    SetError(strText, nKind, 0, 0, FALSE, FALSE);
}

int CVirtualListView::GetListHeight()
{
    if (!IsValid())
        return 0;
    CListCtrl& list = GetListCtrl();
    CRect heading;
    if (CHeaderCtrl* header = list.GetHeaderCtrl())
        header->GetWindowRect(&heading);
    return heading.Height() + std::min(list.GetItemCount(), GetBottomRow()) * GetRowHeight();
}

int CVirtualListView::GetSelectedRowNumber(BOOL bShow)
{
    if (!GetListWindow())
        return 0;
    const int row = GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 && bShow)
        SetError("Nothing selected", 1, 0, 0, TRUE, TRUE);
    return row + 1;
}

int CVirtualListView::GetLastSelectedRow()
{
    if (!IsValid())
        return -1;
    CListCtrl& list = GetListCtrl();
    int last = -1;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        last = row;
    return last;
}

void CVirtualListView::OnUpdatePane(CCmdUI* pCmdUI)
{
    if (!IsValid())
        return;
    pCmdUI->Enable(TRUE);
    CString text = GetPaneText(pCmdUI->m_nID);
    if (pCmdUI->m_nID == ID_INDICATOR_PROMPT && text.IsEmpty())
        return;
    if (pCmdUI->m_nID == ID_INDICATOR_CHAR_POS)
        if (CODBCDataManager* manager = GetOwnerManager())
        {
            CString loaded;
            loaded.Format("%s - %d rows loaded", text.GetString(), manager->GetCachedRowCount());
            text = loaded;
        }
    pCmdUI->SetText(text.GetString());
}

void CVirtualListView::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (OnKeyDownHelper(nChar))
        Default();
}

void CVirtualListView::OnKeyUp(UINT, UINT, UINT)
{
    OnKeyUpHelper();
    Default();
}

void CVirtualListView::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
    OnLButtonDownHelper(nFlags, point);
}

void CVirtualListView::OnLButtonUp(UINT, CPoint)
{
    Default();
    OnLButtonUpHelper();
}

void CVirtualListView::OnRButtonDown(UINT, CPoint)
{
    if (RefuseWhenBusy("CVirtualListView::OnRButtonDown"))
        return;
    Default();
}

void CVirtualListView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (point == m_ptLastMouse)
        return;
    m_ptLastMouse = point;
    HideTips();
    SetTimer(kTimerShowTip, static_cast<UINT>(std::max(1, m_nTipInitialDelay)), nullptr);
    // The connection text in the frame's status bar.
    if (CMainFrameLink* frame = GetMainFrame(); frame && !IsBusy())
        frame->SetStatusBarText(GetConnectionStatusText(), 1, TRUE);
    OnMouseMoveHelper(nFlags, point);
    Default();
}

void CVirtualListView::OnMouseLeave()
{
    for (const UINT_PTR timer : {kTimerShowTip, kTimerHideTip, kTimerTypeAhead})
        KillTimer(timer);
    OnMouseLeaveHelper();
    Default();
}

BOOL CVirtualListView::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (!IsValid())
        return TRUE;
    if (IsBusy() || IsListBusy())
    {
        ReportConnectionInUse("OnMouseWheel");
        return TRUE;
    }
    CBusyGuard<CVirtualListView> guard(this, TRUE);
    OnMouseWheelHelper(nFlags, zDelta, point);
    return TRUE;
}

void CVirtualListView::OnVScroll(UINT nCode, UINT, CWnd*)
{
    if (!IsValid())
        return;
    if (IsBusy() || IsListBusy())
    {
        ReportConnectionInUse("OnVScroll");
        return;
    }
    CBusyGuard<CVirtualListView> guard(this, TRUE);
    // Scroll messages queued during an interrupted wheel scroll are dropped.
    if (m_bWheelInterrupted && GetTickCount64() - m_nWheelInterruptTime < kViewScrollHoldMs)
        return;
    switch (nCode)
    {
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN:
        ListVScroll(nCode);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        Default();
        OnScrollBookkeeping();
        break;
    default:
        Default();
        break;
    }
}

void CVirtualListView::ListVScroll(UINT nCode)
{
    CListCtrl& list = GetListCtrl();
    // The rows' height as the list draws them.
    CRect row;
    const int height =
        list.GetItemRect(list.GetTopIndex(), &row, 0) && row.Height() > 0 ? row.Height() : GetRowHeight();
    const int page = std::max(1, list.GetCountPerPage()) * height;
    const std::optional<int> step = ScrollCodeStep(nCode, height, page);
    if (!step)
        return;
    list.Scroll(CSize(0, *step));
    OnScrollBookkeeping();
}

void CVirtualListView::OnHScroll(UINT nCode, UINT, CWnd*)
{
    CListCtrl& list = GetListCtrl();
    auto* table = dynamic_cast<ListCtrlView*>(list.GetWidget());
    if (nCode > SB_THUMBTRACK || !table)
    {
        Default();
        return;
    }
    QScrollBar* bar = table->horizontalScrollBar();
    CRect client;
    list.GetClientRect(&client);
    // Lines and pages within the scroll range; nothing to scroll at either end. The
    // thumb is the list's own.
    const std::optional<int> target = nCode < SB_THUMBPOSITION
                                          ? ScrollCodeTarget(nCode, {bar->value(), bar->minimum(), bar->maximum()},
                                                             kViewLineScrollPixels, client.Width())
                                          : std::nullopt;
    if (!target)
        Default();
    else if (*target != bar->value())
        list.Scroll(CSize(*target - bar->value(), 0));
    OnHScrollHelper(nCode);
}

BOOL CVirtualListView::OnSetCursor(CWnd*, UINT, UINT)
{
    if (OnSetCursorHelper())
        return TRUE;
    Default();
    return FALSE;
}

void CVirtualListView::OnSize(UINT nType, int cx, int cy)
{
    // The list always follows the view; the list logic only while it may.
    CListView::OnSize(nType, cx, cy);
    if (!IsValid() || IsListBusy())
        return;
    CRect client;
    GetListCtrl().GetClientRect(&client);
    OnSizeChanged(nType, client.Width(), client.Height());
}

LRESULT CVirtualListView::OnTabPreviewMsg(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CString> text = TakeSnapshotText(lParam);
    if (GetSafeHwnd() && IsWindowVisible() && text)
    {
        CString title;
        GetWindowText(title);
        SaveTabPreview(GetSafeHwnd(), title + *text, m_nViewKind);
    }
    return 0;
}

// A failed statement's error position: a list has no editor to place it in, and the
// message line already shows the error, so the record is only freed.
LRESULT CVirtualListView::OnSQLErrorPosition(WPARAM, LPARAM lParam)
{
    delete reinterpret_cast<CSQLErrorRecord*>(lParam);
    return 0;
}

// A text posted to the list as a data manager's or connection's owner: the list has no
// message line of its own, so it goes to the frame's, as the list's own messages do.
LRESULT CVirtualListView::OnMessageBarText(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CMessageBarText> record = TakeMessageBarText(lParam);
    if (!record)
        return -1;
    SetError(record->m_strText, record->m_iKind, 0, 0, FALSE, FALSE);
    return 0;
}
