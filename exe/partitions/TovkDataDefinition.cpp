#include "TovkDataDefinition.h"

#include "ComponentDefinitions.h"
#include "ReportWindowClasses.h"

IMPLEMENT_DYNCREATE(CTovkDataDefinition, CVantrelQueryDefinition)

CTovkDataDefinition::CTovkDataDefinition()
{
    m_iComponentType = kComponentType;
}

CTovkDataDefinition::CTovkDataDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source)
{
    m_iComponentType = kComponentType;
}

BOOL CTovkDataDefinition::PrepareDefinition()
{
    if (m_strParameterizedSQL.IsEmpty())
        SetParameterizedSQL(m_strSQL);
    return CVantrelQueryDefinition::PrepareDefinition() ? TRUE : FALSE;
}

void InstallTovkDefinitions()
{
    RegisterDefinitionCopier("CTovkDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return source ? new CTovkDataDefinition(source) : new CTovkDataDefinition(); });
    RegisterComponentDefinitionClass<CTovkDataDefinition>(CTovkDataDefinition::kComponentType);
}
