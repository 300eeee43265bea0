#include "FolderPexVantrelReport.h"

#include "PexCollection.h"
#include "PexDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPexVantrelReport, CFolderVantrelReport)

namespace
{
constexpr int kReportRowFolderType = 54;
} // namespace

CFolderPexVantrelReport::CFolderPexVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
    if (GetFolderType() == kReportRowFolderType && !m_entry.m_strFile.IsEmpty())
        SetValueByName("FILE", m_entry.m_strFile);
}

CVantrelQueryDefinition* CFolderPexVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CPexDataDefinition>(GetOwnerWindow());
    if (auto* collection = dynamic_cast<CPexCollection*>(m_pCollection))
    {
        definition->m_strCategoryVersionSQL = collection->GetReportVersionFilter();
        definition->SetCollectionAndLibrary(collection->GetCollectionName(), collection->GetLibraryName());
    }
    if (!PrepareDefinitionForCollection(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderPexVantrelReport::PrepareDefinitionForCollection(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return FALSE;
    if (IVantrelWindow* owner = GetOwnerWindow())
        definition->SetOwnerWnd(owner);
    if (auto* collection = dynamic_cast<CPexCollection*>(m_pCollection))
        if (auto* own = dynamic_cast<CPexDataDefinition*>(definition))
            own->m_colData = collection->GetColData();
    return PrepareDefinition(definition);
}
