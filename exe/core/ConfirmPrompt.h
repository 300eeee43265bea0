#pragma once
// The remembered-answer question as the base layer asks it: the confirmation dialog
// lives in the user-interface layer, which registers it at start. The dialog may answer
// from the answer remembered under the key without being shown.
#include "CString.h"
#include "Win32Types.h"

#include <functional>

struct ConfirmRequest
{
    CString m_strMessage;
    CString m_strPrefKey;
    BOOL m_bDefaultYes = FALSE;
    CString m_strTitle;
};

// IDOK for Yes, IDCANCEL for No.
using ConfirmPrompt = std::function<int(const ConfirmRequest& request)>;
void SetConfirmPrompt(ConfirmPrompt prompt);
// The registered dialog's answer; IDCANCEL while none is registered: a question that
// cannot be asked is no consent.
int AskConfirm(const ConfirmRequest& request);
