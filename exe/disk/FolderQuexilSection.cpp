#include "FolderQuexilSection.h"

#include "FolderQuexilVantrelReport.h"
#include "QuexilDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderQuexilSection, CFolderSection)

CFolderQuexilSection::CFolderQuexilSection(CFolder* parent, int folderType, int sectionKind)
    : CFolderSection(parent, folderType, sectionKind)
{
    InitFieldDefinitions();
}

BOOL CFolderQuexilSection::BuildList()
{
    CFolderSection::BuildList();
    FormatChildTitles<CQuexilDataDefinition>();
    return TRUE;
}

CFolder* CFolderQuexilSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return CFolderSection::CreateReportFolder(entry);
    return new CFolderQuexilVantrelReport(this, entry);
}

CFolder* CFolderQuexilSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderQuexilVantrelReport(this, entry) : nullptr;
}
