// The owner's mouse and window events: the block of cells dragged with the left button,
// the wait cursor while busy, and the bookkeeping after sizes and scrolls.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "CMFCPopupMenu.h"
#include "Cursor.h"
#include "KeyState.h"
#include "ListCtrlView.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ScrollCodes.h"
#include "WindowRouting.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace
{
// Drags of this many moves or fewer are clicks.
constexpr int kBlockDragMinMoves = 3;

void ClearMainStatusText(CMainFrameLink* frame)
{
    if (frame)
        frame->SetStatusBarText(CString(), 0, TRUE);
}
} // namespace

CWnd* CVirtualList::GetTimerWindow() const
{
    if (CWnd* own = GetOwnWnd())
        return own;
    return GetListWindow();
}

void CVirtualList::OnLButtonDownHelper(UINT nFlags, CPoint point)
{
    m_bShiftDown = (nFlags & MK_SHIFT) != 0;
    m_bCtrlDown = (nFlags & MK_CONTROL) != 0;
    m_bAltDown = (GetKeyState(VK_MENU) & 0x8000) != 0;
    m_nHeaderMenuId = 0;
    m_bButtonDownOnList = nFlags == MK_LBUTTON;
    m_strTypeAhead.Empty();
    ClearMainStatusText(GetMainFrame());
    HideTips();
    CListCtrl* list = GetListWindow();
    if (list && list->IsWindowVisible() && !IsBusy())
    {
        if (m_bBlockSelection)
        {
            m_bBlockSelection = FALSE;
            list->Invalidate();
        }
        m_ptDragStart = point;
        m_ptDragPoint = point;
        m_nDragMoves = 0;
        int column = -1;
        const int row = CellAtPoint(point, nullptr, &column);
        if (row >= 0)
        {
            m_nCurrentColumn = column;
            if (CODBCDataManager* manager = GetOwnerManager())
                manager->m_lCurrentRow = row;
            FeedFilterDialog(row, column);
        }
        ResetFindPane();
    }
    UpdateSelectionTotals();
    UpdateRowRangeText();
}

void CVirtualList::OnMouseMoveHelper(UINT nFlags, CPoint point)
{
    if (point == m_ptMouse || CMFCPopupMenu::GetActiveMenu())
        return;
    HideTabPreviews();
    CListCtrl* list = GetListWindow();
    if (!m_bTrackingMouse && list && list->GetSafeHwnd())
    {
        TRACKMOUSEEVENT track;
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = list->GetSafeHwnd();
        m_bTrackingMouse = TrackMouseEvent(&track);
    }
    m_nMouseFlags = nFlags;
    m_ptMouse = point;
    m_nItemUnderMouse = list ? list->HitTest(point) : -1;
    if (nFlags == MK_LBUTTON && m_bButtonDownOnList && m_bTrackingMouse)
    {
        ++m_nDragMoves;
        m_ptDragPoint = point;
        m_bBlockSelection = TRUE;
        // The rectangle is drawn over the rows when the list paints.
        if (list)
            list->Invalidate(FALSE);
        return;
    }
    UpdateStatusTip();
}

CRect CVirtualList::GetDragRect() const
{
    if (!m_bButtonDownOnList || m_nDragMoves == 0)
        return CRect();
    const CPoint start = m_ptDragStart == CPoint(0, 0) ? m_ptDragPoint : m_ptDragStart;
    CRect rect(std::min(start.x, m_ptDragPoint.x), std::min(start.y, m_ptDragPoint.y),
               std::max(start.x, m_ptDragPoint.x) + 1, std::max(start.y, m_ptDragPoint.y) + 1);
    return rect;
}

void CVirtualList::OnLButtonUpHelper()
{
    m_bButtonDownOnList = FALSE;
    CListCtrl* list = GetListWindow();
    bool block = false;
    if (m_nDragMoves > kBlockDragMinMoves)
    {
        int firstColumn = -1;
        int lastColumn = -1;
        const int startRow = CellAtPoint(m_ptDragStart, nullptr, &firstColumn);
        const int endRow = CellAtPoint(m_ptDragPoint, nullptr, &lastColumn);
        if (startRow >= 0 && endRow >= 0 && firstColumn >= 0 && lastColumn >= 0)
        {
            const int first = std::min(startRow, endRow);
            if (CODBCDataManager* manager = GetOwnerManager())
                manager->m_lCurrentRow = first;
            if (m_bBlockSelection)
            {
                SetBlockSelection(firstColumn, startRow, lastColumn, endRow);
                block = true;
            }
        }
    }
    if (!block)
        m_bBlockSelection = FALSE;
    m_nDragMoves = 0;
    if (list)
        list->Invalidate();
    UpdateSelectionTotals();
    UpdateRowRangeText();
}

void CVirtualList::OnMouseLeaveHelper()
{
    HideTips();
    m_bTrackingMouse = FALSE;
    m_bButtonDownOnList = FALSE;
}

void CVirtualList::OnSizeHelper()
{
    if (CListCtrl* list = GetListWindow(); list && list->GetSafeHwnd())
    {
        CRect client;
        list->GetClientRect(&client);
        m_nListWidth = client.Width();
        m_nListHeight = client.Height();
    }
    HideTips();
}

void CVirtualList::OnSizeChanged(UINT, int cx, int cy)
{
    m_nListWidth = cx;
    m_nListHeight = cy;
    UpdateSelectionTotals();
    UpdateRowRangeText();
}

void CVirtualList::OnScrollBookkeeping()
{
    m_nPrevTopRow = GetTopRow();
    m_nPrevBottomRow = GetBottomRow();
    m_strTypeAhead.Empty();
    ClearMainStatusText(GetMainFrame());
    HideTips();
    UpdateSelectionTotals();
    UpdateRowRangeText();
}

BOOL CVirtualList::OnSetCursorHelper()
{
    if (!IsBusy() || m_bNoWaitCursor)
        return FALSE;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    return TRUE;
}

void CVirtualList::ListVScroll(UINT nCode)
{
    CListCtrl* list = GetListWindow();
    auto* table = list ? dynamic_cast<ListCtrlView*>(list->GetWidget()) : nullptr;
    if (!table)
        return;
    QScrollBar* bar = table->verticalScrollBar();
    const std::optional<int> step = ScrollCodeStep(nCode, bar->singleStep(), bar->pageStep());
    if (!step)
        return;
    bar->setValue(bar->value() + *step);
    OnScrollBookkeeping();
}
