#pragma once
// A list page of the interval detail sheet: the thread's physical disk reads and writes in the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageIOs : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageIOs)
public:
    explicit CSWIntervalReportPageIOs(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageIOs", "82")
    {
    }
};
