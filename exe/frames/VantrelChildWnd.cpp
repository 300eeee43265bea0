#include "VantrelChildWnd.h"

#include "FramesIds.h"
#include "MainFrm.h"

#include "CView.h"

IMPLEMENT_DYNAMIC(CVantrelChildWnd, CVantrelMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelChildWnd, CVantrelMDIChildWndEx)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace
{
struct ForwardedMessage
{
    UINT message;
    CVantrelChildWnd::ForwardTarget target;
};
constexpr ForwardedMessage kForwarded[] = {
    {WM_VANTREL_RC_STATUS_1, CVantrelChildWnd::ForwardTarget::RemoteCommandStatus},
    {WM_VANTREL_RC_STATUS_2, CVantrelChildWnd::ForwardTarget::RemoteCommandStatus},
    {WM_VANTREL_RC_STATUS_3, CVantrelChildWnd::ForwardTarget::RemoteCommandStatus},
    {WM_VANTREL_DB_STATUS_1, CVantrelChildWnd::ForwardTarget::SQLCommandStatus},
    {WM_VANTREL_DB_STATUS_2, CVantrelChildWnd::ForwardTarget::SQLCommandStatus},
    {WM_VANTREL_DB_STATUS_3, CVantrelChildWnd::ForwardTarget::SQLCommandStatus},
    {WM_VANTREL_TASK_1, CVantrelChildWnd::ForwardTarget::Tasks},
    {WM_VANTREL_PROGRESS_RECORD, CVantrelChildWnd::ForwardTarget::Tasks},
    {WM_VANTREL_TASK_3, CVantrelChildWnd::ForwardTarget::Tasks},
    {WM_VANTREL_TASK_4, CVantrelChildWnd::ForwardTarget::Tasks},
    {WM_VANTREL_TASK_5, CVantrelChildWnd::ForwardTarget::Tasks},
};
} // namespace

BOOL CVantrelChildWnd::Reconnect(CString)
{
    return TRUE;
}

BOOL CVantrelChildWnd::HostsSheetView()
{
    return GetWindowKind() == WindowKind::ChildWnd && GetActiveView() &&
           GetActiveView()->GetRuntimeClass()->m_lpszClassName == CString("CVantrelPropSheetView");
}

BOOL CVantrelChildWnd::ActiveViewIs(ForwardTarget target)
{
    auto* view = dynamic_cast<IForwardedMessageView*>(GetActiveView());
    return view && view->GetForwardTarget() == target;
}

LRESULT CVantrelChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const ForwardedMessage& forwarded : kForwarded)
    {
        if (forwarded.message != message)
            continue;
        CView* view = GetActiveView();
        if (!view || !ActiveViewIs(forwarded.target))
            return 1;
        view->PostMessage(message, wParam, lParam);
        return 0;
    }
    return CVantrelMDIChildWndEx::WindowProc(message, wParam, lParam);
}

void CVantrelChildWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    ApplyMinimumTrackSize(*this, info);
}

void CVantrelChildWnd::ApplyMinimumTrackSize(const CWnd& frame, MINMAXINFO* info)
{
    info->ptMinTrackSize.x = frame.IsIconic() ? 125 : 250;
    info->ptMinTrackSize.y = frame.IsIconic() ? 50 : 250;
}
