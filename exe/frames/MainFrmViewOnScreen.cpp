// Whether a view of the frame is on screen in the active tab.
#include "MainFrm.h"

#include "CMDIChildWnd.h"
#include "Screen.h"

BOOL CMainFrame::IsViewOnScreen(CWnd* view)
{
    if (!view || !IsWindow(view->GetSafeHwnd()) || !GetSafeHwnd() || !IsWindowVisible() || !view->IsWindowVisible())
        return FALSE;
    CMDIChildWnd* active = MDIGetActive();
    if (!active || !active->IsWindowVisible())
        return FALSE;
    bool inActive = false;
    for (CWnd* parent = view->GetParent(); parent && !inActive; parent = parent->GetParent())
        inActive = parent == active;
    if (!inActive)
        return FALSE;
    CRect rect;
    view->GetWindowRect(rect);
    if (rect.IsRectEmpty())
        return FALSE;
    for (const platform::MonitorInfo& monitor : platform::Screen().Monitors())
    {
        CRect both;
        if (both.IntersectRect(rect, CRect(monitor.monitor)))
            return TRUE;
    }
    return FALSE;
}
