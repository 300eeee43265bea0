#pragma once
// Adds a Tovk console or Pellor server connection, or edits one: name, type, how the user
// is chosen, description, SSH key file, transfer method with its port and protocol, and the
// SSH port and pinned host key. The dialog validates and hands the record back; the
// caller stores it.
#include "FrestelConnectionInfo.h"
#include "VantrelDlg.h"

class CVantrelAddFrestelConnectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelAddFrestelConnectionDlg)
public:
    // A record with a name edits that connection.
    CVantrelAddFrestelConnectionDlg(FrestelConnectionInfo record, CWnd* parent);

    FrestelConnectionInfo GetConnectionInfo() const { return m_info; }
    BOOL IsEdit() const { return m_bEdit; }
    CString GetGivenName() const { return m_strGivenName; }

    static BOOL IsValidSystemName(const CString& name);
    // "SHA256:" and the 43 base64 characters of a key's fingerprint.
    static bool IsHostKeyPin(const CString& pin);
    // Empty, or a number from 1 to 65535.
    static bool IsSSHPortText(const CString& port);
    // The refusal of a typed FTP port: its value read as an unsigned number above 65535.
    static bool IsFTPPortRefused(const CString& port);

    CString GetViewInfo(CString& strSecond) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnSelectionChange();
    void OnBrowseKeyFile();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyVisibility();
    void Refuse(const CString& text, UINT control, const CString& caption);

    FrestelConnectionInfo m_info;
    CString m_strGivenName;
    int m_nTypeIndex = 0;
    int m_nSignonMode = 0;
    BOOL m_bEdit = FALSE;
    CString m_strPortText;
};
