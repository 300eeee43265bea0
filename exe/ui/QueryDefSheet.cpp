#include "QueryDefSheet.h"

#include "CButton.h"
#include "ODBCDataManager.h"
#include "QueryDefRules.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CQueryDefSheet, CAppPropertySheet)

BEGIN_MESSAGE_MAP(CQueryDefSheet, CAppPropertySheet)
ON_COMMAND(IDOK, OnOKButton)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kCaption = "Query Definition";
constexpr const char* kUpdatesFailed = "Updates failed";
constexpr const char* kFieldsTitle = "Fields";
} // namespace

CQueryDefSheet::CQueryDefSheet(CWnd* pOwner, CODBCDataManager* pManager)
    : CAppPropertySheet(kCaption, pOwner, pManager, 0, nullptr, CString(), nullptr), m_pOwnerWnd(pOwner),
      m_pEdited(pManager ? pManager->CloneDefinition() : nullptr),
      m_pReportDefinition(pManager ? pManager->m_pQueryDefinition : nullptr), m_filterPage(m_pEdited.get()),
      m_fieldPage(m_pEdited.get())
{
    if (!m_pEdited || !m_pReportDefinition)
    {
        m_bFailed = TRUE;
        return;
    }
    m_pEdited->SetNewSQL(QueryDefRules::WrapForFilters(m_pEdited->m_strSQL, m_pEdited->BuildWhereText()));
    AddPages();
}

CQueryDefSheet::~CQueryDefSheet()
{
    // The pages are members: they leave the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    if (const int index = GetPageIndex(&m_fieldPage); index >= 0)
        RemovePage(index);
}

void CQueryDefSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    if (GetPageIndex(&m_fieldPage) < 0)
        AddPropertyPage(&m_fieldPage, 0, kFieldsTitle);
}

BOOL CQueryDefSheet::OnInitDialog()
{
    const BOOL result = CAppPropertySheet::OnInitDialog();
    // The program's sheets hide OK and Cancel; this one is answered with them.
    for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
        if (CButton* button = GetButton(id))
            button->ShowWindow(SW_SHOW);
    return result;
}

void CQueryDefSheet::ApplyAndClose()
{
    if (!m_fieldPage.IsModified() && GetActivePage() != &m_fieldPage)
        SetActivePage(&m_fieldPage);
    m_fieldPage.SaveChanges();
    if (!m_fieldPage.IsModified() && !m_filterPage.IsModified())
    {
        CloseHostedOrModal(0);
        return;
    }
    if (m_pEdited->WrapFilterSQL() && CVirtualDataDefinition::IsValidDefinition(m_pReportDefinition) &&
        CVirtualDataDefinition::IsValidDefinition(m_pEdited.get()))
    {
        m_pReportDefinition->CopyDefinition(m_pEdited.get());
        CloseHostedOrModal(IDOK);
        return;
    }
    SetError(kUpdatesFailed, 2, 0, 0, FALSE, TRUE);
}
