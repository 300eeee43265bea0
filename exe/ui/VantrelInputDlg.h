#pragma once
// Asks for one value (a name, a description, a path), optionally a valid host object name.
#include "VantrelDlg.h"

class CVantrelInputDlg : public CVantrelDlg
{
public:
    CVantrelInputDlg(const CString& title, const CString& prompt, const CString& note, const CString& value,
                     CWnd* parent, int iconId, BOOL singleLine, BOOL validateName, int maxLength);

    // A host object name: first A-Z, $, @ or # (a-z too when allowed), then also _, 0-9 and ".".
    static BOOL IsValidObjectName(const CString& name, BOOL allowLowerCase);

    CString m_strTitle;
    CString m_strPrompt;
    CString m_strNote;
    CString m_strValue;
    int m_nIconId;
    BOOL m_bSingleLine;
    BOOL m_bValidateName;
    int m_nMaxLength;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
