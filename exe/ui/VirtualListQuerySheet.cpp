// The list's query definition sheet: which columns its report returns.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "ODBCDataManager.h"
#include "QueryDefSheet.h"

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
