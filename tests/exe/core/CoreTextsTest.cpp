#include "CoreTestSupport.h"

#include "HostCharData.h"
#include "HtmlHelpers.h"
#include "NumberReleaseText.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <sys/stat.h>

using CoreTextsTest = CoreTest;

TEST(NumberLocaleText, GroupsWithTheLocaleSeparators)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char* text;
        BOOL drop;
        const char* expected;
    };
    const Case cases[] = {
        {"999", FALSE, "999"},
        {"-999", FALSE, "-999"},
        {"1000", FALSE, "1,000"},
        {"-1234567.891", FALSE, "-1,234,567.891"},
        {"-1234567.891", TRUE, "-1,234,567"},
        {"123456", FALSE, "123,456"},
        {"", FALSE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumberText(c.text, c.drop), c.expected) << c.text;
}

TEST(NumberLocaleText, SqlNumbersUnderAGermanLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ResetNumberTextLocale();
    EXPECT_EQ(FormatNumberText("1234.5", FALSE), "1.234,5");
    EXPECT_EQ(FormatNumberText("1234567", FALSE), "1.234.567");
    EXPECT_EQ(FormatNumberText("1234,5", FALSE), "1.234,5");
    QLocale::setDefault(before);
    ResetNumberTextLocale();
    EXPECT_EQ(FormatNumberText("1234.5", FALSE), "1,234.5");
}

TEST(ReleaseAndColourTexts, Tables)
{
    EXPECT_EQ(FormatReleaseText("740"), "7.4");
    EXPECT_EQ(FormatReleaseText("V7R4M0"), "7.4");
    EXPECT_EQ(FormatReleaseText("V7R4"), "V7R4");
    const char* const names[] = {"Black", "Same", "Red", "Blue", "Green", "White", "Black"};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(GetTextColorName(i), names[i]);
    EXPECT_EQ(GetTextColorName(-1), "Black");
    EXPECT_EQ(FindNthOccurrence("a,b,c", ',', 2), 3);
    EXPECT_EQ(FindNthOccurrence("a,b,c", ',', 3), -1);
    EXPECT_EQ(FindNthOccurrence("", ',', 1), -1);
}

TEST(FileListDates, EveryListingForm)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 2023-06-15 12:00 UTC
    const std::time_t now = 1686830400;
    EXPECT_EQ(FileListDateToTimestamp("Jan  5  2023", now), "2023-01-05-01.01.00.000000");
    EXPECT_EQ(FileListDateToTimestamp("Jan 05 2023", now), "2023-01-05-01.01.00.000000");
    EXPECT_EQ(FileListDateToTimestamp("Jan 05 10:30", now), "2023-01-05-10.30.00.000000");
    EXPECT_EQ(FileListDateToTimestamp("05-JAN-2023 10:30:15", now), "2023-01-05-10.30.15.000000");
    EXPECT_EQ(FileListDateToTimestamp("Xyz 05 2023", now), "2023-12-05-01.01.00.000000");
    EXPECT_EQ(FileListDateToTimestamp("2023", now), "");
    // A date without a year is never in the future: December is last year's in June.
    EXPECT_EQ(FileListDateToTimestamp("Dec 24 18:00", now), "2022-12-24-18.00.00.000000");
    EXPECT_EQ(FileListDateToTimestamp("Jun 16 08:00", now), "2023-06-16-08.00.00.000000"); // within a day
    EXPECT_EQ(FileListDateToTimestamp("Jun 17 08:00", now), "2022-06-17-08.00.00.000000");
}

TEST_F(CoreTextsTest, FolderWriteCheck)
{
    CString error;
    EXPECT_FALSE(CheckFolderWriteAccess("C:\\Windows\\Temp", error));
    EXPECT_EQ(error, "User lacks authority to write to C:\\Windows\\Temp");
    EXPECT_FALSE(CheckFolderWriteAccess("c:\\", error));
    EXPECT_EQ(error, "User lacks authority to write to c:\\");
    EXPECT_FALSE(CheckFolderWriteAccess("C:", error));

    const CString fresh = CString(std::getenv("VANTREL_TEST_ROOT")) + "/new-folder";
    error.Empty();
    EXPECT_TRUE(CheckFolderWriteAccess(fresh, error));
    EXPECT_TRUE(QFileInfo(fresh.Q()).isDir());
    EXPECT_FALSE(QFileInfo((fresh + "/write_test.tmp").Q()).exists());
    EXPECT_EQ(error, "");

    EXPECT_FALSE(CheckFolderWriteAccess(fresh + "/a/b", error));
    EXPECT_EQ(error, "The path specified does not exist and could not be created.");

    if (::geteuid() != 0)
    {
        const CString locked = CString(std::getenv("VANTREL_TEST_ROOT")) + "/locked";
        QDir().mkdir(locked.Q());
        ::chmod(locked.GetString(), 0500);
        EXPECT_FALSE(CheckFolderWriteAccess(locked, error));
        EXPECT_EQ(error.Find("Unable to write to '" + locked + "'.  "), 0) << error;
        ::chmod(locked.GetString(), 0700);
    }
}

TEST_F(CoreTextsTest, HtmlTableTags)
{
    EXPECT_EQ(GetHTMLTableTag(FALSE, TRUE, TRUE, TRUE), "</FONT></TABLE>");
    EXPECT_EQ(GetHTMLTableTag(TRUE, FALSE, FALSE, FALSE),
              "<TABLE BORDER = \"0\" CELLPADDING=\"1\" CELLSPACING=\"1\" > ");
    WriteRegText("KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings", "TableBorder", "3");
    WriteRegText("KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings", "TablePadding2", "4");
    CVantrelPreferences::Cleanup();
    EXPECT_EQ(GetHTMLTableTag(TRUE, TRUE, TRUE, TRUE),
              "<TABLE BORDER = \"3\" CELLPADDING=\"1\" CELLSPACING=\"1\"  ALIGN = \"TOP\" > ");
    EXPECT_EQ(GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE),
              "<TABLE BORDER = \"1\" CELLPADDING=\"4\" CELLSPACING=\"1\" > ");
}

TEST(TextHelpers, CollapseSortMatchAndMonths)
{
    EXPECT_EQ(CollapseBlanks("   a  b  ", FALSE), "a b ");
    EXPECT_EQ(CollapseBlanks("   a  b  ", TRUE), "a,b,");
    EXPECT_EQ(CollapseBlanks("a\t\tb", FALSE), "a\t\tb");

    std::vector<CString> texts = {"Banana", "apple", "cherry"};
    SortStrings(texts, FALSE);
    EXPECT_EQ(texts, (std::vector<CString>{"apple", "Banana", "cherry"}));
    SortStrings(texts, TRUE);
    EXPECT_EQ(texts, (std::vector<CString>{"Banana", "apple", "cherry"}));

    struct Case
    {
        const char* pattern;
        const char* text;
        BOOL match;
    };
    const Case cases[] = {{"*.txt", "x.txt", TRUE}, {"*.txt", ".txt", TRUE}, {"a?", "a", FALSE},
                          {"a*", "a", TRUE},        {"a**", "a", FALSE},     {"*.*", "abc", FALSE},
                          {"A*", "a", FALSE},       {"a?c", "abc", TRUE},    {"*b*", "abc", TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.match) << c.pattern << " " << c.text;

    EXPECT_EQ(MonthAbbreviationToNumber("MAY"), "05");
    EXPECT_EQ(MonthAbbreviationToNumber("jan"), "01");
    EXPECT_EQ(MonthAbbreviationToNumber("Nov"), "11");
    EXPECT_EQ(MonthAbbreviationToNumber("dec"), "12");
    EXPECT_EQ(MonthAbbreviationToNumber("xyz"), "12");
}

TEST(HostCharData, CcsidsAndTables)
{
    struct CcsidCase
    {
        int ccsid;
        int codePage;
    };
    for (const CcsidCase c : {CcsidCase{0, 37}, CcsidCase{-5, 37}, CcsidCase{1140, 37}, CcsidCase{1148, 500},
                              CcsidCase{273, 20273}, CcsidCase{1149, 20871}, CcsidCase{1025, 21025},
                              CcsidCase{1026, 1026}})
        EXPECT_EQ(HostCcsidToCodePage(c.ccsid), c.codePage) << c.ccsid;

    const BYTE source[] = {0x04, 0xFF, 0xC1, 0x40, 0x4F, 0x6A, 0xBB, 0x81};
    BYTE target[sizeof source] = {};
    struct TableCase
    {
        int ccsid;
        BYTE expected[sizeof source];
    };
    const TableCase tables[] = {
        {37, {'?', '?', 'A', ' ', '|', 0xA6, ']', 'a'}},
        {1140, {'?', '?', 'A', ' ', '|', 0xA6, ']', 'a'}},
        {0, {'?', '?', 'A', ' ', '|', 0xA6, ']', 'a'}},
        {-1, {'?', '?', 'A', ' ', '|', 0xA6, ']', 'a'}},
        {1148, {'?', '?', 'A', ' ', '!', '|', 0xA6, 'a'}},
        {500, {'?', '?', 'A', ' ', '!', '|', 0xA6, 'a'}},
    };
    for (const TableCase& c : tables)
    {
        EXPECT_EQ(ConvertHostCharData(source, sizeof source, target, c.ccsid, 2), 'a');
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(target), sizeof target),
                  QByteArray(reinterpret_cast<const char*>(c.expected), sizeof target))
            << c.ccsid;
    }
}

TEST(HostCharData, ConverterModes)
{
    // "AB" and an i with dot above (0x5A) in CCSID 1026, EBCDIC Turkish.
    const BYTE turkish[] = {0xC1, 0xC2, 0x5B};
    BYTE target[3] = {'x', 'x', 'x'};
    EXPECT_EQ(ConvertHostCharData(turkish, 3, target, 1026, 2), 3);
    EXPECT_EQ(target[0], 'A');
    EXPECT_EQ(target[1], 'B');
    EXPECT_EQ(target[2], '?'); // not in Windows-1252

    // Mode 1 converts 37 through the converter too.
    const BYTE bytes[] = {0xC1, 0x5A};
    BYTE converted[2] = {};
    EXPECT_EQ(ConvertHostCharData(bytes, 2, converted, 37, 1), 2);
    EXPECT_EQ(converted[0], 'A');
    EXPECT_EQ(converted[1], '!');

    // Any other mode leaves 37 and 500 untouched.
    BYTE untouched[2] = {'u', 'u'};
    EXPECT_EQ(ConvertHostCharData(bytes, 2, untouched, 500, 0), 0);
    EXPECT_EQ(untouched[0], 'u');
    // An unknown code page reads as 37.
    BYTE fallback[2] = {};
    EXPECT_EQ(ConvertHostCharData(bytes, 2, fallback, 65001, 2), 2);
    EXPECT_EQ(fallback[0], 'A');
    EXPECT_EQ(ConvertHostCharData(bytes, 0, fallback, 37, 2), 0);
}
