#pragma once
// The change-password dialog (template 968): changes a host user's expired password
// through the client-access layer, hands the new password to the main window's record
// of the system and writes it into the system's sign-on file.
#include "FklHandleTable.h"
#include "VantrelDlg.h"

class CVantrelPasswordExpiredDlg : public CVantrelDlg
{
public:
    CVantrelPasswordExpiredDlg(FKLHANDLE system, const CString& systemName, const CString& userId,
                               const CString& oldPassword, CWnd* parent);

    void ClearSavedSignon();
    bool SaveSignon();
    virtual void UpdatePasswordEcho();
    CString GetSystemName() override { return m_strSystemName; }

    FKLHANDLE m_hSystem;
    CString m_strSystemName;
    CString m_strUserID;
    CString m_strOldPassword;
    CString m_strNewPassword;
    CString m_strConfirmPassword;
    int m_bShowPassword = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnShowPassword();
    DECLARE_MESSAGE_MAP()

private:
    void Refuse(const CString& text, int control);
};
