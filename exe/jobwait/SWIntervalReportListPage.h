#pragma once
// The interval detail sheet's list pages: below the general-information block, one
// catalogue report ("COL" category) of the sheet's thread or task in the page's interval.
// The pages differ only in their report id.
#include "SWIntervalReportPage.h"
#include "VKJobListCtrl.h"

#include <memory>

class CVantrelQueryDefinition;

class CSWIntervalReportListPage : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportListPage)
public:
    static constexpr UINT kJobWaitTemplateID = 4735;
    static constexpr UINT kSystemTemplateID = 843;
    static constexpr UINT kHeading = 1770;
    static constexpr UINT kList = 2348;

    CSWIntervalReportListPage(CODBCDataManager* pDataManager, const CString& strClassName, const CString& strReportID);
    ~CSWIntervalReportListPage() override;

    UINT GetTemplateID() const override;
    BOOL DoInit() override;
    BOOL Refresh() override { return RefreshWithNoSQLCount(); }
    // The list's statement has ended: the list shows its rows.
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;

    // The catalogue entry's statement and a copy of the parent definition; then the first
    // refresh while the list is empty.
    BOOL DoDefaultInitDialog(const CString& strReportID);
    // The list for the page's interval and task count; nothing runs again ("Ready") for
    // the interval the list already shows unless the list is empty.
    BOOL RefreshWithNoSQLCount();
    // The statement with the page's interval and task count (or the call-stack row's
    // sub-selects) in place of their markers.
    CString SubstituteStatement();

    CVKJobListCtrl m_listCtrl;
    CString m_strPageSQL;
    CString m_strPageReportID;
    std::unique_ptr<CVantrelQueryDefinition> m_pReportDefinition;
    CODBCDataManager* m_pListDM = nullptr;
    bool m_bForceRefresh = false;
    bool m_bPageLoaded = false;
    // Statements the list ran (for the "Ready" answer of an unchanged interval).
    int m_nListRuns = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
