// tree_table: a tree table of 30,000 result rows (30 schemas x 100 tables x 10 members,
// named by FULLNAME_0 to FULLNAME_2, with a cumulative column and a plain one) in the
// tree-table list (1200 x 800, offscreen): the fill, every root expanded all the way
// down (the first expansion sums and orders each branch's children), every root
// collapsed, then expanded and collapsed once more. Baseline: a plain list control with
// the same columns filled with the same 33,030 rows in the same order, one item at a
// time. Prints each step's time, "expand_all_s" (the first expansion, aim under 1 s),
// and "ratio <x>" (the tree's whole walk / the plain fill; aim at most 2), each side its
// best of three. The rows are checked after each step (their count, the levels in tree
// order, each branch's children largest first); a wrong tree prints no ratio and exits 1.
#include "BenchSizes.h"
#include "BenchFolders.h"
#include "CListCtrl.h"
#include "CWnd.h"
#include "MessageCore.h"
#include "TreeTableFill.h"
#include "VantrelTreeListView.h"
#include "VantrelWindow.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
constexpr int kSchemas = 30;
constexpr int kTables = 100;
constexpr int kMembers = 10;
constexpr long kRows = static_cast<long>(kSchemas) * kTables * kMembers;
constexpr int kNodes = kSchemas + kSchemas * kTables + static_cast<int>(kRows);

using Clock = std::chrono::steady_clock;

// The result set: three name levels, the cumulative column (rows), a plain one (size).
class BenchTreeSource : public ITreeTableSource
{
public:
    BenchTreeSource()
    {
        for (long row = 0; row < kRows; ++row)
        {
            const long schema = row / (kTables * kMembers);
            const long table = row / kMembers % kTables;
            const long member = row % kMembers;
            m_cells.push_back({CString::Formatted("SCHEMA%02ld", schema), CString::Formatted("TABLE%03ld", table),
                               CString::Formatted("MEMBER%ld", member),
                               CString::Formatted("%ld", (row * 7919) % 100000 + 1),
                               CString::Formatted("%ld", row % 977)});
        }
    }
    int ColumnCount() const override { return 5; }
    CString ColumnName(int column) const override
    {
        static const char* const names[] = {"FULLNAME_0", "FULLNAME_1", "FULLNAME_2", "CUMMROWS", "SIZE"};
        return names[column];
    }
    CString ColumnCaption(int column) const override { return ColumnName(column); }
    bool IsNumericColumn(int column) const override { return column >= 3; }
    long RowCount() const override { return kRows; }
    CString Cell(long row, int column) const override
    {
        return m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

private:
    std::vector<std::vector<CString>> m_cells;
};

// The SQL window the tree-table list sits in: a view is made only in a child frame.
class BenchTreeHost : public CWnd, public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::SQLChildWnd; }
    BOOL IsFrameWnd() const override { return TRUE; }
};

class BenchTreeList : public CVantrelTreeListView
{
public:
    bool Fill(const ITreeTableSource& source)
    {
        GetListCtrl().DeleteAllItems();
        while (GetListCtrl().GetColumnCount() > 0)
            GetListCtrl().DeleteColumn(0);
        m_vecNodes.clear();
        m_vecRightAligned.clear();
        m_state = TreeTableState();
        return FillNameLevelTree(source, *this, m_state, nullptr);
    }
    // Every root expanded all the way down (or collapsed), as its row's command does.
    void ExpandRoots(bool expand)
    {
        CListCtrl& list = GetListCtrl();
        for (int row = 0; row < list.GetItemCount();)
        {
            const int node = NodeOfRow(row);
            int next = row + 1;
            if (expand)
            {
                int at = row;
                Expand(node, true, at);
                next = at;
            }
            else
                Collapse(node, row);
            SetRowState(row, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
            row = next;
        }
    }
    void ShowMessage(const CString&, int) override {}
};

// What is wrong with the rows, or "".
std::string CheckRows(BenchTreeList& tree, int expectedRows, bool sorted)
{
    CListCtrl& list = tree.GetListCtrl();
    if (list.GetItemCount() != expectedRows)
        return "the list holds " + std::to_string(list.GetItemCount()) + " rows, not " + std::to_string(expectedRows);
    const std::vector<TreeNode>& nodes = tree.GetNodes();
    const int cumulative = tree.GetTreeState().cumulativeListColumn;
    if (sorted && cumulative < 0)
        return "the fill found no cumulative column";
    std::vector<long long> lastValue(4, -1);
    int lastLevel = -1;
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        const int node = tree.NodeOfRow(row);
        if (node < 0)
            return "row " + std::to_string(row) + " has no node";
        const int level = nodes[static_cast<size_t>(node)].level;
        if (level > lastLevel + 1)
            return "row " + std::to_string(row) + " is at level " + std::to_string(level) + " below level " +
                   std::to_string(lastLevel);
        lastLevel = level;
        // Siblings come largest first; a new parent starts its children afresh.
        for (size_t deeper = static_cast<size_t>(level) + 1; deeper < lastValue.size(); ++deeper)
            lastValue[deeper] = -1;
        if (!sorted || level == 0)
            continue;
        const long long value = TreeCumulativeValue(list.GetItemText(row, cumulative)).Q().toLongLong();
        if (lastValue[static_cast<size_t>(level)] >= 0 && value > lastValue[static_cast<size_t>(level)])
            return "row " + std::to_string(row) + " at level " + std::to_string(level) + " (" +
                   list.GetItemText(row, cumulative).ToStdString() + ") follows a smaller sibling (" +
                   std::to_string(lastValue[static_cast<size_t>(level)]) + ")";
        lastValue[static_cast<size_t>(level)] = value;
    }
    return std::string();
}

struct TreeWalk
{
    double fill = 0;
    double expandAll = 0;
    double collapse = 0;
    double expandAgain = 0;
    double collapseAgain = 0;
    double Total() const { return fill + expandAll + collapse + expandAgain + collapseAgain; }
    std::string error;
};

TreeWalk WalkTree(BenchTreeList& tree, const BenchTreeSource& source)
{
    TreeWalk walk;
    const auto step = [&](double& seconds, const std::function<void()>& work, int rows, bool sorted)
    {
        if (!walk.error.empty())
            return;
        const auto start = Clock::now();
        work();
        seconds = SecondsSince(start);
        walk.error = CheckRows(tree, rows, sorted);
    };
    step(walk.fill, [&] { tree.Fill(source); }, kSchemas, false);
    step(walk.expandAll, [&] { tree.ExpandRoots(true); }, kNodes, true);
    step(walk.collapse, [&] { tree.ExpandRoots(false); }, kSchemas, false);
    step(walk.expandAgain, [&] { tree.ExpandRoots(true); }, kNodes, true);
    step(walk.collapseAgain, [&] { tree.ExpandRoots(false); }, kSchemas, false);
    return walk;
}

// The same rows, texts, images, indents and boxes as the expanded tree shows them,
// appended one item at a time to a list with the same columns.
double PlainFill(CListCtrl& list, BenchTreeList& tree)
{
    CListCtrl& shown = tree.GetListCtrl();
    const int columns = shown.GetColumnCount();
    struct Item
    {
        std::vector<CString> texts;
        int level = 0;
        int node = 0;
        UINT state = 0;
    };
    std::vector<Item> items;
    for (int row = 0; row < shown.GetItemCount(); ++row)
    {
        Item item;
        for (int column = 0; column < columns; ++column)
            item.texts.push_back(shown.GetItemText(row, column));
        item.node = tree.NodeOfRow(row);
        item.level = tree.GetNodes()[static_cast<size_t>(item.node)].level;
        item.state = shown.GetItemState(row, LVIS_STATEIMAGEMASK);
        items.push_back(std::move(item));
    }
    list.DeleteAllItems();
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    const auto start = Clock::now();
    for (int column = 0; column < columns; ++column)
        list.InsertColumn(column, "", LVCFMT_LEFT, kTreeTableColumnWidth);
    for (const Item& item : items)
    {
        LVITEM row;
        row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_PARAM | LVIF_STATE;
        row.iItem = list.GetItemCount();
        row.pszText = const_cast<char*>(item.texts[0].GetString());
        row.iImage = 0;
        row.iIndent = item.level;
        row.lParam = item.node;
        row.state = item.state;
        row.stateMask = LVIS_STATEIMAGEMASK;
        const int at = list.InsertItem(&row);
        for (int column = 1; column < columns; ++column)
            list.SetItemText(at, column, item.texts[static_cast<size_t>(column)].GetString());
    }
    return list.GetItemCount() == static_cast<int>(items.size()) ? SecondsSince(start) : -1;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();

    const BenchTreeSource source;
    BenchTreeHost host;
    auto* tree = new BenchTreeList;
    CListCtrl plain;
    if (!host.CreateEx(0, nullptr, "tree_table", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0) ||
        !tree->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), &host, 2350, nullptr) ||
        !plain.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 1200, 800), &host, 2351))
    {
        std::fprintf(stderr, "tree_table: the list windows were not made\n");
        return 1;
    }
    QApplication::processEvents();

    TreeWalk best;
    double plainBest = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const TreeWalk walk = WalkTree(*tree, source);
        if (!walk.error.empty())
        {
            std::fprintf(stderr, "tree_table: %s\n", walk.error.c_str());
            return 1;
        }
        if (run == 0 || walk.Total() < best.Total())
            best = walk;
        // The plain list gets the rows the tree shows expanded.
        tree->ExpandRoots(true);
        const double seconds = PlainFill(plain, *tree);
        if (seconds < 0 || plain.GetItemCount() != kNodes)
        {
            std::fprintf(stderr, "tree_table: the plain list holds %d rows, not %d\n", plain.GetItemCount(), kNodes);
            return 1;
        }
        plainBest = std::min(plainBest, seconds);
    }
    std::printf("rows %ld nodes %d\n", kRows, kNodes);
    std::printf("tree: fill %.3f s, expand all %.3f s, collapse %.3f s, expand again %.3f s, collapse again %.3f s\n",
                best.fill, best.expandAll, best.collapse, best.expandAgain, best.collapseAgain);
    std::printf("tree %.3f s\nplain fill %.3f s\n", best.Total(), plainBest);
    std::printf("expand_all_s %.3f\n", best.expandAll);
    std::printf("ratio %.2f\n", best.Total() / plainBest);
    host.DestroyWindow();
    return 0;
}
