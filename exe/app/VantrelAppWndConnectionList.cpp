// The connection list toggle of bookmark links: an open list goes, a missing one is made
// and shown, and the windows manager follows either way.
#include "VantrelAppWnd.h"

#include "CMDIChildWnd.h"
#include "VantrelMDIChildWndEx.h"

void CVantrelAppWnd::ToggleConnectionList()
{
    if (CWnd* frame = GetHalvosConnectionsFrame())
    {
        NotifyWindowClosed(frame);
        frame->DestroyWindow();
        m_HalvosConnectionsFrame.Clear();
        return;
    }
    CreateConnections();
    auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetHalvosConnectionsFrame());
    if (!frame)
        return;
    frame->ShowWindow(SW_SHOW);
    MDIActivate(frame);
    GetClientArea().UpdateTabs(TRUE);
    NotifyWindowOpened(frame);
}
