// The main window's test of a system's file-transfer methods, one or all of them.
#include "VantrelAppWnd.h"

#include "MessageRouting.h"
#include "NumberText.h"
#include "TransferMethods.h"
#include "TransferTestCodes.h"
#include "VantrelPreferences.h"

namespace
{
const char* const kTitle = "Check Transfer Methods";
} // namespace

int CVantrelAppWnd::CheckTransferMethod(const CString& system, int method, CString& report, BOOL quiet, BOOL partition)
{
    if (method == TRANSFER_DISABLED)
        return static_cast<int>(kMethodDisabled);
    DWORD code = 0;
    CString details;
    // A worker has no one to answer a sign-on or a dialog.
    const BOOL silent = quiet || !platform::IsMainThread();
    const ConnectionInfoPtr info = IsFTPConnectionAvailable(system, FALSE, &code, details, method, silent, partition);
    report = GetTransferMethodName(method) + " FTP Connection to " + system + ": " +
             (info && code == 0 ? CString("OK") : "FAILED with rc=" + IntToString(static_cast<int>(code))) + "\r\n" +
             details;
    return static_cast<int>(code);
}

int CVantrelAppWnd::CheckTransferMethods(const CString& system, CString& result, ULONGLONG, BOOL option, BYTE)
{
    CString report;
    const int method = option ? -1 : CVantrelPreferences::GetConnectionFTPMethod(system, FALSE);
    const int rc = CheckTransferMethods(system, method, report, TRUE, FALSE);
    report.Trim();
    result = report;
    if (method != -1)
        return rc == 0 ? 0 : -1;
    // Every method: the check passes when one of them connects.
    return report.Find(": OK") >= 0 ? 0 : -1;
}

int CVantrelAppWnd::CheckTransferMethods(const CString& system, int method, CString& report, BOOL quiet, BOOL partition)
{
    const HWND window = GetWindowHandle();
    if (CVantrelPreferences::GetConnectionFTPMethod(system, partition) == TRANSFER_DISABLED)
    {
        report.Format("%s failed: Transfer Method is disabled on %s", kTitle, system.GetString());
        PostMessageBarText(report, window, 0);
        return static_cast<int>(kMethodDisabled);
    }
    if (method != -1)
        return CheckTransferMethod(system, method, report, quiet, partition);
    report += "----------------------------------\r\n";
    report += "System : " + system + "\r\n";
    report += "----------------------------------\r\n";
    int remembered = -1;
    bool first = true;
    for (const int each :
         {TRANSFER_WININET, TRANSFER_SSL_PASSIVE, TRANSFER_SSL_ACTIVE, TRANSFER_SSH, TRANSFER_SSH_PSCP})
    {
        CString line;
        const int result = CheckTransferMethod(system, each, line, quiet, partition);
        const char* ending = result == static_cast<int>(kSignonCancelled) ? " cancelled"
                             : result == static_cast<int>(kBlankPassword) ? " failed: password cannot be blank"
                             : result == static_cast<int>(kNoSystem)      ? " failed: system cannot be blank"
                                                                          : nullptr;
        if (ending)
        {
            PostMessageBarText(CString(kTitle) + ending, window, 0);
            return result;
        }
        PostMessageBarText(CString(kTitle) + " update - " + line, window, 1);
        if (!first)
            report += "\r\n";
        report += line;
        first = false;
        if (remembered < 0 && result >= 0)
            remembered = result;
    }
    return remembered;
}
