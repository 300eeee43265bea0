#include "AppPropertyPage.h"

#include "AppPropertySheet.h"
#include "VantrelDlg.h"
#include "VantrelSetupApp.h"

IMPLEMENT_DYNAMIC(CAppPropertyPage, CPropertyPage)

CAppPropertyPage::CAppPropertyPage(UINT templateId) : CPropertyPage(templateId), CVantrelResizer(this)
{
    m_view.m_iViewKind = 13;
}

BOOL CAppPropertyPage::OnInitDialog()
{
    const BOOL created = CPropertyPage::OnInitDialog();
    if (!created || !m_view.OnCreateHelper(this))
    {
        CVantrelSetupApp::AddToLog("Unable to initialize property page", LOG_ERROR, __FILE__, __LINE__,
                                   "CAppPropertyPage::OnInitDialog");
        return FALSE;
    }
    return TRUE;
}

BOOL CAppPropertyPage::UpdateFromSheetAndRefresh()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet)
    {
        CVantrelSetupApp::AddToLog("CAppPropertyPage::UpdateFromSheetAndRefresh() - pSheet is NULL!", LOG_ERROR,
                                   __FILE__, __LINE__, "CAppPropertyPage::UpdateFromSheetAndRefresh");
        return FALSE;
    }
    LoadData();
    return sheet->DoRefresh(this);
}

void CAppPropertyPage::SetError(const CString& text, int)
{
    m_strMessage = text;
    if (!::IsWindow(GetSafeHwnd()))
        return;
    if (CWnd* line = GetDlgItem(CVantrelDlg::kMessageLineId))
        line->SetWindowText(text);
}
