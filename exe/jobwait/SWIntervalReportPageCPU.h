#pragma once
// A list page of the interval detail sheet: the thread's processor use in the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageCPU : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageCPU)
public:
    explicit CSWIntervalReportPageCPU(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageCPU", "96")
    {
    }
};
