// The report set's names and paging, and the saved lists' text, without windows.
#include "ReportListText.h"
#include "ReportSetNames.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

TEST(ReportSetNames, TheSetNameJoinsTimestampCodeSystemLibraryAndNamePart)
{
    EXPECT_EQ(ReportSetNames::SetName("2027-01-01-10.05.07.009", "VK", "simhost", "VKDATA1", "M007_"),
              "VantrelReport2027-01-01-10.05.07.009_VK_simhost VKDATA1 M007_");
    // Three selected rows A, B and C give C_B_A_: the last selected first.
    EXPECT_EQ(ReportSetNames::NamePartOfSelection({"A", "B", "C"}), "C_B_A_");
    EXPECT_EQ(ReportSetNames::NamePartOfSelection({}), "");
    EXPECT_EQ(ReportSetNames::HostDirectory("/QKVD/reports", "S"), "/QKVD/reports/S/");
    EXPECT_EQ(ReportSetNames::HostDirectory("/QKVD/reports/", "S"), "/QKVD/reports/S/");
    EXPECT_EQ(ReportSetNames::BaseName("2", "CS", 49001, 1), "2_CS49001_1");
    EXPECT_EQ(ReportSetNames::PagePath("C:\\Vantrel\\reports", "S x"), "C:/Vantrel/reports/S x.html");
    EXPECT_EQ(ReportSetNames::PagePath("/tmp/r/", "S"), "/tmp/r/S.html");
    const CString stamp = ReportSetNames::NowTimestamp();
    EXPECT_TRUE(stamp.Q().contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3}$")))
        << stamp.GetString();
}

TEST(ReportSetNames, IdsFallIntoTheirBases)
{
    const std::pair<int, int> cases[] = {{24999, 0},     {25000, 25000}, {26999, 25000}, {27000, 27000},
                                         {39999, 27000}, {40000, 40000}, {48999, 40000}, {49000, 49000}};
    for (const auto& [id, base] : cases)
        EXPECT_EQ(ReportSetNames::IdBase(id), base) << id;
}

TEST(ReportSetNames, FurtherPagesStopAtThePagesWantedAndTheRows)
{
    struct Case
    {
        int pages;
        long rows;
        long perPage;
        std::vector<long> starts;
    };
    const Case cases[] = {
        {1, 250, 100, {}},         // the default: the first page alone
        {3, 250, 100, {101, 201}}, // pages 1 and 2 after the first
        {3, 200, 100, {101, 201}}, // exactly 200 rows: page 2 is still taken
        {3, 150, 100, {101}},      {3, 99, 100, {}},
        {5, 250, 0, {}}, // a window without a page size takes no further pages
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportSetNames::FurtherPageStarts(c.pages, c.rows, c.perPage), c.starts)
            << c.pages << " pages of " << c.rows << " rows by " << c.perPage;
}

TEST(ReportSetNames, PageTextsAreEscaped)
{
    EXPECT_EQ(ReportSetNames::EscapeHtml("<b>Night's</b> & \"day\""),
              "&lt;b&gt;Night's&lt;/b&gt; &amp; &quot;day&quot;");
    EXPECT_EQ(ReportSetNames::ImageReference("S 1.jpg"), "<img src=\"S 1.jpg\">");
}

TEST(ReportListText, TheKeyIsTenCharactersOfReleaseAndCode)
{
    EXPECT_EQ(ReportListText::Key("750", "VK"), "750VK     ");
    EXPECT_EQ(ReportListText::Key("V7R5M0XYZ", "VK"), "V7R5M0XYZV");
    EXPECT_EQ(ReportListText::Compose("750VK     ", {49001, 40002}), "750VK     49001, 40002, ");
    EXPECT_EQ(ReportListText::Compose("750VK     ", {}), "750VK     ");
}

TEST(ReportListText, SavedIdsAreReadInOrderWithoutEmptyPieces)
{
    EXPECT_EQ(ReportListText::Parse("750VK     49001, 40002, 49001, "), (std::vector<int>{49001, 40002, 49001}));
    EXPECT_EQ(ReportListText::Parse("750VK     "), std::vector<int>{});
    // The key is cut by its length, whatever it holds.
    EXPECT_EQ(ReportListText::Parse("1234567890,,  7,"), std::vector<int>{7});
}

TEST(ReportListText, OnlyMenuIdsOfReportsAndGraphsAreListed)
{
    const std::tuple<int, bool, const char*> cases[] = {
        {39999, false, "Graph"}, {40000, true, "Graph"}, {48999, true, "Graph"}, {49000, true, "Table"},
        {56899, true, "Table"},  {56900, true, ""},      {56901, false, ""}};
    for (const auto& [id, listed, type] : cases)
    {
        EXPECT_EQ(ReportListText::IsListedId(id), listed) << id;
        if (listed)
        {
            EXPECT_EQ(ReportListText::TypeText(id), type) << id;
        }
    }
}
