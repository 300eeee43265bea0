// The find pane's matching, stepping and status rules.
#include "FindRules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace FindRules;

TEST(FindRules, ValuesMatchByTheOptions)
{
    const struct
    {
        const char* value;
        const char* text;
        Options options;
        bool matches;
    } cases[] = {
        {"QPFRDATA", "frd", {}, true},
        {"QPFRDATA", "frd", {true, false, false}, false},
        {"QPFRDATA", "FRD", {true, false, false}, true},
        {"QPFRDATA", "qpfr", {false, false, true}, true},
        {"QPFRDATA", "frd", {false, false, true}, false},
        {"QPFRDATA", "qpfrdata", {false, true, false}, true},
        {"QPFRDATA", "qpfr", {false, true, false}, false},
        // Match cell wins over Starts with.
        {"QPFRDATA", "qpfr", {false, true, true}, false},
        {"", "x", {}, false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(Matches(one.value, one.text, one.options), one.matches) << one.value << " / " << one.text;
}

TEST(FindRules, StepsWrapAtBothEndsAndTheStatusCountsFromOne)
{
    EXPECT_EQ(StepHit(-1, 3, true), 0);
    EXPECT_EQ(StepHit(-1, 3, false), 2);
    EXPECT_EQ(StepHit(2, 3, true), 0);
    EXPECT_EQ(StepHit(0, 3, false), 2);
    EXPECT_EQ(StepHit(1, 3, true), 2);
    EXPECT_EQ(StepHit(0, 0, true), -1);
    EXPECT_EQ(HitStatus(-1, 0), "No hits");
    EXPECT_EQ(HitStatus(2, 17), "3/17");
}

TEST(FindRules, TheColumnOptionNamesTheColumnFromOneAndTakesTheSQLNameFromTheHeading)
{
    const struct
    {
        int column;
        const char* heading;
        const char* caption;
        const char* sqlName;
    } cases[] = {
        {3, "Wait time\n(WAITTIME)", "Column 4 only (Wait time (WAITTIME))", "WAITTIME"},
        {0, "Interval\r\n(INTNUM)", "Column 1 only (Interval (INTNUM))", "INTNUM"},
        {2, "Jobs (all) (JOBCOUNT)", "Column 3 only (Jobs (all) (JOBCOUNT))", "JOBCOUNT"},
        {1, "Task count", "Column 2 only (Task count)", ""},
        {5, "", "Column 6 only", ""},
        {0, "Open (", "Column 1 only (Open ()", ""},
    };
    for (const auto& one : cases)
    {
        CString name = "stale";
        EXPECT_EQ(SelectedColumnCaption(one.column, one.heading, name), one.caption) << one.heading;
        EXPECT_EQ(name, one.sqlName) << one.heading;
    }
}

TEST(FindRules, KindsNameTheirSearchAndChooseTheOptionBoxes)
{
    const struct
    {
        int kind;
        const char* name;
        bool header, startsWith, matchCell;
        const char* caption;
    } cases[] = {
        {0, "List", true, true, true, "Match cell"},
        {2, "SQL editor", false, false, true, "Match word"},
        {4, "Tree", false, true, true, "Match cell"},
        {7, "Legend", false, true, true, "Match cell"},
        {10, "Property page's list", true, true, true, "Match cell"},
        {11, "Property page's edit box", false, false, false, "Match cell"},
        {18, "Dialog's list", true, true, true, "Match cell"},
        {20, "Dialog's rich edit box", false, false, false, "Match cell"},
        {21, "Tree table", false, true, true, "Match cell"},
        {22, "Window", false, true, true, "Match cell"},
        {23, "List", true, true, true, "Match cell"},
        {-1, "List", true, true, true, "Match cell"},
    };
    for (const auto& one : cases)
    {
        EXPECT_EQ(KindName(one.kind), one.name) << one.kind;
        OptionFacts facts;
        facts.iKind = one.kind;
        facts.bHasDataManager = true;
        const OptionShow shown = ShownOptions(facts);
        EXPECT_EQ(shown.bHeader, one.header) << one.kind;
        EXPECT_EQ(shown.bSelectedColumnOnly, one.header) << one.kind;
        EXPECT_EQ(shown.bStartsWith, one.startsWith) << one.kind;
        EXPECT_EQ(shown.bMatchCell, one.matchCell) << one.kind;
        EXPECT_STREQ(shown.pszMatchCellCaption, one.caption) << one.kind;
    }
    // Column N only needs a data manager and Header unticked; Match cell hides Starts with;
    // Load more needs a list's data manager, its row count Load more ticked.
    const struct
    {
        OptionFacts facts;
        bool columnOnly, startsWith, loadMore, rowCount;
    } choices[] = {
        {{0, false, false, false, false}, false, true, false, false},
        {{1, true, false, true, false}, false, true, true, false},
        {{1, false, true, true, true}, true, false, true, true},
        {{6, false, false, true, false}, true, true, true, false},
        {{7, false, false, true, true}, false, true, false, false},
    };
    // Duplicate needs a report table with its data manager.
    EXPECT_TRUE(ShownOptions({1, false, false, true, false, true}).bDuplicate);
    EXPECT_FALSE(ShownOptions({1, false, false, false, false, true}).bDuplicate);
    EXPECT_FALSE(ShownOptions({6, false, false, true, false, false}).bDuplicate);
    // All data shows with Duplicate; ticked, it hides Load more and its row count.
    EXPECT_TRUE(ShownOptions({1, false, false, true, true, true}).bAllData);
    EXPECT_FALSE(ShownOptions({0, false, false, true, true, false}).bAllData);
    const OptionShow allData = ShownOptions({1, false, false, true, true, true, true});
    EXPECT_FALSE(allData.bLoadMore || allData.bRowCount);
    for (const auto& one : choices)
    {
        const OptionShow shown = ShownOptions(one.facts);
        EXPECT_EQ(shown.bSelectedColumnOnly, one.columnOnly) << one.facts.iKind;
        EXPECT_EQ(shown.bStartsWith, one.startsWith) << one.facts.iKind;
        EXPECT_EQ(shown.bLoadMore, one.loadMore) << one.facts.iKind;
        EXPECT_EQ(shown.bRowCount, one.rowCount) << one.facts.iKind;
    }
}

// The message line of a list search without hits and of Load more's fetch.
TEST(FindRules, ANoHitsLineCountsTheRowsAndSuggestsTheFirstOptionToUntick)
{
    const auto facts = [](bool manager, const char* column, bool load, Options options, long long memory)
    {
        NoHitsFacts one;
        one.bHasDataManager = manager;
        one.lCachedRows = 2000;
        one.lRecordCount = 50000;
        one.strColumnName = column;
        one.bLoadMore = load;
        one.options = options;
        one.llMemoryBytes = memory;
        return one;
    };
    const struct
    {
        NoHitsFacts facts;
        const char* line;
    } cases[] = {
        {facts(false, "", false, {}, -1), "No hits"},
        {facts(true, "", false, {}, -1), "No hits in 2000 out of 50000 rows, all columns"},
        {facts(true, "JBNAME", false, {true, true, true}, -1),
         "No hits in 2000 out of 50000 rows, column JBNAME  Try unchecking 'Match cell'."},
        {facts(true, "", false, {true, false, true}, -1),
         "No hits in 2000 out of 50000 rows, all columns  Try unchecking 'Starts with'."},
        {facts(false, "", false, {true, false, false}, -1), "No hits  Try unchecking 'Match case'."},
        // The memory figure only with Load more, in whole megabytes.
        {facts(true, "", true, {}, (150LL << 20) + 123456),
         "No hits in 2000 out of 50000 rows, all columns Vantrel.exe memory consumed 150.00 MBs"},
        {facts(true, "", false, {}, 150LL << 20), "No hits in 2000 out of 50000 rows, all columns"},
        {facts(true, "", true, {}, -1), "No hits in 2000 out of 50000 rows, all columns"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(NoHitsMessage(one.facts), one.line);
    // Where All data is offered the line suggests it, unless Load more is ticked; ticked, the
    // line counts every row and leaves out the memory figure.
    NoHitsFacts offered = facts(true, "", false, {}, -1);
    offered.bAllDataOffered = true;
    EXPECT_EQ(NoHitsMessage(offered), "No hits in 2000 out of 50000 rows, all columns  Try the 'All data' option.");
    offered.bLoadMore = true;
    EXPECT_EQ(NoHitsMessage(offered), "No hits in 2000 out of 50000 rows, all columns");
    NoHitsFacts allData = facts(true, "JBNAME", true, {}, 150LL << 20);
    allData.bAllDataOffered = allData.bAllData = true;
    EXPECT_EQ(NoHitsMessage(allData), "No hits in 50000 rows, column JBNAME");
    EXPECT_EQ(FetchingMessage(2000, 3000, 50000), "Fetching 2000 to 3000 of 50000.  GUI may hang.  Please wait...");
}

TEST(FindRules, TheHistoryIsStoredWithoutCommasAndLoadsItsFirstEntries)
{
    EXPECT_EQ(HistoryText({"JOB", "a,b", ",", "QZDASOINIT"}), "JOB,ab,,QZDASOINIT,");
    EXPECT_EQ(HistoryText({}), "");
    CString stored;
    for (int i = 1; i <= 25; ++i)
        stored += CString::Formatted("t%d,", i);
    const auto loaded = LoadedHistory(stored, 20);
    ASSERT_EQ(loaded.size(), 20u);
    EXPECT_EQ(loaded.front(), "t1");
    EXPECT_EQ(loaded.back(), "t20");
    EXPECT_EQ(LoadedHistory(",,x,,y,", 20), (std::vector<CString>{"x", "y"}));
}

// An editor's text: overlapping occurrences count, the outer blanks are not searched, and
// positions count in the text as given.
TEST(FindRules, EditorHitsAreEveryOccurrenceInsideTheTrimmedText)
{
    const struct
    {
        const char* text;
        const char* find;
        bool matchCase;
        bool wholeWord;
        std::vector<int> hits;
    } cases[] = {
        {"aaa", "aa", false, false, {0, 1}},
        {"SELECT a FROM t\r\nWHERE A = 'aA'", "a", false, false, {7, 23, 28, 29}},
        {"SELECT a FROM t\r\nWHERE A = 'aA'", "A", true, false, {23, 29}},
        {"  x x  ", " ", false, false, {3}},
        {"aaa aa", "aa", false, true, {4}},
        {"JBNAME, JB_NAME, JBNAMES", "jbname", false, true, {0}},
        {"abc", "", false, false, {}},
        {"", "x", false, false, {}},
        {"it's", "'", false, false, {2}},
        {"50% of a_b", "%", false, false, {2}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(TextHits(one.text, one.find, one.matchCase, one.wholeWord), one.hits)
            << one.text << " / " << one.find;
}

// The SQL hit search's statement: one column, every column with FIELDLIST, the options'
// conditions, quotes doubled and LIKE's wildcards kept literal; a WITH statement is told.
TEST(FindRules, TheHitSearchStatementFindsTheMatchingRowsOfTheReportsStatement)
{
    const CString report = "SELECT ROW_NUMBER() OVER() AS RELRECNBR, T.* FROM QPFRDATA/QAPMJOBMI T";
    const std::vector<HitSearchColumn> columns = {{"RELRECNBR", false}, {"JBNAME", true}, {"JBCPU", true}};
    const struct
    {
        const char* column;
        const char* text;
        Options options;
        const char* condition;
    } cases[] = {
        {"JOBNAME", "ABC", {}, " LOWER(CHAR(JOBNAME))  LIKE '%abc%' "},
        {"JOBNAME", "ABC", {true, false, false}, " CHAR(JOBNAME)  LIKE '%ABC%' "},
        {"JOBNAME", "ABC", {false, true, false}, " LOWER(CHAR(JOBNAME))  = 'abc' "},
        {"JOBNAME", "ABC", {false, false, true}, " POSITION(LOWER(CHAR(JOBNAME)), LOWER(CHAR('abc'))) = 1 "},
        {"JOBNAME", "ABC", {true, false, true}, " POSITION(CHAR(JOBNAME), CHAR('ABC')) = 1 "},
        {"JOBNAME", "ABC", {false, true, true}, " LOWER(CHAR(JOBNAME))  = 'abc' "},
        {"JOBNAME", "O'Brien", {}, " LOWER(CHAR(JOBNAME))  LIKE '%o''brien%' "},
        {"JOBNAME", "5%_a\\", {}, " LOWER(CHAR(JOBNAME))  LIKE '%5\\%\\_a\\\\%' ESCAPE '\\' "},
        {"Job name", "x", {}, " LOWER(CHAR(\"Job name\"))  LIKE '%x%' "},
    };
    for (const auto& one : cases)
        EXPECT_EQ(HitSearchStatement(report, columns, one.column, one.text, one.options),
                  "SELECT RELRECNBR  FROM (" + report + ") X WHERE " + one.condition + "ORDER BY RELRECNBR")
            << one.column << " / " << one.text;

    const CString jbname = " LOWER(CHAR(JBNAME))  LIKE '%cpu%' ";
    const CString jbcpu = " LOWER(CHAR(JBCPU))  LIKE '%cpu%' ";
    EXPECT_EQ(HitSearchStatement(report, columns, "", "CPU", {}),
              "SELECT RELRECNBR , '0' CONCAT CASE WHEN " + jbname + " THEN '1' ELSE '0' END CONCAT CASE WHEN " + jbcpu +
                  " THEN '1' ELSE '0' END AS FIELDLIST FROM (" + report + ") X WHERE " + jbname + "OR " + jbcpu +
                  "ORDER BY RELRECNBR");
    EXPECT_EQ(HitSearchStatement(report, {{"RELRECNBR", false}}, "", "CPU", {}), "");

    for (const auto& [sql, with] :
         {std::pair{"WITH A AS (SELECT 1 FROM T) SELECT * FROM A", true},
          std::pair{"  with a as (select 1 x from t) select * from a", true},
          std::pair{"SELECT * FROM T WITH UR", false}, std::pair{"SELECT 'WITH' FROM T", false}})
        EXPECT_EQ(BeginsWithWithClause(sql), with) << sql;
    EXPECT_EQ(FirstMatchingColumn("00101"), 2);
    EXPECT_EQ(FirstMatchingColumn("000"), -1);
}
