#include "GraphBarIndex.h"

#include "SRGDisplayBase.h"

namespace
{
constexpr int kPlotAreaItem = 999;
} // namespace

namespace graphview
{
bool IsPlotArea(const SRGraphPosition& position)
{
    return position.group == kPlotAreaItem && position.index == kPlotAreaItem;
}

int BarIndexAt(const SRGraphPosition& position, CPoint point)
{
    if (position.index >= 0 && !IsPlotArea(position))
        return position.index;
    auto* display = dynamic_cast<SRGDisplayBase*>(position.component);
    return display ? display->IndexAt(point.x) : -1;
}
} // namespace graphview
