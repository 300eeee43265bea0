// The statement texts of plan-cache rows without a host: the lookup query, the values put
// into the markers and the enabling of the four statement commands.
#include "PlanCacheStatements.h"

#include <gtest/gtest.h>

using namespace PlanCacheStatements;

TEST(PlanCacheStatements, TheLookupJoinsTheHostVariableRowOnlyWhenTheListHasValues)
{
    EXPECT_EQ(BuildLookupSQL("SQLPERF", "PCSNAP1", "42", true),
              "SELECT char(substr(b.qq1000l, 1,  32000), 32000) AS SQLSTMT , char(substr(E.qq1000, 1,  32000), 32000) "
              " AS HOSTVARS FROM SQLPERF/PCSNAP1 B LEFT OUTER JOIN SQLPERF/PCSNAP1 E  ON B.QQUCNT = E.QQUCNT AND "
              "B.QQJNUM = E.QQJNUM AND B.QQRID = 1000 AND E.QQRID = 3010 where B.QQUCNT = 42 AND E.QQUCNT = 42");
    EXPECT_EQ(BuildLookupSQL("SQLPERF", "PCSNAP1", " 7 ", false),
              "SELECT char(substr(b.qq1000l, 1,  32000), 32000) AS SQLSTMT FROM SQLPERF/PCSNAP1 B  where B.QQRID = "
              "1000 AND B.QQUCNT = 7");
    // The number is written unquoted: anything but digits makes no statement.
    for (const char* number : {"", "1 OR 1=1", "-3", "4;DROP TABLE X"})
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(BuildLookupSQL("SQLPERF", "PCSNAP1", number, true), "");
    }
}

TEST(PlanCacheStatements, ValuesFillTheMarkersLeftToRight)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* values;
        const char* expected;
    } cases[] = {
        {"two host variables", "SELECT * FROM T WHERE A = : H AND B = : H", "1, 'X'",
         "SELECT * FROM T WHERE A = 1 AND B = 'X'"},
        {"question marks", "UPDATE T SET A = ? WHERE B = ? AND C = ?", "10,20,30",
         "UPDATE T SET A = 10 WHERE B = 20 AND C = 30"},
        {"surplus values are dropped", "SELECT * FROM T WHERE A = ?", "1, 2, 3", "SELECT * FROM T WHERE A = 1"},
        {"no marker at all", "SELECT 1 FROM SYSIBM/SYSDUMMY1", "1, 2", "SELECT 1 FROM SYSIBM/SYSDUMMY1"},
        {"a doubled marker takes one value", "CALL P(: H : H, : H)", "A, B", "CALL P(A, B)"},
        {"empty tokens are dropped", "VALUES(?, ?)", ",5,,6,", "VALUES(5, 6)"},
        {"a quoted value keeps its comma", "VALUES(?, ?)", "\"a,b\", 7", "VALUES(\"a,b\", 7)"},
        {"a value holding a question mark", "VALUES(?, ?)", "'?', 2", "VALUES('?', 2)"},
        {"apostrophes stay as the host logged them", "WHERE N = : H", "'O''BRIEN'", "WHERE N = 'O''BRIEN'"},
        {"no values", "WHERE A = ?", "", "WHERE A = ?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubstituteValues(c.text, c.values), c.expected);
    }
}

TEST(PlanCacheStatements, TheCommandsNeedTextNumberAndForTheValueFormsValues)
{
    struct Case
    {
        const char* statement;
        const char* values;
        const char* number;
        bool active;
        bool plain;
        bool withValues;
    } cases[] = {
        {"SELECT 1", "1", "5", true, true, true},  {"SELECT 1", "", "5", true, true, false},
        {"SELECT 1", "1", "", true, false, false}, {"", "1", "5", true, false, false},
        {"SELECT 1", "1", "5", false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.statement << "|" << c.values << "|" << c.number << "|" << c.active);
        const CommandStates states = StatementCommandStates(c.statement, c.values, c.number, c.active);
        EXPECT_EQ(states.copy, c.plain);
        EXPECT_EQ(states.run, c.plain);
        EXPECT_EQ(states.copyWithValues, c.withValues);
        EXPECT_EQ(states.runWithValues, c.withValues);
    }
}
