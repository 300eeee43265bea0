// The update history command and the download of a newer client build.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "VantrelPreferences.h"

void CVantrelAppWnd::ShowUpdateHistory()
{
    CVantrelPreferences::SetInt("ShowUpdateHistory", 1, TRUE);
    OpenUpdateHistory();
}

UINT CVantrelAppWnd::ClientDownloadProc(LPVOID)
{
    if (!GetAppWnd() || !IsWindow(GetAppWndHwnd()) || g_bAppShuttingDown || g_bMainWndClosing)
        return 1;
    // There is no installer to replace the program: the package opens and the program runs on.
    const CString address =
        CVantrelPreferences::GetString("ClientPackageURL", "https://www.kvd-vantrel.example/downloads/client");
    if (OpenURLOrFile(nullptr, address) != 1)
    {
        VANTREL_LOG("The client package could not be opened", LOG_ERROR, "CVantrelAppWnd::ClientDownloadProc");
        return 1;
    }
    return 0;
}
