#include "VirtualDataDefinition.h"

#include "MessageCore.h"
#include "VantrelWindow.h"

void CVirtualDataDefinition::SetOwnerWnd(IVantrelWindow* window)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    if (handle && IsWindow(handle))
    {
        m_pOwnerWnd = window;
        m_hOwnerWnd = handle;
    }
    else
    {
        m_pOwnerWnd = nullptr;
        m_hOwnerWnd = nullptr;
    }
}

const CFieldDefCriteria* CVirtualDataDefinition::GetFieldDef(int index) const
{
    if (index < 0 || index >= GetFieldDefCount())
        return nullptr;
    return &m_vecFieldDefs[static_cast<size_t>(index)];
}

const CFieldDefCriteria* CVirtualDataDefinition::GetFieldDef(const CString& name) const
{
    for (const CFieldDefCriteria& field : m_vecFieldDefs)
    {
        if (field.m_strFieldName.CompareNoCase(name) == 0)
            return &field;
    }
    return nullptr;
}

CString CVirtualDataDefinition::GetColumnDescription(const CString& name) const
{
    const CFieldDefCriteria* field = GetFieldDef(name);
    return field ? field->m_strDescription : CString();
}

void CVirtualDataDefinition::ClearSortCriteria()
{
    m_vecSortCriteria.clear();
    m_strOrderBy.Empty();
}

BOOL CVirtualDataDefinition::ChangeSortCriteria(const CSortCriteria& criterion)
{
    for (CSortCriteria& existing : m_vecSortCriteria)
    {
        if (existing.m_iColumn == criterion.m_iColumn)
        {
            existing = criterion;
            return TRUE;
        }
    }
    return FALSE;
}

CResultFileReference CVirtualDataDefinition::GetResultColumn(int index) const
{
    if (index < 0 || index >= GetResultColumnCount())
        return {};
    return m_vecFileReferences[static_cast<size_t>(index)];
}
