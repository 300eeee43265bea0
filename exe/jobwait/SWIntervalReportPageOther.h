#pragma once
// A list page of the interval detail sheet: the thread's other statistics of the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageOther : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageOther)
public:
    explicit CSWIntervalReportPageOther(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageOther", "77")
    {
    }
};
