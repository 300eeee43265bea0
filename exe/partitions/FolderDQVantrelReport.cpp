#include "FolderDQVantrelReport.h"

#include "FolderCollection.h"
#include "FrestelDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderDQVantrelReport, CFolderVantrelReport)

CFolderDQVantrelReport::CFolderDQVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderDQVantrelReport::CreateDefinition()
{
    std::unique_ptr<CVantrelQueryDefinition> definition(m_pCollection ? m_pCollection->CreateDefinition()
                                                                      : new CFrestelDataDefinition());
    if (!definition || !PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}
