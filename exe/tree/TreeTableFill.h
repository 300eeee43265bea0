#pragma once
// Reading a tree-table result set into nodes, in its two input forms: level names in
// FULLNAME_n columns, or a level number leading the first column's text.
#include "TreeTableNodes.h"

// The columns, then a node for each level where a row's path leaves the previous row's.
// FALSE when a stop ended the fill.
bool FillNameLevelTree(const ITreeTableSource& source, ITreeTableSink& sink, TreeTableState& state,
                       const TreeColumnFilter& filter);
// Every column a list column and one node per row; cumulative columns as shares of their
// level-0 row. FALSE when a stop ended the fill.
bool FillLevelNumberTree(const ITreeTableSource& source, ITreeTableSink& sink, TreeTableState& state,
                         const TreeColumnFilter& filter, bool thousands);
