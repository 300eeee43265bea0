#include "DialogScroller.h"

#include "CWnd.h"
#include "ControlMessages.h"
#include "Screen.h"
#include "ScrollCodes.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"
#include "WheelScroll.h"
#include "WindowRouting.h"
#include "WindowScrollBars.h"

#include <algorithm>

CSize CDialogScroller::OversizeDisplaySize(CSize window, CSize desktop)
{
    if (desktop.cx < window.cx + kOversizeMargin || desktop.cy < window.cy + kOversizeMargin)
        return CSize(window.cx + kOversizeMargin, window.cy + kOversizeMargin);
    return CSize(0, 0);
}

void CDialogScroller::Attach(CWnd* pWnd)
{
    if (pWnd && pWnd->GetSafeHwnd())
    {
        m_pWnd = pWnd;
        m_hWnd = pWnd->GetSafeHwnd();
    }
    else
        Detach();
}

void CDialogScroller::Detach()
{
    m_pWnd = nullptr;
    m_hWnd = nullptr;
}

CWnd* CDialogScroller::GetWindow() const
{
    if (!m_hWnd || !IsWindow(m_hWnd) || CWnd::FromHandle(m_hWnd) != m_pWnd)
        return nullptr;
    // The owner may be used from another thread: only its own thread touches it then.
    if (auto* window = dynamic_cast<IVantrelWindow*>(m_pWnd))
        return GetValidWnd(window, m_hWnd, m_bOtherThread) ? m_pWnd : nullptr;
    return m_pWnd;
}

void CDialogScroller::SetDisplaySize(int width, int height)
{
    m_displaySize = CSize(std::max(0, width), std::max(0, height));
    UpdateScrollInfo();
}

void CDialogScroller::OnSize(UINT, int, int)
{
    UpdateScrollInfo();
}

int CDialogScroller::UpdateDirection(int nBar, int nUsable, int nDisplay, LONG& nPage, LONG& nPos)
{
    CWnd* window = GetWindow();
    const int oldPos = window ? window->GetScrollPos(nBar) : 0;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    int move = 0;
    if (nUsable < nDisplay)
    {
        // The same relative place of the larger or smaller page.
        if (nPage > 0 && nPos > 0)
            nPos = static_cast<LONG>(static_cast<long long>(nPos) * nUsable / nPage);
        nPage = nUsable;
        nPos = std::min<LONG>(nPos, nDisplay - nUsable - 1);
        info.nMin = 0;
        info.nMax = nDisplay - 1;
        info.nPage = static_cast<UINT>(nPage);
        info.nPos = nPos;
        move = oldPos - nPos;
    }
    else
    {
        nPage = 0;
        nPos = 0;
        move = oldPos;
    }
    if (window)
        window->SetScrollInfo(nBar, &info, TRUE);
    return move;
}

void CDialogScroller::UpdateScrollInfo()
{
    CWnd* window = GetWindow();
    if (!window)
        return;
    CRect client;
    window->GetClientRect(&client);
    // Measured as if no bar were shown: a shown bar gives its room back.
    int width = client.Width();
    int height = client.Height();
    SCROLLBARINFO bar;
    if (window->GetScrollBarInfo(OBJID_VSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        width += GetSystemMetrics(SM_CXVSCROLL);
    if (window->GetScrollBarInfo(OBJID_HSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        height += GetSystemMetrics(SM_CYHSCROLL);
    const int dx = UpdateDirection(SB_HORZ, width, m_displaySize.cx, m_pageSize.cx, m_scrollPos.x);
    const int dy = UpdateDirection(SB_VERT, height, m_displaySize.cy, m_pageSize.cy, m_scrollPos.y);
    if (dx != 0 || dy != 0)
        ScrollContent(dx, dy);
}

void CDialogScroller::OnHScroll(UINT nCode, UINT nPos, CScrollBar*)
{
    Scroll(SB_HORZ, nCode, static_cast<int>(nPos));
}

void CDialogScroller::OnVScroll(UINT nCode, UINT nPos, CScrollBar*)
{
    Scroll(SB_VERT, nCode, static_cast<int>(nPos));
}

void CDialogScroller::Scroll(int nBar, UINT nCode, int nTrackPos)
{
    CWnd* window = GetWindow();
    if (!window || nCode > SB_THUMBTRACK)
        return;
    const bool vertical = nBar == SB_VERT;
    const int page = vertical ? m_pageSize.cy : m_pageSize.cx;
    const int display = vertical ? m_displaySize.cy : m_displaySize.cx;
    LONG& pos = vertical ? m_scrollPos.y : m_scrollPos.x;
    const std::optional<int> target =
        ScrollCodeTarget(nCode, {static_cast<int>(pos), 0, display - page}, kLineStep, page, nTrackPos);
    if (!target)
        return;
    const int delta = *target - static_cast<int>(pos);
    if (delta == 0)
        return;
    pos += delta;
    window->SetScrollPos(nBar, pos, TRUE);
    if (vertical)
        ScrollContent(0, -delta);
    else
        ScrollContent(-delta, 0);
}

BOOL CDialogScroller::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CWnd* window = GetWindow();
    if (!window || (m_pageSize.cx == 0 && m_pageSize.cy == 0))
        return FALSE;
    const bool horizontal = m_pageSize.cy == 0;
    int lines = 3;
    int characters = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SystemParametersInfo(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
    const WheelScroll wheel = ComputeWheelScroll(false, zDelta, horizontal, lines, characters,
                                                 CVantrelPreferences::GetMouseWheelSpeed(horizontal));
    const int bar = horizontal ? SB_HORZ : SB_VERT;
    if (wheel.page)
    {
        Scroll(bar, wheel.forward ? SB_PAGEDOWN : SB_PAGEUP, 0);
        return TRUE;
    }
    for (int step = 0; step < wheel.steps; ++step)
        Scroll(bar, wheel.forward ? SB_LINEDOWN : SB_LINEUP, 0);
    return TRUE;
}

void CDialogScroller::ScrollContent(int dx, int dy)
{
    CWnd* window = GetWindow();
    if (!window)
        return;
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    {
        CRect rect;
        child->GetWindowRect(&rect);
        window->ScreenToClient(&rect);
        child->SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
