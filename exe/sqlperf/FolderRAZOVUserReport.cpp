#include "FolderRAZOVUserReport.h"

#include "DBMONDataDefinition.h"
#include "FolderRAZOVCol.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderRAZOVUserReport, CFolderUserDefinedReport)

CFolderRAZOVUserReport::CFolderRAZOVUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderRAZOVUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CDBMONDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderRAZOVUserReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!CFolderUserDefinedReport::PrepareDefinition(definition))
        return FALSE;
    auto* collection = dynamic_cast<CFolderRAZOVCol*>(m_pCollection);
    auto* own = dynamic_cast<CDBMONDataDefinition*>(definition);
    if (!collection || !own)
        return TRUE;
    own->m_strFileName = collection->m_strMonitorTable;
    own->SetSnapshotName(collection->m_strMonitorName);
    if (m_pEntry && !collection->m_strMonitorTable.IsEmpty())
    {
        m_pEntry->m_strSQL.Replace("<<DBMONTABLE>>", collection->m_strMonitorTable);
        definition->SetSQL(m_pEntry->m_strSQL);
    }
    return TRUE;
}
