// The library browse's rules: the filter made of the chosen names and the host command that
// changes a library's description.
#include "VantrelLibFilterBrowseDlg.h"

#include <gtest/gtest.h>

TEST(LibFilterBrowseRules, TheChosenNamesMakeTheFilterInListOrderAtMostFive)
{
    struct Case
    {
        std::vector<CString> names;
        const char* filter;
    };
    const Case cases[] = {
        {{"QGPL"}, "QGPL"},
        {{"QGPL", "QSYS2", "QUSRSYS"}, "QGPL, QSYS2, QUSRSYS"},
        {{"A", "B", "C", "D", "E"}, "A, B, C, D, E"},
        {{"A", "B", "C", "D", "E", "F"}, "A, B, C, D, E"},
        {{"", "A", " ", "B", "C", "D", "E", "F"}, "A, B, C, D, E"},
        {{"", " "}, ""},
    };
    for (const Case& row : cases)
        EXPECT_EQ(CVantrelLibFilterBrowseDlg::FilterOfNames(row.names), row.filter) << row.filter;
}

TEST(LibFilterBrowseRules, TheDescriptionCommandTakesOnlyAValidNameAndDoublesApostrophes)
{
    struct Case
    {
        const char* library;
        CString description;
        CString command;
    };
    const Case cases[] = {
        {"VKDATA1", "Wait data", "CHGOBJD OBJ(QSYS/VKDATA1) OBJTYPE(*LIB) TEXT('Wait data')"},
        {" VKDATA1 ", "O'X data", "CHGOBJD OBJ(QSYS/VKDATA1) OBJTYPE(*LIB) TEXT('O''X data')"},
        {"VKDATA1", CString('a', 60), "CHGOBJD OBJ(QSYS/VKDATA1) OBJTYPE(*LIB) TEXT('" + CString('a', 50) + "')"},
        {"VK') TEXT('X", "x", ""},
        {"vkdata1", "x", ""},
        {"", "x", ""},
        {"TOOLONGNAME1", "x", ""},
    };
    for (const Case& row : cases)
        EXPECT_EQ(CVantrelLibFilterBrowseDlg::DescriptionCommand(row.library, row.description), row.command)
            << row.library;
}
