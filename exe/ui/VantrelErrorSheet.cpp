#include "VantrelErrorSheet.h"

IMPLEMENT_DYNAMIC(CVantrelErrorSheet, CAppPropertySheet)

BEGIN_MESSAGE_MAP(CVantrelErrorSheet, CAppPropertySheet)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVantrelErrorSheet::CVantrelErrorSheet(const CString& strMessage, const CString& strDetail, UINT nIconID, CWnd* pParent,
                                       const CString& strSystemName, const CString& strJob, const CString& strPageTitle)
    : CAppPropertySheet("Vantrel Error", pParent, nullptr, 0, nullptr, CString(), nullptr),
      m_page(strMessage, strDetail, nIconID, strSystemName, strJob), m_strPageTitle(strPageTitle)
{
    m_strSystemName = strSystemName;
    SetTitleWithSystem("Vantrel Error");
    AddPages();
}

CVantrelErrorSheet::~CVantrelErrorSheet()
{
    // The page is a member: it leaves the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    if (const int index = GetPageIndex(&m_page); index >= 0)
        RemovePage(index);
}

void CVantrelErrorSheet::AddPages()
{
    if (GetPageIndex(&m_page) < 0)
        AddPropertyPage(&m_page, 0, m_strPageTitle);
    CAppPropertySheet::AddPages();
}

void CVantrelErrorSheet::OnDestroy()
{
    m_bClosing = TRUE;
    CAppPropertySheet::OnDestroy();
}
