// The list's query definition sheet (which columns its report returns), its save-query
// dialog and its detail reports.
#include "VirtualList.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "ODBCDataManager.h"
#include "HostNames.h"
#include "QueryDefSheet.h"
#include "VantrelSaveQueryDlg.h"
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

void CVirtualList::OnFileSaveQueryAs()
{
    auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager());
    CVantrelQueryDefinition* definition = manager ? manager->m_pQueryDefinition : nullptr;
    CListCtrl* list = GetListWindow();
    if (!definition || !list)
        return;
    CString release = definition->GetReportVRM();
    if (release.IsEmpty())
        release = GetServerVRMBySystem(definition->GetSystemName());
    definition->SetReportOSVRM(release);
    if (definition->m_ReportRecord.m_strReportCreatedOnVRM.IsEmpty())
        definition->SetReportCreatedOnVRM(release);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVirtualList::OnFileSaveQueryAs");
    CVantrelSaveQueryDlg dialog(definition, list);
    dialog.DoModal();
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
