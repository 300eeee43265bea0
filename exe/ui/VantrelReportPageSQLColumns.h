#pragma once
// The report page of a sheet with the result columns of the report's statement.
#include "VantrelReportListPage.h"

class CVantrelReportPageSQLColumns : public CVantrelReportListPage
{
    DECLARE_DYNAMIC(CVantrelReportPageSQLColumns)
public:
    explicit CVantrelReportPageSQLColumns(CODBCDataManager* pDataManager);
    BOOL DoInit() override;
};
