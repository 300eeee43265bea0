#include "PaneRowWrap.h"

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

namespace
{
constexpr int kDefaultRowGap = 4;

struct Unit
{
    int left;
    int right;
    int dx;
    int line;
};

int LeftMargin(const std::vector<PaneRowItem>& items)
{
    int margin = INT_MAX;
    for (const PaneRowItem& item : items)
        margin = std::min(margin, item.left);
    return margin == INT_MAX ? 0 : margin;
}

int RowHeight(const std::vector<PaneRowItem>& items)
{
    int height = 0;
    for (const PaneRowItem& item : items)
        height = std::max(height, item.bottom - item.top);
    return height;
}

// The indexes of one row's items in left order.
std::vector<size_t> RowOrder(const std::vector<PaneRowItem>& items, int row)
{
    std::vector<size_t> order;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].row == row)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].left < items[b].left; });
    return order;
}

// The row's visible items as units, laid into lines that fit the width.
std::vector<Unit> FlowUnits(const std::vector<PaneRowItem>& items, const std::vector<size_t>& order, int width,
                            int margin)
{
    std::vector<Unit> units;
    bool glued = false;
    for (size_t index : order)
    {
        const PaneRowItem& item = items[index];
        if (!item.visible)
            continue;
        if (!units.empty() && (glued || item.left < units.back().right))
            units.back().right = std::max(units.back().right, item.right);
        else
            units.push_back({item.left, item.right, 0, 0});
        glued = item.withNext;
    }
    int shift = 0;
    int line = 0;
    for (size_t i = 0; i < units.size(); ++i)
    {
        Unit& unit = units[i];
        if (i > 0 && unit.right - shift > width - margin)
        {
            ++line;
            shift = unit.left - margin;
        }
        unit.dx = -shift;
        unit.line = line;
    }
    return units;
}

// The unit a control goes with: the one whose place holds its left edge, else the
// nearest one left of it, else the row's first.
const Unit* UnitOf(const std::vector<Unit>& units, int left)
{
    const Unit* found = units.empty() ? nullptr : &units.front();
    for (const Unit& unit : units)
        if (unit.left <= left)
            found = &unit;
    return found;
}
} // namespace

int PaneRowWrap::RowPitch(const std::vector<PaneRowItem>& items)
{
    std::map<int, int> tops;
    for (const PaneRowItem& item : items)
    {
        auto [it, added] = tops.emplace(item.row, item.top);
        if (!added)
            it->second = std::min(it->second, item.top);
    }
    if (tops.size() >= 2)
    {
        const auto first = tops.begin();
        const auto last = std::prev(tops.end());
        const int pitch = (last->second - first->second) / (last->first - first->first);
        if (pitch > 0)
            return pitch;
    }
    return RowHeight(items) + kDefaultRowGap;
}

PaneRowWrapping PaneRowWrap::Wrap(const std::vector<PaneRowItem>& items, int width)
{
    PaneRowWrapping result;
    result.moves.resize(items.size());
    const int margin = LeftMargin(items);
    const int pitch = RowPitch(items);
    result.rowGap = std::max(kDefaultRowGap, pitch - RowHeight(items));
    std::vector<int> rows;
    for (const PaneRowItem& item : items)
        rows.push_back(item.row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    for (int row : rows)
    {
        const std::vector<size_t> order = RowOrder(items, row);
        const std::vector<Unit> units = FlowUnits(items, order, width, margin);
        int lines = 0;
        for (size_t index : order)
        {
            const Unit* unit = UnitOf(units, items[index].left);
            if (!unit)
                continue;
            result.moves[index] = {unit->dx, (result.addedLines + unit->line) * pitch};
            lines = std::max(lines, unit->line);
        }
        result.addedLines += lines;
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].visible)
            result.bottom = std::max(result.bottom, items[i].bottom + result.moves[i].dy);
    return result;
}
