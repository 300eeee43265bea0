#pragma once
// What the legend and the graph-data view ask of the graph window that holds them.
#include <vector>

#include "Win32Types.h"

class CWnd;
class CVantrelQueryDefinition;

class IGraphWindowViews
{
public:
    virtual ~IGraphWindowViews() = default;
    // The graph view of pane index (0 in the normal layout), null when none.
    virtual CWnd* GetGraphView(int index) = 0;
    // The legend that belongs to graph index (the shared legend in the grid).
    virtual CWnd* GetLegendView(int index) = 0;
    // The graph views that share one legend, in pane order.
    virtual void GetGraphViews(std::vector<CWnd*>& views) = 0;
    virtual CVantrelQueryDefinition* GetPaneDefinition(int index) = 0;
    virtual int GetPaneDefinitionCount() = 0;
    virtual void ShowLegend(BOOL show, BOOL force) = 0;
    virtual void ShowSecondLegend(BOOL show, BOOL force) = 0;
};

// The graph window of a view's frame, or null.
IGraphWindowViews* GraphWindowOf(CWnd* view);
