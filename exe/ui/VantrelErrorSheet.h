#pragma once
// One error in detail: a sheet with a single error page.
#include "AppPropertySheet.h"
#include "VantrelErrorPage.h"

class CVantrelErrorSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelErrorSheet)
public:
    CVantrelErrorSheet(const CString& strMessage, const CString& strDetail, UINT nIconID, CWnd* pParent,
                       const CString& strSystemName, const CString& strJob, const CString& strPageTitle);
    ~CVantrelErrorSheet() override;

    void AddPages() override;

    CVantrelErrorPage m_page;
    CString m_strPageTitle;

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
