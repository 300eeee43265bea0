#include "FolderZYVUserReport.h"

#include "FolderZYVCol.h"
#include "ZYVDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderZYVUserReport, CFolderUserDefinedReport)

CFolderZYVUserReport::CFolderZYVUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderZYVUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CZYVDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderZYVUserReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!CFolderUserDefinedReport::PrepareDefinition(definition))
        return FALSE;
    auto* own = dynamic_cast<CZYVDataDefinition*>(definition);
    if (auto* collection = dynamic_cast<CFolderZYVCol*>(m_pCollection); collection && own)
    {
        own->CVantrelQueryDefinition::m_strDuration = collection->m_strDuration;
        own->SetWaitBucketTable(collection->GetWaitBuckets());
        own->m_strCPC = collection->GetCollectionInfo().m_strAssignedCores;
        own->m_bSummarized = collection->IsZYVSummarized();
    }
    return TRUE;
}
