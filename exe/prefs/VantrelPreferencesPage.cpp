#include "VantrelPreferencesPage.h"

IMPLEMENT_DYNAMIC(CVantrelPreferencesPage, CAppPropertyPage)

CVantrelPreferencesPage::CVantrelPreferencesPage(UINT templateId, const CString& className)
    : CAppPropertyPage(nullptr, templateId, "Halvos", className, "Halvos")
{
}

BOOL CVantrelPreferencesPage::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    m_bInitialized = TRUE;
    return TRUE;
}
