// The main window's alignment of the server libraries' release stamps with the host's release.
#include "VantrelAppWnd.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "Quoting.h"
#include "SystemCache.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

namespace
{
// The value of a *CHAR data area starts after the receiver's 36-byte header.
constexpr int kValueOffset = 36;
constexpr int kValueLength = 100;
} // namespace

int CVantrelAppWnd::SyncServerVRMDataAreas(const CString& system, CString& report)
{
    CString user;
    CString password;
    const HWND window = GetWindowHandle();
    if (!IsConnectionAvailable(window, window, system, user, password, FALSE, FALSE, -1))
        return -1;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, window, error, 0);
    if (!CVantrelRPC::IsValid(session))
    {
        report += "No connection\r\n";
        return -1;
    }
    const CString digits = CSystemCache::GetOSVRM(session);
    const CString release = "V" + digits.Mid(0, 1) + "R" + digits.Mid(1, 1) + "M" + digits.Mid(2, 1);
    int result = 0;
    CString work;
    for (const CString* library : {&g_strServerLib, &g_strWatcherLib, &g_strTraceLib})
    {
        if (!CheckObject_CHKOBJ(session, *library, "QZKMVRM", "*DTAARA", CString(), FALSE))
            continue;
        BYTE* text = nullptr;
        if (!RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QZKMVRM", 10) + *library, 1, kValueLength, "*CHAR",
                                       &text, nullptr))
            continue;
        CString value = ReadFixedText(text, kValueOffset, kValueLength);
        value.TrimRight();
        if (value.GetLength() < 7 || value.Left(6) == release)
        {
            work += "Library " + *library + " already matches OS VRM\r\n";
            continue;
        }
        value.Replace(value.Left(6), release);
        // The value is the host's own text: quoted, it stays one value of the command.
        const CString command = "QSYS/CHGDTAARA DTAARA(" + *library + "/QZKMVRM) VALUE(" + ClQuotedValue(value) + ") ";
        if (session->RunCommand(system, command) == 0)
        {
            work += command + " - OK \r\n";
            result = 1;
        }
        else
        {
            CString messages;
            for (int i = 0; i < session->GetHostMessageCount(); ++i)
                messages += session->GetHostMessageText(i) + " ";
            work += command + " FAILED: " + messages + "\r\n";
            result = -1;
        }
    }
    report += result != 0 ? work + "\r\n" : CString("All Vantrel libraries already match OS VRM\r\n");
    return result;
}
