// The main window's remembered status frames of the queues: the remote command and
// database command views, shown, refreshed or made on request.
#include "VantrelAppWnd.h"

#include "VantrelDBCommandView.h"
#include "VantrelRCStatusListView.h"

namespace
{
// The view of a status frame, when it still has one.
CVantrelCommandStatusView* StatusViewOf(CWnd* frame)
{
    auto* child = dynamic_cast<CFrameWnd*>(frame);
    return child ? dynamic_cast<CVantrelCommandStatusView*>(child->GetActiveView()) : nullptr;
}
} // namespace

// The queues' workers ask for the frames too: only the handle is tested there.
HWND CVantrelAppWnd::GetRemoteCmdStatusFrame()
{
    const HWND handle = m_RCStatusFrame.m_hWnd;
    return handle && IsWindow(handle) ? handle : nullptr;
}

HWND CVantrelAppWnd::GetDBCommandViewFrame()
{
    const HWND handle = m_DBCommandFrame.m_hWnd;
    return handle && IsWindow(handle) ? handle : nullptr;
}

bool CVantrelAppWnd::RefreshRemoteCmdStatusView()
{
    CVantrelCommandStatusView* view = StatusViewOf(m_RCStatusFrame.Get());
    if (!view)
        return false;
    view->ViewRefresh();
    return true;
}

bool CVantrelAppWnd::RefreshDBCommandView()
{
    CVantrelCommandStatusView* view = StatusViewOf(m_DBCommandFrame.Get());
    if (!view)
        return false;
    view->ViewRefresh();
    return true;
}

void CVantrelAppWnd::SetRemoteCmdStatusFrame(CWnd* frame)
{
    SetRCStatusFrame(frame);
}

void CVantrelAppWnd::SetDBCommandViewFrame(CWnd* frame)
{
    SetDBCommandFrame(frame);
}
