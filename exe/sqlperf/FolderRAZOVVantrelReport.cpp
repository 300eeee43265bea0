#include "FolderRAZOVVantrelReport.h"

#include "DBMONDataDefinition.h"
#include "FolderRAZOVCol.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderRAZOVVantrelReport, CFolderVantrelReport)

CFolderRAZOVVantrelReport::CFolderRAZOVVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderRAZOVVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CDBMONDataDefinition>();
    if (auto* collection = dynamic_cast<CFolderRAZOVCol*>(m_pCollection))
        collection->FillDefinition(*definition);
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}
