#include "GridPlacement.h"

#include "VantrelResizer.h"

void PlaceInColumns(CVantrelResizer& resizer, int id, double first, double last, double row, BOOL firstPass,
                    double height)
{
    const double columns = resizer.m_grid.m_dColumns > 0 ? resizer.m_grid.m_dColumns : 1;
    resizer.PlaceInRows(id, first / columns, last / columns, row, row + height, firstPass);
}
