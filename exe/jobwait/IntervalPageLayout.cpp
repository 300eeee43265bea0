#include "IntervalPageLayout.h"

#include "SWIntervalReportPage.h"

void PlaceHeadingAndList(CSWIntervalReportPage& page, UINT heading, UINT list, BOOL bFirstPass)
{
    const double row = page.m_dCurrentRow + page.GeneralInfoRows();
    if (page.GetDlgItem(heading))
        page.PlaceInRows(static_cast<int>(heading), 0, 1, row, row + 1, bFirstPass);
    if (page.GetDlgItem(list))
        page.PlaceInRows(static_cast<int>(list), 0, 1, row + 1, page.m_grid.m_dRows, bFirstPass);
}
