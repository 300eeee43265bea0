#pragma once
// A list page of the interval detail sheet: the thread's integrated-file-system operations in the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageIFS : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageIFS)
public:
    explicit CSWIntervalReportPageIFS(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageIFS", "85")
    {
    }
};
