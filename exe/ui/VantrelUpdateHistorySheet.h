#pragma once
// The modeless sheet "Vantrel Update History" with its one page.
#include "AppPropertySheet.h"
#include "VantrelUpdateHistoryPage.h"

class CVantrelUpdateHistorySheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelUpdateHistorySheet)
public:
    explicit CVantrelUpdateHistorySheet(CWnd* pParent);
    ~CVantrelUpdateHistorySheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    CString GetBookmarkText() override { return "vantrel:///viewinfo1[type=CVantrelUpdateHistorySheet]"; }

    CVantrelUpdateHistoryPage m_page;
};
