// The control's keys, wheel, mouse and scroll messages, handed to the list logic; the
// tip and type-ahead timers.
#include "VirtualListCtrl.h"

#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "UiIds.h"
#include "WindowRouting.h"
#include "WindowScrollBars.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace
{
constexpr int kCtrlLineScrollPixels = 100;
} // namespace

BOOL CVirtualListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Typed keys go to the find pane.
    if (PreTranslateListMessage(pMsg) == 0)
        return TRUE;
    return COwnerDataListCtrl::PreTranslateMessage(pMsg);
}

void CVirtualListCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (OnKeyDownHelper(nChar))
        Default();
}

void CVirtualListCtrl::OnKeyUp(UINT, UINT, UINT)
{
    OnKeyUpHelper();
    Default();
}

BOOL CVirtualListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    OnMouseWheelHelper(nFlags, zDelta, point);
    return TRUE;
}

void CVirtualListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (point == m_ptLastMoved)
        return;
    m_ptLastMoved = point;
    HideTips();
    SetTimer(kTimerShowTip, static_cast<UINT>(std::max(1, m_nTipInitialDelay)), nullptr);
    OnMouseMoveHelper(nFlags, point);
    Default();
    HideTabPreviews();
}

void CVirtualListCtrl::OnMouseLeave()
{
    for (const UINT_PTR timer : {kTimerShowTip, kTimerHideTip, kTimerTypeAhead})
        KillTimer(timer);
    OnMouseLeaveHelper();
    Default();
}

void CVirtualListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IsValid() || IsBusy())
        return;
    CloseActivePopupMenu();
    OnLButtonDownHelper(nFlags, point);
    Default();
    HideTabPreviews();
}

void CVirtualListCtrl::OnLButtonUp(UINT, CPoint)
{
    if (!IsValid() || IsBusy())
        return;
    Default();
    OnLButtonUpHelper();
}

void CVirtualListCtrl::OnRButtonDown(UINT, CPoint)
{
    Default();
    HideTabPreviews();
}

void CVirtualListCtrl::OnVScroll(UINT nCode, UINT, CWnd*)
{
    if (!IsValid() || IsBusy())
        return;
    if (nCode <= SB_PAGEDOWN)
        ListVScroll(nCode);
    else
        Default();
}

void CVirtualListCtrl::OnHScroll(UINT nCode, UINT, CWnd*)
{
    if (!IsValid() || IsBusy())
        return;
    if (nCode == SB_LINELEFT)
        Scroll(CSize(-kCtrlLineScrollPixels, 0));
    else if (nCode == SB_LINERIGHT)
        Scroll(CSize(kCtrlLineScrollPixels, 0));
    else
        Default();
    OnHScrollHelper(nCode);
}

BOOL CVirtualListCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    if (OnSetCursorHelper())
        return TRUE;
    Default();
    return FALSE;
}

void CVirtualListCtrl::OnTimer(UINT_PTR nId)
{
    if (nId == kTimerShowTip)
    {
        KillTimer(nId);
        ShowCellTip();
        return;
    }
    if (nId == kTimerHideTip)
    {
        KillTimer(nId);
        HideTips();
        return;
    }
    if (nId == kTimerTypeAhead)
    {
        KillTimer(nId);
        OnTypeAheadTimer();
    }
    if (nId == kTimerListAltKey)
    {
        PollAltKey();
        return;
    }
    Default();
}
