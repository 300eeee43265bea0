// The session history's folders over real session files: sessions from log names, the
// running one "Active" only in the program data folder, entries with the screenshots their
// lines name, the filter, copies and deletes that never touch the running log.
#include "CoreTestSupport.h"
#include "FolderChildren.h"
#include "FolderSession.h"
#include "FolderSessionImage.h"
#include "FolderSessionSubRoot.h"
#include "Globals.h"
#include "HostTimestamps.h"
#include "RoutingTestSupport.h"
#include "SessionHistoryRules.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

namespace
{
namespace rules = SessionHistoryRules;

const char* const kRunning = "C000422026-12-30-08.00.00.123";
const char* const kEarlier = "C000412026-12-01-10.30.00.000";
const char* const kOther = "C123452026-11-15-09.00.00.500";

// Records the main window's clear of a session's screenshots.
class SessionAppWnd : public TestAppWnd
{
public:
    void ClearSessionFiles(BOOL all, int keep, const CString& session) override
    {
        m_cleared.push_back(CString::Formatted("%d/%d/", all, keep) + session);
    }
    std::vector<CString> m_cleared;
};

class SessionFoldersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_folder = Folder("sessions");
        CVantrelPreferences::SetString("SessionAppData", m_folder, TRUE);
        CVantrelPreferences::SetString("CFolderSession_Filter", "", TRUE);
        m_savedStamp = g_strSessionStamp;
        g_strSessionStamp = kRunning;
    }
    void TearDown() override
    {
        g_strSessionStamp = m_savedStamp;
        CVantrelPreferences::SetString("SessionAppData", "", TRUE);
        CoreTest::TearDown();
    }
    static CString Folder(const char* name)
    {
        const CString folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/" + name);
        QDir(folder.Q()).removeRecursively();
        QDir().mkpath(folder.Q());
        return folder;
    }
    static void Write(const CString& folder, const CString& name, const QByteArray& content)
    {
        QFile file(CVantrelPaths::JoinPath(folder, name).Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static bool Exists(const CString& folder, const CString& name)
    {
        return QFileInfo::exists(CVantrelPaths::JoinPath(folder, name).Q());
    }
    // Three sessions, each with a screenshot; the running one's log is the log being written.
    void WriteSessions(const CString& folder)
    {
        for (const char* id : {kRunning, kEarlier, kOther})
        {
            Write(folder, CString("Zkmdebug_") + id + ".log", "2026-12-30-08.00.00.200 DEBUG first line\r\n");
            Write(folder, CString("TabPreview_") + id + "3_Jobs.bmp", "picture");
        }
        g_strLogFilePath = CVantrelPaths::JoinPath(folder, CString("Zkmdebug_") + kRunning + ".log");
    }
    CFolderSessionSubRoot& Session(CFolder& root, int index)
    {
        return *dynamic_cast<CFolderSessionSubRoot*>(Child(root, index));
    }

    SessionAppWnd m_app;
    CString m_folder;
    CString m_savedStamp;
};
} // namespace

TEST(SessionHistoryRulesTest, AListTextGivesBuildStartTimeNumberAndTail)
{
    const struct
    {
        const char* text;
        const char* build;
        const char* start;
        int number;
        const char* tail;
        int active;
    } cases[] = {
        {"Zkmdebug_C000422026-12-30-08.00.00.123.log", "C00042", "2026-12-30-08.00.00.123", 0, "", 1},
        {"Zkmdebug_C000412026-12-01-10.30.00.000.log", "C00041", "2026-12-01-10.30.00.000", 0, "", 0},
        // A number part cut at its "_" leaves the rest as the tail.
        {"Zkmdebug_C000412026-12-01-10.30.00.000XX12_Jobs_list", "C00041", "2026-12-01-10.30.00.000", 12, "Jobs_list",
         0},
        {"short", "", "", 0, "", 0},
    };
    for (const auto& c : cases)
    {
        const SessionImageRecord session = rules::SessionFromListText("/s", c.text, kRunning);
        EXPECT_EQ(rules::Build(session), c.build) << c.text;
        EXPECT_EQ(rules::StartTime(session), c.start) << c.text;
        EXPECT_EQ(rules::Number(session), c.number) << c.text;
        EXPECT_EQ(rules::Tail(session), c.tail) << c.text;
        EXPECT_EQ(rules::Active(session), c.active) << c.text;
        EXPECT_EQ(rules::Location(session), "/s");
        EXPECT_EQ(rules::Count(session), 1);
    }
}

TEST(SessionHistoryRulesTest, TheNameAndTheFilter)
{
    SessionImageRecord running =
        rules::SessionFromListText("/data", CString("Zkmdebug_") + kRunning + ".log", kRunning);
    EXPECT_EQ(rules::SessionName(running, "/data"), "Active");
    EXPECT_EQ(rules::SessionName(running, "/elsewhere"), "C00042 2026-12-30-08.00.00.123");
    rules::Active(running) = 0;
    rules::LastActive(running) = 1;
    EXPECT_EQ(rules::SessionName(running, "/data"), "Last active");
    rules::SingleFile(running) = 1;
    EXPECT_EQ(rules::SessionName(running, "/data"), "C00042 2026-12-30-08.00.00.123");

    const SessionImageRecord other = rules::SessionFromListText("/d", CString("Zkmdebug_") + kOther + ".log", "");
    const SessionImageRecord tailed =
        rules::SessionFromListText("/d", "Zkmdebug_C000412026-12-01-10.30.00.000XX12_MY_JOBS", "");
    const struct
    {
        const char* filter;
        bool other;
        bool tailed;
    } cases[] = {{"", true, true},         {"C12345", true, false},  {"2026-12-01", false, true},
                 {"MY JOBS", false, true}, {"ZKMDEBUG", true, true}, {"C1234", true, false},
                 {"NOTHING", false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(rules::SessionMatches(other, c.filter), c.other) << c.filter;
        EXPECT_EQ(rules::SessionMatches(tailed, c.filter), c.tailed) << c.filter;
    }
}

TEST(SessionHistoryRulesTest, LogLinesBecomeEntriesWithTheirScreenshotsAndSourceLocations)
{
    const CString text = "2026-12-30-08.00.00.200 DEBUG CopyScreen - /data/TabPreview_a.bmp    [[View.cpp:42 "
                         "CUtil::CopyScreen]]\n"
                         "short\n"
                         "2026-12-30-08.00.01.000 DEBUG CopyScreenHighRes - \\\\old\\TabPreview_b.bmp\n"
                         "2026-12-30-08.00.02.000 ERROR Plain text\n"
                         "2026-12-30-08.00.03.000 INFO  Being written";
    const std::vector<rules::SessionLogEntry> internal = rules::ReadLogEntries(text, "/data", true);
    ASSERT_EQ(internal.size(), 3u) << "the short line and the unfinished last line are not listed";
    EXPECT_EQ(internal[0].strTimestamp, "2026-12-30-08.00.00.200");
    EXPECT_EQ(internal[0].strType, "DEBUG");
    EXPECT_EQ(internal[0].strText, "CopyScreen - /data/TabPreview_a.bmp");
    EXPECT_EQ(internal[0].strScreenshot, "TabPreview_a.bmp");
    EXPECT_EQ(internal[0].strSourceFile, "View.cpp");
    EXPECT_EQ(internal[0].nSourceLine, 42);
    EXPECT_EQ(internal[0].strFunction, "CUtil::CopyScreen");
    EXPECT_EQ(internal[1].strScreenshot, "TabPreview_b.bmp") << "a copied history keeps the picture's name";
    EXPECT_EQ(internal[1].strSourceFile, "") << "no markers: no source after a line that had them";
    EXPECT_EQ(internal[1].nSourceLine, 0);
    EXPECT_EQ(internal[2].strText, "Plain text");
    EXPECT_EQ(internal[2].strScreenshot, "");

    const std::vector<rules::SessionLogEntry> plain = rules::ReadLogEntries(text, "/data", false);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].strSourceFile, "") << "outside internal mode the location is not read";
    EXPECT_EQ(plain[0].strText, "CopyScreen - /data/TabPreview_a.bmp");
    EXPECT_TRUE(rules::ReadLogEntries(CString(), "/data", false).empty());
    // "[[" without its "]]": no source location, the text and the picture end before it.
    const std::vector<rules::SessionLogEntry> open = rules::ReadLogEntries(
        "2026-12-30-08.00.00.200 DEBUG CopyScreen - /data/TabPreview_c.bmp [[View.cpp:7\n", "/data", true);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].strSourceFile, "");
    EXPECT_EQ(open[0].nSourceLine, 0);
    EXPECT_EQ(open[0].strText, "CopyScreen - /data/TabPreview_c.bmp");
    EXPECT_EQ(open[0].strScreenshot, "TabPreview_c.bmp");
    // CR LF lines as another program may have written them.
    EXPECT_EQ(
        rules::ReadLogEntries("2026-12-30-08.00.00.200 DEBUG a\r\n2026-12-30-08.00.00.300 DEBUG b\r\n", "/d", false)
            .back()
            .strText,
        "b");
}

TEST_F(SessionFoldersTest, TheRootListsSessionsNewestFirstAndTheRunningOneIsActiveOnlyInTheDataFolder)
{
    const CString data = GetAppDataDir();
    QDir().mkpath(data.Q());
    WriteSessions(data);
    CVantrelPreferences::SetString("SessionAppData", data, TRUE);
    {
        CFolderSession root(nullptr, CString());
        ASSERT_TRUE(root.BuildList());
        EXPECT_EQ(root.GetValue(1), data);
        EXPECT_EQ(Column(root, 0),
                  (std::vector<CString>{"C12345 2026-11-15-09.00.00.500", "Active", "C00041 2026-12-01-10.30.00.000"}));
        EXPECT_EQ(Column(root, 1), (std::vector<CString>{"C12345", "C00042", "C00041"}));
    }
    // The same files elsewhere: the running session reads build and start time.
    CVantrelPreferences::SetString("SessionAppData", m_folder, TRUE);
    WriteSessions(m_folder);
    CVantrelPreferences::SetString("CFolderSession_Filter", "C12345", TRUE);
    CFolderSession root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    EXPECT_EQ(Column(root, 0), (std::vector<CString>{"C12345 2026-11-15-09.00.00.500: C12345"}));
    CVantrelPreferences::SetString("CFolderSession_Filter", "", TRUE);
    CFolderSession all(nullptr, CString());
    ASSERT_TRUE(all.BuildList());
    EXPECT_EQ(Column(all, 0, 1),
              (std::vector<CString>{"C00042 2026-12-30-08.00.00.123", "C00041 2026-12-01-10.30.00.000"}));
}

TEST_F(SessionFoldersTest, ASessionsEntriesNameTheirScreenshotsAndFillThePreviewRecord)
{
    Write(m_folder, CString("Zkmdebug_") + kEarlier + ".log",
          "2026-12-01-10.30.00.000 DEBUG InitInstance - start\n"
          "2026-12-01-10.30.01.000 DEBUG CopyScreen - " +
              CVantrelPaths::JoinPath(m_folder, "TabPreview_x.bmp").ToUtf8() +
              "\n"
              "2026-12-01-10.30.02.000 ERROR unfinished");
    CFolderSession root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    ASSERT_EQ(root.GetChildCount(), 1);
    CFolderSessionSubRoot& session = Session(root, 0);
    ASSERT_TRUE(session.BuildList());
    EXPECT_EQ(Column(session, 0),
              (std::vector<CString>{"InitInstance - start",
                                    "CopyScreen - " + CVantrelPaths::JoinPath(m_folder, "TabPreview_x.bmp")}));
    EXPECT_EQ(Column(session, 1), (std::vector<CString>{"DEBUG", "DEBUG"}));
    EXPECT_EQ(Column(session, 3), (std::vector<CString>{"", "TabPreview_x.bmp"}));
    auto* entry = dynamic_cast<CFolderSessionImage*>(Child(session, 1));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsExplorable()) << "an entry is a list row only";
    EXPECT_EQ(rules::EntryTime(entry->m_record), "2026-12-01-10.30.01.000");
    EXPECT_EQ(rules::Number(entry->m_record), -1);
    EXPECT_EQ(rules::Build(entry->m_record), "C00041");
    ReportImageRecord preview;
    EXPECT_FALSE(entry->FillPreviewRecord(nullptr));
    ASSERT_TRUE(entry->FillPreviewRecord(&preview));
    EXPECT_EQ(preview.GetFolder(), m_folder);
    EXPECT_EQ(preview.GetFileName(), "TabPreview_x.bmp");

    // A session without its log lists nothing.
    QFile::remove(CVantrelPaths::JoinPath(m_folder, CString("Zkmdebug_") + kEarlier + ".log").Q());
    session.DeleteChildren();
    ASSERT_TRUE(session.BuildList());
    EXPECT_EQ(session.GetChildCount(), 0);
}

TEST_F(SessionFoldersTest, CopiesTakeTheirOwnFilesAndDeletesKeepTheRunningLog)
{
    WriteSessions(m_folder);
    CFolderSession root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    ASSERT_EQ(root.GetChildCount(), 3);
    // Rows newest first by name: C12345, C00042 (running), C00041.
    CFolderSessionSubRoot& earlier = Session(root, 2);
    ASSERT_EQ(rules::Build(earlier.m_record), "C00041");

    const CString oneSession = Folder("one-session");
    CString target = oneSession + "\\";
    ASSERT_TRUE(earlier.Copy(target));
    EXPECT_EQ(target, oneSession) << "the target loses its trailing separator";
    EXPECT_EQ(QDir(target.Q()).entryList(QDir::Files),
              QStringList{CString(CString("TabPreview_") + kEarlier + "3_Jobs.bmp").Q()})
        << "only the session's screenshots, not its log";
    QFile::remove(CVantrelPaths::JoinPath(m_folder, CString("TabPreview_") + kEarlier + "3_Jobs.bmp").Q());
    CString again = Folder("missing-shots");
    EXPECT_FALSE(earlier.Copy(again)) << "no screenshot arrived";
    CString blank = "   ";
    EXPECT_FALSE(earlier.Copy(blank));
    CString onto = m_folder;
    EXPECT_FALSE(Session(root, 0).Copy(onto)) << "a copy onto the session folder copies nothing";
    EXPECT_TRUE(Exists(m_folder, CString("TabPreview_") + kOther + "3_Jobs.bmp")) << "and loses nothing";

    CString whole = Folder("history");
    ASSERT_TRUE(root.Copy(whole));
    EXPECT_EQ(QDir(whole.Q()).entryList({"Zkmdebug_*"}, QDir::Files).size(), 3);
    EXPECT_EQ(QDir(whole.Q()).entryList({"TabPreview_*"}, QDir::Files).size(), 2);

    // A session's delete asks the main window to clear its screenshots; one kept elsewhere
    // loses them there too.
    EXPECT_TRUE(Session(root, 0).Delete());
    ASSERT_EQ(m_app.m_cleared.size(), 1u);
    EXPECT_EQ(m_app.m_cleared[0], CString("0/100/") + kOther);
    EXPECT_FALSE(Exists(m_folder, CString("TabPreview_") + kOther + "3_Jobs.bmp"));
    EXPECT_TRUE(Exists(m_folder, CString("TabPreview_") + kRunning + "3_Jobs.bmp"));

    EXPECT_TRUE(root.Delete());
    EXPECT_EQ(QDir(m_folder.Q()).entryList(QDir::Files),
              QStringList{CString(CString("Zkmdebug_") + kRunning + ".log").Q()})
        << "the running session's log stays";
}

TEST_F(SessionFoldersTest, ALogOfAnotherNameListsByItsTimeAndALogNotYetOpenIsReadOnceItOpens)
{
    Write(m_folder, "Zkmdebug_old.log", "2026-11-01-08.00.00.000 DEBUG old line\n");
    const CString log = CVantrelPaths::JoinPath(m_folder, CString("Zkmdebug_") + kEarlier + ".log");
    Write(m_folder, CString("Zkmdebug_") + kEarlier + ".log", "2026-12-01-10.30.00.000 DEBUG first\n");
    CFolderSession root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    ASSERT_EQ(root.GetChildCount(), 2);
    const CString today = FormatHostTimestamp(std::time(nullptr), false, true).Left(10);
    const CString other = rules::File(Session(root, 1).m_record);
    EXPECT_EQ(other.Left(10), today) << other.ToStdString();
    EXPECT_EQ(other.Right(static_cast<int>(std::strlen(";Zkmdebug_old.log"))), ";Zkmdebug_old.log");
    EXPECT_EQ(rules::File(Session(root, 0).m_record), CString("Zkmdebug_") + kEarlier + ".log");

    // The log cannot be opened for a while: a directory holds its name until the writer lets go.
    ASSERT_TRUE(QFile::remove(log.Q()));
    ASSERT_TRUE(QDir().mkpath(log.Q()));
    int attempts = 0;
    QTimer release;
    release.setInterval(20);
    QObject::connect(&release, &QTimer::timeout,
                     [&]
                     {
                         if (++attempts < 5)
                             return;
                         release.stop();
                         QDir(log.Q()).removeRecursively();
                         QFile file(log.Q());
                         if (file.open(QIODevice::WriteOnly))
                             file.write("2026-12-01-10.30.00.000 DEBUG written while held\n");
                     });
    release.start();
    CFolderSessionSubRoot& session = Session(root, 0);
    ASSERT_TRUE(session.BuildList());
    EXPECT_GE(attempts, 5) << "the read waited for the file";
    EXPECT_EQ(Column(session, 0), (std::vector<CString>{"written while held"}));
}
