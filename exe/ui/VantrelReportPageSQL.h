#pragma once
// The report page of a sheet with the report's title and statement; a changed title
// becomes the report window's.
#include "AppPropertyPage.h"

class CVantrelReportPageSQL : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportPageSQL)
public:
    explicit CVantrelReportPageSQL(CODBCDataManager* pDataManager);
    BOOL DoInit() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL IsTitleChanged() const { return m_strTitleText != m_strStartTitle; }
    CString GetTitleText() const { return m_strTitleText; }

private:
    CString m_strStartTitle;
    CString m_strTitleText;
};
