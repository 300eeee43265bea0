// The remote text file viewer's decisions and texts, without a window or host.
#include "RemoteTextRules.h"
#include "IFSFiles.h"

#include <gtest/gtest.h>

// Only a text read whole may be edited and sent back: an empty read, one the reader cut, and
// one as long as a transfer read gives at most are shown read-only.
TEST(RemoteTextRules, OnlyATextReadWholeIsEditable)
{
    const CString longest(QString(kRemoteTextLimit, QLatin1Char('x')));
    const CString shorter = longest.Left(kRemoteTextLimit - 1);
    const struct
    {
        const CString* text;
        bool cut;
        const char* status;
        bool loaded;
    } cases[] = {
        {nullptr, false, RemoteTextRules::kUnreadable, false},
        {&shorter, false, RemoteTextRules::kLoaded, true},
        {&shorter, true, RemoteTextRules::kCut, false},
        {&longest, false, RemoteTextRules::kCut, false},
    };
    for (const auto& c : cases)
    {
        bool loaded = !c.loaded;
        const CString text = c.text ? *c.text : CString();
        EXPECT_EQ(RemoteTextRules::StatusText(text, c.cut, loaded), c.status) << text.GetLength() << " " << c.cut;
        EXPECT_EQ(loaded, c.loaded) << text.GetLength() << " " << c.cut;
    }
}

// The control gives CR LF line ends whatever the file had: only a real edit counts, and the
// edit goes back in the line ends the file was read with.
TEST(RemoteTextRules, AnEditGoesBackInTheFilesOwnLineEnds)
{
    const struct
    {
        const char* loaded;
        const char* control;
        bool changed;
        const char* sent;
    } cases[] = {
        {"a\nb\n", "a\r\nb\r\n", false, "a\nb\n"},    {"a\r\nb\r\n", "a\r\nb\r\n", false, "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nB\r\n", true, "a\nB\n"},     {"a\r\nb\r\n", "a\r\nb\r\nc", true, "a\r\nb\r\nc"},
        {"one line", "one line.", true, "one line."},
    };
    for (const auto& c : cases)
    {
        const CString edited = RemoteTextRules::WithLineFeeds(c.control);
        EXPECT_EQ(RemoteTextRules::IsChanged(edited, c.loaded), c.changed) << c.control;
        EXPECT_EQ(RemoteTextRules::InFileLineEnds(edited, c.loaded), c.sent) << c.control;
    }
}

TEST(RemoteTextRules, ADirectoryGetsExactlyOneSlashBeforeTheName)
{
    for (const char* directory : {"/home/o'brien", "/home/o'brien/"})
    {
        EXPECT_EQ(RemoteTextRules::FullPath(directory, "notes.txt"), "/home/o'brien/notes.txt") << directory;
        EXPECT_EQ(RemoteTextRules::Title(directory, "notes.txt"), "/home/o'brien/notes.txt Properties") << directory;
    }
}

TEST(RemoteTextRules, TheViewInformationNamesEachValueInOrder)
{
    EXPECT_EQ(RemoteTextRules::ViewInfoText(11, "DEMO", "/home/a b", "x.txt", 0),
              "CFTPReportPropSheet\r\n<m_iComponentType=11>*;\r\n<m_strSystemName=DEMO>*;\r\n"
              "<m_strPath=/home/a b/>*;\r\n<m_strFileName=x.txt>*;\r\n<page=0>*;\r\n");
}

// A value that would end or change a link gives no bookmark rather than one that opens
// another file.
TEST(RemoteTextRules, ABookmarkCarriesTheFileOrIsRefused)
{
    EXPECT_EQ(RemoteTextRules::BookmarkText(10, "VIOS1", "/home/padmin", "PROBLEM.INFO", true, 0),
              "vantrel:///viewinfo1[type=CFTPReportPropSheet,sys=VIOS1,comp=ZR,folder=/home/padmin/,"
              "file=PROBLEM.INFO,ctype=10,partition=1,page=0]");
    for (const char* name : {"a,b.txt", "a]b.txt", "a[b.txt", "a%20b.txt"})
        EXPECT_TRUE(RemoteTextRules::BookmarkText(11, "DEMO", "/tmp/", name, false, 0).IsEmpty()) << name;
    EXPECT_TRUE(RemoteTextRules::BookmarkText(11, "DEMO", "/a,b/", "x.txt", false, 0).IsEmpty());
}
