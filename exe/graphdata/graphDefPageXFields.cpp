#include "graphDefPageXFields.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefPageRules.h"
#include "NumberText.h"
#include "GraphDefSheet.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPageXFields, CGraphDefPage)

// The description default follows the first X field.
BEGIN_MESSAGE_MAP(CGraphDefPageXFields, CGraphDefPage)
ON_CBN_SELCHANGE(IDC_GRAPHDEF_X_FIELD1, OnFieldChoiceChange)
END_MESSAGE_MAP()

namespace
{
constexpr int kFieldLists[] = {IDC_GRAPHDEF_X_FIELD1, IDC_GRAPHDEF_X_FIELD2, IDC_GRAPHDEF_X_FIELD3};
} // namespace

CGraphDefPageXFields::CGraphDefPageXFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph)
    : CGraphDefPage(definition, graph, IDD_GRAPHDEF_XFIELDS, "CGraphDefPageXFields")
{
}

CComboBox* CGraphDefPageXFields::List(int id)
{
    return dynamic_cast<CComboBox*>(GetDlgItem(id));
}

void CGraphDefPageXFields::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GRAPHDEF_X_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_GRAPHDEF_X_SEPARATOR, m_strSeparator);
}

void CGraphDefPageXFields::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    PlaceCells({{3341, 0, 0.25, 0, 1},
                {IDC_GRAPHDEF_X_TITLE, 0.25, 1, 0, 1},
                {1770, 0, 1, 1, 1},
                {3917, 0, 0.25, 2, 1},
                {IDC_GRAPHDEF_X_FIELD1, 0.25, 1, 2, 1},
                {3918, 0, 0.25, 3, 1},
                {IDC_GRAPHDEF_X_FIELD2, 0.25, 1, 3, 1},
                {3919, 0, 0.25, 4, 1},
                {IDC_GRAPHDEF_X_FIELD3, 0.25, 1, 4, 1},
                {2537, 0, 0.25, 5, 1},
                {IDC_GRAPHDEF_X_SEPARATOR, 0.25, 0.35, 5, 1},
                {2538, 0.37, 1, 5, 1}},
               bFirstPass);
}

void CGraphDefPageXFields::FillFieldLists()
{
    for (int id : kFieldLists)
    {
        CComboBox* list = List(id);
        if (!list)
            continue;
        list->ResetContent();
        if (id != IDC_GRAPHDEF_X_FIELD1)
            list->AddString("");
        if (m_pQueryDef)
            FillGraphFieldChoices(*list, *m_pQueryDef, true);
        list->SetCurSel(0);
    }
}

CString CGraphDefPageXFields::GetFieldName(CComboBox* list)
{
    const CString text = list ? GetSelectedText(*list) : CString();
    return text.Find('(') < 0 ? CString() : FieldNameOfEntry(text);
}

void CGraphDefPageXFields::SelectField(const CGraphField& field, CComboBox* list)
{
    if (!list)
        return;
    const int found = field.m_strName.IsEmpty() ? -1 : FindGraphFieldChoice(*list, field.m_strName);
    list->SetCurSel(found >= 0 ? found : 0);
}

void CGraphDefPageXFields::AddXField(const CString& name)
{
    if (name.IsEmpty() || !m_pQueryDef || !m_pGraphDef)
        return;
    int index = -1;
    const CFieldDefCriteria field = m_pQueryDef->FindFieldDef(name, &index);
    if (index < 0)
        return;
    m_pGraphDef->m_vecXFields.push_back(CVantrelGraphDefinition::MakeGraphField(field.m_strFieldName,
                                                                                field.m_strDescription));
}

void CGraphDefPageXFields::OnFieldChoiceChange()
{
    UpdateData(TRUE);
    CComboBox* first = List(IDC_GRAPHDEF_X_FIELD1);
    m_strTitle = first ? CaptionOfEntry(GetSelectedText(*first)) : CString();
    UpdateData(FALSE);
}

BOOL CGraphDefPageXFields::DoInit()
{
    m_bShown = TRUE;
    if (auto* title = dynamic_cast<CEdit*>(GetDlgItem(IDC_GRAPHDEF_X_TITLE)))
        title->LimitText(100);
    if (auto* separator = dynamic_cast<CEdit*>(GetDlgItem(IDC_GRAPHDEF_X_SEPARATOR)))
        separator->LimitText(3);
    FillFieldLists();
    if (!m_pGraphDef)
        return TRUE;
    for (size_t i = 0; i < std::size(kFieldLists) && i < m_pGraphDef->m_vecXFields.size(); ++i)
        SelectField(m_pGraphDef->m_vecXFields[i], List(kFieldLists[i]));
    OnFieldChoiceChange();
    m_strTitle = m_pGraphDef->m_strXTitle;
    m_strSeparator = m_pGraphDef->m_strXFieldSeparator;
    if (IsReadOnlySheet())
    {
        for (int id : {IDC_GRAPHDEF_X_TITLE, IDC_GRAPHDEF_X_SEPARATOR})
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
                edit->SetReadOnly(TRUE);
        for (int id : kFieldLists)
            if (CWnd* list = GetDlgItem(id))
                list->EnableWindow(FALSE);
    }
    AddToolTip(3341, "The X-axis label at the bottom.", 0);
    AddToolTip(IDC_GRAPHDEF_X_TITLE, "The X-axis label at the bottom.", 0);
    AddToolTip(IDC_GRAPHDEF_X_SEPARATOR, "The text to show between each X axis field in the label.", 0);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CGraphDefPageXFields::SaveChanges()
{
    if (!m_bShown || !GetSafeHwnd() || !m_pGraphDef)
        return TRUE;
    UpdateData(TRUE);
    CString names[std::size(kFieldLists)];
    for (size_t i = 0; i < std::size(kFieldLists); ++i)
        names[i] = GetFieldName(List(kFieldLists[i]));
    // Without a first field the page refuses silently: the graph needs its X axis.
    if (names[0].IsEmpty())
        return FALSE;
    m_pGraphDef->m_vecXFields.clear();
    for (const CString& name : names)
        AddXField(name);
    m_pGraphDef->SetXAxisTitle(m_strTitle);
    m_pGraphDef->m_strXFieldSeparator = m_strSeparator;
    return TRUE;
}
