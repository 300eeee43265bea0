// The bookmarks manager's folders over real bookmark files: newest first with their sort
// order, window groups, the filter, the "@ANY" rewrite, moving to the top and a file
// that another process adds.
#include "BookmarkRules.h"
#include "CoreTestSupport.h"
#include "FolderBookmarks.h"
#include "FolderChildren.h"
#include "RoutingTestSupport.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
constexpr qint64 kTime = 1700000000;
const char* const kLinkA = "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS1,lib=MYLIB,col=C1,view=2]";

class BookmarkFoldersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/bookmark-folders");
        QDir(m_folder.Q()).removeRecursively();
        QDir().mkpath(m_folder.Q());
        CVantrelPreferences::SetString("BookmarkAppData", m_folder, TRUE);
        CVantrelPreferences::SetString("CFolderBookmarks_Filter", "", TRUE);
        g_vecBookmarks.clear();
        Write("Jobs - QSYS1", QByteArray(kLinkA) + "\r\nfirst description", kTime + 100);
        Write("Jobs - QSYS2", "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS2,lib=L2]", kTime + 200);
        Write("Disk", "vantrel:///viewinfo1[type=CFolderDisk,sys=QSYS1]", kTime + 300);
        Write("MY_JOBS list", "vantrel:///viewinfo1[type=CFolderJobs,sys=Q]", kTime + 300);
        Write("JobsX - a", QByteArray("vantrel:///viewinfo1[type=X]\r\nkept text"), kTime + 50);
    }
    void TearDown() override
    {
        CVantrelPreferences::SetString("CFolderBookmarks_Filter", "", TRUE);
        g_vecBookmarks.clear();
        QDir(m_folder.Q()).removeRecursively();
        CoreTest::TearDown();
    }
    void Write(const CString& name, const QByteArray& content, qint64 seconds)
    {
        QFile file(CVantrelPaths::JoinPath(m_folder, "Bookmark_" + name + ".txt").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime));
    }
    QByteArray Read(const CString& name)
    {
        QFile file(CVantrelPaths::JoinPath(m_folder, "Bookmark_" + name + ".txt").Q());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    CFolderBookmarkSubRoot& Group(CFolderBookmarkSubRoot& byWindow, const CString& name)
    {
        for (int i = 0; i < byWindow.GetChildCount(); ++i)
            if (auto* group = dynamic_cast<CFolderBookmarkSubRoot*>(Child(byWindow, i));
                group && group->m_record.m_strName == name)
                return *group;
        ADD_FAILURE() << "no group " << name.GetString();
        return byWindow;
    }
    TestAppWnd m_app;
    CString m_folder;
};
} // namespace

TEST_F(BookmarkFoldersTest, TheRootListsBookmarksNewestFirstWithTheirSortOrderAndGroupsThemByWindow)
{
    CFolderBookmarks root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    ASSERT_EQ(root.GetChildCount(), 6);
    EXPECT_EQ(Child(root, 0)->GetValue(0), "By window name");
    // Equal times: the later file name first.
    EXPECT_EQ(Column(root, 0, 1),
              (std::vector<CString>{"MY_JOBS list", "Disk", "Jobs - QSYS2", "Jobs - QSYS1", "JobsX - a"}));
    EXPECT_EQ(Column(root, 1, 1), (std::vector<CString>{"0", "1", "2", "3", "4"}));
    auto* a = dynamic_cast<CFolderBookmark*>(Child(root, 4));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetValue(2), "first description");
    EXPECT_EQ(a->GetValue(4), kLinkA);
    EXPECT_EQ(a->GetValue(5), CVantrelPaths::JoinPath(m_folder, "Bookmark_Jobs - QSYS1.txt"));

    auto& byWindow = *dynamic_cast<CFolderBookmarkSubRoot*>(Child(root, 0));
    ASSERT_TRUE(byWindow.BuildList());
    EXPECT_EQ(Column(byWindow, 0), (std::vector<CString>{"Disk", "Jobs", "JobsX", "MY_JOBS list"}));
    CFolderBookmarkSubRoot& jobs = Group(byWindow, "Jobs");
    ASSERT_TRUE(jobs.BuildList());
    EXPECT_EQ(Column(jobs, 0), (std::vector<CString>{"Jobs - QSYS2", "Jobs - QSYS1", "JobsX - a"}))
        << "a name that begins with the group's text belongs to it";
    EXPECT_EQ(Column(jobs, 1), (std::vector<CString>{"2", "3", "4"}));
}

TEST_F(BookmarkFoldersTest, AFilterWithBlanksFindsUnderscoresOnlyInTheWindowGroups)
{
    CVantrelPreferences::SetString("CFolderBookmarks_Filter", "MY JOBS", TRUE);
    CFolderBookmarks root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    EXPECT_EQ(root.GetChildCount(), 1) << "only By window name";
    EXPECT_EQ(root.GetValue(0), "Bookmarks: MY JOBS");
    auto& byWindow = *dynamic_cast<CFolderBookmarkSubRoot*>(Child(root, 0));
    ASSERT_TRUE(byWindow.BuildList());
    EXPECT_EQ(byWindow.GetChildCount(), 4) << "the groups come from every bookmark";
    CFolderBookmarkSubRoot& group = Group(byWindow, "MY_JOBS list");
    ASSERT_TRUE(group.BuildList());
    EXPECT_EQ(Column(group, 0), (std::vector<CString>{"MY_JOBS list"}));
    CFolderBookmarkSubRoot& disk = Group(byWindow, "Disk");
    ASSERT_TRUE(disk.BuildList());
    EXPECT_EQ(disk.GetChildCount(), 0);

    CVantrelPreferences::SetString("CFolderBookmarks_Filter", "jobs", TRUE);
    CFolderBookmarks jobs(nullptr, CString());
    ASSERT_TRUE(jobs.BuildList());
    EXPECT_EQ(Column(jobs, 0, 1),
              (std::vector<CString>{"MY_JOBS list", "Jobs - QSYS2", "Jobs - QSYS1", "JobsX - a"}));
    EXPECT_EQ(Column(jobs, 1, 1), (std::vector<CString>{"0", "2", "3", "4"})) << "positions count skipped rows";
}

TEST_F(BookmarkFoldersTest, GeneralisingRewritesLinkAndNameOnceAndRefusesAnotherBookmarksName)
{
    CFolderBookmarks root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    auto* a = dynamic_cast<CFolderBookmark*>(Child(root, 4));
    auto* b = dynamic_cast<CFolderBookmark*>(Child(root, 3));
    ASSERT_TRUE(a && b);
    a->GeneraliseSystem();
    EXPECT_EQ(Read("Jobs - @ANY"), "vantrel:///viewinfo1[type=CFolderLib,sys=@,lib=MYLIB,col=C1,view=2]");
    EXPECT_EQ(Read("Jobs - QSYS1"), "(missing)");
    a->GeneraliseSystem();
    EXPECT_EQ(Read("Jobs - @ANY"), "vantrel:///viewinfo1[type=CFolderLib,sys=@,lib=MYLIB,col=C1,view=2]")
        << "a second run changes nothing";
    a->GeneraliseLibraryAndCollection();
    EXPECT_EQ(Read("Jobs - @ANY"), "vantrel:///viewinfo1[type=CFolderLib,sys=@,lib=@,col=@,view=2]");

    // B's generalised name is A's file: refused, both stay.
    b->GeneraliseSystem();
    EXPECT_EQ(Read("Jobs - QSYS2"), "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS2,lib=L2]");
    EXPECT_EQ(Read("Jobs - @ANY"), "vantrel:///viewinfo1[type=CFolderLib,sys=@,lib=@,col=@,view=2]");
    // A value the "]" follows is left as it is.
    b->GeneraliseLibraryAndCollection();
    EXPECT_EQ(Read("Jobs - QSYS2"), "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS2,lib=L2]");
}

TEST_F(BookmarkFoldersTest, MovingToTheTopKeepsTheDescriptionAndAnotherProcessesFileComesFirst)
{
    {
        CFolderBookmarks root(nullptr, CString());
        ASSERT_TRUE(root.BuildList());
        auto* oldest = dynamic_cast<CFolderBookmark*>(Child(root, 5));
        ASSERT_NE(oldest, nullptr);
        EXPECT_EQ(oldest->MoveToTop(), 0);
    }
    CFolderBookmarks moved(nullptr, CString());
    ASSERT_TRUE(moved.BuildList());
    EXPECT_EQ(Child(moved, 1)->GetValue(0), "JobsX - a");
    EXPECT_EQ(Child(moved, 1)->GetValue(2), "kept text");
    EXPECT_EQ(Read("JobsX - a"), "vantrel:///viewinfo1[type=X]\r\nkept text");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        QFile file(CVantrelPaths::JoinPath(m_folder, "Bookmark_From another.txt").Q());
        const bool ok = file.open(QIODevice::WriteOnly) && file.write("vantrel:///viewinfo1[type=Y]") > 0 &&
                        file.flush() &&
                        file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CFolderBookmarks refreshed(nullptr, CString());
    ASSERT_TRUE(refreshed.BuildList());
    EXPECT_EQ(Child(refreshed, 1)->GetValue(0), "From another");
}

TEST_F(BookmarkFoldersTest, OddFilesAndAMissingFolderNeverStopTheList)
{
    Write("Empty", QByteArray(), kTime + 10);
    Write("NoLineEnd", "vantrel:///viewinfo1[type=Z]", kTime + 11);
    Write("Binary", QByteArray("\x00\xff\xfe\x01link", 8), kTime + 12);
    CFolderBookmarks root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    EXPECT_EQ(root.GetChildCount(), 9);

    CString target = CVantrelPaths::JoinPath(m_folder, "copy");
    EXPECT_TRUE(root.Copy(target));
    EXPECT_EQ(QDir(target.Q()).entryList({"Bookmark_*"}, QDir::Files).size(), 8);
    CString self = m_folder;
    EXPECT_FALSE(root.Copy(self)) << "the folder itself: nothing copied";
    EXPECT_EQ(Read("Jobs - QSYS1"), QByteArray(kLinkA) + "\r\nfirst description");

    CVantrelPreferences::SetString("BookmarkAppData", m_folder + "/none", TRUE);
    CFolderBookmarks missing(nullptr, CString());
    ASSERT_TRUE(missing.BuildList());
    EXPECT_EQ(missing.GetChildCount(), 1);
}

TEST(BookmarkManagerRules, MovedTimesTypedFoldersAndCaptions)
{
    EXPECT_EQ(BookmarkRules::ShiftedTime("2024-03-01-10.00.00.000000", 1), "2024-03-01-10.00.01");
    EXPECT_EQ(BookmarkRules::ShiftedTime("2024-03-01-00.00.00.000000", -1), "2024-02-29-23.59.59");
    EXPECT_EQ(BookmarkRules::ShiftedTime("2024-03-01-10.00.00.000000", -365LL * 86400), "2023-03-02-10.00.00");
    EXPECT_EQ(BookmarkRules::ShiftedTime("not a time", 1), "") << "no time: nothing to set";

    const struct
    {
        const char* typed;
        const char* folder;
    } folders[] = {{"C:\\Marks\\\\ ", "C:\\Marks"}, {"/home/a/marks/ ", "/home/a/marks"}, {"/", "/"}, {" \\ ", ""}};
    for (const auto& row : folders)
        EXPECT_EQ(BookmarkRules::TrimLocation(row.typed), row.folder) << row.typed;

    EXPECT_EQ(BookmarkRules::CaptionWithLocation("Bookmarks Manager - C:\\old", "C:\\new"),
              "Bookmarks Manager - C:\\new");
    EXPECT_EQ(BookmarkRules::CaptionWithLocation("Bookmarks Manager", "/m"), "Bookmarks Manager - /m");
}
