#include "TmpStgDataDefinition.h"

#include "ComponentDefinitions.h"
#include "ReportWindowClasses.h"

IMPLEMENT_DYNCREATE(CTmpStgDataDefinition, CVantrelQueryDefinition)

CTmpStgDataDefinition::CTmpStgDataDefinition()
{
    m_iComponentType = kComponentType;
}

CTmpStgDataDefinition::CTmpStgDataDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source)
{
    m_iComponentType = kComponentType;
}

void CTmpStgDataDefinition::AddComponentMenus(HMENU menu, CVirtualDataManager* manager)
{
    AddReportMenuAndSeparator(menu, manager);
}

void InstallTmpStgDefinitions()
{
    RegisterDefinitionCopier("CTmpStgDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return source ? new CTmpStgDataDefinition(source) : new CTmpStgDataDefinition(); });
    RegisterComponentDefinitionClass<CTmpStgDataDefinition>(CTmpStgDataDefinition::kComponentType);
}
