#pragma once
// A pane of the main frame that follows the active graph: the legend hands it the graph
// view and its graph-data view when it becomes active.
class CWnd;

class IActiveGraphViewTarget
{
public:
    virtual ~IActiveGraphViewTarget() = default;
    virtual void SetActiveView(CWnd* graphView, CWnd* graphDataView) = 0;
};
