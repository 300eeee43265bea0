#pragma once
// A list page of the interval detail sheet: the thread's logical database operations in the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageLogicalIOs : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageLogicalIOs)
public:
    explicit CSWIntervalReportPageLogicalIOs(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageLogicalIOs", "88")
    {
    }
};
