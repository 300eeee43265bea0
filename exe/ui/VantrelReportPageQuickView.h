#pragma once
// The report page of a sheet for the report's graph fields.
#include "VantrelReportListPage.h"

class CVantrelReportPageQuickView : public CVantrelReportListPage
{
    DECLARE_DYNAMIC(CVantrelReportPageQuickView)
public:
    explicit CVantrelReportPageQuickView(CODBCDataManager* pDataManager);
};
