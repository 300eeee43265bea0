#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "VantrelChildWnd.h"
#include "VantrelDBCommandView.h"
#include "VantrelRCStatusListView.h"

namespace
{
CWnd* LiveFrame(CWnd* frame, HWND handle)
{
    return handle && IsWindow(handle) ? frame : nullptr;
}

// The view of a status frame, when it still has one.
CVantrelCommandStatusView* StatusViewOf(CWnd* frame)
{
    auto* child = dynamic_cast<CFrameWnd*>(frame);
    return child ? dynamic_cast<CVantrelCommandStatusView*>(child->GetActiveView()) : nullptr;
}
} // namespace

HWND CVantrelAppWnd::GetRemoteCmdStatusFrame()
{
    return LiveFrame(m_pRemoteCmdStatusFrame, m_hRemoteCmdStatusFrame) ? m_hRemoteCmdStatusFrame : nullptr;
}

HWND CVantrelAppWnd::GetDBCommandViewFrame()
{
    return LiveFrame(m_pDBCommandViewFrame, m_hDBCommandViewFrame) ? m_hDBCommandViewFrame : nullptr;
}

bool CVantrelAppWnd::RefreshRemoteCmdStatusView()
{
    CVantrelCommandStatusView* view = StatusViewOf(LiveFrame(m_pRemoteCmdStatusFrame, m_hRemoteCmdStatusFrame));
    if (!view)
        return false;
    view->ViewRefresh();
    return true;
}

bool CVantrelAppWnd::RefreshDBCommandView()
{
    CVantrelCommandStatusView* view = StatusViewOf(LiveFrame(m_pDBCommandViewFrame, m_hDBCommandViewFrame));
    if (!view)
        return false;
    view->ViewRefresh();
    return true;
}

void CVantrelAppWnd::SetRemoteCmdStatusFrame(CWnd* frame)
{
    const HWND handle = frame ? frame->GetSafeHwnd() : nullptr;
    m_pRemoteCmdStatusFrame = handle && IsWindow(handle) ? frame : nullptr;
    m_hRemoteCmdStatusFrame = m_pRemoteCmdStatusFrame ? handle : nullptr;
}

void CVantrelAppWnd::SetDBCommandViewFrame(CWnd* frame)
{
    const HWND handle = frame ? frame->GetSafeHwnd() : nullptr;
    m_pDBCommandViewFrame = handle && IsWindow(handle) ? frame : nullptr;
    m_hDBCommandViewFrame = m_pDBCommandViewFrame ? handle : nullptr;
}

BOOL CVantrelAppWnd::CreateRemoteCmdStatusView()
{
    return ShowOrCreateStatusFrame(m_pRemoteCmdStatusFrame, m_hRemoteCmdStatusFrame,
                                   RUNTIME_CLASS(CVantrelRCStatusListView), "Remote Command Status",
                                   "Cannot create Remote Command Status View");
}

BOOL CVantrelAppWnd::CreateDBCommandView()
{
    return ShowOrCreateStatusFrame(m_pDBCommandViewFrame, m_hDBCommandViewFrame, RUNTIME_CLASS(CVantrelDBCommandView),
                                   "Remote SQL Statement Status", "Cannot create Remote SQL Statement Status View");
}

BOOL CVantrelAppWnd::ShowOrCreateStatusFrame(CWnd*& frame, HWND& handle, const CRuntimeClass* viewClass,
                                             const char* title, const char* failure)
{
    if (CWnd* existing = LiveFrame(frame, handle))
    {
        existing->ShowWindow(SW_SHOW);
        if (auto* child = dynamic_cast<CMDIChildWnd*>(existing))
            MDIActivate(child);
        return TRUE;
    }
    frame = nullptr;
    handle = nullptr;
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
    frame = child;
    handle = child->GetSafeHwnd();
    child->InitialUpdateFrame(nullptr, TRUE);
    child->ShowWindow(SW_SHOW);
    return TRUE;
}
