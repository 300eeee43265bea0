#include "WindowPlacement.h"

#include "CWnd.h"
#include "FrameLayout.h"
#include "Screen.h"

#include <QtWidgets/QWidget>

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT) || !m_pWidget)
        return FALSE;
    placement->flags = 0;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    if (m_pWidget->isWindow())
    {
        placement->showCmd = IsIconic() ? SW_SHOWMINIMIZED : IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        CRect rect;
        if (placement->showCmd == SW_SHOWNORMAL)
            GetWindowRect(rect);
        else
        {
            // The frame around the widget is the same in every state.
            const QRect frame = m_pWidget->frameGeometry();
            const QRect inner = m_pWidget->geometry();
            const QRect normal = m_pWidget->normalGeometry();
            rect =
                CRect(normal.left() - (inner.left() - frame.left()), normal.top() - (inner.top() - frame.top()), 0, 0);
            rect.right = rect.left + normal.width() + (frame.width() - inner.width());
            rect.bottom = rect.top + normal.height() + (frame.height() - inner.height());
        }
        placement->rcNormalPosition = rect;
        return TRUE;
    }
    placement->showCmd = SW_SHOWNORMAL;
    const QRect geometry = m_pWidget->geometry();
    placement->rcNormalPosition =
        RECT{geometry.left(), geometry.top(), geometry.left() + geometry.width(), geometry.top() + geometry.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT) || !m_pWidget)
        return FALSE;
    CRect rect(placement->rcNormalPosition);
    rect.NormalizeRect();
    if (m_pWidget->isWindow())
    {
        std::vector<CRect> areas;
        for (const platform::MonitorInfo& monitor : platform::Screen().Monitors())
            areas.emplace_back(monitor.work);
        rect = platform::KeepOnWorkArea(rect, areas);
        if (IsZoomed() || IsIconic())
            m_pWidget->showNormal();
    }
    MoveWindow(rect);
    switch (placement->showCmd)
    {
    case SW_HIDE:
        ShowWindow(SW_HIDE);
        break;
    case SW_SHOWMAXIMIZED:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        ShowWindow(static_cast<int>(placement->showCmd));
        break;
    default:
        ShowWindow(SW_SHOWNORMAL);
        break;
    }
    return TRUE;
}
