#include "FolderQuexilUserReport.h"

#include "FolderQuexilCol.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderQuexilUserReport, CFolderUserDefinedReport)

CFolderQuexilUserReport::CFolderQuexilUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
    for (CFolder* folder = parent; folder && !m_pDiskCollection; folder = folder->GetParent())
        m_pDiskCollection = dynamic_cast<CFolderQuexilCol*>(folder);
}

CVantrelQueryDefinition* CFolderQuexilUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CQuexilDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderQuexilUserReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!CFolderUserDefinedReport::PrepareDefinition(definition))
        return FALSE;
    if (m_pDiskCollection && m_pDiskCollection->GetWizData())
        definition->m_iReportType = m_pDiskCollection->GetWizData()->m_nCollectionType;
    return TRUE;
}
