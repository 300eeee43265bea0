#include "ConfirmDialogPrompt.h"

#include "ConfirmPrompt.h"
#include "MessageCore.h"
#include "VantrelConfirmDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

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
            if (platform::IsMainThread())
                return AskWithDialog(request);
            int result = IDCANCEL;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { result = AskWithDialog(request); }, Qt::BlockingQueuedConnection);
            return result;
        });
}
