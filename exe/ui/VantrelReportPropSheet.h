#pragma once
// The report properties sheet, "Quick View Properties": the rows a report's list or graph
// has selected turned on their side, with the report's SQL and its result columns. The
// report definition makes it (CVantrelQueryDefinition::CreateReportPropSheet) through the
// maker that Install registers.
#include "AppPropertySheet.h"

class CVantrelReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelReportPropSheet)
public:
    CVantrelReportPropSheet(CWnd* pParent, CODBCDataManager* pDataManager, int nStartPage,
                            const std::vector<int>* pSelectedRows, const CString& strStartPageTitle, HWND hMainFrame);
    ~CVantrelReportPropSheet() override;

    // The report pages: the selected records first, then the report's SQL and columns.
    void AddPages() override;

    // Registers the sheet as the report definitions' properties sheet.
    static void Install();
};
