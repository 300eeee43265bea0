#pragma once
// The main window's part in the background queues: the frames of the queues' status
// views, which the main window remembers, refreshes and creates. The main window
// registers the link at start; without one there is no view and the queues' workers
// leave their entries waiting.
#include "Win32Types.h"

class CWnd;

class IQueueViewLink
{
public:
    virtual ~IQueueViewLink() = default;
    // The remembered frame of the Remote Command Status view, or null.
    virtual HWND GetRemoteCmdStatusFrame() = 0;
    // Refreshes the open view's list; false when no view is open.
    virtual bool RefreshRemoteCmdStatusView() = 0;
    // Shows the view, creating it and remembering its frame when needed.
    virtual BOOL CreateRemoteCmdStatusView() = 0;
    // The same for the Remote SQL Statement Status view.
    virtual HWND GetDBCommandViewFrame() = 0;
    virtual bool RefreshDBCommandView() = 0;
    virtual BOOL CreateDBCommandView() = 0;
    // The views' frames as the views come and go (null forgets the frame).
    virtual void SetRemoteCmdStatusFrame(CWnd* /*frame*/) {}
    virtual void SetDBCommandViewFrame(CWnd* /*frame*/) {}
    // The main window's message-bar mode; 2 makes a session request show "Ready".
    virtual int GetMessageBarMode() { return 0; }
};

// Any thread; null forgets the registered link.
void RegisterQueueViewLink(IQueueViewLink* link);
IQueueViewLink* GetQueueViewLink();
