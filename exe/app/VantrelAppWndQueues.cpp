#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "VantrelChildWnd.h"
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

BOOL CVantrelAppWnd::CreateRemoteCmdStatusView()
{
    return ShowOrCreateStatusFrame(m_RCStatusFrame,
                                   RUNTIME_CLASS(CVantrelRCStatusListView), "Remote Command Status",
                                   "Cannot create Remote Command Status View");
}

BOOL CVantrelAppWnd::CreateDBCommandView()
{
    return ShowOrCreateStatusFrame(m_DBCommandFrame, RUNTIME_CLASS(CVantrelDBCommandView),
                                   "Remote SQL Statement Status", "Cannot create Remote SQL Statement Status View");
}

BOOL CVantrelAppWnd::ShowOrCreateStatusFrame(RememberedWindow& frame, const CRuntimeClass* viewClass,
                                             const char* title, const char* failure)
{
    if (CWnd* existing = frame.Get())
    {
        existing->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(existing))
            MDIActivate(child);
        return TRUE;
    }
    frame.Clear();
    auto* child = new CVantrelChildWnd;
    child->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    if (!child->Create(nullptr, title, WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 400), this, &context))
    {
        VANTREL_LOG(failure, LOG_ERROR, "CVantrelAppWnd::ShowOrCreateStatusFrame");
        delete child;
        return FALSE;
    }
    // Remembered before the first update, so that the view's first fill already reaches it.
    frame.Set(child);
    child->InitialUpdateFrame(nullptr, TRUE);
    child->ShowWindow(SW_SHOW);
    return TRUE;
}
