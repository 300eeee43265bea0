#pragma once
// Placing a control on the resizer's current grid by column breaks, the way the dialogs'
// layouts give their cells.
#include "Win32Types.h"

class CVantrelResizer;

// From column break first to break last (grid units, fractions allowed), from the grid
// row down by the height in rows.
void PlaceInColumns(CVantrelResizer& resizer, int id, double first, double last, double row, BOOL firstPass,
                    double height = 1);
