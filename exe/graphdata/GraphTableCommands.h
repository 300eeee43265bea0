#pragma once
// Where the graph's table sends a command or an update request it does not answer itself:
// the legend's filter and alternate-graph commands go to the legend, the graph's menu and
// toolbar commands to the graph view, so that they work while the table has the focus.
#include "Win32Types.h"

enum class GraphTableCommandTarget
{
    Table,
    Legend,
    GraphView
};

// The update requests of the two wide ranges stay with the table.
GraphTableCommandTarget GraphTableCommandTargetOf(UINT id, bool updateRequest);
