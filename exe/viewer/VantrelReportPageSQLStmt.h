#pragma once
// The statement page of a report sheet: the statement of the item the sheet shows, with
// its host-variable values filled in or as captured, and buttons that open it as a new
// report in a data viewer or in Run SQL Scripts.
#include "AppPropertyPage.h"

class CVantrelReportPageSQLStmt : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportPageSQLStmt)
public:
    CVantrelReportPageSQLStmt(CODBCDataManager* pDataManager, bool showValues);

    // The hosting sheet's two texts of the statement.
    void SetStatementTexts(const CString& withValues, const CString& captured);
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL DoInit() override;

    static constexpr UINT kStatementID = 4333;
    static constexpr UINT kShowValuesID = 7252;
    static constexpr UINT kOpenInDataViewerID = 1131;
    static constexpr UINT kRunSQLScriptsID = 1132;
    CString m_strSQL;
    int m_bShowValues;

    void OnOpenInDataViewer();
    void OnRunSQLScripts();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowValues();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strWithValues;
    CString m_strCaptured;
};
