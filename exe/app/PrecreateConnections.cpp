// The main window's precreation worker: opens ahead of need the numbered ODBC connections and remote
// command sessions of a system that a component window and its Data Viewer windows use.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "Clock.h"
#include "ConnectionInfo.h"
#include "Globals.h"
#include "HostNames.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include <atomic>
#include <memory>

namespace
{
constexpr int kFirstConnection = 10;
constexpr int kUserDBConnection = 5;
constexpr int kFirstFurtherConnection = 11;
constexpr int kPauseMs = 100;

bool Ending()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

bool MainWindowGone()
{
    return !GetAppWnd() || !IsWindow(GetAppWndHwnd()) || Ending();
}

bool OpenODBC(const CString& system, int number)
{
    CString errorText;
    CODBCConnection* connection = CVantrelDBConnectionMap::ODBCConnectMulti(GetAppWndHwnd(), GetAppWndHwnd(), system,
                                                                            errorText, 0, "", "", number, "", TRUE);
    return connection && connection->IsConnected();
}

bool OpenODBCAndSession(const CString& system, int number)
{
    const bool odbc = OpenODBC(system, number);
    CString errorText;
    const bool session = CVantrelRPCMgr::GetConnection(system, GetAppWndHwnd(), errorText, number) != nullptr;
    return odbc && session;
}

void ShowPrecreateResult(const CString& text, int kind)
{
    if (CVantrelAppWndLink* window = GetAppWnd())
        window->SetError(text, kind, 0, 0, FALSE, FALSE);
}
} // namespace

BOOL CVantrelAppWnd::IsPrecreatingConnections()
{
    return g_bPrecreatingConnections ? TRUE : FALSE;
}

UINT CVantrelAppWnd::PrecreateConnectionsProc(LPVOID parameter)
{
    const std::unique_ptr<SignonParms> parms(static_cast<SignonParms*>(parameter));
    const CString system = parms ? parms->m_strSystem : CString();
    ConnectionInfoPtr info;
    const auto cancel = [&]() -> UINT
    {
        if (GetAppWnd() && IsWindow(GetAppWndHwnd()))
        {
            ShowPrecreateResult("Canceled precreating connections for system " + system, 0);
            if (info)
                info->m_bPrecreating = 0;
            g_bPrecreatingConnections = false;
        }
        return 1;
    };
    if (!parms || MainWindowGone())
        return cancel();

    int wanted = TextToInt(CVantrelPreferences::GetString("PreCreate", UseDataViewerConnections() ? "10" : "3"));
    if (wanted < 1)
        wanted = 1;
    const bool localDB = CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 1;
    const CString userDBSystem = GetUserDBSystemName();
    const int expected = wanted + 2 + (localDB ? 0 : 1);

    ShowPrecreateResult("Precreating " + IntToString(expected) + " connections for " + system, 2);
    g_bPrecreatingConnections = true;

    int count = 0;
    const bool first = OpenODBC(system, kFirstConnection);
    if (CVantrelAppWndLink* window = GetAppWnd())
        info = window->GetConnectionInfo(system);
    if (Ending())
        return cancel();
    if (first && info)
    {
        info->m_bPrecreating = 1;
        count = 1;
        Sleep(kPauseMs);
        if (!localDB && !userDBSystem.IsEmpty())
        {
            CString user;
            CString password;
            CVantrelAppWndLink* window = GetAppWnd();
            if (window && window->IsConnectionAvailable(GetAppWndHwnd(), GetAppWndHwnd(), userDBSystem, user, password,
                                                        TRUE, FALSE, 0))
            {
                const bool opened = OpenODBCAndSession(userDBSystem, kUserDBConnection);
                if (MainWindowGone())
                    return cancel();
                count += opened ? 1 : 0;
            }
        }
        for (const int number : {4, 3})
        {
            Sleep(kPauseMs);
            const bool opened = OpenODBCAndSession(system, number);
            if (MainWindowGone())
                return cancel();
            count += opened ? 1 : 0;
        }
        for (int i = kFirstFurtherConnection; i - kFirstFurtherConnection < wanted - 1; ++i)
        {
            Sleep(kPauseMs);
            if (Ending())
                return cancel();
            ShowPrecreateResult(
                system + " (" + IntToString(i) +
                    ") - Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to "
                    "reestablish connection.",
                2);
            const bool opened = OpenODBC(system, i);
            if (MainWindowGone())
                return cancel();
            count += opened ? 1 : 0;
        }
    }

    if (info)
        info->m_bPrecreating = 0;
    if (MainWindowGone())
        return cancel();
    g_bPrecreatingConnections = false;
    if (count == expected)
        ShowPrecreateResult(
            "Precreated " + IntToString(count) + " Data Viewer connections successfully for system " + system, 1);
    else
        ShowPrecreateResult(
            "Failed to precreate " + IntToString(expected - count) + " FRK connection(s) for system " + system, 0);
    return 0;
}
