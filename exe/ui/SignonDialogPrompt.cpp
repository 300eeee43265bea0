#include "SignonDialogPrompt.h"

#include "ErrorDialogHook.h"
#include "InterfaceThreadCall.h"
#include "SignonFiles.h"
#include "UiResourceIds.h"
#include "VantrelErrorDlg.h"
#include "VantrelSignonDlg.h"

namespace
{
int RunDialog(SignonPrompt& prompt)
{
    CVantrelSignonDlg dialog(prompt.m_strSystem, prompt.m_strUserID, nullptr, CString(),
                             prompt.m_bIgnoreSaved != FALSE);
    if (!prompt.m_strPassword.IsEmpty())
        dialog.SetPassword(prompt.m_strPassword);
    dialog.SetOpeningMessage(prompt.m_strError);
    const int result = static_cast<int>(dialog.DoModal());
    if (result == IDOK)
    {
        prompt.m_strUserID = dialog.m_strUserID;
        prompt.m_strPassword = dialog.m_strPassword;
    }
    return result == IDOK ? IDOK : IDCANCEL;
}
} // namespace

int CSignonDialogPrompt::Run(SignonPrompt& prompt)
{
    // A worker waits; the user-interface thread runs the dialog in its own loop.
    int result = IDCANCEL;
    RunOnInterfaceThread([&] { result = RunDialog(prompt); });
    return result;
}

void CSignonDialogPrompt::ClearSavedSignon(const CString& system, const CString& user)
{
    CSignonFiles::Delete(system, user);
    CSignonFiles::ClearClientAccessCache(system);
}

void InstallSignonDialogs()
{
    static CSignonDialogPrompt prompt;
    RegisterSignonPrompt(&prompt);
    // The error dialog of a failed file-transfer sign-on, also for a worker that waits.
    SetErrorDialog(
        [](const CString& system, const CString& message, const CString& details)
        {
            RunOnInterfaceThread(
                [&]
                {
                    CVantrelErrorDlg dialog(message, details, IDI_HOST_ERROR, system, CString());
                    dialog.DoModal();
                });
        });
}
