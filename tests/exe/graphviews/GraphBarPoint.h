#pragma once
// Where a test's mouse finds a bar of a drawn graph view.
#include "GraphDisplayFactory.h"
#include "SRGDisplayBase.h"
#include "SRGraph.h"
#include "VantrelSRGraphView.h"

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
