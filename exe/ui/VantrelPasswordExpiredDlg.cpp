#include "VantrelPasswordExpiredDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CDataExchange.h"
#include "ControlMessages.h"
#include "SignonDlgIds.h"
#include "SignonFiles.h"
#include "VantrelSignonDlg.h"
#include "fklco.h"
#include "fklsv.h"

BEGIN_MESSAGE_MAP(CVantrelPasswordExpiredDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SIGNON_SHOW_PASSWORD, OnShowPassword)
END_MESSAGE_MAP()

CVantrelPasswordExpiredDlg::CVantrelPasswordExpiredDlg(FKLHANDLE system, const CString& systemName,
                                                       const CString& userId, const CString& oldPassword, CWnd* parent)
    : CVantrelDlg(IDD_PASSWORD_EXPIRED, parent), m_hSystem(system), m_strSystemName(systemName), m_strUserID(userId),
      m_strOldPassword(oldPassword)
{
}

void CVantrelPasswordExpiredDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_SIGNON_SYSTEM, m_strSystemName);
    DDX_Text(dx, IDC_SIGNON_USER_ID, m_strUserID);
    DDX_Text(dx, IDC_SIGNON_OLD_PASSWORD, m_strOldPassword);
    DDX_Text(dx, IDC_SIGNON_PASSWORD, m_strNewPassword);
    DDX_Text(dx, IDC_SIGNON_CONFIRM_PASSWORD, m_strConfirmPassword);
    DDX_Check(dx, IDC_SIGNON_SHOW_PASSWORD, m_bShowPassword);
}

BOOL CVantrelPasswordExpiredDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    if (CWnd* old = GetDlgItem(IDC_SIGNON_OLD_PASSWORD))
        old->EnableWindow(TRUE);
    if (CWnd* user = GetDlgItem(IDC_SIGNON_USER_ID))
        GotoDlgCtrl(user);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelPasswordExpiredDlg::Refuse(const CString& text, int control)
{
    SetError(text, 0, 0, 0, FALSE, FALSE);
    if (CWnd* field = GetDlgItem(control))
        GotoDlgCtrl(field);
}

void CVantrelPasswordExpiredDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strOldPassword.TrimRight();
    m_strNewPassword.TrimRight();
    m_strConfirmPassword.TrimRight();
    if (m_strOldPassword.IsEmpty())
        return Refuse("Please enter your old password.", IDC_SIGNON_OLD_PASSWORD);
    if (m_strNewPassword.IsEmpty())
        return Refuse("Please enter your new password.", IDC_SIGNON_PASSWORD);
    if (m_strConfirmPassword.IsEmpty())
        return Refuse("Please confirm your new password.", IDC_SIGNON_CONFIRM_PASSWORD);
    if (m_strNewPassword != m_strConfirmPassword)
    {
        Refuse("New passwords do not match.", IDC_SIGNON_PASSWORD);
        m_bShowPassword = 1;
        UpdateData(FALSE);
        UpdatePasswordEcho();
        return;
    }
    if (HasForbiddenPasswordCharacter(m_strNewPassword))
        return Refuse(kForbiddenPasswordText, IDC_SIGNON_PASSWORD);

    FKLHANDLE messages = 0;
    fklSV_CreateErrHandle(&messages);
    ClearSavedSignon();
    const UINT rc = fklCO_ChangePassword(m_hSystem, m_strUserID.GetString(), m_strOldPassword.GetString(),
                                         m_strNewPassword.GetString(), messages);
    if (rc != FKL_OK)
    {
        CString collected;
        ULONG count = 0;
        fklSV_GetErrCount(messages, &count);
        for (ULONG index = 1; index <= count; ++index)
        {
            char text[kFklMessageTextSize] = {};
            ULONG needed = 0;
            fklSV_GetErrText(messages, index, text, sizeof text, &needed);
            collected += CString(text) + "\r\n";
        }
        fklSV_DeleteErrHandle(messages);
        ShowMessageBox(GetSafeHwnd(), collected, MB_OK, "Change password results", 0, 0, FALSE);
        return;
    }
    VANTREL_LOG(m_strSystemName + " - fklCO_ChangePassword() OK for user " + m_strUserID, LOG_DEBUG,
                "CVantrelPasswordExpiredDlg::OnOK");
    if (CVantrelAppWndLink* window = GetAppWnd())
        if (const ConnectionInfoPtr info = window->GetConnectionInfo(m_strSystemName))
            info->m_strPassword = m_strNewPassword;
    fklSV_DeleteErrHandle(messages);
    SaveSignon();
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelPasswordExpiredDlg::ClearSavedSignon()
{
    CSignonFiles::Delete(m_strSystemName, m_strUserID);
    CSignonFiles::ClearClientAccessCache(m_strSystemName);
}

bool CVantrelPasswordExpiredDlg::SaveSignon()
{
    return CSignonFiles::Save(m_strSystemName, m_strUserID, m_strNewPassword) != FALSE;
}

void CVantrelPasswordExpiredDlg::OnShowPassword()
{
    UpdatePasswordEcho();
}

void CVantrelPasswordExpiredDlg::UpdatePasswordEcho()
{
    UpdateData(TRUE);
    for (int id : {IDC_SIGNON_OLD_PASSWORD, IDC_SIGNON_PASSWORD, IDC_SIGNON_CONFIRM_PASSWORD})
    {
        if (CWnd* edit = GetDlgItem(id))
        {
            edit->ModifyStyle(m_bShowPassword ? ES_PASSWORD : 0, m_bShowPassword ? 0 : ES_PASSWORD);
            edit->Invalidate();
        }
    }
    UpdateData(FALSE);
}
