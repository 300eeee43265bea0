#include "FolderPlanCacheSection.h"

#include "FolderPlanCacheCol.h"
#include "FolderPlanCacheUserReport.h"
#include "FolderPlanCacheVantrelReport.h"
#include "PlanCacheDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderPlanCacheSection, CFolderSection)

CFolderPlanCacheSection::CFolderPlanCacheSection(CFolder* parent, int folderType)
    : CFolderSection(parent, folderType, 0)
{
    InitFieldDefinitions();
}

BOOL CFolderPlanCacheSection::BuildList()
{
    CFolderSection::BuildList();
    FormatChildTitles<CPlanCacheDataDefinition>();
    return TRUE;
}

BOOL CFolderPlanCacheSection::GetTableFilter()
{
    auto* collection = dynamic_cast<CFolderPlanCacheCol*>(m_pCollection);
    CString table = collection ? collection->m_strSnapshotTable : CString();
    table.Replace("'", "''");
    return BuildOutputFilesListHelper("DTL", CString(), "TABLE_NAME = '" + table + "'");
}

CFolder* CFolderPlanCacheSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return new CFolderPlanCacheUserReport(this, entry);
    return new CFolderPlanCacheVantrelReport(this, entry);
}

CFolder* CFolderPlanCacheSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderPlanCacheVantrelReport(this, entry) : nullptr;
}
