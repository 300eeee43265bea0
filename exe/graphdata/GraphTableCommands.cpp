#include "GraphTableCommands.h"

#include "AltViewsMenuModel.h"
#include "LegendRules.h"
#include "ListCommandIds.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CommandRange
{
    UINT first;
    UINT last;
};

// Forwarded as commands only.
constexpr CommandRange kGraphCommandRanges[] = {{40000, 56899}, {57100, 57120}};
constexpr UINT kGraphUpdateOnly = 33089;

template <size_t N> bool InRanges(const CommandRange (&ranges)[N], UINT id)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const CommandRange& range) { return id >= range.first && id <= range.last; });
}
} // namespace

GraphTableCommandTarget GraphTableCommandTargetOf(UINT id, bool updateRequest)
{
    // The graph's own commands, forwarded with their update requests.
    if (legend_rules::IsPassedOnGraphCommand(id))
        return GraphTableCommandTarget::GraphView;
    if (updateRequest)
        return id == kGraphUpdateOnly ? GraphTableCommandTarget::GraphView : GraphTableCommandTarget::Table;
    if (InRanges(kGraphCommandRanges, id))
        return GraphTableCommandTarget::GraphView;
    if (id == ID_LIST_COLUMN_FILTER || id == ID_LIST_CLEAR_ALL_FILTERS ||
        (id >= kAltViewFirstCommand && id <= kAltViewLastCommand))
        return GraphTableCommandTarget::Legend;
    return GraphTableCommandTarget::Table;
}
