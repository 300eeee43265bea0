#pragma once
// The graph data layer's part of the graph-point quick view, registered at start: how many
// items a graph has selected, and the filler that writes a point's record into a list.
#include "Hook.h"
#include "Win32Types.h"

class CListCtrl;
class CODBCDataManager;

// The graph's selected items; -1 for a manager that is no graph's.
using GraphSelectionCounter = int(CODBCDataManager*);
// Fills the list with the record of a point: set, point, the sheet's further point value,
// and the five field kinds (X, primary Y, secondary Y, fly-over, other) as 0 or 1.
using GraphQuickViewFiller = void(CODBCDataManager*, CListCtrl*, int, int, BOOL, const int*);

platform::Hook<GraphSelectionCounter>& GraphSelectionCount();
platform::Hook<GraphQuickViewFiller>& GraphQuickViewFill();
