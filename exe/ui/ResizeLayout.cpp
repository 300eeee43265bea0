#include "ResizeLayout.h"

#include "ResizeControl.h"
#include "UiIds.h"

#include <cmath>
#include <cstdlib>

namespace
{
int TruncProduct(int delta, double fraction)
{
    return static_cast<int>(std::trunc(delta * fraction));
}
} // namespace

int ResizeLayout::ParsePercent(const CString& text, int defaultValue)
{
    const int value = std::atoi(text.GetString());
    return value < 2 || value > 99 ? defaultValue : value;
}

int ResizeLayout::ComputeScale(int pointSize, int resizeMode, bool frameLayout, int minPct, int compactPct,
                               int standardPct)
{
    if (frameLayout)
        return resizeMode > 2 || pointSize > 14 ? 1 : 2;
    if (resizeMode == 0)
        minPct = 2;
    if (resizeMode <= 1 && pointSize <= 12)
        return 100 / minPct;
    if (resizeMode <= 2 && pointSize <= 14)
        return 100 / compactPct;
    if (resizeMode <= 3 && pointSize <= 16)
        return 100 / standardPct;
    return 1;
}

double ResizeLayout::PreviousScale(double scale)
{
    const double truncated = std::trunc(scale);
    return truncated < 0 || truncated > 5 ? 5 : truncated;
}

bool ResizeLayout::SetUpGrid(ResizeGrid& grid, double scale)
{
    if (grid.m_dColumns <= 0)
        return false;
    grid.m_dScale = scale;
    grid.m_dListRows *= scale;
    grid.m_dRows *= scale;
    grid.m_dColumnFraction = 1 / (scale * grid.m_dColumns);
    for (int k = 1; k <= kResizeColumnBreaks; ++k)
        grid.m_dColumnBreak[k - 1] = k * grid.m_dColumnFraction;
    grid.m_dRowFraction = 1 / grid.m_dRows;
    return true;
}

int ResizeLayout::ColumnOf(double fraction, const ResizeGrid& grid)
{
    if (fraction == 0)
        return 0;
    for (int k = 1; k <= kResizeColumnBreaks; ++k)
        if (fraction == grid.m_dColumnBreak[k - 1])
            return k;
    return -1;
}

int ResizeLayout::ColumnSpan(double left, double right, const ResizeGrid& grid)
{
    if ((left == 0 && right == 0) || (left == 1 && right == 1) || grid.m_dColumnBreak[0] == 0)
        return 1;
    auto index = [&grid](double fraction)
    {
        if (fraction == 0)
            return 1;
        for (int k = 1; k <= kResizeColumnBreaks; ++k)
            if (fraction == grid.m_dColumnBreak[k - 1])
                return k + 1;
        if (fraction == 1)
            return static_cast<int>(grid.m_dColumns);
        return 1;
    };
    const int span = index(right) - index(left);
    return span < 1 ? 1 : span;
}

int ResizeLayout::RowOf(double top, double row, const ResizeGrid& grid)
{
    if (row != -1)
        return static_cast<int>(std::trunc(row));
    if (grid.m_dRowFraction == 0)
        return 0;
    return static_cast<int>(std::trunc(top / grid.m_dRowFraction));
}

CRect ResizeLayout::ClampClient(const CRect& client, int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    int width = client.Width();
    int height = client.Height();
    bool clamped = false;
    if (width > maxWidth)
        width = maxWidth, clamped = true;
    else if (minWidth > 0 && width < minWidth)
        width = minWidth, clamped = true;
    if (height > maxHeight)
        height = maxHeight, clamped = true;
    else if (minHeight > 0 && height < minHeight)
        height = minHeight, clamped = true;
    if (!clamped)
        return client;
    return CRect(0, 0, width, height);
}

CRect ResizeLayout::ClampFrameClient(const CRect& client, int referenceWidth, int referenceHeight, int pointSize)
{
    const double k = pointSize <= 12 ? 2 : 2.1;
    int width = client.Width();
    int height = client.Height();
    if (width < kFrameMinWidth)
        width = kFrameMinWidth;
    const int widest = static_cast<int>(std::trunc(k * referenceWidth));
    if (width > widest)
        width = widest;
    if (height < referenceHeight)
        height = referenceHeight;
    const int highest = static_cast<int>(std::trunc(k * referenceHeight));
    if (height > highest)
        height = highest;
    return CRect(0, 0, width, height);
}

void ResizeLayout::ApplyScaleChange(int fontPoints, int originalFontPoints, bool firstLayoutPending,
                                    double previousScale, double newScale, const CRect& client, int& dx, int& dy,
                                    bool& restoreSnapshotRects)
{
    if (fontPoints == originalFontPoints)
    {
        restoreSnapshotRects = !firstLayoutPending;
        return;
    }
    restoreSnapshotRects = false;
    if (previousScale == newScale)
    {
        dx = dy = 0;
        return;
    }
    const int t = static_cast<int>(std::trunc(previousScale - newScale));
    dx = (client.Width() / 3) * t;
    dy = (client.Height() / 3) * t;
}

bool ResizeLayout::MoveEdges(CResizeControl& control, int dx, int dy, bool restoreSnapshotRects)
{
    const CRect& current = control.m_rectCurrent;
    const CRect moved(current.left + TruncProduct(dx, control.m_dLeft), current.top + TruncProduct(dy, control.m_dTop),
                      current.right + TruncProduct(dx, control.m_dRight),
                      current.bottom + TruncProduct(dy, control.m_dBottom));
    const bool unchanged = moved.left == current.left && moved.top == current.top && moved.right == current.right &&
                           moved.bottom == current.bottom;
    const bool alwaysMoved = control.m_nID == IDOK || control.m_nID == IDCANCEL || control.m_nID == ID_MESSAGE_BAR;
    if (control.m_nOption == 0 && !restoreSnapshotRects && unchanged && !alwaysMoved)
        return false;
    control.m_rectCurrent = moved;
    return true;
}

ResizePlacement ResizeLayout::Place(CResizeControl& control, const CRect& client, bool restoreSnapshotRects,
                                    bool visible)
{
    CRect& current = control.m_rectCurrent;
    ResizePlacement placement;
    placement.x = current.left;
    placement.y = current.top;
    placement.cx = current.Width();
    placement.cy = current.Height();
    if (control.m_dBottom == 1 && current.bottom > client.bottom)
        placement.cy = client.bottom - current.top + 2;
    if (control.m_dRight == 1 && current.right > client.right)
        placement.cx = client.right - current.left + 2;
    if (restoreSnapshotRects && !control.m_rectSnapshot.IsRectNull())
    {
        const CRect& snapshot = control.m_rectSnapshot;
        placement.x = snapshot.left;
        placement.y = control.m_rectInitial.top;
        if (control.m_dRight != 1)
            placement.cx = snapshot.Width();
        if (control.m_dBottom != 1)
            placement.cy = control.m_rectInitial.Height();
        current.SetRect(placement.x, placement.y, placement.x + placement.cx, placement.y + placement.cy);
    }
    if (control.m_strClass == "ComboBox")
        placement.cy = control.m_rectInitial.Height();
    placement.flags = visible ? SWP_NOZORDER | SWP_SHOWWINDOW : SWP_NOZORDER;
    return placement;
}
