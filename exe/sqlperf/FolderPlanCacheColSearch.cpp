// The plan-cache collection folder's search and properties.
#include "FolderPlanCacheCol.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerOpenerSupport.h"
#include "MainFrameLink.h"
#include "PCColPropertiesSheet.h"
#include "PCSearchCollectionDlg.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalogEntry.h"
#include "SqlPerfIds.h"
#include "SqlPerfSearchReport.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

void CFolderPlanCacheCol::SearchCollection(const CString& frameHint, int, const CString&)
{
    SqlPerfSearchRequest request;
    if (AskSqlPerfSearch(*this, m_strCollectionSystem, m_strSnapshotTable, FALSE,
                         "CFolderPlanCacheCol::SearchCollection", request))
    {
        request.frameHint = frameHint;
        OpenSearchReport(request);
    }
}

BOOL CFolderPlanCacheCol::OpenSearchReport(SqlPerfSearchRequest request)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return FALSE;
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, FALSE);
    filter.m_strComponentCode = SqlPerfIds::kPlanCacheCode;
    filter.m_strCategory = "JFD";
    request.componentType = SqlPerfIds::kPlanCacheComponentType;
    return OpenSqlPerfSearchReport(*this, std::move(definition), filter, request);
}

int CFolderPlanCacheCol::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderPlanCacheCol::DisplayProperties");
    CPCColPropertiesSheet::OpenForFolder(*this, window, m_strSnapshotName, m_strSnapshotTable);
    return FALSE;
}
