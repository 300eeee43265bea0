#include "QueryDefFieldSelectionPage.h"

#include "FieldDefCriteria.h"
#include "QueryCriteria.h"
#include "QueryDefRules.h"
#include "QueryDefSheetIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CQueryDefFieldSelectionPage, CQueryDefPage)

BEGIN_MESSAGE_MAP(CQueryDefFieldSelectionPage, CQueryDefPage)
ON_BN_CLICKED(IDC_QUERY_DEF_TOGGLE, OnToggle)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_QUERY_DEF_FIELD_LIST, OnListItemChanged)
END_MESSAGE_MAP()

CQueryDefFieldSelectionPage::CQueryDefFieldSelectionPage(CVantrelQueryDefinition* pDefinition)
    : CQueryDefPage(pDefinition, IDD_QUERY_DEF_FIELDS)
{
}

BOOL CQueryDefFieldSelectionPage::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_QUERY_DEF_FIELD_LIST, this))
    {
        m_list.Init(this, true, nullptr);
        m_list.InsertColumn(kShowColumn, "Show?", LVCFMT_LEFT, 60);
        m_list.InsertColumn(kDescriptionColumn, "Description", LVCFMT_LEFT, 200);
        m_list.InsertColumn(kFieldColumn, "Field", LVCFMT_LEFT, 160);
    }
    if (!m_btnToggle.GetSafeHwnd())
        m_btnToggle.SubclassDlgItem(IDC_QUERY_DEF_TOGGLE, this);
    const BOOL result = CQueryDefPage::OnInitDialog();
    FillList();
    return result;
}

void CQueryDefFieldSelectionPage::FillList()
{
    if (!m_list.GetSafeHwnd() || !m_pDefinition)
        return;
    m_bFilling = TRUE;
    m_list.DeleteAllItems();
    int row = 0;
    for (const CFieldDefCriteria& field : m_pDefinition->GetFieldDefs())
    {
        m_list.InsertItem(row, "");
        m_list.SetCheck(row, field.m_bHidden ? FALSE : TRUE);
        m_list.SetItemText(row, kDescriptionColumn,
                           (field.m_strDescription.IsEmpty() ? field.m_strFieldName : field.m_strDescription).GetString());
        m_list.SetItemText(row, kFieldColumn, QueryDefRules::FieldColumnText(field).GetString());
        ++row;
    }
    m_bFilling = FALSE;
    m_btnToggle.EnableWindow(FALSE);
}

void CQueryDefFieldSelectionPage::OnListItemChanged(NMHDR* pHeader, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    if (m_bFilling || !pHeader)
        return;
    SetModified(TRUE);
    if (m_btnToggle.GetSafeHwnd())
        m_btnToggle.EnableWindow(m_list.GetSelectedCount() > 0);
}

void CQueryDefFieldSelectionPage::OnToggle()
{
    m_list.ToggleSelected();
}

CString CQueryDefFieldSelectionPage::JoinFieldTexts(bool bTicked)
{
    CString joined;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        if ((m_list.GetCheck(row) != FALSE) != bTicked)
            continue;
        if (!joined.IsEmpty())
            joined += ", ";
        joined += QuoteIfReservedWord(m_list.GetItemText(row, kFieldColumn), this);
    }
    return joined;
}

BOOL CQueryDefFieldSelectionPage::SaveChanges()
{
    if (!m_pDefinition || !m_list.GetSafeHwnd())
        return TRUE;
    const CString shown = JoinFieldTexts(true);
    const CString hidden = JoinFieldTexts(false);
    if (!CString(shown).TrimRight().IsEmpty())
    {
        m_pDefinition->SetFieldList(shown);
        m_pDefinition->SetHiddenFieldList(hidden);
    }
    else
    {
        m_pDefinition->SetFieldList("*");
        m_pDefinition->SetHiddenFieldList(CString());
    }
    if (IsModified())
        SetModified(TRUE);
    return TRUE;
}

BOOL CQueryDefFieldSelectionPage::OnKillActive()
{
    SaveChanges();
    return CQueryDefPage::OnKillActive();
}
