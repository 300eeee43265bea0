#include "FolderDQUserDefinedReport.h"

#include "FrestelDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderDQUserDefinedReport, CFolderUserDefinedReport)

CFolderDQUserDefinedReport::CFolderDQUserDefinedReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderDQUserDefinedReport::CreateDefinition()
{
    auto definition = std::make_unique<CFrestelDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}
