#pragma once
// The SQL columns page of a report sheet: where the report comes from, the tables its
// statement reads, the host server job and connection that ran it, and one row per result
// column with its data types and sizes.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CVantrelQueryDefinition;

class CVantrelReportPageSQLColumns : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportPageSQLColumns)
public:
    explicit CVantrelReportPageSQLColumns(CODBCDataManager* pDataManager);

    BOOL Refresh() override;
    BOOL DoInit() override { return Refresh(); }
    void InitResizeLayout(BOOL bFirstPass) override;
    // The source text and one line per table reference, as the page shows them.
    static CString SourceAndTablesText(const CVantrelQueryDefinition& definition);

    static constexpr UINT kListID = 2348;
    CVirtualListCtrl m_lstColumns;
    CString m_strReportDesc;
    CString m_strSourceText;
    CString m_strServerJob;
    CString m_strConnectionIndex;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
