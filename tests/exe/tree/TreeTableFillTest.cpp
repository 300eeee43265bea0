// Reading tree-table result sets into nodes and ordering a node's children, without a
// window: a table of rows in memory, a sink that keeps the nodes.
#include "TreeTableFill.h"
#include "FilterCriteria.h"
#include "TipTextLimit.h"
#include "TreeTableSums.h"

#include <gmock/gmock.h>

#include <map>

namespace
{
struct FillColumn
{
    CString name;
    bool numeric = false;
};

class TableSource : public ITreeTableSource
{
public:
    TableSource(std::vector<FillColumn> columns, std::vector<std::vector<CString>> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }
    int ColumnCount() const override { return static_cast<int>(m_columns.size()); }
    CString ColumnName(int column) const override { return m_columns[static_cast<size_t>(column)].name; }
    CString ColumnCaption(int column) const override { return "Cap " + ColumnName(column); }
    bool IsNumericColumn(int column) const override { return m_columns[static_cast<size_t>(column)].numeric; }
    long RowCount() const override { return static_cast<long>(m_rows.size()); }
    CString Cell(long row, int column) const override
    {
        return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

private:
    std::vector<FillColumn> m_columns;
    std::vector<std::vector<CString>> m_rows;
};

// Keeps nodes as the list view does: roots get a row at once, deeper nodes wait.
class NodeSink : public ITreeTableSink
{
public:
    void InsertColumn(const CString& heading, bool right, int) override
    {
        headings.push_back(heading);
        rightAligned.push_back(right);
    }
    int GetColumnCount() const override { return static_cast<int>(headings.size()); }
    int AddNode(const CString& text, int image, int level, int record) override
    {
        TreeNode node;
        node.texts.push_back(text);
        node.image = image;
        node.level = level;
        node.record = record;
        nodes.push_back(node);
        const int index = static_cast<int>(nodes.size()) - 1;
        if (level != 0)
            return index;
        rootRows.push_back(index);
        return static_cast<int>(rootRows.size()) - 1;
    }
    void SetCell(int level, int index, int column, const CString& text, bool leaf) override
    {
        if (level > 0)
        {
            nodes[static_cast<size_t>(index)].SetText(column, text);
            nodes[static_cast<size_t>(index)].leaf = leaf;
        }
        else
            nodes.back().SetText(column, text);
    }
    void SetRowCell(int row, int column, const CString& text) override
    {
        nodes[static_cast<size_t>(rootRows[static_cast<size_t>(row)])].SetText(column, text);
    }
    void ThrottledStatus(const CString&) override { ++statusCalls; }
    bool IsStopped() const override { return stopAfter >= 0 && statusCalls > stopAfter; }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (const TreeNode& node : nodes)
            names.push_back(CString::Formatted("%d:", node.level) + node.Text(0));
        return names;
    }

    std::vector<CString> headings;
    std::vector<bool> rightAligned;
    std::vector<TreeNode> nodes;
    std::vector<int> rootRows;
    int statusCalls = 0;
    int stopAfter = -1;
};

std::vector<FillColumn> NameLevelColumns()
{
    return {{"FULLNAME_0"}, {"FULLNAME_1"}, {"FULLNAME_2"},           {"CUMMROWS", true},
            {"SCHEMANAME"}, {"TABLETYPE"},  {"TREETABLEGRPCNT", true}};
}

using ::testing::ElementsAre;
} // namespace

TEST(TreeTableFillTest, NameLevelRowsMakeANodeFromTheirFirstDifferingLevel)
{
    // The second row shares levels 0 and 1, the third only extends the second's path,
    // the fourth stops at level 1 by its group count, the fifth's level 2 is unknown.
    TableSource source(NameLevelColumns(), {
                                               {"A", "T", "t1", "5", "A", "T", "0"},
                                               {"A", "T", "t2", "7", "A", "T", "0"},
                                               {"A", "T", "t2", "1", "A", "T", "0"},
                                               {"A", "V", "v1", "3", "A", "V", "1"},
                                               {"B", "T", "UNKNOWN.UNKNOWN", "4", "B", "T", "0"},
                                           });
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillNameLevelTree(source, sink, state, nullptr));

    EXPECT_THAT(sink.Names(), ElementsAre("0:A", "1:T", "2:t1", "2:t2", "1:V", "0:B", "1:T"));
    // FULLNAME_0, then the ordinary columns, then the record column.
    ASSERT_EQ(sink.headings.size(), 6u);
    EXPECT_EQ(sink.headings[0], "Cap FULLNAME_0 \n(FULLNAME_0)");
    EXPECT_EQ(sink.headings[5], kTreeTableRecordColumn);
    EXPECT_TRUE(sink.rightAligned[1]);
    EXPECT_EQ(state.cumulativeDataColumn, 3);
    EXPECT_EQ(state.cumulativeListColumn, 1);
    // The cumulative column comes first among the ordinary ones: it shows on every row.
    EXPECT_EQ(state.firstOrdinaryColumn, 2);
    EXPECT_EQ(state.maxLevelCount, 3);
    EXPECT_EQ(state.cumulativeTotal, 20);
    EXPECT_EQ(sink.nodes[4].leaf, 1) << "the group count ends the row at level 1";
    EXPECT_EQ(sink.nodes[6].leaf, 1) << "the unknown level ends the path before it";
    EXPECT_EQ(sink.nodes[3].Text(5), "1");
    EXPECT_EQ(sink.nodes[3].Text(1), "7");
    EXPECT_EQ(sink.rootRows.size(), 2u);
}

TEST(TreeTableFillTest, AKeyColumnWithoutValueTakesItsLevelsName)
{
    TableSource source({{"FULLNAME_0"}, {"FULLNAME_1"}, {"FULLNAME_2"}, {"KEY2"}, {"KEY"}},
                       {{"S", "J", "N", "0", ""}, {"S", "J", "M", "x", "7"}});
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillNameLevelTree(source, sink, state, nullptr));
    EXPECT_THAT(sink.Names(), ElementsAre("0:S", "1:J", "2:N", "2:M"));
    EXPECT_EQ(sink.nodes[2].Text(1), "N");
    EXPECT_EQ(sink.nodes[2].Text(2), "S");
    EXPECT_EQ(sink.nodes[3].Text(1), "x");
    EXPECT_EQ(sink.nodes[3].Text(2), "7");
}

TEST(TreeTableFillTest, AFilterDropsRowsAndComparesTheCumulativeNumber)
{
    TableSource source(NameLevelColumns(), {
                                               {"A", "T", "t1", "1,500", "A", "T", "0"},
                                               {"A", "T", "t2", "20", "A", "T", "0"},
                                               {"B", "T", "t3", "3000", "B", "T", "0"},
                                           });
    CFilterCriteria over;
    over.m_iOperator = CFilterCriteria::OpGreater;
    over.m_strValue = "1000";
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillNameLevelTree(source, sink, state, [&](int column) { return column == 1 ? &over : nullptr; }));
    EXPECT_THAT(sink.Names(), ElementsAre("0:A", "1:T", "2:t1", "0:B", "1:T", "2:t3"));
    // Dropped rows still count in the total.
    EXPECT_EQ(state.cumulativeTotal, 4520);
    EXPECT_EQ(TreeCumulativeValue("12.50% - 1,200"), "1200");
}

TEST(TreeTableFillTest, LevelNumbersComeFromTheFirstColumnAndCumulativeColumnsShowShares)
{
    TableSource source({{"ITEM"}, {"Zero", true}, {"Cumulative", true}}, {{"0 Total", "0", "2000"},
                                                                          {"  1 Part", "5", "500"},
                                                                          {"2x deep", "0", "1500"},
                                                                          {"0 Other", "0", "0"},
                                                                          {"1 None", "0", "10"}});
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillLevelNumberTree(source, sink, state, nullptr, true));
    EXPECT_THAT(sink.Names(), ElementsAre("0:0 Total", "1:1 Part", "2:2x deep", "0:0 Other", "1:1 None"));
    EXPECT_FALSE(state.nameLevel);
    EXPECT_EQ(sink.headings.size(), 4u);
    EXPECT_EQ(sink.nodes[0].Text(2), "100% - 2,000");
    EXPECT_EQ(sink.nodes[1].Text(2), "25.0% - 500");
    EXPECT_EQ(sink.nodes[2].Text(2), "75.0% - 1,500");
    // "Zero" is 0 in the first row: an ordinary column.
    EXPECT_EQ(sink.nodes[1].Text(1), "5");
    // A level-0 row of 0 gives no shares below it.
    EXPECT_EQ(sink.nodes[4].Text(2), "10");
    EXPECT_EQ(sink.nodes[1].Text(3), "1");
}

TEST(TreeTableFillTest, AStopEndsTheFillAtItsNextProgressPoint)
{
    TableSource source(NameLevelColumns(),
                       {{"A", "T", "t1", "5", "A", "T", "0"}, {"B", "T", "t1", "5", "B", "T", "0"}});
    NodeSink sink;
    sink.stopAfter = 1;
    TreeTableState state;
    EXPECT_FALSE(FillNameLevelTree(source, sink, state, nullptr));
    EXPECT_THAT(sink.Names(), ElementsAre("0:A", "1:T", "2:t1"));
}

namespace
{
TreeNode Node(int level, int record, const CString& name, const CString& value)
{
    TreeNode node;
    node.level = level;
    node.record = record;
    node.texts = {name, value};
    return node;
}

std::vector<CString> Texts(const std::vector<TreeNode>& nodes)
{
    std::vector<CString> texts;
    for (const TreeNode& node : nodes)
        texts.push_back(node.Text(0) + "=" + node.Text(1));
    return texts;
}
} // namespace

TEST(TreeTableSumsTest, SiblingsAreOrderedByValueWithTheirSubtrees)
{
    TreeTableState state;
    state.cumulativeListColumn = 1;
    state.cumulativeTotal = 1235;
    TreeTableRun run;
    run.state = &state;
    std::vector<TreeNode> nodes = {Node(0, 0, "root", ""),   Node(1, 0, "a", "5"),  Node(2, 0, "a1", "5"),
                                   Node(1, 1, "b", "1,200"), Node(2, 1, "b1", "1"), Node(2, 2, "b2", "2"),
                                   Node(1, 3, "c", "30"),    Node(0, 4, "next", "")};
    SortChildren(nodes, 1, 1, run);
    EXPECT_THAT(Texts(nodes), ElementsAre("root=", "b=97.17% - 1,200", "b1=1", "b2=2", "c=2.43% - 30", "a=.40% - 5",
                                          "a1=5", "next="));

    // Without a total the raw values stay and still order the children; a lone child keeps its place.
    state.cumulativeTotal = 0;
    std::vector<TreeNode> raw = {Node(0, 0, "r", ""), Node(1, 0, "x", "2"), Node(1, 1, "y", "10")};
    SortChildren(raw, 1, 1, run);
    EXPECT_THAT(Texts(raw), ElementsAre("r=", "y=10", "x=2"));
    state.cumulativeTotal = 8;
    std::vector<TreeNode> lone = {Node(0, 0, "r", ""), Node(1, 0, "x", "2")};
    SortChildren(lone, 1, 1, run);
    EXPECT_THAT(Texts(lone), ElementsAre("r=", "x=25% - 2"));
}

TEST(TreeTableSumsTest, EqualValuesPutTheLaterSiblingFirstAndAStopMovesNothing)
{
    TreeTableState state;
    state.cumulativeListColumn = 1;
    TreeTableRun run;
    run.state = &state;
    std::vector<TreeNode> nodes = {Node(0, 0, "r", ""), Node(1, 0, "p", "4"), Node(1, 1, "q", "4")};
    SortChildren(nodes, 1, 1, run);
    EXPECT_THAT(Texts(nodes), ElementsAre("r=", "q=4", "p=4"));

    int calls = 0;
    run.stopped = [&] { return ++calls > 3; };
    std::vector<TreeNode> kept = {Node(0, 0, "r", ""), Node(1, 0, "p", "1"), Node(1, 1, "q", "9")};
    SortChildren(kept, 1, 1, run);
    EXPECT_THAT(Texts(kept), ElementsAre("r=", "p=1", "q=9"));
}

TEST(TreeTableSumsTest, ChildrenGetTheSumOfTheRowsBelowThem)
{
    // Schema, type, table; the cumulative value; the address columns after it.
    TableSource source({{"FULLNAME_0"}, {"FULLNAME_1"}, {"FULLNAME_2"}, {"CUMMROWS"}, {"SCHEMANAME"}, {"TABLETYPE"}},
                       {{"A", "T", "t1", "100", "A", "T"},
                        {"A", "T", "t2", "300", "A", "T"},
                        {"A", "V", "v1", "600", "A", "V"},
                        {"B", "T", "t9", "1000", "B", "T"}});
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillNameLevelTree(source, sink, state, nullptr));
    TreeTableRun run;
    run.source = &source;
    run.state = &state;
    SumChildren(sink.nodes, 1, 0, run);
    SortChildren(sink.nodes, 1, 1, run);
    std::vector<CString> children;
    for (const TreeNode& node : sink.nodes)
        if (node.level == 1)
            children.push_back(node.Text(0) + "=" + node.Text(1));
    // A's children: V (600) before T (400); B's child has not been summed yet.
    EXPECT_THAT(children, ElementsAre("V=30% - 600", "T=20% - 400", "T=1000"));
    EXPECT_THAT(sink.Names(), ElementsAre("0:A", "1:V", "2:v1", "1:T", "2:t1", "2:t2", "0:B", "1:T", "2:t9"));
    LastLevelPercentages(sink.nodes, 3, run);
    EXPECT_EQ(sink.nodes[4].Text(1), "5% - 100");
    EXPECT_EQ(sink.nodes[5].Text(1), "15% - 300");
}

TEST(TreeTableTipsTest, TipsAreCutToTheirLimitWithTheMarkAtTheEnd)
{
    const CString long2500(QString(2500, QChar('x')));
    const CString long2501(QString(2501, QChar('x')));
    struct Case
    {
        int setting;
        const CString& text;
        int used;
        int length;
    };
    const Case cases[] = {{2500, long2500, 2500, 2500},
                          {2500, long2501, 2500, 2500},
                          {0, long2500, 1000, 1000},
                          {6000, long2501, 5000, 2501}};
    for (const Case& c : cases)
    {
        int limit = c.setting;
        const CString tip = LimitTipText(c.text, limit);
        EXPECT_EQ(limit, c.used) << c.setting;
        EXPECT_EQ(tip.GetLength(), c.length) << c.setting;
        EXPECT_EQ(tip.Right(10) == "<truncated", c.text.GetLength() > c.used) << c.setting;
    }
    int limit = 2500;
    EXPECT_EQ(LimitTipText(long2501, limit).Left(2490), long2501.Left(2490));
}

TEST(TreeTableFillTest, OddCellsAreReadByTheRulesAndNeverStopTheFill)
{
    // A group count that is no number cuts nothing, an empty level name is a node of its own,
    // a cumulative value that is no number adds nothing to the total.
    struct Case
    {
        const char* what;
        std::vector<std::vector<CString>> rows;
        std::vector<CString> names;
        long long total;
    } cases[] = {
        {"group count x", {{"A", "T", "t1", "5", "A", "T", "x"}}, {"0:A", "1:T", "2:t1"}, 5},
        {"empty level 1", {{"A", "", "t1", "5", "A", "T", "0"}}, {"0:A", "1:", "2:t1"}, 5},
        {"cumulative n/a",
         {{"A", "T", "t1", "n/a", "A", "T", "0"}, {"B", "T", "t2", "10", "B", "T", "0"}},
         {"0:A", "1:T", "2:t1", "0:B", "1:T", "2:t2"},
         10},
    };
    for (const Case& c : cases)
    {
        TableSource source(NameLevelColumns(), c.rows);
        NodeSink sink;
        TreeTableState state;
        ASSERT_TRUE(FillNameLevelTree(source, sink, state, nullptr)) << c.what;
        EXPECT_EQ(sink.Names(), c.names) << c.what;
        EXPECT_EQ(state.cumulativeTotal, c.total) << c.what;
    }

    // A first column without a leading number is a level-0 node.
    TableSource levels({{"ITEM"}, {"Cumulative", true}}, {{"Total", "40"}, {"1 Part", "10"}, {"Rest", "5"}});
    NodeSink sink;
    TreeTableState state;
    ASSERT_TRUE(FillLevelNumberTree(levels, sink, state, nullptr, true));
    EXPECT_THAT(sink.Names(), ElementsAre("0:Total", "1:1 Part", "0:Rest"));
    EXPECT_EQ(sink.nodes[1].Text(1), "25.0% - 10");
}
