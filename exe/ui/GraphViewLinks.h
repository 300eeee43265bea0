#pragma once
// What the lists and panes below the graph windows ask of them.
#include "Win32Types.h"

// The graph view that follows a list: the list hands it the rows it is about to show,
// stretched to the manager's page length in the scrolling direction.
class ILinkedGraphView
{
public:
    virtual ~ILinkedGraphView() = default;
    virtual void OnListRowsHinted(long first, long last, bool backward) = 0;
};

// The graph view a dialog's filters were set for: it runs its report again with the
// definition's statement.
class IRerunnableGraphView
{
public:
    virtual ~IRerunnableGraphView() = default;
    virtual void RerunGraphReport() = 0;
};

class CWnd;

// A pane of the main frame that follows the active report window: the graph view and its
// graph-data view, or a table view alone (null graph). FALSE when it could not take them.
class IActiveGraphViewTarget
{
public:
    virtual ~IActiveGraphViewTarget() = default;
    virtual BOOL SetActiveView(CWnd* graphView, CWnd* tableView) = 0;
};
