#pragma once
// The arithmetic of the frame's arrangement, apart from the windows.
//
// Where tiling puts up to six windows in a W × H area of the MDI client: one, two and
// three follow the orientation; four is two by two; five is two halves on the left and
// three thirds on the right; six is three thirds on each side.
#include "CRect.h"

#include <vector>

// (x, y, width, height) cells as rectangles, in list order; empty for no layout.
std::vector<CRect> TileLayout(int count, bool horizontal, int width, int height);

// The status bar's four pane widths for a frame of the width: 60, 15, 15 and 10 percent.
std::vector<int> StatusPaneWidths(int frameWidth);
// A maximised frame on its monitor's work area: the whole area but 2 pixels of height.
CRect MaximizedFrameRect(const CRect& workArea);
// The legend's share of a graph window in percent as configured; a share above 50 or below
// 0 is the default 20.
int LegendSharePercent(int configured);
