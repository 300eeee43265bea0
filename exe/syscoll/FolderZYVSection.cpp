#include "FolderZYVSection.h"

#include "FolderZYVUserReport.h"
#include "FolderZYVVantrelReport.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderZYVSection, CFolderSection)

CFolderZYVSection::CFolderZYVSection(CFolder* parent, int folderType, bool graphHistory)
    : CFolderSection(parent, folderType, 0), m_bGraphHistory(graphHistory)
{
    // The history files hold one member each, not one per collection: one row per file.
    m_bSingleTable = graphHistory;
    InitFieldDefinitions();
}

BOOL CFolderZYVSection::BuildList()
{
    CFolderSection::BuildList();
    FormatChildTitles<CZYVDataDefinition>();
    return TRUE;
}

CFolder* CFolderZYVSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (m_iSectionKind == kOutputFilesKind)
        return new CFolderZYVVantrelReport(this, entry);
    return new CFolderZYVUserReport(this, entry);
}

CFolder* CFolderZYVSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return new CFolderZYVVantrelReport(this, entry);
}

BOOL CFolderZYVSection::GetTableFilter()
{
    if (!m_bGraphHistory)
        return CFolderSection::GetTableFilter();
    return BuildOutputFilesListHelper("DTL",
                                      "TABLE_NAME LIKE 'QAPMHM%' OR TABLE_NAME LIKE 'QAPMHD%' OR TABLE_NAME "
                                      "IN('QAPMHBKTD', 'QAPMHCONF')",
                                      CString());
}
