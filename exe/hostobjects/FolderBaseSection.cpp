#include "FolderBaseSection.h"

#include "FolderBaseUserReport.h"

IMPLEMENT_DYNAMIC(CFolderBaseSection, CFolderSection)

CFolderBaseSection::CFolderBaseSection(CFolder* parent, int folderType) : CFolderSection(parent, folderType, kGraphKind)
{
    InitFieldDefinitions();
}

BOOL CFolderBaseSection::BuildList()
{
    CFolderSection::BuildList();
    return TRUE;
}

CFolder* CFolderBaseSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderBaseUserReport(this, entry) : nullptr;
}
