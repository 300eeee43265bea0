#pragma once
// What expanding a node of a tree table with a cumulative column does to its children:
// their values summed from the rows below them, shown as shares of the total, and the
// children ordered by value, largest first, each with its subtree.
#include "TreeTableNodes.h"

struct TreeTableRun
{
    const ITreeTableSource* source = nullptr;
    const TreeTableState* state = nullptr;
    // Progress; the stop flag is read after each call.
    std::function<void(const CString&)> status;
    std::function<bool()> stopped;
};

// The children (level n) of the node get the share of the rows summed under each of them.
void SumChildren(std::vector<TreeNode>& nodes, int level, int nodeIndex, const TreeTableRun& run);
// The children of level n from firstChild on, ordered by value, each with its subtree;
// a single child keeps its place and gets its share text.
void SortChildren(std::vector<TreeNode>& nodes, int level, int firstChild, const TreeTableRun& run);
// The deepest level's values under the node as shares of the total.
void LastLevelPercentages(std::vector<TreeNode>& nodes, int nodeIndex, const TreeTableRun& run);
