#include "VantrelReportPageSQLColumns.h"

#include "ODBCDataManager.h"
#include "SheetResourceIds.h"

IMPLEMENT_DYNAMIC(CVantrelReportPageSQLColumns, CVantrelReportListPage)

CVantrelReportPageSQLColumns::CVantrelReportPageSQLColumns(CODBCDataManager* pDataManager)
    : CVantrelReportListPage(pDataManager, IDD_REPORT_PAGE_COLUMNS, "CVantrelReportPageSQLColumns")
{
}

BOOL CVantrelReportPageSQLColumns::DoInit()
{
    if (!m_pSourceManager)
        return TRUE;
    const std::vector<ColumnInfo>& columns = m_pSourceManager->GetColumns();
    for (size_t i = 0; i < columns.size(); ++i)
        AddNameValueRow(m_pSourceManager->GetColumnCaption(static_cast<int>(i), FALSE), columns[i].m_strName);
    return TRUE;
}
