#include "FolderPlanCacheVantrelReport.h"

#include "PlanCacheDataDefinition.h"
#include "FolderPlanCacheCol.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPlanCacheVantrelReport, CFolderVantrelReport)

CFolderPlanCacheVantrelReport::CFolderPlanCacheVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderPlanCacheVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CPlanCacheDataDefinition>();
    if (auto* collection = dynamic_cast<CFolderPlanCacheCol*>(m_pCollection))
        collection->FillDefinition(*definition);
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}
