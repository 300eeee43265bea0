// The statement clause scan behind the row limit, the ORDER BY rewrite and the view copy:
// literals, comments and nested selects never count as clauses.
#include "StatementClauses.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
struct RowLimitCase
{
    const char* sql;
    const char* expected; // null: unchanged and not limited
};

const RowLimitCase kRowLimitCases[] = {
    {"SELECT * FROM QGPL/T;", "SELECT * FROM QGPL/T\nFETCH FIRST 2000 ROWS ONLY"},
    {"SELECT * FROM QGPL/T  ", "SELECT * FROM QGPL/T\nFETCH FIRST 2000 ROWS ONLY"},
    {"select * from QGPL/T fetch first 10 rows only", nullptr},
    {"SELECT * FROM QGPL/T -- FETCH FIRST 5 ROWS ONLY", "SELECT * FROM QGPL/T -- FETCH FIRST 5 ROWS ONLY\nFETCH FIRST 2000 ROWS ONLY"},
    {"SELECT 'FETCH FIRST' AS A FROM QGPL/T", "SELECT 'FETCH FIRST' AS A FROM QGPL/T\nFETCH FIRST 2000 ROWS ONLY"},
    {"SELECT * FROM QGPL/T FOR READ ONLY", "SELECT * FROM QGPL/T\nFETCH FIRST 2000 ROWS ONLY\nFOR READ ONLY"},
    {"SELECT * FROM QGPL/T ORDER BY N OPTIMIZE FOR 10 ROWS;",
     "SELECT * FROM QGPL/T ORDER BY N\nFETCH FIRST 2000 ROWS ONLY\nOPTIMIZE FOR 10 ROWS"},
    {"SELECT * FROM QGPL/T WITH UR", "SELECT * FROM QGPL/T\nFETCH FIRST 2000 ROWS ONLY\nWITH UR"},
    {"WITH A AS (SELECT N FROM QGPL/T) SELECT * FROM A",
     "WITH A AS (SELECT N FROM QGPL/T) SELECT * FROM A\nFETCH FIRST 2000 ROWS ONLY"},
    {"SELECT * FROM (SELECT N FROM QGPL/T FOR READ ONLY) X",
     "SELECT * FROM (SELECT N FROM QGPL/T FOR READ ONLY) X\nFETCH FIRST 2000 ROWS ONLY"},
    {"CALL QGPL/PROCEDURE1('A')", nullptr},
    {"SELECT 12345;", nullptr},
    {"SELECT 'never ends FROM QGPL/T", nullptr},
    {"SELECT * FROM QGPL/T /* open comment", nullptr},
};
} // namespace

TEST(StatementClausesTest, RowLimitGoesOnItsOwnLineBeforeTrailingClauses)
{
    for (const RowLimitCase& c : kRowLimitCases)
    {
        bool limited = true;
        const CString result = LimitStatementRows(c.sql, 2000, &limited);
        if (c.expected)
        {
            EXPECT_TRUE(limited) << c.sql;
            EXPECT_EQ(result.ToStdString(), std::string(c.expected)) << c.sql;
        }
        else
        {
            EXPECT_FALSE(limited) << c.sql;
            EXPECT_EQ(result.ToStdString(), std::string(c.sql));
        }
    }
}

TEST(StatementClausesTest, RowLimitSettingReadsOnlyAPositiveIntNumber)
{
    const std::pair<const char*, int> cases[] = {{"2000", 2000}, {"2.5", 2},        {"0", 0},   {"-5", 0},
                                                 {"", 0},        {"abc", 0},        {" 7", 7},  {"2147483647", 2147483647},
                                                 {"2147483648", 0}, {"99999999999999999999", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseRowLimitSetting(text), value) << text;
}

TEST(StatementClausesTest, OrderByIsFoundOnlyInTopLevelCode)
{
    const CString sql = "SELECT A, '(ORDER BY X)' FROM (SELECT A FROM T ORDER BY B) -- ORDER BY C\n ORDER BY A "
                        "FETCH FIRST 5 ROWS ONLY";
    const CStatementClauses clauses = ScanStatementClauses(sql);
    EXPECT_EQ(clauses.iOrderBy, sql.Find(" ORDER BY A") + 1);
    EXPECT_EQ(clauses.iUpperOrderBy, clauses.iOrderBy);
    EXPECT_EQ(clauses.iTail, sql.Find("FETCH FIRST 5"));
    // A lower-case ORDER BY counts for the rewrite but not for the view copy's split.
    const CStatementClauses lower = ScanStatementClauses("SELECT A FROM T order by A");
    EXPECT_GE(lower.iOrderBy, 0);
    EXPECT_EQ(lower.iUpperOrderBy, -1);
    EXPECT_EQ(CVantrelQueryDefinition::ReplaceOrderBy("SELECT A FROM T ORDER BY A WITH UR", "ORDER BY B").ToStdString(),
              "SELECT A FROM T ORDER BY B WITH UR");
}

TEST(StatementClausesTest, SystemObjectNamesThatMayStandInAStatement)
{
    for (const char* name : {"ORDERS", "A1", "$X#@_.", "LONGTAB001"})
        EXPECT_TRUE(IsValidSystemObjectName(name)) << name;
    for (const char* name : {"", "1ABC", "_A", "ABCDEFGHIJK", "A B", "A;DROP", "orders", "A'B"})
        EXPECT_FALSE(IsValidSystemObjectName(name)) << name;
}
