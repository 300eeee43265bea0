#pragma once
// Placing a control on the resizer's current grid by column breaks, the way the dialogs'
// layouts give their cells.
#include "Win32Types.h"

#include <utility>
#include <vector>

class CVantrelResizer;

// From column break first to break last (grid units, fractions allowed), from the grid
// row down by the height in rows.
void PlaceInColumns(CVantrelResizer& resizer, int id, double first, double last, double row, BOOL firstPass,
                    double height = 1);
// Each pair's label and field on a row of its own, from the grid row down: the label from
// break 0 to labelEnd, the field from labelEnd to last.
void PlaceLabelledRows(CVantrelResizer& resizer, const std::vector<std::pair<UINT, UINT>>& rows, double labelEnd,
                       double last, double row, BOOL firstPass);
