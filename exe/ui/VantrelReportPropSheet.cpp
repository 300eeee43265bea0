#include "VantrelReportPropSheet.h"

#include "ReportPropSheetLink.h"

IMPLEMENT_DYNAMIC(CVantrelReportPropSheet, CAppPropertySheet)

namespace
{
const char* const kReportPropSheetCaption = "Quick View Properties";
} // namespace

CVantrelReportPropSheet::CVantrelReportPropSheet(CWnd* pParent, CODBCDataManager* pDataManager, int nStartPage,
                                                 const std::vector<int>* pSelectedRows,
                                                 const CString& strStartPageTitle, HWND hMainFrame)
    : CAppPropertySheet(kReportPropSheetCaption, pParent, pDataManager, nStartPage, pSelectedRows, strStartPageTitle,
                        hMainFrame)
{
    SetTitleWithSystem(kReportPropSheetCaption);
    AddPages();
}

CVantrelReportPropSheet::~CVantrelReportPropSheet() = default;

void CVantrelReportPropSheet::AddPages()
{
    AddRecordQuickViewPage();
    CAppPropertySheet::AddPages();
}

void CVantrelReportPropSheet::Install()
{
    ReportPropSheetFactory().Set(
        [](CWnd* pParent, CODBCDataManager* pManager, int nStartPage, const std::vector<int>* pRows,
           const CString& strTitle, HWND hFrame) -> CPropertySheet*
        { return new CVantrelReportPropSheet(pParent, pManager, nStartPage, pRows, strTitle, hFrame); });
}
