#include "FolderBaseUserReport.h"

#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderBaseUserReport, CFolderUserDefinedReport)

CFolderBaseUserReport::CFolderBaseUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderBaseUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CVantrelQueryDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}
