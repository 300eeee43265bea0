// Bookmark files, the program-wide bookmark list and the bookmark items of context menus.
#include "Bookmarks.h"
#include "CMenu.h"
#include "CoreTestSupport.h"
#include "HostTimestamps.h"
#include "RoutingTestSupport.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace
{
class BookmarksTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        const std::string root = std::getenv("VANTREL_TEST_ROOT");
        m_folder = CString(root + "/bookmarks");
        QDir().mkpath(m_folder.Q());
        CVantrelPreferences::SetString("BookmarkAppData", m_folder, TRUE);
        g_vecBookmarks.clear();
    }
    void TearDown() override
    {
        g_vecBookmarks.clear();
        QDir(m_folder.Q()).removeRecursively();
        CoreTest::TearDown();
    }

    // A bookmark file with its last write set to the given second.
    void WriteBookmark(const CString& name, const QByteArray& content, qint64 secondsSinceEpoch)
    {
        const QString path = CVantrelPaths::JoinPath(m_folder, "Bookmark_" + name + ".txt").Q();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Written out first, so that closing does not touch the time again.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(
            file.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFileDevice::FileModificationTime));
    }
    void WriteBookmark(const CString& name, const CString& link, qint64 secondsSinceEpoch)
    {
        WriteBookmark(name, link.ToUtf8(), secondsSinceEpoch);
    }

    static std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (const BookmarkEntry& entry : g_vecBookmarks)
            names.push_back(entry.m_strName);
        return names;
    }

    struct Item
    {
        CString text;
        UINT id;
    };
    static std::vector<Item> Items(const CMenu& menu)
    {
        std::vector<Item> items;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        {
            CString text;
            menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            items.push_back({text, menu.GetMenuItemID(i)});
        }
        return items;
    }

    CString m_folder;
};

constexpr qint64 kTime = 1700000000;

TEST_F(BookmarksTest, SavedBookmarkHasACleanNameAndItsLinkOnTheFirstLine)
{
    TestAppWnd app;
    CUtil util;
    ASSERT_TRUE(
        util.AddBookmark(&app, "type=CFolderLib,sys=SYS1,lib=MY LIB", "a/b:c<d>", "Line one\r\nLine two", TRUE));
    QFile file(CVantrelPaths::JoinPath(m_folder, "Bookmark_a-bc-d-.txt").Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "vantrel:///viewinfo1[type=CFolderLib,sys=SYS1,lib=MY%20LIB]\nLine one\nLine two");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "vantrel:///viewinfo1[type=CFolderLib,sys=SYS1,lib=MY%20LIB]");
    // The list was reloaded with the new file.
    ASSERT_EQ(g_vecBookmarks.size(), 1u);
    const BookmarkEntry& entry = g_vecBookmarks[0];
    EXPECT_EQ(entry.m_strFolder, m_folder);
    EXPECT_EQ(entry.m_strFileName, "Bookmark_a-bc-d-.txt");
    EXPECT_EQ(entry.m_strName, "a-bc-d-");
    EXPECT_EQ(entry.m_strLink, "vantrel:///viewinfo1[type=CFolderLib,sys=SYS1,lib=MY%20LIB]");
    EXPECT_EQ(entry.m_strDescription, "Line one\nLine two");
    EXPECT_EQ(entry.m_strTimestamp.GetLength(), 26);
    EXPECT_EQ(entry.m_strFlag, "1");

    // A link is kept as it is, apart from its blanks; an empty view info saves nothing.
    ASSERT_TRUE(util.AddBookmark(&app, "vantrel:///viewinfo1[type=X,lib=A B]", "Linked", "", FALSE));
    QFile linked(CVantrelPaths::JoinPath(m_folder, "Bookmark_Linked.txt").Q());
    ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
    EXPECT_EQ(linked.readAll().toStdString(), "vantrel:///viewinfo1[type=X,lib=A%20B]");
    EXPECT_FALSE(util.AddBookmark(&app, "", "Empty", "", FALSE));
    EXPECT_FALSE(QFile::exists(CVantrelPaths::JoinPath(m_folder, "Bookmark_Empty.txt").Q()));
}

TEST_F(BookmarksTest, UnwritableFolderShowsTheErrorInTheOwningFrame)
{
    TestAppWnd app;
    CUtil util;
    CVantrelPreferences::SetString("BookmarkAppData", m_folder + "/missing", TRUE);
    EXPECT_FALSE(util.AddBookmark(&app, "type=CFolderLib,sys=SYS1", "Lost", "", FALSE));
    const std::vector<TestAppWnd::Shown> shown = app.ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.Left(24), "Error adding bookmark - ");
    EXPECT_GT(shown[0].text.GetLength(), 24);
    EXPECT_TRUE(g_vecBookmarks.empty());
}

TEST_F(BookmarksTest, FilesLoadOldestFirstAndEqualTimesByNameWithoutCase)
{
    WriteBookmark("zeta", CString("link-z"), kTime + 100);
    WriteBookmark("beta", CString("link-b"), kTime + 50);
    WriteBookmark("Alpha", QByteArray("link-a\r\nfirst\r\nsecond"), kTime + 50);
    WriteBookmark("omega", CString("link-o"), kTime);
    QFile other(CVantrelPaths::JoinPath(m_folder, "Other.txt").Q());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    {
        // Without a main application window nothing is loaded.
        EXPECT_EQ(LoadBookmarks(TRUE), nullptr);
        EXPECT_TRUE(g_vecBookmarks.empty());
    }
    TestAppWnd app;
    std::vector<BookmarkEntry>* list = LoadBookmarks(FALSE);
    ASSERT_EQ(list, &g_vecBookmarks);
    EXPECT_EQ(Names(), (std::vector<CString>{"omega", "Alpha", "beta", "zeta"}));
    EXPECT_EQ(g_vecBookmarks[1].m_strLink, "link-a");
    EXPECT_EQ(g_vecBookmarks[1].m_strDescription, "first\nsecond");
    EXPECT_TRUE(g_vecBookmarks[0].m_strDescription.IsEmpty());
    EXPECT_EQ(g_vecBookmarks[0].m_strTimestamp, FormatHostTimestamp(kTime, true, true));

    // Without the reload flag a loaded list stays as it is.
    WriteBookmark("new", CString("link-n"), kTime - 10);
    LoadBookmarks(FALSE);
    EXPECT_EQ(g_vecBookmarks.size(), 4u);
    // An explicit reload of the configured folder rebuilds it.
    ReloadBookmarks(CString());
    EXPECT_EQ(Names().front(), "new");
}

TEST_F(BookmarksTest, MoreThanTheThresholdGoIntoABookmarksPopUp)
{
    TestAppWnd app;
    for (int count : {5, 6})
    {
        QDir(m_folder.Q()).removeRecursively();
        QDir().mkpath(m_folder.Q());
        WriteBookmark("Disk - other component", CString("x"), kTime);
        for (int i = 0; i < count; ++i)
            WriteBookmark(CString::Formatted("Job waits - SYS1 - Report %d", i), CString("x"), kTime + 1 + i);
        LoadBookmarks(TRUE);

        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 100, "Refresh");
        CUtil util;
        util.AddBookmarksMenu(&menu, "type=CFolderVorskLib,sys=SYS1", "Job waits - SYS1 - Library", 5);
        const std::vector<Item> items = Items(menu);
        if (count == 5)
        {
            ASSERT_EQ(items.size(), 7u);
            for (int i = 0; i < 5; ++i)
            {
                EXPECT_EQ(items[static_cast<size_t>(i)].text, CString::Formatted("SYS1 - Report %d", i));
                // Entry 0 is the other component's bookmark.
                EXPECT_EQ(items[static_cast<size_t>(i)].id, ID_BOOKMARK_FIRST + 1 + static_cast<UINT>(i));
            }
            EXPECT_EQ(items[5].id, 0u); // separator
            EXPECT_EQ(items[6].text, "Refresh");
        }
        else
        {
            ASSERT_EQ(items.size(), 3u);
            EXPECT_EQ(items[0].text, "Bookmarks");
            ASSERT_NE(menu.GetSubMenu(0), nullptr);
            EXPECT_EQ(Items(*menu.GetSubMenu(0)).size(), 6u);
            EXPECT_EQ(items[1].id, 0u);
            EXPECT_EQ(items[2].text, "Refresh");
        }
    }
}

TEST_F(BookmarksTest, CollectionFoldersOfferBookmarksOfTheirPlaceOrOfAnyPlace)
{
    TestAppWnd app;
    const char* const link = "vantrel:///viewinfo1[type=CFolderVorsk,sys=%s,lib=%s,col=%s,comp=VK]";
    WriteBookmark("Job waits - @ANY @ANY @ANY - Top jobs", CString::Formatted(link, "@", "@", "@"), kTime);
    WriteBookmark("Job waits - @ANY @ANY @ANY - Other system", CString::Formatted(link, "SYS2", "@", "@"), kTime + 1);
    WriteBookmark("Job waits - SYS1 - Here", CString::Formatted(link, "sys1", "LIB1", "COL1 "), kTime + 2);
    WriteBookmark("Job waits - SYS1 - Elsewhere", CString::Formatted(link, "SYS1", "LIB1", "COL2"), kTime + 3);
    WriteBookmark("Job waits - @ANY - Any library", CString::Formatted(link, "SYS1", "@", "COL9"), kTime + 4);
    LoadBookmarks(TRUE);

    CMenu menu;
    menu.CreatePopupMenu();
    CUtil util;
    util.AddBookmarksMenu(&menu, "type=CFolderCollection,sys=SYS1,lib=LIB1,col=COL1", "Job waits - SYS1 - LIB1/COL1",
                          5);
    std::vector<CString> captions;
    for (const Item& item : Items(menu))
        captions.push_back(item.text);
    EXPECT_EQ(captions, (std::vector<CString>{"Top jobs", "SYS1 - Here", "Any library", ""}));

    // A folder that is no collection folder offers every bookmark of its component.
    CMenu library;
    library.CreatePopupMenu();
    util.AddBookmarksMenu(&library, "type=CFolderVorskLib,sys=SYS1,lib=LIB1", "Job waits - SYS1 - LIB1", 10);
    EXPECT_EQ(Items(library).size(), 6u);
}

TEST_F(BookmarksTest, MenuItemsKeepOpeningTheirOwnFileAfterAReload)
{
    TestAppWnd app;
    WriteBookmark("Job waits - First", CString("link-first"), kTime + 10);
    WriteBookmark("Job waits - Second", CString("link-second"), kTime + 20);
    LoadBookmarks(TRUE);
    CMenu menu;
    menu.CreatePopupMenu();
    CUtil util;
    util.AddBookmarksMenu(&menu, "type=CFolderVorskLib,sys=SYS1", "Job waits - SYS1", 5);
    const UINT second = menu.GetMenuItemID(1);
    ASSERT_EQ(second, ID_BOOKMARK_FIRST + 1);

    // An older file arrives: the reload moves "Second" to position 2.
    ASSERT_TRUE(util.AddBookmark(&app, "type=CFolderVorskLib,sys=SYS1", "Job waits - Zero", "", FALSE));
    QFile zero(CVantrelPaths::JoinPath(m_folder, "Bookmark_Job waits - Zero.txt").Q());
    ASSERT_TRUE(zero.open(QIODevice::ReadWrite));
    ASSERT_TRUE(zero.setFileTime(QDateTime::fromSecsSinceEpoch(kTime), QFileDevice::FileModificationTime));
    zero.close();
    LoadBookmarks(TRUE);
    ASSERT_EQ(g_vecBookmarks[1].m_strName, "Job waits - First");
    std::optional<BookmarkEntry> chosen = GetBookmarkForCommand(second);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->m_strLink, "link-second");

    // A file that is gone opens nothing rather than its neighbour.
    QFile::remove(CVantrelPaths::JoinPath(m_folder, "Bookmark_Job waits - Second.txt").Q());
    LoadBookmarks(TRUE);
    EXPECT_FALSE(GetBookmarkForCommand(second).has_value());
    EXPECT_FALSE(GetBookmarkForCommand(ID_BOOKMARK_LAST + 1).has_value());
}

TEST_F(BookmarksTest, ItemsStayInsideTheBookmarkCommandRange)
{
    TestAppWnd app;
    const int count = static_cast<int>(ID_BOOKMARK_LAST - ID_BOOKMARK_FIRST) + 3;
    for (int i = 0; i < count; ++i)
        WriteBookmark(CString::Formatted("Trace - %05d", i), CString("x"), kTime);
    LoadBookmarks(TRUE);
    ASSERT_EQ(g_vecBookmarks.size(), static_cast<size_t>(count));
    CMenu menu;
    menu.CreatePopupMenu();
    CUtil util;
    util.AddBookmarksMenu(&menu, "type=CFolderTrace", "Trace - X", 5);
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    const CMenu& popup = *menu.GetSubMenu(0);
    EXPECT_EQ(popup.GetMenuItemCount(), static_cast<int>(ID_BOOKMARK_LAST - ID_BOOKMARK_FIRST) + 1);
    EXPECT_EQ(popup.GetMenuItemID(popup.GetMenuItemCount() - 1), ID_BOOKMARK_LAST);
}
} // namespace
