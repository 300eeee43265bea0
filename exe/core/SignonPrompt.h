#pragma once
// How the host sign-on asks the user: the sign-on dialog lives in a higher subsystem,
// which registers its prompt at start. Any thread may call it; the dialog itself runs
// on the user-interface thread while a calling worker waits.
#include "CString.h"
#include "Win32Types.h"
#include "WindowStyles.h"

struct SignonPrompt
{
    CString m_strSystem;
    CString m_strUserID;
    CString m_strPassword;       // preset when not empty; the typed password on IDOK
    CString m_strError;          // shown in the dialog's error line when it opens
    BOOL m_bIgnoreSaved = FALSE; // no sign-on file is used
    HWND m_hWndOwner = nullptr;
};

class ISignonPrompt
{
public:
    virtual ~ISignonPrompt() = default;
    // Runs the sign-on dialog; IDOK with user id and password in the request, or IDCANCEL.
    virtual int Run(SignonPrompt& prompt) = 0;
    // Forgets the saved sign-on of the system and user (file and client-access cache).
    virtual void ClearSavedSignon(const CString& system, const CString& user) = 0;
};

void RegisterSignonPrompt(ISignonPrompt* prompt);
// The registered prompt, null when none is.
ISignonPrompt* GetSignonPrompt();

// The window of the open sign-on dialog (the dialog sets it while it is up, any thread
// reads it) and the tick at which the last one closed; waits for a sign-on do not count
// the time the user spends in the dialog.
void SetOpenSignonDialog(HWND dialog);
HWND GetOpenSignonDialog();
ULONGLONG GetSignonDialogClosedTick();
