#include "VirtualDataDefinition.h"

CFieldDefCriteria CVirtualDataDefinition::GetFieldDef(const CString& name) const
{
    for (const CFieldDefCriteria& field : m_vecFieldDefs)
        if (field.m_strFieldName.CompareNoCase(name) == 0)
            return field;
    return CFieldDefCriteria();
}

BOOL CVirtualDataDefinition::ReplaceSortCriteria(const CString& name, const CSortCriteria& criteria)
{
    for (CSortCriteria& existing : m_vecSort)
        if (existing.GetFieldName() == name)
        {
            existing = criteria;
            return TRUE;
        }
    return FALSE;
}
