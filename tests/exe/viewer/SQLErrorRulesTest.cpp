// The SQL editor's error marking rules: the token a host message quotes, and the word
// around an error position.
#include "SQLErrorRules.h"

#include <gtest/gtest.h>

TEST(SQLErrorRules, TheTokenIsTheFirstWordTheMessageQuotesAfterItsIdsFixedText)
{
    const struct
    {
        const char* message;
        const char* token;
    } cases[] = {
        // Row 1 (SQL0205) finds nothing; row 2 gives the column.
        {"[Halvos][ODBC] SQL0206 - Column or global variable jbcpux not found.", "JBCPUX"},
        {"SQL0104 - Token , was not valid. Valid tokens: FROM.", ","},
        {"SQL0204 - QAPMJOBMX in QPFRDATA type *FILE not found.", "QAPMJOBMX"},
        // A rest that starts with a blank gives nothing; the later rows are tried.
        {"SQL0205 -  Column X; SQL0104 - Token ) was not valid.", ")"},
        {"SQL9999 - Something else went wrong.", ""},
        {"Column or global variable X not found.", ""},
        {"", ""},
        // A message that ends at the token.
        {"SQL0206 - Column or global variable ABC", "ABC"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(GetErrorToken(one.message), one.token) << one.message;
    EXPECT_EQ(ExtractMessageToken("SQL0113 - Name Name A not allowed.", "SQL0113", "Name "), "A");
}

TEST(SQLErrorRules, TheWordAroundAPositionOrOneCharacterWhereNoWordTouchesIt)
{
    const struct
    {
        const char* text;
        int position;
        int start;
        int end;
    } cases[] = {
        {"SELECT JBCPUX FROM T", 9, 7, 13},
        {"SELECT JBCPUX FROM T", 7, 7, 13},
        {"SELECT JBCPUX FROM T", 13, 7, 13},
        {"SELECT #JB_1$ FROM T", 8, 7, 13},
        {"SELECT A , , B", 11, 11, 12},
        {"SELECT (", 7, 6, 7},
        {"(", 0, 0, 1},
        {"SELECT X", 100, 7, 8},
        {"SELECT X", -5, 0, 6},
    };
    for (const auto& one : cases)
    {
        int start = -1;
        int end = -1;
        ASSERT_TRUE(ErrorWordAt(one.text, one.position, start, end)) << one.text;
        EXPECT_EQ(start, one.start) << one.text << " at " << one.position;
        EXPECT_EQ(end, one.end) << one.text << " at " << one.position;
    }
    int start = 0;
    int end = 0;
    EXPECT_FALSE(ErrorWordAt("", 0, start, end));
}
