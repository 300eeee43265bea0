#pragma once
// The "Report SQL" page of a report's sheet: the report's description, where it is defined
// and which tables it reads, and its statement; a new description becomes the report
// window's title, a new statement the report's, and the statement opens as a new list.
#include "AppPropertyPage.h"

class CVantrelReportPageSQL : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportPageSQL)
public:
    explicit CVantrelReportPageSQL(CODBCDataManager* pDataManager);
    BOOL DoInit() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The description box differs from the description first shown.
    BOOL DescriptionChanged();
    CString GetDescriptionText() const { return m_strDescription; }
    void OnApplyChanges();
    void OnOpenInDV();

    CString m_strDescription;
    CString m_strStartDescription;
    CString m_strInformation;
    CString m_strSQL;
    CString m_strStartSQL;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // FALSE, with the busy text shown and logged, while the page is busy or not ready.
    BOOL CanRunCommand(const char* command);
    CWnd* ReportFrame() const;
};
