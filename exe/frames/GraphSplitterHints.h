#pragma once
// What a graph window tells the splitters inside it about the panes beside their bars.
// The graph windows' subsystem implements it on its child frame; a frame without it is
// no graph window to the splitters.
#include "Win32Types.h"

class IGraphSplitterHints
{
public:
    virtual ~IGraphSplitterHints() = default;
    // The frame's active view is a live graph view that shows a single graph.
    virtual BOOL HasSingleGraphView() = 0;
    virtual BOOL IsSQLEditorHidden() = 0;
    virtual BOOL IsTableHidden() = 0;
    // The graph views keep the legend's width (EnforceLegendWidth).
    virtual BOOL IsLegendFrozen() = 0;
};
