// Which statements of the SQL editor's text run.
#include "SQLStatementRules.h"

#include <gtest/gtest.h>

TEST(SQLStatementRules, TheStatementAroundTheSelectionRunsFromSemicolonToSemicolon)
{
    const CString text = "SELECT 1 FROM A;\r\nSELECT 2\r\nFROM B;\r\nSELECT 3 FROM C";
    const int second = text.Find("SELECT 2");
    const int third = text.Find("SELECT 3");
    const struct
    {
        int start;
        int end;
        const char* statement;
    } cases[] = {
        // The caret in the second statement, on its second line.
        {text.Find("FROM B") + 2, text.Find("FROM B") + 2, "\r\nSELECT 2\r\nFROM B"},
        {second, second, "\r\nSELECT 2\r\nFROM B"},
        {third + 3, third + 3, "\r\nSELECT 3 FROM C"},
        // A selection over two statements takes both.
        {second + 1, third + 1, "\r\nSELECT 2\r\nFROM B;\r\nSELECT 3 FROM C"},
        // At the start the selection is taken as it is: nothing, or what it holds.
        {0, 0, ""},
        {0, 8, "SELECT 1"},
        {200, 300, "\r\nSELECT 3 FROM C"},
    };
    for (const auto& one : cases)
    {
        int from = -1;
        int to = -1;
        SelectedStatementRange(text, one.start, one.end, from, to);
        EXPECT_EQ(text.Mid(from, to - from), CString(one.statement)) << one.start << ".." << one.end;
    }
    int from = -1;
    int to = -1;
    SelectedStatementRange(";;;", 2, 2, from, to);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 2);
}

TEST(SQLStatementRules, ABatchIsEveryStatementTrimmedWithoutEmptyOnes)
{
    const struct
    {
        const char* text;
        std::vector<CString> statements;
    } cases[] = {
        {"SELECT 1 FROM A;  ;\r\nSELECT 2 FROM B;   ", {"SELECT 1 FROM A", "SELECT 2 FROM B"}},
        {";;;", {}},
        {"", {}},
        {"  CALL QSYS2.X() ", {"CALL QSYS2.X()"}},
        {"\"CALL P('a;b')\"; SELECT 1 FROM A", {"CALL P('a;b')", "SELECT 1 FROM A"}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(BatchStatements(one.text), one.statements) << one.text;
}
