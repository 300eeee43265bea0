#include "VantrelSignonDlg.h"

#include "AppLog.h"
#include "CButton.h"
#include "CDataExchange.h"
#include "ControlMessages.h"
#include "SignonDlgIds.h"
#include "SignonFiles.h"
#include "VantrelPreferences.h"

const char* const kForbiddenPasswordText = "Passwords cannot contain \" ; { } or = ";

bool HasForbiddenPasswordCharacter(const CString& password)
{
    return password.FindOneOf("\";{}") >= 0;
}

BEGIN_MESSAGE_MAP(CVantrelSignonDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SIGNON_SHOW_PASSWORD, OnShowPassword)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVantrelSignonDlg::CVantrelSignonDlg(const CString& system, const CString& userId, CWnd* parent,
                                     const CString& passphraseInfo, bool savedSignonRejected)
    : CVantrelDlg(IDD_SIGNON, parent), m_strSystemName(system), m_strUserID(userId),
      m_strPassphraseInfo(passphraseInfo), m_bSavedSignonRejected(savedSignonRejected)
{
}

void CVantrelSignonDlg::SetPassword(const CString& password)
{
    m_strPassword = password;
    m_bPasswordGiven = 1;
}

void CVantrelSignonDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_SIGNON_SYSTEM, m_strSystemName);
    DDX_Text(dx, IDC_SIGNON_USER_ID, m_strUserID);
    DDX_Text(dx, IDC_SIGNON_PASSWORD, m_strPassword);
    DDX_Check(dx, IDC_SIGNON_SAVE_PASSWORD, m_iSavePassword);
    DDX_Check(dx, IDC_SIGNON_SHOW_PASSWORD, m_bShowPassword);
}

BOOL CVantrelSignonDlg::OnInitDialog()
{
    if (!CVantrelDlg::OnInitDialog())
        return FALSE;
    SetOpenSignonDialog(GetSafeHwnd());
    if (m_strUserID.CompareNoCase("anonymous") == 0)
    {
        CVantrelDlg::OnOK();
        return TRUE;
    }
    if (CWnd* save = GetDlgItem(IDC_SIGNON_SAVE_PASSWORD))
        save->ShowWindow(SW_HIDE);
    if (!m_strPassphraseInfo.IsEmpty())
        SetDlgItemText(IDC_SIGNON_PASSWORD_LABEL, "Passphrase:");
    const bool loaded = LoadSavedSignon();
    UpdateData(FALSE);
    if (loaded)
    {
        CVantrelDlg::OnOK();
        return TRUE;
    }
    if (CWnd* focus = GetDlgItem(m_strUserID.IsEmpty() ? IDC_SIGNON_USER_ID : IDC_SIGNON_PASSWORD))
        GotoDlgCtrl(focus);
    // The message bar comes with the deferred initialisation, which shows the text then.
    if (!m_strOpeningMessage.IsEmpty())
    {
        m_strPendingMessage = m_strOpeningMessage;
        CVantrelResizer::SetError(m_strOpeningMessage, 0, 0, 0, FALSE, FALSE);
    }
    return FALSE;
}

void CVantrelSignonDlg::OnDestroy()
{
    if (GetOpenSignonDialog() == GetSafeHwnd())
        SetOpenSignonDialog(nullptr);
    CVantrelDlg::OnDestroy();
}

bool CVantrelSignonDlg::LoadSavedSignon()
{
    CString password;
    BOOL found = FALSE;
    if (!CSignonFiles::Load(m_strSystemName, m_strUserID, password, &found))
    {
        if (found)
        {
            ClearSavedSignon();
            m_bSavedSignonRejected = true;
        }
        return false;
    }
    m_strPassword = password;
    if (HasForbiddenPasswordCharacter(m_strPassword))
    {
        SetError(kForbiddenPasswordText, 0, 0, 0, FALSE, FALSE);
        ClearSavedSignon();
        m_bSavedSignonRejected = true;
    }
    return !m_strPassword.IsEmpty() && !m_bSavedSignonRejected;
}

bool CVantrelSignonDlg::SaveSignon()
{
    return CSignonFiles::Save(m_strSystemName, m_strUserID, m_strPassword) != FALSE;
}

void CVantrelSignonDlg::ClearSavedSignon()
{
    m_strPassword.Empty();
    CSignonFiles::Delete(m_strSystemName, m_strUserID);
    CSignonFiles::ClearClientAccessCache(m_strSystemName);
}

void CVantrelSignonDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strUserID.Trim();
    m_strPassword.Trim();
    if (m_strUserID.IsEmpty())
    {
        SetError("The user ID cannot be blank.", 0, 0, 0, FALSE, FALSE);
        GotoDlgCtrl(GetDlgItem(IDC_SIGNON_USER_ID));
        return;
    }
    if (m_strPassword.IsEmpty())
    {
        SetError("The password cannot be blank.", 0, 0, 0, FALSE, FALSE);
        GotoDlgCtrl(GetDlgItem(IDC_SIGNON_PASSWORD));
        return;
    }
    if (HasForbiddenPasswordCharacter(m_strPassword))
    {
        SetError(kForbiddenPasswordText, 0, 0, 0, FALSE, FALSE);
        GotoDlgCtrl(GetDlgItem(IDC_SIGNON_PASSWORD));
        return;
    }
    CVantrelPreferences::SetInt("CVantrelSignonDlg_m_iSavePassword", m_iSavePassword, TRUE);
    SaveSignon();
    // The base reads the controls once more: they get the trimmed values first.
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelSignonDlg::OnShowPassword()
{
    UpdatePasswordEcho();
}

void CVantrelSignonDlg::UpdatePasswordEcho()
{
    UpdateData(TRUE);
    if (CWnd* edit = GetDlgItem(IDC_SIGNON_PASSWORD))
    {
        edit->ModifyStyle(m_bShowPassword ? ES_PASSWORD : 0, m_bShowPassword ? 0 : ES_PASSWORD);
        edit->Invalidate();
    }
    UpdateData(FALSE);
}
