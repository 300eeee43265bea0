#include "FrameGeometry.h"

#include "FramelessWindow.h"
#include "NonClientMessages.h"

#include <QtCore/QString>

namespace
{
constexpr int kMainBorder = 8;
constexpr int kDefaultChildBorder = 3;
constexpr int kTabStripReserve = 32;
} // namespace

CRect RestoredFrameRect(const CRect& frame, const CRect& desktop, bool& moved)
{
    moved = false;
    if (frame.Width() < kNarrowFrameWidth)
    {
        moved = true;
        const double w = desktop.Width();
        const double h = desktop.Height();
        return CRect(desktop.left + static_cast<int>(w * 0.12), desktop.top + static_cast<int>(h * 0.12),
                     desktop.left + static_cast<int>(w * 0.88), desktop.top + static_cast<int>(h * 0.88));
    }
    if (frame.Width() < desktop.Width())
    {
        moved = true;
        return CRect(0, frame.top, desktop.right, frame.bottom);
    }
    return frame;
}

BOOL ComputeTabMaxWidth(const CString& shareText, int windowWidth, int tabCount, int& maxWidth)
{
    bool ok = false;
    const double percent = shareText.Q().trimmed().toDouble(&ok);
    if (!ok || percent < 0 || percent > 100)
        return FALSE;
    const double share = percent / 100.0;
    const int width = windowWidth - kTabStripReserve;
    if (tabCount <= 0 || !(share * width < width))
        return FALSE;
    maxWidth = std::max(width / tabCount, static_cast<int>(share * width));
    return TRUE;
}

LRESULT MainFrameHitTest(const CRect& window, CPoint point)
{
    const bool left = point.x >= window.left && point.x < window.left + kMainBorder;
    const bool right = point.x > window.right - kMainBorder && point.x <= window.right;
    const bool top = point.y >= window.top && point.y < window.top + kMainBorder;
    const bool bottom = point.y > window.bottom - kMainBorder && point.y <= window.bottom;
    const LRESULT edge = platform::EdgeHitCode(left, right, top, bottom);
    return edge == HTNOWHERE ? HTCLIENT : edge;
}

LRESULT ChildFrameHitTest(const CRect& window, CPoint point, int border, int captionHeight)
{
    const bool left = point.x >= window.left && point.x < window.left + border;
    const bool right = point.x >= window.right - border && point.x < window.right;
    const bool top = point.y >= window.top && point.y < window.top + border;
    const bool bottom = point.y >= window.bottom - border && point.y < window.bottom;
    const LRESULT edge = platform::EdgeHitCode(left, right, top, bottom);
    if (edge != HTNOWHERE)
        return edge;
    return point.y - window.top < captionHeight ? HTCAPTION : HTCLIENT;
}

int ChildBorderWidth(const CString& text)
{
    bool ok = false;
    const int width = text.Q().trimmed().toInt(&ok);
    return ok && width >= 1 && width <= 8 ? width : kDefaultChildBorder;
}
