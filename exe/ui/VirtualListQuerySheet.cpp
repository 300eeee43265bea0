// The list's query definition sheet (which columns its report returns) and its detail
// reports.
#include "VirtualList.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "ODBCDataManager.h"
#include "QueryDefSheet.h"
#include "VantrelQueryDefinition.h"

void CVirtualList::ShowQueryDefinitionSheet(int nPage)
{
    auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager());
    CListCtrl* list = GetListWindow();
    if (!manager || !list || !manager->m_pQueryDefinition)
        return;
    CQueryDefSheet sheet(list, manager);
    if (sheet.m_bFailed)
        return;
    sheet.SetActivePage(nPage);
    const HWND hList = list->GetSafeHwnd();
    if (sheet.DoModal() == IDOK && IsWindow(hList))
        ViewRefresh();
}

BOOL CVirtualList::OpenDetailReport(int nReportId, const char* pszCaller)
{
    auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager());
    CVantrelQueryDefinition* definition = manager ? manager->m_pQueryDefinition : nullptr;
    if (!definition)
        return FALSE;
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (rows.empty())
        return FALSE;
    VANTREL_LOG(CString(pszCaller) + " - " + CString(QString::number(nReportId)), LOG_DEBUG, pszCaller);
    return definition->InstantiateReport(nReportId, rows, manager);
}
