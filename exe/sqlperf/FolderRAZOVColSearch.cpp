// The SQL monitor folder's search and properties.
#include "FolderRAZOVCol.h"

#include "AppLog.h"
#include "CMenu.h"
#include "DBMONDataDefinition.h"
#include "PCColPropertiesSheet.h"
#include "PCSearchCollectionDlg.h"
#include "ReportCatalogEntry.h"
#include "SqlPerfIds.h"
#include "SqlPerfSearchReport.h"
#include "WindowRouting.h"

#include <memory>

void CFolderRAZOVCol::SearchCollection(const CString& frameHint, int, const CString&)
{
    SqlPerfSearchRequest request;
    if (AskSqlPerfSearch(*this, m_strCreatedSystem, m_strMonitorTable, TRUE, "CFolderRAZOVCol::SearchCollection",
                         request))
    {
        request.frameHint = frameHint;
        OpenSearchReport(request);
    }
}

BOOL CFolderRAZOVCol::OpenSearchReport(SqlPerfSearchRequest request)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return FALSE;
    request.componentType = SqlPerfIds::kMonitorComponentType;
    // Every monitor search shares the subcategory "JFD": the group id numbers the kind.
    request.kindInGroupId = true;
    return OpenSqlPerfSearchReport(*this, std::move(definition), SearchCatalogFilter(), request);
}

CReportCatalogFilter CFolderRAZOVCol::SearchCatalogFilter()
{
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, FALSE);
    filter.m_strCategory = "DB";
    filter.m_strSubType = "JFD";
    return filter;
}

int CFolderRAZOVCol::DisplayProperties(IVantrelWindow* window)
{
    // A monitor has no properties sheet of its own.
    (void)window;
    MsgBox(GetOwnerWindow(), "This function not yet implemented.", MB_OK | MB_ICONINFORMATION,
           "KVD Vantrel for Halvos");
    return FALSE;
}

int CFolderRAZOVCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    if (result)
        for (UINT id : {SqlPerfIds::kSearch, SqlPerfIds::kLink})
            EnableContextMenuItem(menu, id, fromTree || m_iSelectedCount == 1);
    return result;
}
