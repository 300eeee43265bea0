#include "ConfirmDialogPrompt.h"

#include "ConfirmPrompt.h"
#include "InterfaceThreadCall.h"
#include "VantrelConfirmDlg.h"

namespace
{
int AskWithDialog(const ConfirmRequest& request)
{
    CVantrelConfirmDlg dialog(request.m_strMessage, request.m_strPrefKey, request.m_bDefaultYes);
    dialog.m_strTitle = request.m_strTitle;
    return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
}
} // namespace

void InstallConfirmDialog()
{
    SetConfirmPrompt(
        [](const ConfirmRequest& request)
        {
            int result = IDCANCEL;
            RunOnInterfaceThread([&] { result = AskWithDialog(request); });
            return result;
        });
}
