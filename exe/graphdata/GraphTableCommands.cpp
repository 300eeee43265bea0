#include "GraphTableCommands.h"

#include "AltViewsMenuModel.h"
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

// The graph's own commands, forwarded with their update requests.
constexpr CommandRange kGraphCommands[] = {
    {32845, 32845}, {32848, 32848}, {32851, 32852}, {32860, 32860}, {32896, 32896}, {32898, 32898}, {32904, 32904},
    {32940, 32940}, {32977, 32978}, {32982, 32982}, {33073, 33074}, {33108, 33112}, {33115, 33115}, {33117, 33117},
    {33122, 33130}, {33133, 33133}, {33149, 33149}, {33163, 33170}, {33172, 33173}, {33187, 33187}, {33191, 33191},
    {33198, 33199}, {33219, 33219}, {33239, 33239}, {33349, 33349}, {33379, 33381}, {33664, 33673}, {33744, 33744},
    {37001, 37001}, {37010, 37012}, {37014, 37014}, {37152, 37152}, {37191, 37192}, {37229, 37236}, {37293, 37296},
    {37571, 37572}, {37710, 37712}, {37776, 37780}, {37863, 37863}, {37892, 37892}, {37920, 37920}, {37923, 37923},
    {37926, 37926}, {37929, 37930}, {37933, 37933}, {37935, 37941}, {37951, 37954}, {37959, 37968}, {37975, 37976},
    {37978, 37978}, {37982, 37982}, {37984, 37984}, {37989, 37991}, {37994, 38002}, {38004, 38012}, {38016, 38023},
    {38038, 38041}, {38043, 38044}, {38046, 38048}};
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
    if (InRanges(kGraphCommands, id))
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
