// The library filter dialog's rules without a window: the entries a filter file offers,
// the check of a typed value and the file text it saves.
#include "VantrelLibFilterDlg.h"

#include <gtest/gtest.h>

TEST(LibFilterDlg, TheFileGivesItsSelectedFilterAndTheRememberedOnesOnce)
{
    CString selected;
    EXPECT_EQ(CVantrelLibFilterDlg::FilterEntries("", selected), std::vector<CString>{"*ALL"});
    EXPECT_EQ(selected, "*ALL");
    EXPECT_EQ(CVantrelLibFilterDlg::FilterEntries("0QZKM*\r\n1SQLPERF,APPLIB\n0*ALL\n\n0QZKM*\n", selected),
              (std::vector<CString>{"*ALL", "QZKM*", "SQLPERF,APPLIB"}));
    EXPECT_EQ(selected, "SQLPERF,APPLIB");
    // No line flagged: every library.
    CVantrelLibFilterDlg::FilterEntries("0APPLIB\n", selected);
    EXPECT_EQ(selected, "*ALL");
}

TEST(LibFilterDlg, TheValueIsCheckedAndSavedUpperCasedWithTheOthersAfterIt)
{
    struct Case
    {
        CString typed;
        CString saved;
        bool refused;
    } cases[] = {
        {"", "*ALL", false},
        {"  ", "*ALL", false},
        {" sqlperf , qzkm* ", "SQLPERF,QZKM*", false},
        {"*all", "*ALL", false},
        {"A,,B", "A,B", false},
        {"bad name", "", true},
        {"TOOLONGNAME1", "", true},
        {"O'BRIEN", "", true},
        {"*", "", true},
        {CString('A', 2501), "", true},
    };
    for (const Case& c : cases)
    {
        CString error;
        EXPECT_EQ(CVantrelLibFilterDlg::CheckedValue(c.typed, error), c.saved) << c.typed.Left(20).GetString();
        EXPECT_EQ(!error.IsEmpty(), c.refused) << c.typed.Left(20).GetString();
    }
    CString error;
    CVantrelLibFilterDlg::CheckedValue(CString('A', 2501), error);
    EXPECT_EQ(error, CVantrelLibFilterDlg::kTooLong);

    EXPECT_EQ(CVantrelLibFilterDlg::FilterFileText("SQLPERF", {"*ALL", "SQLPERF", "QZKM*"}),
              "1SQLPERF\n0*ALL\n0QZKM*\n");
    // Only the first 22 entries are remembered.
    std::vector<CString> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(CString::Formatted("LIB%d", i));
    const CString text = CVantrelLibFilterDlg::FilterFileText("LIB0", many);
    EXPECT_NE(text.Find("0LIB21\n"), -1);
    EXPECT_EQ(text.Find("0LIB22\n"), -1);
}
