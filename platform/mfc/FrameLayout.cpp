#include "FrameLayout.h"

#include "CControlBar.h"

#include <algorithm>
#include <climits>

namespace platform
{
std::vector<CRect> LayoutBars(const CRect& client, const std::vector<BarSlot>& bars, CRect& remaining)
{
    std::vector<CRect> rects;
    rects.reserve(bars.size());
    remaining = client;
    for (const BarSlot& bar : bars)
    {
        const int height = std::max(0, remaining.bottom - remaining.top);
        const int width = std::max(0, remaining.right - remaining.left);
        CRect rect = remaining;
        switch (bar.alignment)
        {
        case CBRS_ALIGN_BOTTOM:
        {
            const int extent = std::clamp(bar.extent, 0, height);
            rect.top = remaining.bottom - extent;
            remaining.bottom = rect.top;
            break;
        }
        case CBRS_ALIGN_LEFT:
        {
            const int extent = std::clamp(bar.extent, 0, width);
            rect.right = remaining.left + extent;
            remaining.left = rect.right;
            break;
        }
        case CBRS_ALIGN_RIGHT:
        {
            const int extent = std::clamp(bar.extent, 0, width);
            rect.left = remaining.right - extent;
            remaining.right = rect.left;
            break;
        }
        default:
        {
            const int extent = std::clamp(bar.extent, 0, height);
            rect.bottom = remaining.top + extent;
            remaining.top = rect.bottom;
            break;
        }
        }
        rects.push_back(rect);
    }
    return rects;
}

namespace
{
long long DistanceSquared(const CRect& a, const CRect& b)
{
    // Gap between the two rectangles along each axis, 0 where they overlap.
    const long long dx =
        std::max({0LL, static_cast<long long>(b.left) - a.right, static_cast<long long>(a.left) - b.right});
    const long long dy =
        std::max({0LL, static_cast<long long>(b.top) - a.bottom, static_cast<long long>(a.top) - b.bottom});
    return dx * dx + dy * dy;
}
} // namespace

CRect KeepOnWorkArea(const CRect& window, const std::vector<CRect>& workAreas)
{
    if (workAreas.empty())
        return window;
    const CRect* nearest = nullptr;
    long long best = LLONG_MAX;
    for (const CRect& area : workAreas)
    {
        CRect overlap;
        if (overlap.IntersectRect(window, area))
            return window;
        const long long distance = DistanceSquared(window, area);
        if (distance < best)
        {
            best = distance;
            nearest = &area;
        }
    }
    const int width = std::min(window.Width(), nearest->Width());
    const int height = std::min(window.Height(), nearest->Height());
    const int left = std::clamp<int>(window.left, nearest->left, nearest->right - width);
    const int top = std::clamp<int>(window.top, nearest->top, nearest->bottom - height);
    return CRect(left, top, left + width, top + height);
}
} // namespace platform
