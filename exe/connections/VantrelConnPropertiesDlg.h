#pragma once
// One row of the connection status view: type, system and number, and the host job and
// last command read afresh from the live session ("RC") or ODBC connection record
// ("ODBC"). The copy button puts the five values on the clipboard, one a line.
#include "VantrelDlg.h"

class CVantrelConnPropertiesDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelConnPropertiesDlg)
public:
    CVantrelConnPropertiesDlg(const CString& type, const CString& system, int number, CWnd* owner);

    // System, type, number, job and last command, each followed by "\r\n".
    CString GetCopyText() const;

    CString m_strType;
    CString m_strSystem;
    int m_nNumber;
    CString m_strNumber;
    CString m_strJob;
    CString m_strLastCommand;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnCopy();
    DECLARE_MESSAGE_MAP()
};
