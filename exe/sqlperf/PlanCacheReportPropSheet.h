#pragma once
// The report properties of plan-cache and SQL monitor reports: the standard report pages
// with the statement page of the selected row (its text with the host-variable values and
// as stored), opened on the statement when the row names a plan.
#include "AppPropertySheet.h"
#include "VantrelReportPageSQLStmt.h"

#include <vector>

class CPlanCacheDataDefinition;

class CPlanCacheReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CPlanCacheReportPropSheet)
public:
    static constexpr const char* kCaption = "NQR Report Properties";

    CPlanCacheReportPropSheet(CWnd* parent, CODBCDataManager* manager, int startPage,
                              const std::vector<int>* selectedRows, const CString& system,
                              const CString& startPageTitle = CString(), HWND mainFrame = nullptr);
    ~CPlanCacheReportPropSheet() override;

    void AddPages() override;
    // The sheet's title before the base puts its system after it.
    static CString MakeTitle(const CString& system, const CString& library, const CString& collection,
                             const CString& description, bool excludeSystemNames);

    CVantrelReportPageSQLStmt m_pageStatement;
    CPlanCacheDataDefinition* m_pPlanDefinition = nullptr;
    CString m_strDefinitionSystem;
    CString m_strCollection;
    CString m_strLibrary;
    CString m_strPlanID;
    CString m_strStatementWithValues;
    CString m_strStatement;
    bool m_bStatementPage = false;
};
