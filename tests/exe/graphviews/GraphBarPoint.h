#pragma once
// Where a test's mouse finds a bar of a drawn graph view.
#include "GraphDisplayFactory.h"
#include "SRGDisplayBase.h"
#include "SRGraph.h"
#include "VantrelSRGraphView.h"

#include <algorithm>
#include <climits>
#include <memory>

// A point of the plot where the kit finds bar index; (-1, -1) when none.
inline CPoint GraphBarPoint(CVantrelSRGraphView& view, int index)
{
    auto* display = dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay());
    if (!display)
        return CPoint(-1, -1);
    const CRect plot = display->GetPlotRect();
    for (int y = plot.bottom - 3; y > plot.top; y -= 4)
    {
        int first = -1;
        int last = -1;
        for (int x = plot.left; x <= plot.right; ++x)
        {
            std::unique_ptr<SRGraphPosition> position(view.GetGraph()->GetPosition(CPoint(x, y)));
            if (position->hit && position->index == index && position->group == 0)
                last = x, first = first < 0 ? x : first;
        }
        if (first >= 0)
            return CPoint((first + last) / 2, y);
    }
    // A bar of no height: the display's index under the point still names it.
    int first = -1;
    int last = -1;
    for (int x = plot.left; x <= plot.right; ++x)
        if (display->IndexAt(x) == index)
            last = x, first = first < 0 ? x : first;
    return first < 0 ? CPoint(-1, -1) : CPoint((first + last) / 2, plot.bottom - 3);
}

// The centre of the part of Gantt bar row (0 at the bottom) where the kit finds the series;
// (-1, -1) when the row draws none of it.
inline CPoint GanttBarPoint(CVantrelSRGraphView& view, int row, int series)
{
    auto* display = dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay());
    SRGraph* chart = view.GetGraph();
    if (!display || !chart)
        return CPoint(-1, -1);
    const CRect plot = display->GetPlotRect();
    CRect found(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = plot.top; y <= plot.bottom; y += 2)
        for (int x = plot.left; x <= plot.right; ++x)
        {
            std::unique_ptr<SRGraphPosition> position(chart->GetPosition(CPoint(x, y)));
            if (position->hit && position->group / 2 == row && position->index == series)
                found = CRect(std::min<int>(found.left, x), std::min<int>(found.top, y), std::max<int>(found.right, x),
                              std::max<int>(found.bottom, y));
        }
    return found.left > found.right ? CPoint(-1, -1) : found.CenterPoint();
}
