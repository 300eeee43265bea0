// The sub-query blocks of a report's SQL.
#include "ReportSubQueries.h"

#include "CMenu.h"
#include "ReportDrillDownMenu.h"
#include "ReportInstantiation.h"
#include "ReportSubQueryReports.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

namespace
{
CString SubQueryBlockText(int number, const char* caption, const char* statement)
{
    const CString marker = CString::Formatted("--%02d--", number);
    return marker + "HEADER" + caption + "\r\n" + marker + statement + "\r\n" + marker + "END\r\n";
}

TEST(ReportSubQueriesTest, BlocksInNumberOrderWithTheirCaptionsAndStatements)
{
    const CString sql = CString("SELECT A FROM T\r\n") + SubQueryBlockText(0, "Details", "SELECT 0 FROM T") +
                        SubQueryBlockText(1, " Pools ", "SELECT B FROM P WHERE A = <<A>>") +
                        SubQueryBlockText(2, "", "SELECT 2 FROM T") + SubQueryBlockText(3, "Disks", "SELECT D FROM D") +
                        SubQueryBlockText(5, "Never", "SELECT 5 FROM T");
    const std::vector<CSubQueryBlock> blocks = CollectSubQueryBlocks(sql);
    ASSERT_EQ(blocks.size(), 3u) << "no caption, no block; numbering stops at the missing 04";
    EXPECT_EQ(blocks[0].m_iNumber, 0);
    EXPECT_EQ(blocks[0].m_strCaption, "Details");
    EXPECT_EQ(blocks[1].m_iNumber, 1);
    EXPECT_EQ(blocks[1].m_strMarker, "--01--");
    EXPECT_EQ(blocks[1].m_strCaption, "Pools");
    EXPECT_EQ(blocks[2].m_iNumber, 3) << "a later block keeps its own number";
    // The statement follows every comment of the SQL, joined into one comment line.
    const CString& block = blocks[1].m_strSQL;
    const int lineEnd = block.Find("\r\n");
    ASSERT_GT(lineEnd, 0);
    EXPECT_EQ(block.Left(2), "--");
    EXPECT_EQ(block.Left(lineEnd).Find('\n'), -1);
    EXPECT_NE(block.Left(lineEnd).Find("--05--HEADERNever"), -1);
    EXPECT_EQ(block.Mid(lineEnd + 2), "SELECT B FROM P WHERE A = <<A>>\r\n");
    EXPECT_TRUE(blocks[1].m_strSpare.IsEmpty());
}

TEST(ReportSubQueriesTest, AHeaderWithoutItsEndStopsTheNumbering)
{
    EXPECT_TRUE(CollectSubQueryBlocks("SELECT A FROM T").empty());
    EXPECT_TRUE(CollectSubQueryBlocks("SELECT A FROM T\n--00--HEADERDetails\n--00--SELECT 1 FROM T\n").empty());
    const std::vector<CSubQueryBlock> one = CollectSubQueryBlocks("SELECT A FROM T\n" + SubQueryBlockText(0, "Only", "SELECT 1"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].m_strCaption, "Only");
}

// Rows of named columns, as a report's data manager answers them.
class SubQueryRows : public CVirtualDataManager
{
public:
    SubQueryRows(std::vector<CString> columns, std::vector<std::vector<CString>> rows)
        : CVirtualDataManager(nullptr, 0), m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }
    int FindColumn(CString name) const override
    {
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    BOOL GetFieldValue(const CString& column, CString& value, long row, int) override
    {
        value.Empty();
        const int at = FindColumn(column);
        if (at < 0 || row < 0 || row >= static_cast<long>(m_rows.size()))
            return FALSE;
        value = m_rows[row][at];
        return TRUE;
    }

private:
    std::vector<CString> m_columns;
    std::vector<std::vector<CString>> m_rows;
};

TEST(ReportSubQueriesTest, AnInListNamesEachValueOfTheSelectedRowsOnceQuotedSafely)
{
    SubQueryRows rows({"JBNAME", "JBUSER"},
                      {{"A", "U1"}, {"B", "U2"}, {"A", "U3"}, {"", "U4"}, {"O'NEIL", "U5"}, {"X') OR ('1'='1", "U6"}});
    const struct
    {
        std::vector<int> selected;
        const char* column;
        const char* list;
    } cases[] = {
        {{0, 1, 2}, "JBNAME", "'A', 'B'"},
        {{2, 0}, "JBNAME", "'A'"},
        {{3}, "JBNAME", ""},
        {{4}, "JBNAME", "'O''NEIL'"},
        {{5}, "JBNAME", "'X'') OR (''1''=''1'"},
        {{0, 1}, "MISSING", ""},
        {{}, "JBNAME", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CReportSubQueryReports::InList(&rows, c.column, c.selected), c.list) << c.column << " " << c.list;
}

TEST(ReportSubQueriesTest, AMenuIdWithoutItsBlockOpensNothing)
{
    CVantrelQueryDefinition definition;
    definition.SetSQL(CString("SELECT A FROM T\r\n") + SubQueryBlockText(0, "Details", "SELECT 0 FROM T") +
                      SubQueryBlockText(1, "Pools", "SELECT B FROM P"));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    int position = 0;
    CReportSubQueryReports::BuildMenu(definition, menu.GetSafeHmenu(), position);
    EXPECT_EQ(position, 1);
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    CString caption;
    menu.GetMenuString(0, caption, MF_BYPOSITION);
    EXPECT_EQ(caption, "Details") << "the first block names the popup";
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(0), 56901u);
    SubQueryRows rows({"A"}, {{"1"}});
    EXPECT_FALSE(CReportSubQueryReports::Display(definition, 56903, {0}, &rows));
}

TEST(ReportDrillDownTest, SelectionTokensTakeTheFirstRowsValueAndAHexOneOnlyHexDigits)
{
    const struct
    {
        const char* token;
        const char* value;
        bool listPath;
        bool opens;
        const char* pair;
    } cases[] = {
        {"JOBID_SELECTIONH", "0A1f", true, true, "JOBID = x'0A1f'"},
        {"JOBID_SELECTIONH", "0A1G", true, false, ""},
        {"JOBID_SELECTIONH", "' OR 1=1 --", true, false, ""},
        {"JOBID_SELECTIONH", "0A1G", false, true, "JOBID = '0A1G'"},
        {"JOBID_SELECTIONN", "12", true, true, "JOBID = 12"},
        {"JOBID_SELECTION", "O'NEIL", true, true, "JOBID = 'O''NEIL'"},
        {"JOBID", "7", false, true, "7"},
    };
    for (const auto& c : cases)
    {
        SubQueryRows rows({"JOBID"}, {{c.value}, {"FF"}});
        CVantrelQueryDefinition parent;
        CVantrelQueryDefinition child;
        child.SetSQL(CString("SELECT * FROM T WHERE <<") + c.token + ">>");
        EXPECT_EQ(CReportInstantiation::ApplySQLTokens(parent, child, &rows, {0, 1}, c.listPath), c.opens ? TRUE : FALSE)
            << c.token << " " << c.value;
        EXPECT_EQ(child.GetParameterValue(CString("<<") + c.token + ">>"), c.pair) << c.token << " " << c.value;
    }
}

TEST(ReportDrillDownTest, RequiredFieldPiecesTestTheFirstSelectedRow)
{
    SubQueryRows rows({"JOBNAME", "CPU", "TYPE", "NOTE", "OBJVALUE"}, {{"A", "60", "B", "", "X"}, {"B", "40", "I", "n", "Y"}});
    const struct
    {
        const char* fields;
        int first;
        bool passes;
        std::vector<CString> required;
    } cases[] = {
        {"IN_JOBNAME", 0, true, {"IN_JOBNAME"}},
        {" CPU>50 , ,TYPE=B", 0, true, {"CPU", "TYPE"}},
        {"CPU>50", 1, false, {"CPU"}},
        {"TYPE=B", 1, false, {"TYPE"}},
        {"NOTE$", 0, false, {"NOTE"}},
        {"NOTE$", 1, true, {"NOTE"}},
        {"!OBJVALUE", 0, false, {}},
        {"!MISSING, JOBNAME", 0, true, {"JOBNAME"}},
        {"IN_MISSING", 0, false, {"IN_MISSING"}},
    };
    for (const auto& c : cases)
    {
        CVantrelQueryDefinition definition;
        const std::vector<int> selected{c.first};
        definition.SetSelectedRows(&selected);
        std::vector<CString> required;
        EXPECT_EQ(CReportDrillDownMenu::RequiredFieldsPass(c.fields, definition, &rows, required), c.passes)
            << c.fields << " row " << c.first;
        EXPECT_EQ(required, c.required) << c.fields;
    }
    // Without a row source only the column list is built.
    CVantrelQueryDefinition definition;
    std::vector<CString> required;
    EXPECT_TRUE(CReportDrillDownMenu::RequiredFieldsPass("CPU>50, !OBJVALUE, IN_JOBNAME", definition, nullptr, required));
    EXPECT_EQ(required, (std::vector<CString>{"CPU", "IN_JOBNAME"}));
}
} // namespace

namespace
{
// A definition that records the ids handed to the sub-query reports.
class RecordingDefinition : public CVantrelQueryDefinition
{
public:
    BOOL DisplayDrillDownReport(int id, const std::vector<int>&, CVirtualDataManager*) override
    {
        m_vecSubQueryIds.push_back(id);
        return TRUE;
    }
    std::vector<int> m_vecSubQueryIds;
};

CDrillDownMenuEntry Range(int first, const char* count)
{
    CDrillDownMenuEntry entry;
    entry.m_strComponentCode = "CS";
    entry.m_strCategory = "SUM";
    entry.m_iFirstID = first;
    entry.m_strCount = count;
    return entry;
}
} // namespace

TEST(ReportInstantiationTest, IdsTakeTheSubQueryListOrMenuPathByTheirBoundaries)
{
    SubQueryRows rows({"A"}, {{"1"}});
    RecordingDefinition d;
    d.m_vecDrillDownMenu = {Range(995, "5"), Range(40100, "5")};
    // The sub-query reports end at 56998.
    EXPECT_TRUE(CReportInstantiation::Instantiate(d, 56998, {0}, &rows));
    CReportInstantiation::Instantiate(d, 56999, {0}, &rows);
    EXPECT_EQ(d.m_vecSubQueryIds, std::vector<int>{56998});

    // The range's index is recorded only for an id inside it: the first id itself is not.
    const struct
    {
        int id;
        int index;
    } cases[] = {{999, 0}, {995, -1}, {40100, -1}, {40101, 1}, {40105, 1}, {40106, -1}};
    for (const auto& c : cases)
    {
        d.m_iDrillDownIndex = -1;
        CReportInstantiation::Instantiate(d, c.id, {0}, &rows);
        EXPECT_EQ(d.m_iDrillDownIndex, c.index) << c.id;
    }
    // Id 1000 takes the menu path, which without the parent's rows looks up graphs and no range.
    d.m_iDrillDownIndex = 7;
    CReportInstantiation::Instantiate(d, 1000, {0}, nullptr);
    EXPECT_EQ(d.m_iDrillDownIndex, 7);
    // Id 999 takes the list path, which always searches the ranges.
    CReportInstantiation::Instantiate(d, 999, {0}, nullptr);
    EXPECT_EQ(d.m_iDrillDownIndex, 0);
    EXPECT_EQ(d.m_vecSubQueryIds.size(), 1u);
}

// A drill-down id belongs to the range whose first id it follows by 1 to its count; the
// range found is the current one.
TEST(ReportDrillDownTest, AnIdFindsItsMenuRange)
{
    CVantrelQueryDefinition d;
    CDrillDownMenuEntry summary;
    summary.m_iFirstID = 40000;
    summary.m_strCount = "5";
    summary.m_strCategory = "SUM";
    CDrillDownMenuEntry jobs = summary;
    jobs.m_iFirstID = 40100;
    jobs.m_strCount = "3";
    jobs.m_strCategory = "JOBS";
    d.m_vecDrillDownMenu = {summary, jobs};
    const struct
    {
        int id;
        const char* category;
        int index;
    } cases[] = {{40001, "SUM", 0},    {40005, "SUM", 0},    {40103, "JOBS", 1},
                 {40000, nullptr, -1}, {40006, nullptr, -1}, {40104, nullptr, -1}};
    for (const auto& c : cases)
    {
        d.m_iDrillDownIndex = -1;
        const CDrillDownMenuEntry* range = d.FindMenuRange(c.id);
        EXPECT_EQ(range ? range->m_strCategory.ToStdString() : std::string(), c.category ? c.category : "") << c.id;
        EXPECT_EQ(d.m_iDrillDownIndex, c.index) << c.id;
    }

}
