#pragma once
// The arithmetic of a frame's layout: bars take strips off the edges of what is left,
// in order (so several top bars make rows, the first one outermost), and the client
// area gets the rest. Pure, so that tests reach it without windows.
#include "CRect.h"

#include <vector>

namespace platform
{
struct BarSlot
{
    DWORD alignment = 0; // one CBRS_ALIGN_* bit
    int extent = 0;      // height of a top or bottom bar, width of a left or right one
};

// The rectangle of each bar, in order; `remaining` is what is left for the client area.
// Extents below 0 count as 0; a bar never takes more than is left.
std::vector<CRect> LayoutBars(const CRect& client, const std::vector<BarSlot>& bars, CRect& remaining);

// A window rectangle moved onto the work area nearest to it when it lies outside every
// work area, clipped to that area's size; unchanged when it meets one.
CRect KeepOnWorkArea(const CRect& window, const std::vector<CRect>& workAreas);
} // namespace platform
