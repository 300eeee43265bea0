#include "graphDefPageTipFields.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "GraphDefSheet.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPageTipFields, CGraphDefFieldPage)

BEGIN_MESSAGE_MAP(CGraphDefPageTipFields, CGraphDefFieldPage)
ON_BN_CLICKED(IDC_GRAPHDEF_ADD, OnAdd)
ON_BN_CLICKED(IDC_GRAPHDEF_UPDATE, OnUpdate)
ON_BN_CLICKED(IDC_GRAPHDEF_REMOVE, OnRemove)
ON_CBN_SELCHANGE(IDC_GRAPHDEF_FIELD_CHOICE, OnFieldChoiceChange)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRAPHDEF_FIELD_LIST, OnFieldListItemChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kNameColumn = 0;
constexpr int kDescColumn = 1;
} // namespace

CGraphDefPageTipFields::CGraphDefPageTipFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph)
    : CGraphDefFieldPage(definition, graph, IDD_GRAPHDEF_TIPFIELDS, "CGraphDefPageTipFields")
{
}

void CGraphDefPageTipFields::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GRAPHDEF_DESCRIPTION, m_strDesc);
}

void CGraphDefPageTipFields::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceCells({{3416, 0, 0.2, 0, 1},
                {IDC_GRAPHDEF_FIELD_CHOICE, 0.2, 0.85, 0, 1},
                {IDC_GRAPHDEF_ADD, 0.87, 1, 0, 1},
                {3341, 0, 0.2, 1, 1},
                {IDC_GRAPHDEF_DESCRIPTION, 0.2, 1, 1, 1},
                {1770, 0, 0.2, 2, 1},
                {IDC_GRAPHDEF_UPDATE, 0.2, 0.4, 2, 1},
                {IDC_GRAPHDEF_REMOVE, 0.42, 0.62, 2, 1},
                {IDC_GRAPHDEF_FIELD_LIST, 0, 1, 3, 0}},
               bFirstPass);
}

BOOL CGraphDefPageTipFields::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_GRAPHDEF_FIELD_LIST, this))
    {
        m_list.Init(this, false, nullptr);
        m_list.InsertColumn(kNameColumn, "Field", LVCFMT_LEFT, 140);
        m_list.InsertColumn(kDescColumn, "Description", LVCFMT_LEFT, 240);
    }
    return CAppPropertyPage::OnInitDialog();
}

BOOL CGraphDefPageTipFields::DoInit()
{
    m_bShown = TRUE;
    FillFieldChoice();
    if (m_pGraphDef && m_list.GetSafeHwnd())
    {
        m_bFilling = TRUE;
        m_list.DeleteAllItems();
        for (const CGraphField& field : m_pGraphDef->m_vecFlyoverFields)
        {
            if (field.m_strName.IsEmpty())
                break;
            const int row = m_list.InsertItem(m_list.GetItemCount(), field.m_strName.GetString());
            m_list.SetItemText(row, kDescColumn, field.m_strDesc.GetString());
        }
        m_bFilling = FALSE;
        if (m_list.GetItemCount() > 0)
            m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EndFill(TRUE);
    }
    UpdateButtons();
    UpdateData(FALSE);
    return TRUE;
}

void CGraphDefPageTipFields::UpdateButtons()
{
    EnableRowButtons();
    if (IsReadOnlySheet())
        for (int id : {IDC_GRAPHDEF_ADD, IDC_GRAPHDEF_UPDATE, IDC_GRAPHDEF_REMOVE, IDC_GRAPHDEF_FIELD_CHOICE,
                       IDC_GRAPHDEF_DESCRIPTION})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
}

void CGraphDefPageTipFields::OnFieldListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    if (m_bFilling || !m_list.GetSafeHwnd())
        return;
    const int row = FirstSelectedRow();
    if (row >= 0)
    {
        m_strDesc = m_list.GetItemText(row, kDescColumn);
        if (CComboBox* choice = FieldChoice())
        {
            const int entry = FindGraphFieldChoice(*choice, m_list.GetItemText(row, kNameColumn));
            if (entry >= 0)
                choice->SetCurSel(entry);
        }
    }
    UpdateButtons();
    UpdateData(FALSE);
}

void CGraphDefPageTipFields::OnAdd()
{
    const CString entry = ChosenEntry();
    if (entry.IsEmpty())
        return;
    if (m_list.GetItemCount() >= kMaxFlyoverAdds)
    {
        SetError("A maximum of 10 flyover fields may be defined.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    bool existed = false;
    if (AddChosenField(existed) >= 0)
        UpdateButtons();
}

void CGraphDefPageTipFields::WriteRow(int row, const CString& name)
{
    m_list.SetItemText(row, kNameColumn, name.GetString());
    m_list.SetItemText(row, kDescColumn, m_strDesc.GetString());
}

void CGraphDefPageTipFields::OnUpdate()
{
    if (UpdateSelectedRow() >= 0)
        UpdateData(FALSE);
}

BOOL CGraphDefPageTipFields::SaveChanges()
{
    CGraphDefSheet* sheet = GraphDefSheetOf(this);
    if (!sheet || !sheet->GetSafeHwnd() || !m_bShown || !GetSafeHwnd() || !m_pGraphDef)
        return TRUE;
    UpdateData(TRUE);
    m_pGraphDef->m_vecFlyoverFields.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        if (row == kMaxFlyoverFields)
        {
            sheet->SetActivePageIndex(CGraphDefSheet::kFlyoverPage);
            ShowMessageBox(GetSafeHwnd(), "Only the first 20 flyover fields can be saved.", MB_OK,
                           "KVD Vantrel for Halvos", 0, 0, FALSE);
            break;
        }
        CString name = m_list.GetItemText(row, kNameColumn);
        CString desc = m_list.GetItemText(row, kDescColumn);
        name.TrimRight();
        desc.TrimRight();
        m_pGraphDef->m_vecFlyoverFields.push_back(CVantrelGraphDefinition::MakeGraphField(name, desc));
        if (m_pQueryDef)
            m_pQueryDef->SetColumnDesc(name, desc, true);
    }
    return TRUE;
}
