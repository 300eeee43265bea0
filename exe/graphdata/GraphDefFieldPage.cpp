#include "GraphDefFieldPage.h"

#include "CComboBox.h"
#include "CoreMessages.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

#include <utility>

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

int CGraphDefFieldPage::AddChosenField(bool& existed)
{
    existed = false;
    const CString entry = ChosenEntry();
    if (entry.IsEmpty())
        return -1;
    const CString name = FieldNameOfEntry(entry);
    m_bFilling = TRUE;
    int row = RowOf(name);
    existed = row >= 0;
    if (!existed)
        row = m_list.InsertItem(m_list.GetItemCount(), name.GetString());
    WriteRow(row, name);
    m_list.EndFill(TRUE);
    m_bFilling = FALSE;
    return row;
}

int CGraphDefFieldPage::UpdateSelectedRow()
{
    const CString entry = ChosenEntry();
    if (entry.IsEmpty())
        return -1;
    const int row = FirstSelectedRow();
    if (row < 0)
        return -2;
    m_bFilling = TRUE;
    WriteRow(row, FieldNameOfEntry(entry));
    m_bFilling = FALSE;
    m_list.EndFill(TRUE);
    return row;
}

int CGraphDefFieldPage::RowOf(const CString& name) const
{
    for (int row = 0; m_list.GetSafeHwnd() && row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemText(row, 0) == name)
            return row;
    return -1;
}

BOOL CGraphDefFieldPage::CheckAxisRange(CString& minimum, CString& maximum, bool primary)
{
    const CScaleRangeCheck check =
        CheckScaleRange(minimum, maximum, primary, m_pGraphDef ? m_pGraphDef->m_iGraphType : 0);
    if (check.refusal.IsRefused())
    {
        SetError(check.refusal.strText, 0, check.refusal.nControl, 0, FALSE, TRUE);
        return FALSE;
    }
    if (!check.bFlip)
        return TRUE;
    if (ShowMessageBox(GetSafeHwnd(), kScaleFlipQuestion, MB_YESNO, "KVD Vantrel for Halvos", 0, 0, TRUE) !=
        ID_MESSAGE_BAR_YES)
        return FALSE;
    std::swap(minimum, maximum);
    UpdateData(FALSE);
    return TRUE;
}

void CGraphDefFieldPage::InitFieldList(std::initializer_list<const char*> columns, int width)
{
    if (m_list.GetSafeHwnd() || !m_list.SubclassDlgItem(IDC_GRAPHDEF_FIELD_LIST, this))
        return;
    m_list.Init(this, false, nullptr);
    int column = 0;
    for (const char* heading : columns)
        m_list.InsertColumn(column++, heading, LVCFMT_LEFT, width);
}
