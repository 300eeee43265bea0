#pragma once
// The sign-on dialog as the host sign-on reaches it from any thread: a worker's request
// is carried to the user-interface thread, which runs the dialog while the worker waits.
#include "SignonPrompt.h"

class CSignonDialogPrompt : public ISignonPrompt
{
public:
    int Run(SignonPrompt& prompt) override;
    void ClearSavedSignon(const CString& system, const CString& user) override;
};

// Registers the dialog prompt for the host sign-on and the error dialog of the
// file-transfer sign-on (once, at start).
void InstallSignonDialogs();
