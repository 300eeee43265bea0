#pragma once
// The child frame of the status, connection, command, task and property-sheet windows:
// it passes the command and task progress messages on to its view.
#include "VantrelMDIChildWndEx.h"

class CVantrelChildWnd : public CVantrelMDIChildWndEx
{
    DECLARE_DYNAMIC(CVantrelChildWnd)
public:
    WindowKind GetWindowKind() const override { return WindowKind::ChildWnd; }
    BOOL Reconnect(CString system) override;
    BOOL OwnsView(CView*) override { return TRUE; }
    BOOL HostsSheetView() override;

    // The view classes that take each group of forwarded messages.
    enum class ForwardTarget
    {
        RemoteCommandStatus,
        SQLCommandStatus,
        Tasks
    };
    // Whether the active view is of the class; the views of those windows answer it.
    virtual BOOL ActiveViewIs(ForwardTarget target);

    void OnGetMinMaxInfo(MINMAXINFO* info);
    // The smallest size a child frame is tracked to, smaller while it is iconic.
    static void ApplyMinimumTrackSize(const CWnd& frame, MINMAXINFO* info);
    // The forwarded messages go to the view by posting (0), or are refused (1).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    DECLARE_MESSAGE_MAP()
};

// What the views of the command-status and task windows say of themselves.
class IForwardedMessageView
{
public:
    virtual ~IForwardedMessageView() = default;
    virtual CVantrelChildWnd::ForwardTarget GetForwardTarget() const = 0;
};
