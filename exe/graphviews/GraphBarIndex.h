#pragma once
// The bar under a point of a graph, as both graph views' mouse handlers read it.
#include "SRGraph.h"

namespace graphview
{
// The kit registers a display's plot area as item (999, 999) under its bars: no data point.
bool IsPlotArea(const SRGraphPosition& position);
// The bar index under the point: the item hit, else the display's index there; -1 off the displays.
int BarIndexAt(const SRGraphPosition& position, CPoint point);
} // namespace graphview
