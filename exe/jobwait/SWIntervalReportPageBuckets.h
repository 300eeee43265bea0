#pragma once
// A list page of the interval detail sheet: the time of the thread in each wait bucket in the interval.
#include "SWIntervalReportListPage.h"

class CSWIntervalReportPageBuckets : public CSWIntervalReportListPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageBuckets)
public:
    explicit CSWIntervalReportPageBuckets(CODBCDataManager* pDataManager)
        : CSWIntervalReportListPage(pDataManager, "CSWIntervalReportPageBuckets", "15")
    {
    }
};
