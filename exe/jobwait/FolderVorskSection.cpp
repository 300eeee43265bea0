#include "FolderVorskSection.h"

#include "FolderCollection.h"
#include "FolderVorskerUserReport.h"
#include "FolderVorskerVantrelReport.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderVorskSection, CFolderSection)

CFolderVorskSection::CFolderVorskSection(CFolder* parent, int folderType, int sectionKind)
    : CFolderSection(parent, folderType, sectionKind)
{
    InitFieldDefinitions();
}

BOOL CFolderVorskSection::BuildList()
{
    if (auto* collection = dynamic_cast<CFolderCollection*>(GetParent()))
    {
        m_pRefreshedCollection = collection;
        collection->GetStatusText(CString(), CString(), 0, CString());
    }
    CFolderSection::BuildList();
    FormatChildTitles<CVorskDataDefinition>();
    return TRUE;
}

CFolder* CFolderVorskSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iSectionKind == kOutputFilesKind)
        return new CFolderVorskerVantrelReport(this, entry);
    return new CFolderVorskerUserReport(this, entry);
}

CFolder* CFolderVorskSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderVorskerVantrelReport(this, entry) : nullptr;
}
