// The indexes pane's report statement: the library and table conditions, generic names,
// quoting and the kinds of indexes listed.
#include "IndexesPaneRules.h"

#include <gtest/gtest.h>

namespace
{
struct StatementCase
{
    const char* library;
    const char* table;
    IndexKinds kinds;
    const char* condition; // the text between " WHERE 1=1 " and " order by"
};

TEST(IndexesPaneRules, TheConditionsFollowTheLibraryTableAndKinds)
{
    const StatementCase cases[] = {
        {"USERLIB", "ORDERS", {}, " AND A.SYSTEM_TABLE_SCHEMA = 'USERLIB' AND (A.SYSTEM_TABLE_NAME = 'ORDERS' OR "
                                  "A.TABLE_NAME = 'ORDERS')  AND INDEX_TYPE IN('1', 'INDEX', 'PHYSICAL') "},
        // *LIBL and *ALL come in empty: no library condition.
        {"", "ORDERS", {true, false, false, false},
         " AND (A.SYSTEM_TABLE_NAME = 'ORDERS' OR A.TABLE_NAME = 'ORDERS')  AND INDEX_TYPE IN('1', 'INDEX') "},
        {"USER*", "", {false, false, true, true},
         " AND A.SYSTEM_TABLE_SCHEMA LIKE 'USER%' AND INDEX_TYPE IN('1', 'LOGICAL', 'PRIMARY KEY', 'UNIQUE', "
         "'FOREIGN KEY', 'TEMPORARY') "},
        {"USERLIB", "ORD*", {false, false, false, false},
         " AND A.SYSTEM_TABLE_SCHEMA = 'USERLIB' AND (A.SYSTEM_TABLE_NAME LIKE 'ORD%' OR A.TABLE_NAME LIKE 'ORD%')  "
         "AND INDEX_TYPE IN('1') "},
        {"O'BRIEN", "", {}, " AND A.SYSTEM_TABLE_SCHEMA = 'O''BRIEN' AND INDEX_TYPE IN('1', 'INDEX', 'PHYSICAL') "},
    };
    for (const StatementCase& c : cases)
    {
        const CString sql = IndexesReportStatement(c.library, c.table, c.kinds);
        const int where = sql.Find(" WHERE 1=1 ");
        const int order = sql.Find(" order by QUERY_USE_COUNT DESC");
        ASSERT_GT(where, 0) << sql.GetString();
        ASSERT_EQ(order, sql.GetLength() - CString(" order by QUERY_USE_COUNT DESC").GetLength()) << sql.GetString();
        const int start = where + CString(" WHERE 1=1 ").GetLength();
        EXPECT_EQ(sql.Mid(start, order - start), c.condition) << c.library << "/" << c.table;
        EXPECT_TRUE(sql.Left(where).Find("QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON ") > 0);
    }
}
} // namespace
