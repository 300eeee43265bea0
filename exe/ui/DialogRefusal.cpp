#include "DialogRefusal.h"

#include "VantrelDlg.h"

void ShowRefusal(CVantrelDlg& dialog, const DialogRefusal& refusal)
{
    dialog.SetError(refusal.text, 2, refusal.control, 0, FALSE, FALSE);
    if (CWnd* target = refusal.control ? dialog.GetDlgItem(refusal.control) : nullptr)
        target->SetFocus();
}
