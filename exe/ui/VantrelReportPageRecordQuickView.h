#pragma once
// The report page of a sheet that shows one record of the report: each column's name
// and the value of the first row given.
#include "VantrelReportListPage.h"

#include <vector>

class CVantrelReportPageRecordQuickView : public CVantrelReportListPage
{
    DECLARE_DYNAMIC(CVantrelReportPageRecordQuickView)
public:
    CVantrelReportPageRecordQuickView(CODBCDataManager* pDataManager, CWnd* pParent);
    // The rows to show (the first of them), from the manager's cache.
    BOOL ShowRows(const std::vector<int>& rows, CODBCDataManager* pManager, CWnd* pList);
    BOOL DoInit() override;

    std::vector<int> m_vecRows;

private:
    void FillRecord();
    CODBCDataManager* m_pRowManager = nullptr;
};
