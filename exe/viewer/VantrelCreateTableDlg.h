#pragma once
// Where a table made from a WITH or SELECT statement goes: its name, its library and
// whether the CREATE statement is shown first. The caller builds and runs the statement
// from the values after IDOK; OK takes only names the host accepts.
#include "VantrelDlg.h"

class CVantrelCreateTableDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCreateTableDlg)
public:
    static constexpr UINT kTemplate = 3371;

    CVantrelCreateTableDlg(CWnd* parent, const CString& system, const CString& helpText, const CString& table,
                           const CString& library);
    ~CVantrelCreateTableDlg() override;

    CString m_strHelpText;
    CString m_strTable;
    CString m_strLibrary;
    int m_bShowStatement = TRUE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnBrowseLibraries();
    DECLARE_MESSAGE_MAP()

private:
    // The library last taken from the controls by OK or the browse; stored at the end.
    CString m_strChosenLibrary;
};
