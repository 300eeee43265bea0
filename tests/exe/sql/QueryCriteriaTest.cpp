// Filter and sort criteria: the SQL they write, the checks of typed values, the parser
// that reads a condition back and the in-memory test.
#include "CodeLookups.h"
#include "FilterCriteria.h"
#include "SortCriteria.h"
#include "SqlTestSupport.h"
#include "SqlTokenizer.h"
#include "VantrelDBConnectionMap.h"

#include <gtest/gtest.h>

namespace
{
class QueryCriteriaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearLookupCaches();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
    }
    void TearDown() override
    {
        ClearLookupCaches();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    CString LastMessage() const
    {
        const std::vector<CString> texts = m_app->Texts();
        return texts.size() > m_before ? texts.back() : CString();
    }

    std::unique_ptr<SqlTestAppWnd> m_app;
    size_t m_before = 0;
};

enum Flags
{
    Char = 0,
    Num = 1,
    Ts = 2,
    Hex = 4,
    Exact = 8
};

// The code of a condition with every literal written as '': what the database runs
// apart from the values.
CString CodeOnly(const CString& sql)
{
    CString out;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(sql))
        out += span.kind == CSqlTokenizer::Kind::StringLiteral ? CString("''")
                                                               : CString(sql.Q().mid(span.start, span.length));
    return out;
}

const char* const kNumberMessage = "Value contains invalid information.  Please enter a number.";

TEST_F(QueryCriteriaTest, TypedValuesBecomeConditionsThatParseBack)
{
    struct Case
    {
        const char* field;
        int flags;
        int op;
        const char* value;
        const char* open;
        const char* close;
        const char* sql;     // nullptr: Validate refuses
        const char* message; // the refusal's text (beginning)
        const char* parsedField;
        const char* parsedValue;
    };
    const Case cases[] = {
        {"JOB_NAME", Char, 0, "'PAYROLL'", "", "", "UPPER(JOB_NAME) = 'PAYROLL'", "", "UPPER(JOB_NAME)", "'PAYROLL'"},
        {"JOB_NAME", Char, 0, "PAYROLL", "", "", "UPPER(JOB_NAME) = 'PAYROLL'", "", "UPPER(JOB_NAME)", "'PAYROLL'"},
        {"JOB_NAME", Char, 5, "NIGHT'S", "", "", "UPPER(JOB_NAME) <> 'NIGHT''S'", "", "UPPER(JOB_NAME)", "'NIGHT''S'"},
        {"JOB_NAME", Char, 0, "'NIGHT''S'", "", "", "UPPER(JOB_NAME) = 'NIGHT''S'", "", "UPPER(JOB_NAME)",
         "'NIGHT''S'"},
        {"JOB_NAME", Char | Exact, 1, "A", "", "", "JOB_NAME < 'A'", "", "JOB_NAME", "'A'"},
        {"CPU_MS", Num, 8, "10 20", "(", "", "(CPU_MS BETWEEN 10 AND 20", "", "CPU_MS", "10 20"},
        {"CPU_MS", Num, 4, "-5", "", ")", "CPU_MS >= -5)", "", "CPU_MS", "-5"},
        {"CPU_MS", Num, 2, ".5", "", "", "CPU_MS <= .5", "", "CPU_MS", ".5"},
        {"USER_NAME", Char, 11, "'admin'", "", "", "UPPER(USER_NAME) LIKE '%ADMIN%'", "", "UPPER(USER_NAME)",
         "'ADMIN'"},
        {"USER_NAME", Char | Exact, 12, "Q", "", "", "USER_NAME LIKE 'Q%'", "", "USER_NAME", "'Q'"},
        {"USER_NAME", Char, 13, "x", "", "", "UPPER(USER_NAME) LIKE '%X'", "", "UPPER(USER_NAME)", "'X'"},
        {"JOB_NAME", Char, 15, "NIGHT'S", "", "", "UPPER(JOB_NAME) NOT LIKE 'NIGHT''S%'", "", "UPPER(JOB_NAME)",
         "'NIGHT''S'"},
        {"JOB_NAME", Char, 14, "b", "", "", "UPPER(JOB_NAME) NOT LIKE '%B%'", "", "UPPER(JOB_NAME)", "'B'"},
        {"JOB_NAME", Char, 16, "b", "", "", "UPPER(JOB_NAME) NOT LIKE '%B'", "", "UPPER(JOB_NAME)", "'B'"},
        {"DATE", Char | Exact, 0, "'X'", "", "", "\"DATE\" = 'X'", "", "\"DATE\"", "'X'"},
        {"N", Num, 9, "1 3 6", "", "", "N IN (1, 3, 6)", "", "N", "1 3 6"},
        {"N", Num, 10, "1,3", "", "", "N NOT IN (13)", "", "N", "13"},
        {"F", Char, 9, "A B", "", "", "UPPER(F) IN ('A', 'B')", "", "UPPER(F)", "'A' 'B'"},
        {"F", Char, 9, "'QSYS' 'TSTLIB' 'MYLIB'", "", "", "UPPER(F) IN ('QSYS', 'TSTLIB', 'MYLIB')", "", "UPPER(F)",
         "'QSYS' 'TSTLIB' 'MYLIB'"},
        {"F", Char, 9, "'A','B'", "", "", "UPPER(F) IN ('A''B')", "", "UPPER(F)", "'A''B'"},
        {"F", Char, 9, "'NEW YORK' 'A,B'", "", "", "UPPER(F) IN ('NEW YORK', 'A,B')", "", "UPPER(F)",
         "'NEW YORK' 'A,B'"},
        {"F", Char, 8, "'A' 'B'", "", "", "UPPER(F) BETWEEN 'A' AND 'B'", "", "UPPER(F)", "'A' 'B'"},
        {"F", Char, 8, "'O''NEIL' 'Z'", "", "", "UPPER(F) BETWEEN 'O''NEIL' AND 'Z'", "", "UPPER(F)", "'O''NEIL' 'Z'"},
        {"TS", Ts, 3, "2024-05-01 13:45:00.000000", "", "", "UPPER(TS) > '2024-05-01-13.45.00.000000'", "", "UPPER(TS)",
         "'2024-05-01-13.45.00.000000'"},
        {"H", Hex | Exact, 0, "C1", "", "", "H = x'C1'", "", "H", "x'C1'"},
        {"F", Char, 6, "", "", "", "UPPER(F) IS NULL ", "", "UPPER(F)", ""},
        {"F", Num, 7, "", "((", "", "((F IS NOT NULL ", "", "F", ""},
        // Refusals.
        {"F", Char, 0, "", "", "", nullptr, "You must enter a value in order to define the selection.", "", ""},
        {"N", Num, 0, "5-", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 0, "1.2.3", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 0, "--5", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 0, ".", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 0, "1; DROP TABLE X", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 0, "1)", "", "", nullptr, kNumberMessage, "", ""},
        {"N", Num, 8, "10", "", "", nullptr,
         "Value contains invalid information.  Please enter two numbers separated by a space to define the range.", "",
         ""},
        {"N", Num, 9, "1 2;3", "", "", nullptr,
         "Value contains invalid information.  Please enter 1 to N numbers each separated by a space.", "", ""},
        {"TS", Ts, 0, "2024-05-01 13:45:00.00000", "", "", nullptr,
         "Value contains invalid information.  Please enter a string enclosed in single quotes.", "", ""},
        {"TS", Ts, 0, "2024-05-01 13:45:00.0000000'x", "", "", nullptr,
         "Value contains invalid information.  Please enter a string enclosed in single quotes.", "", ""},
        {"X; DELETE FROM T", Char, 0, "'A'", "", "", nullptr, "A filter must be one condition.", "", ""},
        {"X -- comment", Char, 0, "'A'", "", "", nullptr, "A filter must be one condition.", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.op) + " " + c.value);
        CFilterCriteria filter;
        filter.m_strFieldName = c.field;
        filter.m_bNumeric = (c.flags & Num) != 0;
        filter.m_bTimestamp = (c.flags & Ts) != 0;
        filter.m_bHex = (c.flags & Hex) != 0;
        filter.m_bCaseSensitive = (c.flags & Exact) != 0;
        filter.m_iOperator = c.op;
        filter.m_strValue = c.value;
        filter.m_strOpenParens = c.open;
        filter.m_strCloseParens = c.close;
        m_before = m_app->Texts().size();
        const BOOL refused = filter.Validate(m_app.get());
        if (!c.sql)
        {
            EXPECT_TRUE(refused);
            EXPECT_EQ(LastMessage(), c.message);
            continue;
        }
        ASSERT_FALSE(refused) << LastMessage().ToStdString();
        EXPECT_EQ(LastMessage(), "");
        const CString sql = filter.GetSQL(m_app.get());
        EXPECT_EQ(sql, c.sql);
        EXPECT_EQ(filter.GetSQL(m_app.get()), sql) << "a second call writes the same text";

        CFilterCriteria parsed;
        ASSERT_TRUE(parsed.ParseCondition(sql, "OR"));
        EXPECT_EQ(parsed.m_iOperator, c.op);
        EXPECT_EQ(parsed.m_strFieldName, c.parsedField);
        EXPECT_EQ(parsed.m_strValue, c.parsedValue);
        EXPECT_EQ(parsed.m_strOpenParens, c.open);
        EXPECT_EQ(parsed.m_strAndOr, "OR");
    }
}

TEST_F(QueryCriteriaTest, ValuesWithSqlInThemStayInsideTheirLiterals)
{
    const char* const values[] = {"x') OR ('1'='1", "'a') OR 1=1 OR ('b'", "A'; DROP TABLE T --", "'", "O'NEIL' 'X"};
    for (const int op : {0, 9, 11, 8})
    {
        for (const char* value : values)
        {
            SCOPED_TRACE(std::to_string(op) + " " + value);
            CFilterCriteria filter;
            filter.m_strFieldName = "F";
            filter.m_bCaseSensitive = 1;
            filter.m_bShowMessages = 0;
            filter.m_iOperator = op;
            filter.m_strValue = value;
            if (filter.Validate(nullptr))
                continue;
            const CString code = CodeOnly(filter.GetSQL(nullptr));
            const CString expected = op == 9    ? CString("F IN (")
                                     : op == 8  ? CString("F BETWEEN '' AND ''")
                                     : op == 11 ? CString("F LIKE ''")
                                                : CString("F = ''");
            EXPECT_EQ(code.Left(expected.GetLength()), expected);
            EXPECT_EQ(code.Find(" OR "), -1);
            EXPECT_EQ(code.Find(";"), -1);
            EXPECT_EQ(code.Find("--"), -1);
            EXPECT_FALSE(HoldsStatementBreak(filter.GetSQL(nullptr)));
        }
    }
}

TEST_F(QueryCriteriaTest, ConditionTextAndSortKeys)
{
    CFilterCriteria written;
    written.m_strCondition = "a = b";
    written.m_strFieldName = "X";
    written.m_strOpenParens = "(";
    EXPECT_EQ(written.GetSQL(nullptr), "a = b");

    CSortCriteria sort;
    sort.m_strFieldName = "DATE";
    sort.SetAscending(FALSE);
    EXPECT_EQ(sort.GetSQL(m_app.get()), "\"DATE\" DESC");
    EXPECT_EQ(sort.GetDirection(), "Descending");
    sort.m_strFieldName = "Job name";
    sort.m_bQuoteName = 1;
    sort.m_strDirection = "Asc";
    EXPECT_EQ(sort.GetSQL(m_app.get()), "\"Job name\" ASC");
    sort.m_strDirection = "ascending";
    EXPECT_EQ(sort.GetSQL(m_app.get()), "\"Job name\" DESC");
    EXPECT_EQ(sort.Validate(nullptr), 0);
}

TEST(QueryCriteriaParseTest, SplitsAtTheFirstTopLevelOperator)
{
    struct Case
    {
        const char* text;
        BOOL found;
        const char* left;
        const char* op;
        const char* right;
    };
    const Case cases[] = {
        // The closing parentheses at the end count as passed: the parser hands over its
        // conditions without them.
        {"A = (B = C)", TRUE, "A = (B", "=", "C)"},
        {"A = (B = C", TRUE, "A", "=", "(B = C"},
        {"CASE WHEN X = 1 THEN 2 END = 2", TRUE, "CASE WHEN X = 1 THEN 2 END", "=", "2"},
        {"A <= 5", TRUE, "A", "<=", "5"},
        {"NAME LIKE '%<=%'", TRUE, "NAME", " LIKE ", "'%<=%'"},
        {"X NOT IN (1, 2", TRUE, "X", " NOT IN (", "1, 2"},
        {"X NOT IN (1, 2)", FALSE, "", "", ""},
        {"X IS NOT NULL", TRUE, "X", " IS NOT NULL", ""},
        {"JUST TEXT", FALSE, "", "", ""},
    };
    for (const Case& c : cases)
    {
        CString left, right, op;
        EXPECT_EQ(SplitCondition(c.text, left, right, op), c.found) << c.text;
        if (c.found)
        {
            EXPECT_EQ(left, c.left) << c.text;
            EXPECT_EQ(op, c.op) << c.text;
            EXPECT_EQ(right, c.right) << c.text;
        }
    }

    // Damaged conditions are not taken and the criterion keeps what it had.
    for (const char* damaged : {"JUST TEXT", "A = 'unterminated", "A = 1; DELETE FROM T", "= 3"})
    {
        CFilterCriteria filter;
        filter.m_strFieldName = "KEPT";
        filter.m_iOperator = 4;
        EXPECT_FALSE(filter.ParseCondition(damaged, "AND")) << damaged;
        EXPECT_EQ(filter.m_strFieldName, "KEPT");
        EXPECT_EQ(filter.m_iOperator, 4);
    }
    CFilterCriteria nested;
    ASSERT_TRUE(nested.ParseCondition("A = (B = C)", "AND"));
    EXPECT_EQ(nested.m_strFieldName, "A");
    EXPECT_EQ(nested.m_strValue, "(B = C");
    EXPECT_EQ(nested.m_strCloseParens, ")");
    nested.m_bNumeric = 1;
    EXPECT_EQ(nested.GetSQL(nullptr), "A = (B = C)");
    // A filter read back before any run: a column compared with bare numbers stays as it is,
    // a character one is compared in upper case.
    const char* const reread[][2] = {{"INTNUM > 5", "INTNUM > 5"},
                                     {"INTNUM IN (1, 2)", "INTNUM IN (1, 2)"},
                                     {"INTNUM BETWEEN -1 AND 2.5", "INTNUM BETWEEN -1 AND 2.5"},
                                     {"NAME = 'AB'", "UPPER(NAME) = 'AB'"}};
    for (const auto& [condition, sql] : reread)
    {
        CFilterCriteria filter;
        ASSERT_TRUE(filter.ParseCondition(condition, "AND")) << condition;
        EXPECT_EQ(filter.GetSQL(nullptr), sql) << condition;
    }
    CFilterCriteria like;
    ASSERT_TRUE(like.ParseCondition("F LIKE 'ABC'", "AND"));
    EXPECT_EQ(like.m_iOperator, 0);
    EXPECT_EQ(like.m_strOperator, " LIKE ");
}

TEST(QueryCriteriaMatchTest, CellsAgainstTheStoredValue)
{
    struct Case
    {
        int op;
        const char* value;
        const char* cell;
        BOOL matches;
    };
    const Case cases[] = {
        {0, "ABC", "ABC", TRUE},  {0, "ABC", "abc", FALSE}, {1, "10", "9", TRUE},     {2, "10", "10", TRUE},
        {3, "10", "10", FALSE},   {4, "10", "11", TRUE},    {5, "A", "B", TRUE},      {8, "5 10", "7", TRUE},
        {8, "5 10", "11", FALSE}, {8, "5", "5", FALSE},     {8, "5 ", "5", TRUE},     {9, "A B C", "B", TRUE},
        {9, "A B C", "D", FALSE}, {10, "A B", "C", TRUE},   {11, "BC", "ABCD", TRUE}, {12, "AB", "ABCD", TRUE},
        {14, "X", "ABCD", TRUE},  {15, "B", "ABCD", TRUE},  {15, "A", "ABCD", FALSE}, {6, "", "", FALSE},
        {7, "", "X", FALSE},      {13, "D", "ABCD", FALSE}, {16, "X", "ABCD", FALSE},
    };
    for (const Case& c : cases)
    {
        CFilterCriteria filter;
        filter.m_iOperator = c.op;
        filter.m_strValue = c.value;
        EXPECT_EQ(filter.Matches(c.cell), c.matches) << c.op << " " << c.value << " " << c.cell;
    }
}
} // namespace
