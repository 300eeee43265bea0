#pragma once
// Adds a host connection to the client-access environment or edits one: display alias,
// description, how the user is chosen, the transfer method, port and protocol, the ASP
// group with its database name and SSL. The values live in the system's Communication
// key; a rename moves the connection to the new name.
#include "VantrelDlg.h"

class CVantrelAddConnectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelAddConnectionDlg)
public:
    // An empty name adds a connection; a name edits it.
    CVantrelAddConnectionDlg(const CString& system, CWnd* parent);

    // Systems, aliases, ASP groups, RDB names and users: not empty, the first character
    // a letter, digit, "-", "$", "@" or "#", every further one also "_" or ".".
    static BOOL IsValidName(const CString& name);

    CString GetViewInfo(CString& strSecond) override;

    CString m_strSystem;
    CString m_strAlias;
    CString m_strDescription;
    CString m_strASPGroup;
    CString m_strRDBName;
    int m_nSignonMode = 1;
    CString m_strUser;
    CString m_strMethod;
    CString m_strPort = "Default";
    CString m_strSSLProtocol = "Tls12";
    BOOL m_bSSL = FALSE;
    CString m_strOriginalSystem;
    BOOL m_bEdit = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSelectionChange();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyVisibility();
    BOOL Refuse(const CString& text, UINT control, const CString& caption = CString());
    void WriteValues();
};
