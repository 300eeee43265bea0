#pragma once
// A report page of a sheet whose body is one list of names and values below the
// page's button row.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CVantrelReportListPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportListPage)
public:
    CVantrelReportListPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName);

    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
};
