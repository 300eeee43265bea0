#pragma once
// The error dialog of a failed host sign-on (system, message, details): the dialogs'
// subsystem registers it at start; callers without one show the message in their error line.
#include "CString.h"

#include <functional>

using ErrorDialog = std::function<void(const CString& system, const CString& message, const CString& details)>;

// Null forgets the registered dialog. Any thread.
void SetErrorDialog(ErrorDialog dialog);
// The registered dialog, empty when none is.
ErrorDialog GetErrorDialog();
