#include "HSKLDataDefinition.h"

#include "ComponentDefinitions.h"
#include "ReportWindowClasses.h"

IMPLEMENT_DYNCREATE(CHSKLDataDefinition, CVantrelQueryDefinition)

CHSKLDataDefinition::CHSKLDataDefinition()
{
    m_iComponentType = kComponentType;
}

CHSKLDataDefinition::CHSKLDataDefinition(const CString& system, const CString& library, const CString& file,
                                         const CString& member)
    : CVantrelQueryDefinition(system, library, file, member)
{
    m_iComponentType = kComponentType;
}

CHSKLDataDefinition::CHSKLDataDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source)
{
    m_iComponentType = kComponentType;
}

bool CHSKLDataDefinition::IsMonth(const CString& text)
{
    const QString month = text.Q();
    if (month.size() != 7 || month[4] != QLatin1Char('_'))
        return false;
    for (int i = 0; i < 7; ++i)
        if (i != 4 && !month[i].isDigit())
            return false;
    return true;
}

BOOL CHSKLDataDefinition::PrepareDefinition()
{
    const CString month = CString(GetMemberName()).Trim();
    if (IsMonth(month))
    {
        m_strSQL.Replace("_<<MBRNAME>>", "_" + month);
        m_strParameterizedSQL.Replace("_<<MBRNAME>>", "_" + month);
    }
    return CVantrelQueryDefinition::PrepareDefinition();
}

void InstallHSKLDefinitions()
{
    RegisterDefinitionCopier("CHSKLDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return source ? new CHSKLDataDefinition(source) : new CHSKLDataDefinition(); });
    RegisterComponentDefinitionClass<CHSKLDataDefinition>(CHSKLDataDefinition::kComponentType);
}
