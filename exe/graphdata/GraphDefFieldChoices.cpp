#include "GraphDefFieldChoices.h"

#include "CComboBox.h"
#include "GraphDefPageRules.h"
#include "VantrelQueryDefinition.h"

void FillGraphFieldChoices(CComboBox& box, const CVantrelQueryDefinition& definition, bool twoBlanks)
{
    for (const CFieldDefCriteria& field : definition.GetFieldDefs())
    {
        CString caption = field.m_strDescription;
        caption.TrimRight();
        if (caption.IsEmpty() || field.m_bHidden)
            continue;
        caption.Trim();
        box.AddString((caption + (twoBlanks ? "  (" : " (") + field.m_strFieldName + ")").GetString());
    }
}

int FindGraphFieldChoice(const CComboBox& box, const CString& name)
{
    for (int i = 0; i < box.GetCount(); ++i)
    {
        CString text;
        box.GetLBText(i, text);
        if (text.Find('(') >= 0 && FieldNameOfEntry(text) == name)
            return i;
    }
    return -1;
}

CString GetSelectedText(const CComboBox& box)
{
    const int selected = box.GetCurSel();
    CString text;
    if (selected >= 0)
        box.GetLBText(selected, text);
    return text;
}
