#pragma once
// The host sign-on dialog (template 965): asks for the user id and password of a system
// and keeps the password in the system's sign-on file. With a usable sign-on file it
// does not show itself: it loads the password and ends as if OK had been pressed.
#include "SignonPrompt.h"
#include "VantrelDlg.h"

#include <atomic>

class CVantrelSignonDlg : public CVantrelDlg
{
public:
    CVantrelSignonDlg(const CString& system, const CString& userId, CWnd* parent, const CString& passphraseInfo,
                      bool savedSignonRejected);

    void SetPassword(const CString& password);
    // True when a password came from a sign-on file (and the caller did not reject it).
    bool LoadSavedSignon();
    bool SaveSignon();
    void ClearSavedSignon();
    virtual void UpdatePasswordEcho();
    // A message to show in the dialog's error line when it opens.
    void SetOpeningMessage(const CString& text) { m_strOpeningMessage = text; }
    CString GetSystemName() override { return m_strSystemName; }

    // The open sign-on dialog's window, null while none is open.
    static HWND GetOpenDialog() { return GetOpenSignonDialog(); }

    CString m_strSystemName;
    CString m_strUserID;
    CString m_strPassword;
    CString m_strPassphraseInfo;
    int m_bPasswordGiven = 0;
    int m_iSavePassword = 1;
    int m_bShowPassword = 0;
    bool m_bSavedSignonRejected;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnShowPassword();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strOpeningMessage;
};

// The characters a password may not hold: they would break a connection string.
bool HasForbiddenPasswordCharacter(const CString& password);
extern const char* const kForbiddenPasswordText;
