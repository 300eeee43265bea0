#include "VantrelSaveQueryDlg.h"

#include "CDataExchange.h"
#include "ColumnDialogIds.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "ReportDefinitionLink.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelSaveQueryDlg, CVantrelDlg)

CVantrelSaveQueryDlg::CVantrelSaveQueryDlg(CVantrelQueryDefinition* pDefinition, CWnd* pParent)
    : CVantrelSaveQueryDlg(IDD_SAVE_QUERY, IDI_SAVE_QUERY, pDefinition, pParent)
{
}

CVantrelSaveQueryDlg::CVantrelSaveQueryDlg(UINT templateId, UINT icon, CVantrelQueryDefinition* pDefinition,
                                           CWnd* pParent)
    : CVantrelDlg(templateId, pParent), m_pDefinition(pDefinition), m_nIcon(icon)
{
    if (!m_pDefinition)
        return;
    m_strName = StartName(*m_pDefinition);
    m_iReportRelease = TextToInt(m_pDefinition->GetReportVRM());
    m_strSystemText = m_strCatalogText.IsEmpty() ? GetUserDBSystemName() : m_pDefinition->GetSystemName();
}

std::vector<int> CVantrelSaveQueryDlg::ComponentTypes(bool internalMode)
{
    std::vector<int> types{1, 0, 5, 7, 9, 4, 11};
    if (internalMode)
    {
        types.push_back(6);
        types.push_back(8);
    }
    return types;
}

CString CVantrelSaveQueryDlg::StartName(const CVantrelQueryDefinition& definition)
{
    const CString name = definition.m_strReportDesc.IsEmpty() ? definition.m_strDescription : definition.m_strReportDesc;
    return name.Left(kMaxNameLength);
}

void CVantrelSaveQueryDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_SAVE_QUERY_NAME), m_wndName);
    DDX_Control(dx, static_cast<int>(IDC_SAVE_QUERY_COMPONENT), m_wndComponent);
    DDX_Text(dx, static_cast<int>(IDC_SAVE_QUERY_NAME), m_strName);
    DDX_Check(dx, static_cast<int>(IDC_SAVE_QUERY_REPLACE), m_iReplace);
    DDX_CBString(dx, static_cast<int>(IDC_SAVE_QUERY_CATALOG), m_strCatalogText);
}

void CVantrelSaveQueryDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 5;
    m_grid.m_dColumns = 4;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_SAVE_QUERY_NAME_LABEL, 0, 0, r, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_NAME, 1, 3, r, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_COMPONENT_LABEL, 0, 0, r + 1, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_COMPONENT, 1, 2, r + 1, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_REPLACE, 1, 3, r + 2, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_CATALOG_LABEL, 0, 0, r + 3, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_CATALOG, 1, 2, r + 3, bFirstPass);
    PlaceInCells(IDC_SAVE_QUERY_CATALOG_NOTE, 3, 3, r + 3, bFirstPass);
    PlaceInCells(IDOK, 2, 2, r + 4, bFirstPass);
    PlaceInCells(IDCANCEL, 3, 3, r + 4, bFirstPass);
}

BOOL CVantrelSaveQueryDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    SetSmallIcon(m_nIcon);
    m_wndName.SetLimitText(kMaxNameLength);
    m_wndComponent.ResetContent();
    for (const int type : ComponentTypes(IsInternalMode()))
    {
        const int index = m_wndComponent.AddString(GetComponentName(type).GetString());
        m_wndComponent.SetItemData(index, static_cast<DWORD_PTR>(type));
        if (m_pDefinition && type == m_pDefinition->m_iComponentType)
            m_wndComponent.SetCurSel(index);
    }
    const bool replaceable = m_pDefinition && !m_pDefinition->m_strReportID.IsEmpty();
    if (CWnd* replace = GetDlgItem(static_cast<int>(IDC_SAVE_QUERY_REPLACE)))
        replace->ShowWindow(replaceable ? SW_SHOW : SW_HIDE);
    for (const unsigned int id : {IDC_SAVE_QUERY_CATALOG, IDC_SAVE_QUERY_CATALOG_LABEL, IDC_SAVE_QUERY_CATALOG_NOTE})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_strCatalogText.IsEmpty() ? SW_HIDE : SW_SHOW);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSaveQueryDlg::OnOK()
{
    if (!HasDefinitions())
    {
        SetError(MissingText(), 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (!UpdateData(TRUE))
        return;
    m_strName.Remove('\'');
    const int selected = m_wndComponent.GetCurSel();
    if (selected < 0)
    {
        SetError("Component not selected", 0, 0, 0, FALSE, TRUE);
        return;
    }
    UpdateData(FALSE);
    m_pDefinition->m_strDescription = m_strName;
    std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
    if (!link)
    {
        SetError(kQuerySaveUnavailable, 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (!Save(*link))
        return;
    SetError(SavedText(), 1, 0, 0, FALSE, TRUE);
    CVantrelDlg::OnOK();
}

BOOL CVantrelSaveQueryDlg::Save(ReportDefinitionLink& link)
{
    return link.SaveQueryDefinition(this, *m_pDefinition, m_iReplace != 0, false);
}
