#pragma once
// What the view mixin needs of an MDI child frame: its main frame and the views it
// holds. The child frames of the frames layer implement it beside their class-library
// base; the mixin finds it on a frame with dynamic_cast.
#include "CString.h"

class CWnd;

enum class FrameViewRole
{
    HostedSheet,   // the property sheet a CVantrelChildWnd hosts
    SQLView,       // an SQL child frame's SQL view
    DataView,      // an SQL child frame's data view
    TreeDataView,  // an SQL child frame's tree data view
    GraphView,     // a graph window's graph view
    LegendView,    // a graph window's legend
    CachePane,     // a graph window's cache pane
    SplitterPaneA, // a splitter child frame's first pane
    SplitterPaneB  // a splitter child frame's second pane
};

class IChildFrameViews
{
public:
    virtual ~IChildFrameViews() = default;
    // The main frame the child frame belongs to; null when it has none (any more).
    virtual CWnd* GetChildMainFrame() = 0;
    // The frame's view in that role, null where the frame has none.
    virtual CWnd* GetFrameView(FrameViewRole role) = 0;
    // Queues a capture of the frame's tab preview with the text after its title.
    virtual void RequestTabPreview(const CString&) {}
};
