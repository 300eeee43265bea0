#pragma once
// A check's refusal of what a dialog holds: the text for the dialog's error line and the
// control it names (0: none); no text when the values pass.
#include "CString.h"

class CVantrelDlg;

struct DialogRefusal
{
    int control = 0;
    CString text;
    bool IsRefused() const { return !text.IsEmpty(); }
};

// The refusal in the dialog's error line, with the focus on its control.
void ShowRefusal(CVantrelDlg& dialog, const DialogRefusal& refusal);
