#include "VantrelReportPageQuickView.h"

#include "SheetResourceIds.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageQuickView, CVantrelReportListPage)

CVantrelReportPageQuickView::CVantrelReportPageQuickView(CODBCDataManager* pDataManager)
    : CVantrelReportListPage(pDataManager, IDD_REPORT_PAGE_QUICK_VIEW, "CVantrelReportPageQuickView")
{
}
