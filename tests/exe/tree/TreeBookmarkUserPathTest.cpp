// A bookmark's way through the real main window on the demo host, by real events only: the
// component window launched from the connection list, the root's bookmark copied from the
// tree's own menu, and with the root closed the bookmark chosen from the root's menu opens
// it again; the same menu's save to the knowledge base.
#include "ComponentWindowUserPath.h"

#include "Bookmarks.h"
#include "FrameCommandHooks.h"
#include "JobWait.h"
#include "KBDocumentLink.h"
#include "SystemCache.h"
#include "VantrelDlg.h"
#include "TreeCommandIds.h"
#include "VantrelApp.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>

namespace
{
constexpr int kJobWaitComponent = 1;

class TreeBookmarkUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    TreeBookmarkUserPathTest() : ComponentWindowUserPath(kJobWaitComponent) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        ASSERT_TRUE(m_bookmarks.isValid());
        CVantrelPreferences::SetString("BookmarkAppData", CString(m_bookmarks.path()), TRUE);
        ReloadBookmarks(CString());
        // As the program's start: the main window is the application's, bookmark links open
        // through it.
        App()->m_pMainWnd = m_window.get();
        m_keptOpener = GetBookmarkLinkOpener();
        SetBookmarkLinkOpener(
            [this](const CString& link, const CString& text)
            {
                m_opened.push_back(link);
                return App()->OpenBookmarkLink(link, text);
            });
    }
    void TearDown() override
    {
        SetBookmarkLinkOpener(m_keptOpener);
        App()->m_pMainWnd = nullptr;
        CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
        ReloadBookmarks(CString());
        ComponentWindowUserPath::TearDown();
    }
    static CVantrelApp* App()
    {
        static CVantrelApp* const app = []
        {
            auto* made = new CVantrelApp;
            made->SetRegistryKey("KVD.Vantrel");
            return made;
        }();
        return app;
    }
    // A right click on the tree beside its items, the command chosen from the menu it shows.
    void ChooseBesideTheItems(UINT command, PopupItemStates& states)
    {
        QWidget* viewport = TreeWidget()->viewport();
        // Just below the last item, which stays inside the part of the window in sight.
        int bottom = 0;
        for (QTreeWidgetItemIterator it(TreeWidget()); *it; ++it)
            bottom = std::max(bottom, TreeWidget()->visualItemRect(*it).bottom());
        const QPoint below(10, bottom + 8);
        ASSERT_EQ(TreeWidget()->itemAt(below), nullptr) << "the point lies beside the items";
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }, 30000));
        ChooseFromPopupWhenShown(command, &states);
        RightClickThroughWindow(viewport, below);
        ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 60000)) << Logged().right(1500).toStdString();
    }
    // The text of the tree's selected item.
    QString Selected()
    {
        QTreeWidgetItem* item = TreeWidget()->currentItem();
        return item ? item->text(0) : QString();
    }

    QTemporaryDir m_bookmarks;
    BookmarkLinkOpener m_keptOpener;
    // The links the opener was given.
    std::vector<CString> m_opened;
};
} // namespace

TEST_F(TreeBookmarkUserPathTest, TheRootsBookmarkCopiedFromTheTreesMenuOpensTheClosedRootWhenChosenFromItsMenu)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    if (HasFatalFailure())
        return;
    PopupItemStates treeMenu;
    ChooseBesideTheItems(ID_TREE_COPY_BOOKMARK, treeMenu);
    EXPECT_EQ(treeMenu.texts[ID_TREE_COPY_BOOKMARK], "Copy &bookmark");
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 1; }, 10000)) << "the bookmark file is written";
    EXPECT_EQ(g_vecBookmarks[0].m_strLink.Find("vantrel:///viewinfo1[type=CFolderVorsker,sys="), 0)
        << g_vecBookmarks[0].m_strLink.GetString();

    // The root closed by the keyboard: its menu (a right click selects it and opens nothing)
    // offers the bookmark, and choosing it opens the root's branch again.
    QTreeWidgetItem* rootItem = Find({root});
    ASSERT_NE(rootItem, nullptr);
    TreeWidget()->setFocus();
    QTest::keyClick(TreeWidget(), Qt::Key_Left);
    ASSERT_TRUE(PumpUntil([&] { return !rootItem->isExpanded(); }, 10000)) << "the left arrow closes the root";
    PopupItemStates rootMenu;
    ChooseFromPopupWhenShown(ID_BOOKMARK_FIRST, &rootMenu);
    RightClickTreeItem({root});
    ASSERT_TRUE(PumpUntil([&] { return !rootMenu.enabled.empty(); }, 15000)) << "the root's menu shows";
    EXPECT_TRUE(rootMenu.enabled[ID_BOOKMARK_FIRST]) << "the root's menu offers its bookmark";
    EXPECT_TRUE(PumpUntil([&] { return rootItem->isExpanded(); }, 15000)) << "the bookmark opened the root";
    EXPECT_EQ(Selected(), root);
    EXPECT_EQ(m_window->FindComponentView(kSystem, kJobWaitComponent), m_frame) << "in the same window";

    // The list's rows: "Libraries" bookmarked from the tree, then chosen from its row's menu
    // in the root's list, reaches the opener too.
    Open({root, "Libraries"});
    if (HasFatalFailure())
        return;
    PopupItemStates librariesMenu;
    ChooseBesideTheItems(ID_TREE_COPY_BOOKMARK, librariesMenu);
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 2; }, 10000)) << "the second bookmark is written";
    UINT librariesBookmark = 0;
    for (size_t i = 0; i < g_vecBookmarks.size(); ++i)
        if (g_vecBookmarks[i].m_strLink.Find("CFolderVorsker") < 0)
            librariesBookmark = ID_BOOKMARK_FIRST + static_cast<UINT>(i);
    ASSERT_NE(librariesBookmark, 0u);
    Open({root});
    if (HasFatalFailure())
        return;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = ListedNames();
            for (int i = 0; i < names.size() && row < 0; ++i)
                if (names[i].startsWith("Libraries"))
                    row = i;
            return row >= 0;
        },
        30000));
    const size_t before = m_opened.size();
    PopupItemStates rowMenu;
    ChooseFromPopupWhenShown(librariesBookmark, &rowMenu);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return !rowMenu.enabled.empty(); }, 15000)) << "the row's menu shows";
    EXPECT_TRUE(rowMenu.enabled[librariesBookmark]) << "the row's menu offers the bookmark";
    ASSERT_TRUE(PumpUntil([&] { return m_opened.size() > before; }, 15000)) << "the list handed the link on";
    EXPECT_EQ(m_opened.back(), g_vecBookmarks[librariesBookmark - ID_BOOKMARK_FIRST].m_strLink);
}

// Save to the knowledge base in the tree's own menu: greyed while no knowledge base opens
// documents; then the window's text goes to the clipboard and a new document opens over the
// tree, for the default system and named by the window's title.
TEST_F(TreeBookmarkUserPathTest, SaveToTheKnowledgeBaseFromTheTreesMenuOpensADocumentOverTheCopiedWindow)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    if (HasFatalFailure())
        return;
    CVantrelDlg::SetKnowledgeBaseAvailable(true);
    struct Restore
    {
        ~Restore()
        {
            RegisterKBDocumentOpener(KBDocumentOpener());
            CVantrelDlg::SetKnowledgeBaseAvailable(false);
        }
    } restore;
    RegisterKBDocumentOpener(KBDocumentOpener());
    PopupItemStates unavailable;
    ChooseBesideTheItems(ID_TREE_SAVE_TO_KB, unavailable);
    EXPECT_FALSE(unavailable.enabled[ID_TREE_SAVE_TO_KB]) << "no knowledge base to open a document";

    std::vector<std::pair<CWnd*, CKBDocInfo>> opened;
    RegisterKBDocumentOpener([&](CWnd* owner, const CKBDocInfo& info, int) { opened.emplace_back(owner, info); });
    QApplication::clipboard()->clear();
    PopupItemStates states;
    ChooseBesideTheItems(ID_TREE_SAVE_TO_KB, states);
    EXPECT_TRUE(states.enabled[ID_TREE_SAVE_TO_KB]);
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000)) << Logged().right(1500).toStdString();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, m_tree) << "the document is the tree's";
    const CKBDocInfo& info = opened[0].second;
    EXPECT_EQ(info.m_iComponentType, 11);
    EXPECT_EQ(info.m_strDefaultSystem, CSystemCache::GetDefaultSystem(FALSE));
    CString title;
    m_tree->GetParentFrame()->GetWindowText(title);
    EXPECT_FALSE(title.IsEmpty());
    EXPECT_EQ(info.m_strDescription, title);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(title.Q() + "\r\n")) << copied.left(200).toStdString();
    EXPECT_TRUE(copied.contains(root)) << "the tree's items are in the copy";
}
