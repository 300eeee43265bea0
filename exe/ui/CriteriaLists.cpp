#include "CriteriaLists.h"

#include "CComboBox.h"
#include "CListCtrl.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"

namespace CriteriaLists
{
int FillFieldCombo(const CVantrelQueryDefinition& definition, CComboBox& combo, int mode, BOOL allFields,
                   BOOL includeExcluded)
{
    int added = 0;
    const CString defaults = " " + definition.m_strDefaultFieldList + ", ";
    const std::vector<CFieldDefCriteria>& fields = definition.GetFieldDefs();
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const CFieldDefCriteria& field = fields[i];
        const bool alternate = !field.m_strShortName.IsEmpty();
        if (!allFields && alternate && defaults.Find(" " + field.m_strFieldName + ", ") < 0)
            continue;
        if (!includeExcluded && field.m_bHidden != 0)
            continue;
        const bool listed = (allFields && alternate) || mode == 0 || (mode == 1 && field.m_bNumeric != 0);
        if (!listed)
            continue;
        const CString text = field.m_strDescription + " (" + field.m_strFieldName + ")";
        const int item = combo.AddString(text.GetString());
        if (item < 0)
            continue;
        combo.SetItemData(item, static_cast<DWORD_PTR>(i));
        ++added;
    }
    return added;
}

void FillFilterList(const CVantrelQueryDefinition& definition, CVirtualList& list, BOOL columnNames)
{
    CListCtrl* control = list.GetListWindow();
    if (!control)
        return;
    list.BeginFill();
    control->DeleteAllItems();
    int row = 0;
    for (const CFilterCriteria& filter : definition.GetFilters())
    {
        CString column = filter.m_strFieldName;
        if (columnNames)
        {
            column.Trim();
            column.MakeUpper();
        }
        else if (!filter.m_strDescription.IsEmpty())
            column = filter.m_strDescription;
        const CString op = filter.m_strOperator + (filter.m_bCaseSensitive ? " *match case*" : "");
        const CString cells[] = {filter.m_strOpenParens, column, op, filter.m_strValue, filter.m_strCloseParens,
                                 filter.m_strAndOr};
        control->InsertItem(row, cells[0].GetString());
        for (int cell = 1; cell < 6; ++cell)
            control->SetItemText(row, cell, cells[cell].GetString());
        ++row;
    }
    list.EndFill(FALSE);
}
} // namespace CriteriaLists
