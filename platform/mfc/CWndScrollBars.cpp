// CWnd's own scroll bars, kept by WindowScrollBars on the window's widget.
#include "CWnd.h"
#include "WindowScrollBars.h"

#include <QtWidgets/QWidget>

WindowScrollBars* CWnd::ScrollBars()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    // The bars belong to the widget: they go with it, and a new widget gets new ones.
    if (!m_pScrollBars || m_pScrollBars->parent() != widget)
    {
        m_pScrollBars = new WindowScrollBars(this, widget);
        m_pScrollBars->setParent(widget);
    }
    return m_pScrollBars;
}

void CWnd::AdjustClientRect(RECT& rect) const
{
    if (!m_pScrollBars || m_pScrollBars->parent() != GetWidget())
        return;
    rect.right -= m_pScrollBars->VerticalWidth();
    rect.bottom -= m_pScrollBars->HorizontalHeight();
}

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL)
{
    WindowScrollBars* bars = info ? ScrollBars() : nullptr;
    return bars ? bars->SetInfo(bar, *info) : FALSE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask)
{
    WindowScrollBars* bars = info ? ScrollBars() : nullptr;
    if (!bars)
        return FALSE;
    if (info->fMask == 0)
        info->fMask = mask;
    return bars->GetInfo(bar, *info);
}

int CWnd::SetScrollPos(int bar, int position, BOOL redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    const int old = GetScrollPos(bar);
    info.nPos = position;
    SetScrollInfo(bar, &info, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    if (!m_pScrollBars || !m_pScrollBars->GetInfo(bar, info))
        return 0;
    return info.nPos;
}

void CWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minimum;
    info.nMax = maximum;
    SetScrollInfo(bar, &info, redraw);
}

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    if (WindowScrollBars* bars = ScrollBars())
        bars->Show(static_cast<int>(bar), show != FALSE);
}
