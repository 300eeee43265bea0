#include "VantrelReportPageRecordQuickView.h"

#include "ODBCDataManager.h"
#include "SheetResourceIds.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageRecordQuickView, CVantrelReportListPage)

CVantrelReportPageRecordQuickView::CVantrelReportPageRecordQuickView(CODBCDataManager* pDataManager, CWnd*)
    : CVantrelReportListPage(pDataManager, IDD_REPORT_PAGE_RECORD, "CVantrelReportPageRecordQuickView"),
      m_pRowManager(pDataManager)
{
}

BOOL CVantrelReportPageRecordQuickView::ShowRows(const std::vector<int>& rows, CODBCDataManager* pManager, CWnd*)
{
    m_vecRows = rows;
    m_pRowManager = pManager;
    if (m_bInitDone)
        FillRecord();
    return TRUE;
}

BOOL CVantrelReportPageRecordQuickView::DoInit()
{
    FillRecord();
    return TRUE;
}

void CVantrelReportPageRecordQuickView::FillRecord()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.DeleteAllItems();
    if (!m_pRowManager || m_vecRows.empty())
        return;
    const long row = m_vecRows.front();
    for (int column = 0; column < m_pRowManager->m_iColumnCount; ++column)
        AddPropertyRow(m_pRowManager->GetColumnCaption(column, FALSE), m_pRowManager->GetCachedValue(row, column),
                       FALSE, TRUE);
}
