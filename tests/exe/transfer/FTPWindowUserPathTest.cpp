// The host file-transfer component's window (Halvos Explorer, type 11) on the real main
// window and the demo host: launched from the components dialog by clicks it stands on its
// own tree and list with the system's explorer as its root, whose folders open by clicks;
// the main window's graph-search and output views give it their roots and titles.
#include "ComponentWindowUserPath.h"

#include "Bookmarks.h"
#include "TreeCommandIds.h"
#include "VantrelPreferences.h"

#include "FTPTreeView.h"
#include "FolderGraphSearch.h"
#include "FolderHalvosExplorer.h"
#include "HostObjects.h"
#include "Partitions.h"
#include "Transfer.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>

namespace
{
class FTPWindowUserPathTest : public ComponentWindowUserPath<CFTPTreeView, CFTPListView>
{
protected:
    FTPWindowUserPathTest() : ComponentWindowUserPath(CFTPTreeView::kComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallHostObjects();
        InstallTransfer();
        InstallPartitions();
    }
    void TearDown() override
    {
        UninstallTransfer();
        ComponentWindowUserPath::TearDown();
    }
    // The root's Libraries opened by a tree click, then its Qgpl row by a double click in
    // the list, which selects that library in the tree.
    void OpenQgplFromTheList(const QString& root)
    {
        Open({root, "Libraries"});
        ASSERT_FALSE(HasFatalFailure());
        int row = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                row = static_cast<int>(ListedNames().indexOf("Qgpl"));
                return row >= 0 && !m_list->IsListBusy();
            },
            30000))
            << ListedNames().join(" | ").toStdString();
        CListCtrl& list = m_list->GetListCtrl();
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = Find({root, "Libraries", "Qgpl"});
                return item && item->isSelected();
            },
            30000));
    }
    // The tree and list of a window the main window opened itself.
    void Adopt(CVantrelMDIChildWndEx* child)
    {
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(child);
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CFTPTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CFTPListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
    }
};
} // namespace

// The root is the system's explorer named by the system; its Libraries folder opens by a
// tree click and lists the host's libraries, whose row opens by a double click.
TEST_F(FTPWindowUserPathTest, TheComponentsDialogOpensTheSystemsExplorer)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TreeWidget()->topLevelItemCount(), 1);
    // The system as the window's document names it.
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    EXPECT_EQ(root.toLower(), kSystem);
    EXPECT_NE(dynamic_cast<CFolderHalvosExplorer*>(m_tree->GetRootFolder()), nullptr);
    EXPECT_EQ(m_tree->GetRootFolder()->GetValue(0).Q(), root);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Libraries"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    EXPECT_TRUE(ListedNames().contains("Graphs")) << ListedNames().join(" | ").toStdString();

    // A tree click opens a folder; a double click on a list row opens that row's folder.
    OpenQgplFromTheList(root);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && !ListedNames().contains("Qgpl"); }, 30000))
        << ListedNames().join(" | ").toStdString();
}

// The graph-search view's window roots on the graph search titled "Graph search"; the
// spooled-file view's on the system's explorer titled "WRKSPLF Results".
TEST_F(FTPWindowUserPathTest, TheViewsGiveTheirRootsAndTitles)
{
    CVantrelMDIChildWndEx* graphs = m_window->OpenGraphsView(kSystem, "", "", "");
    Adopt(graphs);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), "Graph search");
    EXPECT_NE(dynamic_cast<CFolderGraphSearch*>(m_tree->GetRootFolder()), nullptr);
    EXPECT_EQ(m_tree->GetRootFolder()->GetValue(0), "Graph search");
    EXPECT_EQ(m_tree->GetRootFolder()->GetSystem().Q().toLower(), kSystem);
    graphs->DestroyWindow();

    auto document = std::make_unique<CVantrelComponentDoc>();
    ComponentDocInit init;
    init.m_iComponentType = CFTPTreeView::kComponentType;
    init.m_strSystemName = kSystem;
    document->Initialize(init);
    document->m_strWorkWithKind = "WRKSPLF";
    Adopt(m_window->ReopenOutputView(document.release()));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), "WRKSPLF Results");
    EXPECT_NE(dynamic_cast<CFolderHalvosExplorer*>(m_tree->GetRootFolder()), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return ListedNames().contains("Libraries"); }, 30000))
        << ListedNames().join(" | ").toStdString();
}

// Bookmarks with a view word open the window with that view's root; the root gives its
// window's bookmark back from the tree's own menu, and the window's commands work by
// clicks: a folder opened in the tree, a list row opened by a double click.
TEST_F(FTPWindowUserPathTest, BookmarksWithAViewOpenTheirRootsAndTheRootsMenuGivesTheBookmarkBack)
{
    QTemporaryDir bookmarks;
    ASSERT_TRUE(bookmarks.isValid());
    CVantrelPreferences::SetString("BookmarkAppData", CString(bookmarks.path()), TRUE);
    ReloadBookmarks(CString());
    ProgramTestApp().m_pMainWnd = m_window.get();
    struct Unset
    {
        ~Unset()
        {
            ProgramTestApp().m_pMainWnd = nullptr;
            CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
            ReloadBookmarks(CString());
        }
    } unset;
    struct View
    {
        const char* word;
        const char* title;
    };
    for (const View& view : {View{"GRAPHS", "Graph search"}, View{"WRKSPLF", "WRKSPLF Results"}})
    {
        SCOPED_TRACE(view.word);
        const CString link = "vantrel:///viewinfo1[type=CFolderHalvosExplorer,sys=" + CString(kSystem) +
                             ",comp=BA,view=" + view.word + "]";
        ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(link, view.title));
        CVantrelMDIChildWndEx* child = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                child = m_window->GetActiveChild();
                return child && dynamic_cast<CFTPTreeView*>(child->GetActiveView()) &&
                       dynamic_cast<CFTPTreeView*>(child->GetActiveView())->GetRootFolder() &&
                       dynamic_cast<CFTPTreeView*>(child->GetActiveView())->GetRootFolder()->GetValue(0) == view.title;
            },
            30000));
        Adopt(child);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(TreeWidget()->topLevelItemCount(), 1);
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), view.title);

        // The root's bookmark from the tree's own menu (a right click beside the items, the
        // root selected) is the link it was opened by.
        QTreeWidgetItem* rootItem = TreeWidget()->topLevelItem(0);
        QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {},
                          TreeWidget()->visualItemRect(rootItem).center());
        ASSERT_TRUE(PumpUntil([&] { return rootItem->isSelected() && !m_tree->IsBusy(); }, 30000));
        int bottom = 0;
        for (QTreeWidgetItemIterator it(TreeWidget()); *it; ++it)
            bottom = std::max(bottom, TreeWidget()->visualItemRect(*it).bottom());
        const QPoint below(10, bottom + 8);
        ASSERT_EQ(TreeWidget()->itemAt(below), nullptr);
        PopupItemStates menu;
        ChooseFromPopupWhenShown(ID_TREE_COPY_BOOKMARK, &menu);
        RightClickThroughWindow(TreeWidget()->viewport(), below);
        ASSERT_TRUE(PumpUntil([&] { return !menu.enabled.empty(); }, 30000));
        EXPECT_TRUE(menu.enabled[ID_TREE_COPY_BOOKMARK]);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return std::any_of(g_vecBookmarks.begin(), g_vecBookmarks.end(),
                                   [&](const BookmarkEntry& entry) { return entry.m_strLink == link; });
            },
            10000))
            << (g_vecBookmarks.empty() ? std::string("none") : g_vecBookmarks.back().m_strLink.ToStdString());
        if (CString(view.word) == "GRAPHS")
        {
            EXPECT_NE(dynamic_cast<CFolderGraphSearch*>(m_tree->GetRootFolder()), nullptr);
            child->DestroyWindow();
            continue;
        }
        EXPECT_NE(dynamic_cast<CFolderHalvosExplorer*>(m_tree->GetRootFolder()), nullptr);
        // The tree's and the list's commands: a folder opened by a tree click, its row by a
        // double click in the list.
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Libraries"); }, 30000));
        OpenQgplFromTheList(view.title);
        child->DestroyWindow();
    }
}
