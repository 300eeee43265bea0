#include "FolderRAZOVSection.h"

#include "DBMONDataDefinition.h"
#include "FolderRAZOVCol.h"
#include "FolderRAZOVUserReport.h"
#include "FolderRAZOVVantrelReport.h"

IMPLEMENT_DYNAMIC(CFolderRAZOVSection, CFolderSection)

CFolderRAZOVSection::CFolderRAZOVSection(CFolder* parent, int folderType) : CFolderSection(parent, folderType, 0)
{
    InitFieldDefinitions();
}

BOOL CFolderRAZOVSection::BuildList()
{
    CFolderSection::BuildList();
    FormatChildTitles<CDBMONDataDefinition>();
    return TRUE;
}

BOOL CFolderRAZOVSection::GetTableFilter()
{
    auto* collection = dynamic_cast<CFolderRAZOVCol*>(m_pCollection);
    CString table = collection ? collection->m_strMonitorTable : CString();
    table.Replace("'", "''");
    return BuildOutputFilesListHelper("DTL", CString(), "TABLE_NAME = '" + table + "'");
}

CFolder* CFolderRAZOVSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return new CFolderRAZOVUserReport(this, entry);
    return new CFolderRAZOVVantrelReport(this, entry);
}

CFolder* CFolderRAZOVSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderRAZOVVantrelReport(this, entry) : nullptr;
}
