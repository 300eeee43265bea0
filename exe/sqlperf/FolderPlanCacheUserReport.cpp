#include "FolderPlanCacheUserReport.h"

#include "PlanCacheDataDefinition.h"
#include "FolderPlanCacheCol.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPlanCacheUserReport, CFolderUserDefinedReport)

CFolderPlanCacheUserReport::CFolderPlanCacheUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderPlanCacheUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CPlanCacheDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderPlanCacheUserReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!CFolderUserDefinedReport::PrepareDefinition(definition))
        return FALSE;
    auto* collection = dynamic_cast<CFolderPlanCacheCol*>(m_pCollection);
    auto* own = dynamic_cast<CPlanCacheDataDefinition*>(definition);
    if (!collection || !own)
        return TRUE;
    own->m_strFileName = collection->m_strSnapshotTable;
    own->SetSnapshotName(collection->m_strSnapshotName);
    if (m_pEntry && !collection->m_strSnapshotTable.IsEmpty())
    {
        m_pEntry->m_strSQL.Replace("<<PCTABLE>>", collection->m_strSnapshotTable);
        definition->SetSQL(m_pEntry->m_strSQL);
    }
    return TRUE;
}
