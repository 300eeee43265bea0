#include "GridPlacement.h"

#include "VantrelResizer.h"

void PlaceInColumns(CVantrelResizer& resizer, int id, double first, double last, double row, BOOL firstPass,
                    double height)
{
    const double columns = resizer.m_grid.m_dColumns > 0 ? resizer.m_grid.m_dColumns : 1;
    resizer.PlaceInRows(id, first / columns, last / columns, row, row + height, firstPass);
}

void PlaceLabelledRows(CVantrelResizer& resizer, const std::vector<std::pair<UINT, UINT>>& rows, double labelEnd,
                       double last, double row, BOOL firstPass)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const double at = row + static_cast<double>(i);
        PlaceInColumns(resizer, static_cast<int>(rows[i].first), 0, labelEnd, at, firstPass);
        PlaceInColumns(resizer, static_cast<int>(rows[i].second), labelEnd, last, at, firstPass);
    }
}
