#include "TreeTableSums.h"

#include "TextHelpers.h"

#include <QtCore/QHash>

#include <algorithm>

namespace
{
constexpr int kSortValueWidth = 20;

bool Report(const TreeTableRun& run, const CString& text)
{
    if (run.status)
        run.status(text);
    return run.stopped && run.stopped();
}

// A result row's address at level n: its columns 0 to n, up to the first empty one.
CString RowKey(const ITreeTableSource& source, long row, int level)
{
    CString key;
    for (int column = 0; column <= level && column < source.ColumnCount(); ++column)
    {
        const CString text = source.Cell(row, column);
        if (text.IsEmpty())
            break;
        key += text;
    }
    return key;
}

// A node's address at level n: its texts in the n + 1 columns after the cumulative one.
CString NodeKey(const TreeNode& node, int level, int cumulativeColumn)
{
    CString key;
    for (int column = cumulativeColumn + 1; column <= cumulativeColumn + level + 1; ++column)
        key += node.Text(column);
    return key;
}

CString SortKey(CString value, int position, int first, int last)
{
    value.Remove(',');
    return PadLeftZeros(value, kSortValueWidth) + CString::Formatted("-%d-%d-%d", position, first, last);
}

// The first and last work-copy index a sort key ends with.
void KeyRange(const CString& key, int& first, int& last)
{
    const int lastDash = key.ReverseFind('-');
    const int firstDash = key.Left(lastDash).ReverseFind('-');
    first = TextToLong(key.Mid(firstDash + 1));
    last = TextToLong(key.Mid(lastDash + 1));
}
} // namespace

void SumChildren(std::vector<TreeNode>& nodes, int level, int nodeIndex, const TreeTableRun& run)
{
    if (!run.source || !run.state || run.state->cumulativeListColumn < 0)
        return;
    const ITreeTableSource& source = *run.source;
    const TreeTableState& state = *run.state;
    const int count = static_cast<int>(nodes.size());
    const int start = nodeIndex + 1;
    if (start >= count)
        return;
    QHash<QString, long long> sums;
    CString prefix;
    CString previousKey;
    long long running = 0;
    int previousRecord = -1;
    bool firstRun = true;
    for (int i = start; i < count && !source.IsCanceled(); ++i)
    {
        if (Report(run, CString::Formatted("RebuildTree: Summing [%d/%d] Step 4/6", i, count)))
            return;
        const TreeNode& node = nodes[static_cast<size_t>(i)];
        if (node.level < level + 1 || node.record == previousRecord)
            continue;
        previousRecord = node.record;
        if (prefix.IsEmpty() && level > 0)
            prefix = RowKey(source, node.record, level - 1);
        const CString key = RowKey(source, node.record, level);
        const long long value = TextToInt64(TreeCumulativeValue(source.Cell(node.record, state.cumulativeDataColumn)));
        if (key.Find(prefix) < 0)
            break;
        if (key != previousKey || firstRun)
        {
            sums[previousKey.Q()] += running;
            running = 0;
            firstRun = false;
        }
        running += value;
        previousKey = key;
    }
    sums[previousKey.Q()] += running;
    if (Report(run, "RebuildTree: Matching up addresses Step 5/6"))
        return;
    // The children whose sums these are lie in the node's own branch.
    const int parentLevel = nodes[static_cast<size_t>(nodeIndex)].level;
    int end = start;
    while (end < count && nodes[static_cast<size_t>(end)].level > parentLevel)
        ++end;
    int entry = 0;
    for (auto it = sums.cbegin(); it != sums.cend() && !source.IsCanceled(); ++it)
    {
        if (Report(run, CString::Formatted("RebuildTree: Matching up addresses [%d, %ld] Step 5/6", ++entry,
                                           static_cast<long>(sums.size()))))
            return;
        if (it.key().isEmpty())
            continue;
        const CString share = TreePercentText(CString::Formatted("%lld", it.value()), state.cumulativeTotal);
        const CString key(it.key());
        for (int i = start; i < end; ++i)
            if (TreeNode& node = nodes[static_cast<size_t>(i)];
                node.level == level && NodeKey(node, level, state.cumulativeListColumn) == key)
                node.SetText(state.cumulativeListColumn, share);
    }
}

void SortChildren(std::vector<TreeNode>& nodes, int level, int firstChild, const TreeTableRun& run)
{
    if (!run.state || run.state->cumulativeListColumn < 0)
        return;
    const TreeTableState& state = *run.state;
    const int column = state.cumulativeListColumn;
    // The children and their branches, up to the first node above their level: the nodes
    // that move, worked on in a copy.
    int branchEnd = firstChild;
    while (branchEnd < static_cast<int>(nodes.size()) && nodes[static_cast<size_t>(branchEnd)].level >= level)
        ++branchEnd;
    std::vector<TreeNode> work(nodes.begin() + firstChild, nodes.begin() + branchEnd);
    // Indexes into the copy count from firstChild, as into the nodes.
    const auto at = [&work, firstChild](int index) -> TreeNode&
    { return work[static_cast<size_t>(index - firstChild)]; };
    const int count = branchEnd;
    const int total = static_cast<int>(nodes.size());
    std::vector<CString> keys;
    CString previousValue;
    int previousIndex = -1;
    int end = firstChild;
    for (; end < count; ++end)
    {
        if (Report(run, CString::Formatted("RebuildTree: Sorting [%d/%d] Step 6/6", end, total)))
            return;
        TreeNode& node = at(end);
        if (node.level < level)
            break;
        if (node.level != level)
            continue;
        const CString text = node.Text(column);
        CString value;
        if (text.Find('%') >= 0)
        {
            value = text.Mid(text.Find('-') + 1);
            value.Trim().MakeUpper();
        }
        else
        {
            value = text;
            if (state.cumulativeTotal > 0 && TextToInt64(TreeCumulativeValue(value)) <= state.cumulativeTotal)
                node.SetText(column, TreePercentText(value, state.cumulativeTotal));
        }
        if (previousIndex >= 0)
            keys.push_back(SortKey(previousValue, static_cast<int>(keys.size()), previousIndex, end - 1));
        previousValue = value;
        previousIndex = end;
    }
    if (previousIndex >= 0)
        keys.push_back(SortKey(previousValue, static_cast<int>(keys.size()), previousIndex, end - 1));
    if (keys.size() < 2)
    {
        // Nothing moves, but a lone child shows its share like any other.
        for (int i = firstChild; i < end; ++i)
            nodes[static_cast<size_t>(i)].texts = at(i).texts;
        return;
    }
    std::sort(keys.begin(), keys.end(), [](const CString& a, const CString& b) { return a.Compare(b) > 0; });
    std::vector<TreeNode> moved;
    moved.reserve(static_cast<size_t>(end - firstChild));
    for (size_t k = 0; k < keys.size(); ++k)
    {
        // A stop leaves the children as they were: no node is lost half way.
        if (Report(run, CString::Formatted("RebuildTree: Moving tree data around [%d/%d] Step 6/6",
                                           static_cast<int>(k) + 1, static_cast<int>(keys.size()))))
            return;
        int first = 0;
        int last = 0;
        KeyRange(keys[k], first, last);
        for (int i = first; i <= last && i < count; ++i)
            moved.push_back(std::move(at(i)));
    }
    if (static_cast<int>(moved.size()) == end - firstChild)
        std::move(moved.begin(), moved.end(), nodes.begin() + firstChild);
    else
    {
        nodes.erase(nodes.begin() + firstChild, nodes.begin() + end);
        nodes.insert(nodes.begin() + firstChild, std::make_move_iterator(moved.begin()),
                     std::make_move_iterator(moved.end()));
    }
}

void LastLevelPercentages(std::vector<TreeNode>& nodes, int nodeIndex, const TreeTableRun& run)
{
    if (!run.state || run.state->cumulativeListColumn < 0 || run.state->cumulativeTotal <= 0)
        return;
    const int column = run.state->cumulativeListColumn;
    const int level = nodes[static_cast<size_t>(nodeIndex)].level;
    for (size_t i = static_cast<size_t>(nodeIndex) + 1; i < nodes.size() && nodes[i].level > level; ++i)
        if (nodes[i].level == level + 1 && nodes[i].Text(column).Find('%') < 0)
            nodes[i].SetText(column, TreePercentText(nodes[i].Text(column), run.state->cumulativeTotal));
}
