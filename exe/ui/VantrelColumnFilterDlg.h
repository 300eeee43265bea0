#pragma once
// The modal dialog that asks for one condition on one column of the tree-table view: an
// operator and a value, which the view tests its rows with in memory. No SQL is written.
#include "CComboBox.h"
#include "VantrelDlg.h"

class CVantrelColumnFilterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelColumnFilterDlg)
public:
    CVantrelColumnFilterDlg(const CString& strColumnTitle, BOOL bNumeric, CWnd* pParent);

    // The example of the operator: "" for the null tests, else a value of its kind; -1
    // keeps the current one.
    static CString ExampleText(int nOperator, BOOL bNumeric, const CString& strCurrent);

    CString m_strColumnTitle;
    BOOL m_bNumeric = FALSE;
    // The opener may preset these two.
    int m_iOperator = 0;
    CString m_strValue;
    CString m_strPrompt;
    CString m_strOperatorText;
    CString m_strExample;
    CComboBox m_wndOperator;

    static constexpr const char* kOperatorNotSelected = "Operator not selected";

protected:
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnOperatorChanged();
    DECLARE_MESSAGE_MAP()

private:
    void FillOperators();
};
