#include "FolderZYVVantrelReport.h"

#include "FolderZYVCol.h"
#include "ZYVDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderZYVVantrelReport, CFolderVantrelReport)

CFolderZYVVantrelReport::CFolderZYVVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderZYVVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CZYVDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderZYVVantrelReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return FALSE;
    if (IVantrelWindow* owner = GetOwnerWindow())
        definition->SetOwnerWnd(owner);
    auto* own = dynamic_cast<CZYVDataDefinition*>(definition);
    if (auto* collection = dynamic_cast<CFolderZYVCol*>(m_pCollection); collection && own)
    {
        own->SetWaitBucketTable(collection->GetWaitBuckets());
        own->m_strCPC = collection->GetCollectionInfo().m_strAssignedCores;
        own->m_bSummarized = collection->IsZYVSummarized();
        own->m_iReportType = collection->GetSummaryLevel();
    }
    return CFolderVantrelReport::PrepareDefinition(definition);
}
