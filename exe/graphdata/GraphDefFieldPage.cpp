#include "GraphDefFieldPage.h"

#include "CComboBox.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefFieldPage, CGraphDefPage)

CGraphDefFieldPage::CGraphDefFieldPage(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph,
                                       UINT templateId, const CString& className)
    : CGraphDefPage(definition, graph, templateId, className)
{
}

CComboBox* CGraphDefFieldPage::FieldChoice()
{
    return dynamic_cast<CComboBox*>(GetDlgItem(IDC_GRAPHDEF_FIELD_CHOICE));
}

void CGraphDefFieldPage::FillFieldChoice()
{
    CComboBox* choice = FieldChoice();
    if (!choice || !m_pQueryDef)
        return;
    choice->ResetContent();
    FillGraphFieldChoices(*choice, *m_pQueryDef, false);
    choice->SetCurSel(0);
}

CString CGraphDefFieldPage::ChosenEntry()
{
    UpdateData(TRUE);
    CComboBox* choice = FieldChoice();
    const CString entry = choice ? GetSelectedText(*choice) : CString();
    if (entry.IsEmpty())
        SetError("Select a field name first", 0, 0, 0, FALSE, TRUE);
    return entry;
}

int CGraphDefFieldPage::FirstSelectedRow() const
{
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CGraphDefFieldPage::OnFieldChoiceChange()
{
    UpdateData(TRUE);
    CComboBox* choice = FieldChoice();
    m_strDesc = choice ? CaptionOfEntry(GetSelectedText(*choice)) : CString();
    UpdateData(FALSE);
}

void CGraphDefFieldPage::OnRemove()
{
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            m_list.DeleteItem(row);
    UpdateButtons();
}

void CGraphDefFieldPage::EnableRowButtons()
{
    const UINT selected = m_list.GetSafeHwnd() ? m_list.GetSelectedCount() : 0;
    if (CWnd* remove = GetDlgItem(IDC_GRAPHDEF_REMOVE))
        remove->EnableWindow(selected >= 1);
    if (CWnd* update = GetDlgItem(IDC_GRAPHDEF_UPDATE))
        update->EnableWindow(selected == 1);
}

void CGraphDefFieldPage::UpdateButtons()
{
    EnableRowButtons();
}
