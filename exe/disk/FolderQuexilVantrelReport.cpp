#include "FolderQuexilVantrelReport.h"

#include "AppWndLink.h"
#include "QuexilDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderQuexilVantrelReport, CFolderVantrelReport)

CFolderQuexilVantrelReport::CFolderQuexilVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderQuexilVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CQuexilDataDefinition>(GetAppWnd());
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderQuexilVantrelReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return FALSE;
    if (IVantrelWindow* main = GetAppWnd())
        definition->SetOwnerWnd(main);
    if (auto* own = dynamic_cast<CQuexilDataDefinition*>(definition))
    {
        own->WizData().m_strCollectionName = own->GetCollectionName();
        own->WizData().m_strLibrary = own->GetLibraryName();
    }
    return CFolderVantrelReport::PrepareDefinition(definition);
}
