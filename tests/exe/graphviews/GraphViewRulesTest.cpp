// The graph view's arithmetic and texts without a window: re-sort statements, scroll and
// page targets, range filters, selection texts, the threshold keys, flyover pieces, the
// load-state texts, the situations statement and the situation caches.
#include "GraphSituationCache.h"
#include "GraphViewRules.h"
#include "WindowScrollBars.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace graphview;

TEST(GraphResortTest, StatementsAreWrappedOnceAndCutAtTheirFilter)
{
    struct Case
    {
        const char* sql;
        const char* columns;
        BOOL ascending;
        const char* where;
        const char* expected;
    };
    const Case cases[] = {
        {"SELECT A, B FROM T", "A,B", FALSE, "",
         "SELECT * FROM (SELECT A, B FROM T)  GUI_FILTER  ORDER BY (A + B)  DESC"},
        // A second sort cuts the first one's filter and order off: sorts do not nest.
        {"SELECT * FROM (SELECT A, B FROM T)  GUI_FILTER  ORDER BY (A + B)  DESC", "B,A", TRUE, "",
         "SELECT * FROM (SELECT A, B FROM T)   GUI_FILTER  ORDER BY (B + A)  ASC"},
        {"WITH X AS --ENDWITH\r\nSELECT A FROM X", "A,B", TRUE, "A > 1",
         "WITH X AS \r\n--ENDWITH\r\nSELECT * FROM (\r\nSELECT A FROM X)  GUI_FILTER WHERE A > 1 ORDER BY (A + B)  ASC"},
        {"SELECT A FROM T;  ", "A,B", TRUE, "", "SELECT * FROM (SELECT A FROM T)  GUI_FILTER  ORDER BY (A + B)  ASC"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        CString result;
        CString error;
        ASSERT_TRUE(BuildResortSQL(c.sql, c.columns, c.ascending, c.where, result, error));
        EXPECT_EQ(result, c.expected);
    }
    CString result;
    CString error;
    EXPECT_FALSE(BuildResortSQL("SELECT 1 FROM A; SELECT 2 FROM B", "A,B", TRUE, "", result, error));
    EXPECT_EQ(error.Left(61), "This option does not support queries that contain multiple SQ");
}

TEST(GraphPagingTest, ScrollRequestsMoveWithinTheRecords)
{
    struct Case
    {
        int code, position, count, page, track, expected;
    };
    const Case cases[] = {
        {SB_BOTTOM, 1, 350, 20, 0, 331},     {SB_PAGEDOWN, 1, 30, 20, 0, 11},   {SB_PAGEDOWN, 11, 30, 20, 0, 11},
        {SB_LINEDOWN, 331, 350, 20, 0, 331}, {SB_LINEUP, 1, 350, 20, 0, 1},     {SB_PAGEUP, 15, 350, 20, 0, 1},
        {SB_THUMBPOSITION, 1, 350, 20, 77, 77}, {SB_TOP, 99, 350, 20, 0, 1},   {SB_THUMBTRACK, 40, 350, 20, 77, 40},
        // A page larger than the records would give positions below 1.
        {SB_BOTTOM, 1, 12, 20, 0, 1},        {SB_PAGEDOWN, 1, 12, 20, 0, 1},    {SB_BOTTOM, 1, 0, 20, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.position);
        EXPECT_EQ(ScrollTarget(c.code, c.position, c.count, c.page, c.track), c.expected);
    }
    EXPECT_EQ(PageTarget(PageMove::Next, 321, 20, 350), 331);
    EXPECT_EQ(PageTarget(PageMove::Last, 1, 20, 350), 331);
    EXPECT_EQ(PageTarget(PageMove::Previous, 11, 20, 350), 1);
    EXPECT_EQ(PageTarget(PageMove::Last, 1, 20, 1), 1);
    EXPECT_EQ(PageTarget(PageMove::Next, 1, 20, 1), 1);
    EXPECT_EQ(BarsText(0, 331, 350, 350), "Bars 331 - 350 of 350");
    EXPECT_EQ(BarsText(0, 0, 400, 350), "Bars 1 - 350 of 350");
    // Ctrl+wheel stays between the least zoom and the larger of page and records.
    EXPECT_EQ(WheelBarsPerPage(10000000, 350, 0.05, 120, 5), 10000000);
    EXPECT_EQ(WheelBarsPerPage(20, 350, 0.05, 120, 5), 37);
    EXPECT_EQ(WheelBarsPerPage(20, 350, 0.05, -120, 5), 5);
}

// A million records 5000 bars at a time: next page walks 200 pages from the first to the
// last, which the last-page command and the scroll bar's bottom reach at once.
TEST(GraphPagingTest, AMillionRecordsPageFiveThousandBarsAtATime)
{
    const int n = 1000000;
    const int b = 5000;
    int position = 1;
    int pages = 1;
    for (int next = PageTarget(PageMove::Next, position, b, n); next != position;
         next = PageTarget(PageMove::Next, position, b, n))
    {
        ASSERT_EQ(next, position + b);
        position = next;
        ++pages;
    }
    EXPECT_EQ(pages, n / b);
    EXPECT_EQ(position, 995001);
    EXPECT_EQ(PageTarget(PageMove::Last, 1, b, n), position);
    EXPECT_EQ(ScrollTarget(SB_BOTTOM, 1, n, b, 0), position);
    EXPECT_EQ(ScrollTarget(SB_PAGEDOWN, 990001, n, b, 0), position);
    EXPECT_EQ(ScrollTarget(SB_PAGEDOWN, position, n, b, 0), position);
    EXPECT_EQ(BarsText(0, position, std::min(position + b - 1, n), n), "Bars 995001 - 1000000 of 1000000");
    EXPECT_EQ(PageTarget(PageMove::Previous, position, b, n), 990001);
}

TEST(GraphSelectionTest, RangeFiltersSelectionTextsAndThresholdKeys)
{
    EXPECT_EQ(RangeFilterText("2026-10-25-02.30.00.000000", "2026-10-25-02.15.00.000000", FALSE),
              " INTENDSTR BETWEEN '2026-10-25-02.30.00.000000' AND '2026-10-25-02.15.00.000000' ");
    EXPECT_EQ(RangeFilterText("O'Neil", "b", TRUE), " INTENDSTR NOT BETWEEN 'O''Neil' AND 'b' ");

    EXPECT_EQ(SelectionText({}, {}, -1, -1, FALSE), "No selection");
    EXPECT_EQ(SelectionText({4}, {}, -1, -1, FALSE), "Sel: 5  ");
    EXPECT_EQ(SelectionText({4, 5, 6, 7, 8}, {1, 2, 3, 4, 5}, -1, -1, FALSE),
              "Sel: 5-9 Cnt: 5  Avg: 3 Sum: 15");
    EXPECT_EQ(SelectionText({0}, {1.25, 2.5}, 9, 14, TRUE), "Zoom: 10-15  Sel: 1  Avg: 1.88 Sum: 3.75");

    struct Case
    {
        UINT key;
        double threshold;
        const char* y2Max;
        double expected;
        const char* y2MaxAfter;
    };
    const Case cases[] = {
        {107, 100, "200", 102, "200"}, {106, 100, "200", 110, "200"}, {109, 100, "200", 98, "200"},
        {111, 100, "200", 90, "200"},
        // An unset threshold starts at 50 and steps by 1 % of twice that.
        {107, -1, "", 51, ""},         {107, 199, "200", 201, "202"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.key << " on " << c.threshold);
        CString y2Max = c.y2Max;
        double result = 0;
        ASSERT_TRUE(MoveThresholdValue(c.key, c.threshold, y2Max, result));
        EXPECT_DOUBLE_EQ(result, c.expected);
        EXPECT_EQ(y2Max, c.y2MaxAfter);
    }
    CString y2Max;
    double result = 0;
    EXPECT_FALSE(MoveThresholdValue(65, 1, y2Max, result));
}

TEST(GraphFlyoverTextTest, PiecesOfTheBody)
{
    EXPECT_EQ(FlagsLine("PSW"), "\r\nFlags: PRIMARY THREAD, SECONDARY THREAD, WAIT OBJECT");
    EXPECT_EQ(FlagsLine("Z"), "\r\nFlags");
    EXPECT_EQ(SpanLine(90000000), "\r\nTIP: Time: 1.50 minutes");
    EXPECT_EQ(SpanLine(59500000), "\r\nTIP: Time: 59.50 seconds");
    EXPECT_EQ(SpanLine(60000000), "\r\nTIP: Time: 60 seconds");
    EXPECT_EQ(SpanLine(86400000000LL), "\r\nTIP: Time: 24 hours");
    EXPECT_EQ(SpanLine(0), "");
    EXPECT_EQ(SpanLine(-5), "");
    EXPECT_EQ(SelectionsLines("A,B,C,D,E,F,G", "A,b,C,D,E,F,G", 100, FALSE),
              "\r\nFirst 5 selections (of 7): \r\n  A\r\n  B    b\r\n  C\r\n  D\r\n  E\r\n");
    EXPECT_EQ(SelectionsLines("A,B", "1,2", 100, FALSE), "\r\nSelections: \r\n  A    1\r\n  B    2\r\n");
    EXPECT_EQ(SelectionsLines("A,B", "1", 100, FALSE), "");
    EXPECT_EQ(SelectionsLines("A,B", "1,2", 2, TRUE), "");
}

TEST(GraphViewRulesTest, TheSelectedRowsObjectsBecomeOneQuotedListEach)
{
    const struct
    {
        std::vector<CString> texts;
        const char* list;
    } cases[] = {
        {{"QZDASOINIT", "QZDASOINIT"}, "'QZDASOINIT'"},
        {{"B", "", " A ", "B"}, "'B', 'A'"},
        {{"O'NEIL"}, "'O''NEIL'"},
        {{"", " "}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedDistinctList(c.texts), c.list);
}

TEST(GraphFlyoverTextTest, LongTextsAreCutWithTheirLineBreaksCounted)
{
    const CString plain(QString(3000, 'x'));
    const CString cut = PrepareTipText(plain, 2500);
    EXPECT_EQ(cut.GetLength(), 2500);
    EXPECT_EQ(cut.Right(10), "<truncated");
    // Breaks before " - " are made first, so the cut text still fits the maximum.
    CString dashes;
    for (int i = 0; i < 400; ++i)
        dashes += "ab - ";
    const CString shown = PrepareTipText(dashes, 1000);
    EXPECT_LE(shown.GetLength(), 1000);
    EXPECT_EQ(shown.Left(9), "ab\r\n - ab");
    // 0 and below count as 1000, above 5000 as 5000.
    EXPECT_EQ(PrepareTipText(plain, 0).GetLength(), 1000);
    EXPECT_EQ(PrepareTipText(plain, -3).GetLength(), 1000);
    EXPECT_EQ(PrepareTipText(CString(QString(6000, 'y')), 9000).GetLength(), 5000);
    EXPECT_EQ(PrepareTipText("short - text", 2500), "short\r\n - text");
}

TEST(GraphLoadStateTest, TheFirstMatchingStateDecidesTheText)
{
    struct Case
    {
        const char* name;
        std::function<void(LoadState&)> set;
        const char* text;
        bool abnormal;
        bool red;
    };
    const Case cases[] = {
        {"lost", [](LoadState& s) { s.connected = false; },
         "CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.", true, false},
        {"moving wins", [](LoadState& s) { s.connected = false, s.moving = true; },
         "MOVING OR COPYING REPORT TO NEW DATA VIEWER.  PLEASE WAIT...", true, false},
        {"reconnecting", [](LoadState& s) { s.reconnecting = true; },
         "RECONNECTING TO Halvos.  THIS MAY TAKE A MINUTE.PLEASE WAIT...", true, false},
        {"stopped", [](LoadState& s) { s.stopped = true, s.messageLines = "Error: SQL0204"; }, "Error: SQL0204", true,
         false},
        {"running", [](LoadState& s) { s.running = true; }, "The query behind this graph is running, please wait...",
         false, false},
        {"initializing", [](LoadState& s) { s.initializing = true; }, "Initializing graph...", false, false},
        {"no rows", [](LoadState& s) { s.resultReady = true, s.resultColumns = true; }, "No data found", false, true},
        {"rows, no page", [](LoadState& s) { s.resultReady = true, s.resultColumns = true, s.pageHasRows = true; },
         "Unable to open graph", false, true},
        {"no Y1",
         [](LoadState& s) { s.hasY1OrStacked = false; },
         "The graph definition for this graph is incorrect.  There are no Primary Y1 axis fields included in the "
         "definition.",
         false, true},
        {"disabled", [](LoadState& s) { s.windowEnabled = false; },
         "The graph is being loaded from the SQL statement results, please wait... (Window DISABLED)", false, false},
        {"loading", [](LoadState&) {}, "Loading graph...", false, false},
        {"edit", [](LoadState& s) { s.editMode = true, s.running = true; },
         "Edit the SQL statement above or double click the legend to modify the graph settings.  Press F5 to run the "
         "report.",
         false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadState state;
        c.set(state);
        const LoadStateText chosen = ChooseLoadStateText(state);
        EXPECT_EQ(chosen.text, c.text);
        EXPECT_EQ(chosen.abnormal, c.abnormal);
        EXPECT_EQ(chosen.red, c.red);
    }
}

TEST(GraphSituationsTest, StatementAndCaches)
{
    const CString cs = SituationsStatement(5, "");
    EXPECT_EQ(cs, "SELECT ID, SUM(TOTAL) AS TOTAL FROM (<<UNIONSTART>>SELECT ID, COUNT(DISTINCT INTERVAL) AS TOTAL "
                  "FROM <<LIBNAME>>/QAZKMCSANL_<<MBRNAME>> WHERE ID NOT IN(11, 12)  GROUP BY ID HAVING "
                  "COUNT(DISTINCT INTERVAL) > 0 <<UNIONEND>>) X GROUP BY ID ORDER BY ID");
    EXPECT_NE(SituationsStatement(1, "Q001").Find("FROM <<LIBNAME>>/QAZKMVKANL_DTL_Q001 GROUP BY"), -1);
    // A member name from a column description enters only as a plain host name.
    EXPECT_EQ(SituationsStatement(1, "X' OR 1=1 --"), "");
    EXPECT_EQ(SituationsStatement(7, ""), "");

    CGraphSituationCache::Clear();
    std::map<CString, CSituationRecord> list;
    EXPECT_FALSE(CGraphSituationCache::GetSituationList(FALSE, "CS", "CS_SYS_C1 ", &list));
    CGraphSituationCache::Counts()["CS_SYS_C1 0"] = 0;
    CGraphSituationCache::Counts()["CS_SYS_C1 3"] = 7;
    CSituationRecord occurred;
    occurred.m_strID = "CS3";
    occurred.m_strName = "High CPU";
    CSituationRecord never;
    never.m_strID = "CS4";
    never.m_strName = "Faults";
    CSituationRecord other;
    other.m_strID = "VK3";
    CGraphSituationCache::AddDefinitions("CS", {occurred, never, other});
    ASSERT_TRUE(CGraphSituationCache::GetSituationList(TRUE, "CS", "CS_SYS_C1 ", &list));
    std::vector<CString> names;
    for (const auto& [key, record] : list)
        names.push_back(record.m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"All situations", "None", "High CPU"}));
    EXPECT_EQ(CGraphSituationCache::GetSituationHitCount("CS_SYS_C1 3"), 7);
    EXPECT_EQ(CGraphSituationCache::GetSituationHitCount("CS_SYS_C1 9"), 0);
    EXPECT_EQ(CGraphSituationCache::Counts().count("CS_SYS_C1 9"), 1u);
    CGraphSituationCache::Clear();
    EXPECT_TRUE(CGraphSituationCache::Definitions().empty());
}

TEST(GraphRelatedCollectionsTest, ARowsCollectionsOfOtherComponentsAndTheOwnReportsSubmenu)
{
    struct Case
    {
        const char* name;
        const char* count;
        const char* collection;
        const char* release;
        bool allowed;
        bool present;
        const char* library;
        const char* member;
        const char* vrm;
    };
    const Case cases[] = {
        {"a count of one names it", "1", "QXDATA/QX0012", "V7R4M0", true, true, "QXDATA", "QX0012", "740"},
        {"blanks and lower case", " 2 ", "  qxdata / qx0012 ", "V7R5M0", true, true, "QXDATA", "QX0012", "750"},
        {"an empty release takes the default", "1", "VKLIB/VK01", "", true, true, "VKLIB", "VK01", "710"},
        {"split at the first slash", "1", "A/B/C", "V7R3M0", true, true, "A", "B/C", "730"},
        {"zero counts as absent", "0", "QXDATA/QX0012", "V7R4M0", true, false, "", "", ""},
        {"no count column", "", "QXDATA/QX0012", "V7R4M0", true, false, "", "", ""},
        {"the report allows no link", "1", "QXDATA/QX0012", "V7R4M0", false, false, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const RelatedCollection related = RelatedCollectionOf(c.count, c.collection, c.release, " F1 ", c.allowed, "710");
        EXPECT_EQ(related.present, c.present);
        EXPECT_EQ(related.library, c.library);
        EXPECT_EQ(related.collection, c.member);
        EXPECT_EQ(related.release, c.vrm);
        EXPECT_EQ(related.flags, c.present ? "F1" : "");
    }
    EXPECT_EQ(RelatedComponentCode(0) + RelatedComponentCode(1) + RelatedComponentCode(2) + RelatedComponentCode(3),
              "CSVKQXGV");
    EXPECT_EQ(RelatedComponentCode(4), "");

    // Kinds: system collection, job-wait, disk-wait, trace.
    auto with = [](std::initializer_list<int> kinds)
    {
        std::array<RelatedCollection, 4> related;
        for (int kind : kinds)
            related[static_cast<size_t>(kind)].present = true;
        return related;
    };
    EXPECT_TRUE(NeedsOwnReportsMenu(5, with({1}), "SUM"));
    EXPECT_TRUE(NeedsOwnReportsMenu(5, with({2}), "SUM"));
    EXPECT_FALSE(NeedsOwnReportsMenu(5, with({0}), "SUM"));
    EXPECT_TRUE(NeedsOwnReportsMenu(1, with({0, 2}), "SUM"));
    EXPECT_FALSE(NeedsOwnReportsMenu(1, with({1}), "SUM"));
    EXPECT_FALSE(NeedsOwnReportsMenu(0, with({1}), "SUM"));
    EXPECT_FALSE(NeedsOwnReportsMenu(7, with({0, 1}), "SUM"));
    // A graph-history report over a row of a system collection: "GH: " holds its own reports.
    EXPECT_EQ(OwnReportsCode(5, with({0}), "CPS"), "GH");
    EXPECT_TRUE(NeedsOwnReportsMenu(5, with({0}), "CPS"));
    EXPECT_EQ(OwnReportsCode(5, with({}), "CPS"), "CS");
    EXPECT_FALSE(NeedsOwnReportsMenu(5, with({}), "CPS"));
    EXPECT_EQ(OwnReportsCode(1, with({0}), "CPS"), "GH") << "the category decides, as the type decides the submenu";
    EXPECT_FALSE(NeedsOwnReportsMenu(1, with({1}), "CPS"));
}
