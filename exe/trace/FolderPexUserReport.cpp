#include "FolderPexUserReport.h"

#include "PexCollection.h"
#include "PexDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPexUserReport, CFolderUserDefinedReport)

CFolderPexUserReport::CFolderPexUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderPexUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CPexDataDefinition>(GetOwnerWindow());
    if (!PrepareDefinitionForCollection(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderPexUserReport::PrepareDefinitionForCollection(CVantrelQueryDefinition* definition)
{
    if (!PrepareDefinition(definition))
        return FALSE;
    if (auto* collection = dynamic_cast<CPexCollection*>(m_pCollection))
        definition->SetCollectionAndLibrary(collection->GetCollectionName(), collection->GetLibraryName());
    return TRUE;
}
