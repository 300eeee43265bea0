#include "VantrelAppWnd.h"

#include "VantrelRPCMgr.h"
#include "WinApp.h"
#include "ZebrunHelper.h"

void CVantrelAppWnd::EndSystemSessions(const CString& system, bool halvos)
{
    if (halvos)
    {
        // Only a session that exists is ended: none is signed on just to be closed.
        CVantrelRPCMgr::Disconnect(system, 0, TRUE);
        return;
    }
    CWnd* mainWindow = AfxGetMainWnd();
    if (const std::unique_ptr<CZebrunHelper> helper =
            CreateZebrunHelper(mainWindow ? mainWindow->GetSafeHwnd() : nullptr, system))
        helper->CloseSSHConnection();
}
