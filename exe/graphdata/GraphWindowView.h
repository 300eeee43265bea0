#pragma once
// What the graph window asks of the graph views in its panes: their report, graph and
// data manager, and the two answers its splitters need. The graph views implement it.
#include "CPoint.h"
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class CVirtualDataManager;

class IGraphWindowView
{
public:
    virtual ~IGraphWindowView() = default;
    virtual CVantrelQueryDefinition* GetViewQueryDefinition() = 0;
    // The graph definition of the view's report, null without one.
    virtual CVantrelGraphDefinition* GetViewGraphDefinition() = 0;
    // The view's graph data manager when valid, else null.
    virtual CVirtualDataManager* GetViewDataManager() = 0;
    // The view shows one graph (not a grid of them).
    virtual BOOL IsSingleGraph() { return FALSE; }
    // The view keeps the legend's width.
    virtual BOOL IsLegendWidthFrozen() { return FALSE; }
    // The first and last visible rows of the table under the graph.
    virtual void SetTableRange(int /*first*/, int /*last*/) {}
    // Selects the bar as a click on it does.
    virtual void ClickBar(int /*bar*/) {}
    virtual void ShowGraphContextMenu(CPoint /*screen*/) {}
    // Runs the graph's report again.
    virtual void RefreshGraph() {}
    // Takes the shown SQL editor's text into the report and runs the graph again.
    virtual void RestartGraph() {}
    virtual BOOL IsViewBusy() { return FALSE; }
    // Shows the graph from a record position, rebuilding the page from the rows it holds.
    virtual void ShowPosition(long /*record*/, BOOL /*rebuild*/, BOOL /*reset*/, BOOL /*redraw*/, BOOL /*sync*/) {}
    virtual void SetAxisTitles(const CString& /*x*/, const CString& /*y1*/, const CString& /*y2*/) {}
    // The frame's tab/report title format, or its graph title format for the report's kind,
    // changed: the view re-titles its window, or its graph.
    virtual void SetTabFormatHelper() {}
    virtual void SetTitleFormatHelper() {}
};

// The kind of graph a report's titles follow: 0 overview (summary), 1 ranking, 2 selection
// over time; -1 without a report.
int GraphTitleKindOf(const CVantrelQueryDefinition* definition);

// The graph's table under the graph, told when its row is shown: the first time it
// starts from the first record and takes the focus.
class IGraphTableRow
{
public:
    virtual ~IGraphTableRow() = default;
    virtual void OnTableRowShown(bool first) = 0;
    // What the graph follows when the table tells it of a move or a selection: the first
    // and last visible rows, and the selected rows in order.
    virtual int GetFirstShownRow() = 0;
    virtual int GetLastShownRow() = 0;
    virtual void GetSelectedTableRows(std::vector<int>& rows) = 0;
};
