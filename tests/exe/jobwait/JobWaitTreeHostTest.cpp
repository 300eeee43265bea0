// The job-wait component window of the real main window on the demo host, driven by real
// clicks: its tree opens the job-wait libraries, the list shows VKDATA1's collections,
// a collection's menu opens one of its catalogue reports, and a collection opens into its
// tables and report sections.
#include "ReportWindowHostSuite.h"

#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FolderLinks.h"
#include "FolderSection.h"
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FolderVorsker.h"
#include "FolderIconTable.h"
#include "FoldersResourceIds.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "JobWait.h"
#include "ListRowMouse.h"
#include "ListCtrlView.h"
#include "PumpUntil.h"
#include "SingleValueQuery.h"
#include "TreeViews.h"
#include "VantrelAppWnd.h"
#include "VantrelQueryDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelListView.h"
#include "AppWndTestSupport.h"
#include "VantrelSplitterChildWnd.h"
#include "VorskTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
class JobWaitTreeHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        RegisterSplitterChildWindowClass();
        // As the program starts: the tree's pairs, the explorer list, then the component's tree.
        InstallTreeViews();
        InstallExplorerViews();
        InstallFolderReportLinks();
        InstallJobWait();
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        for (int type = 0; type <= 24; ++type)
            if (IsExplorerComponentType(type))
                RegisterExplorerViewClasses(type, nullptr, nullptr);
        FolderReportLinks() = CFolderReportLinks();
        ReportWindowHostSuite::TearDown();
    }

    void OpenWindow()
    {
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
            m_window->CreateComponentView(m_window.get(), kSystem, 1, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CVorskTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CVantrelListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
        m_frame->MoveWindow(0, 0, 1000, 700);
        ASSERT_TRUE(
            PumpUntil([&] { return !m_list->IsFilling() && RowOf<CFolderVorskerSubRoot>() != nullptr; }, 60000));
    }
    // VKDATA1 opened from the list's "Libraries" row, its collections listed.
    void OpenVkdata1(CFolderVorskLib*& library)
    {
        CFolderVorskerSubRoot* libraries = RowOf<CFolderVorskerSubRoot>();
        ASSERT_TRUE(OpenRow(libraries));
        library = RowOf<CFolderVorskLib>([](CFolderVorskLib& l) { return l.GetLibraryName() == "VKDATA1"; });
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(OpenRow(library));
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && RowOf<CFolderVorsk>() != nullptr; }, 60000));
    }
    ListCtrlView* ListWidget() { return dynamic_cast<ListCtrlView*>(m_list->GetListCtrl().GetWidget()); }
    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    CString Cell(int row) { return CString(ListWidget()->model()->index(row, 0).data().toString()); }
    void ClickTreeItem(HTREEITEM item)
    {
        CRect label;
        ASSERT_TRUE(m_tree->GetTreeCtrl().GetItemRect(item, label, TRUE));
        const QPoint at =
            TreeWidget()->viewport()->mapFrom(TreeWidget(), QPoint(label.CenterPoint().x, label.CenterPoint().y));
        QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {}, at);
    }
    // A double click on the list's row of that folder, until the list shows the folder.
    bool OpenRow(CFolder* folder)
    {
        const std::vector<CFolder*>& rows = m_list->GetFolderArray();
        const auto found = std::find(rows.begin(), rows.end(), folder);
        if (found == rows.end())
            return false;
        const int row = static_cast<int>(found - rows.begin());
        ListWidget()->scrollTo(ListWidget()->model()->index(row, 0));
        const QPoint at = ListWidget()->visualRect(ListWidget()->model()->index(row, 0)).center();
        QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, at);
        const bool ok = PumpUntil([&] { return m_list->GetCurrentFolder() == folder && !m_list->IsFilling(); }, 20000);
        return ok;
    }
    template <typename Wanted> Wanted* RowOf(const std::function<bool(Wanted&)>& accept = {})
    {
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* wanted = dynamic_cast<Wanted*>(folder); wanted && (!accept || accept(*wanted)))
                return wanted;
        return nullptr;
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVorskTreeView* m_tree = nullptr;
    CVantrelListView* m_list = nullptr;
};
} // namespace

TEST_F(JobWaitTreeHostTest, TheComponentWindowListsVkdata1sCollectionsAndOneOfTheirReportsOpens)
{
    // The collection the list must show, read before the window's own connections open.
    CString member;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK'",
                                   1, "COLNAME", member));
    member.Trim();
    m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
        m_window->CreateComponentView(m_window.get(), kSystem, 1, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    ASSERT_NE(m_frame, nullptr);
    m_tree = dynamic_cast<CVorskTreeView*>(m_frame->GetLeftPane());
    m_list = dynamic_cast<CVantrelListView*>(m_frame->GetRightPane());
    ASSERT_NE(m_tree, nullptr) << "type 1 opens the job-wait tree";
    ASSERT_NE(m_list, nullptr);
    m_frame->MoveWindow(0, 0, 1000, 700);
    m_frame->m_wndSplitter.SetColumnInfo(0, 300, 10);
    m_frame->m_wndSplitter.RecalcLayout();
    ASSERT_TRUE(PumpUntil([&] { return ListWidget()->viewport()->width() > 300; }));
    EXPECT_NE(dynamic_cast<CFolderVorsker*>(m_tree->GetRootFolder()), nullptr);

    // The tree's first child holds the job-wait libraries.
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    CTreeCtrl& tree = m_tree->GetTreeCtrl();
    HTREEITEM librariesItem = tree.GetChildItem(m_tree->GetRootItem());
    ASSERT_NE(librariesItem, nullptr);
    CFolder* libraries = m_tree->GetFolderFromItem(librariesItem);
    ASSERT_NE(dynamic_cast<CFolderVorskerSubRoot*>(libraries), nullptr);
    ClickTreeItem(librariesItem);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == libraries && !m_list->IsFilling(); }, 60000));

    CFolderVorskLib* library = RowOf<CFolderVorskLib>([](CFolderVorskLib& l) { return l.GetLibraryName() == "VKDATA1"; });
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(OpenRow(library));
    // The library's item expanded in the tree (Right on the selected item) rebuilds the list.
    TreeWidget()->setFocus();
    QTest::keyClick(TreeWidget(), Qt::Key_Right);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && RowOf<CFolderVorsk>() != nullptr; }, 60000));

    // The list holds the library's collections, as the host's cache knows them.
    CFolderVorsk* collection =
        RowOf<CFolderVorsk>([&](CFolderVorsk& c) { return c.m_strCollectionName == member; });
    ASSERT_NE(collection, nullptr) << member.GetString();
    bool shown = false;
    for (int row = 0; row < m_list->GetListCtrl().GetItemCount(); ++row)
        shown = shown || Cell(row) == member;
    EXPECT_TRUE(shown) << "the collection's row shows its name";

    // A right click on the collection's row offers its catalogue's graphs; one chosen opens a
    // graph window over the collection in a data viewer.
    const std::vector<CFolder*>& rows = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), collection) - rows.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    std::vector<std::pair<UINT, QString>> graphs;
    ListRowMouse::ReadRowMenu(m_list->GetListCtrl(), row, 40000, 48999, graphs);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(graphs.empty()) << "the menu offers catalogue graphs";
    PopupItemStates states;
    ChooseFromPopupWhenShown(graphs.front().first, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(graphs.front().first) > 0; }, 60000));
    CVantrelGraphWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                        window = found;
            }
            return window && window->GetPaneDefinition(0);
        },
        30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(window->GetPaneDefinition(0)->m_strCollectionName, member);
    EXPECT_EQ(CString(window->GetPaneDefinition(0)->m_strLibraryName).Trim(), "VKDATA1");

    // The collection opens into its analysis tables and report sections.
    ASSERT_TRUE(OpenRow(collection));
    EXPECT_NE(RowOf<CFolderSubRoot>(), nullptr);
    EXPECT_NE(RowOf<CFolderSection>([](CFolderSection& s) { return s.GetFolderType() == CFolderSection::kReportSection; }),
              nullptr);
    EXPECT_NE(
        RowOf<CFolderSection>([](CFolderSection& s) { return s.GetFolderType() == CFolderSection::kUserCategories; }),
        nullptr);
}

// Opened from the list alone, the tree's "Libraries" item is still closed; a library opened
// next from the list stays open there, though the tree opens "Libraries" to show its item.
TEST_F(JobWaitTreeHostTest, ALibraryOpenedFromTheListStaysOpenWhileTheTreeOpensItsParent)
{
    OpenWindow();
    if (HasFatalFailure())
        return;
    CFolderVorskerSubRoot* libraries = RowOf<CFolderVorskerSubRoot>();
    ASSERT_TRUE(OpenRow(libraries));
    ASSERT_FALSE(m_tree->GetTreeCtrl().GetItemState(libraries->GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED);

    CFolderVorskLib* library = RowOf<CFolderVorskLib>([](CFolderVorskLib& l) { return l.GetLibraryName() == "VKDATA1"; });
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(OpenRow(library));
    // Everything the opening started has ended: the list still shows the library's collections.
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && !m_list->IsListBusy() && !m_tree->IsSQLRunning(); },
                          20000));
    EXPECT_EQ(m_list->GetCurrentFolder(), library);
    EXPECT_NE(RowOf<CFolderVorsk>(), nullptr) << "the collections are listed";
    EXPECT_EQ(m_tree->GetSelectedFolder(), library);
}

// The root, a library and a collection show their own icons in the tree, and the list's
// rows draw the same images.
TEST_F(JobWaitTreeHostTest, TheRootALibraryAndACollectionShowTheirOwnIcons)
{
    OpenWindow();
    if (HasFatalFailure())
        return;
    CTreeCtrl& tree = m_tree->GetTreeCtrl();
    const auto imageOf = [](unsigned int icon)
    {
        const std::vector<int>& own = CFolderIconTable::GetOwnFolderIcons();
        const auto at = std::find(own.begin(), own.end(), static_cast<int>(icon));
        EXPECT_NE(at, own.end()) << icon;
        return static_cast<int>(CFolderIconTable::GetFolderIconTable().size() + static_cast<size_t>(at - own.begin()));
    };
    const auto treeImage = [&](HTREEITEM item)
    {
        int image = -1, selected = -1;
        EXPECT_TRUE(tree.GetItemImage(item, image, selected));
        EXPECT_LT(image, tree.GetImageList(TVSIL_NORMAL)->GetImageCount());
        return image;
    };
    EXPECT_EQ(treeImage(m_tree->GetRootItem()), imageOf(IDI_FOLDER_VK_ROOT));

    CFolderVorskLib* library = nullptr;
    OpenVkdata1(library);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(library->GetListImage(), imageOf(IDI_FOLDER_VK_LIBRARY));
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && !m_tree->IsSQLRunning() && library->GetTreeItem(); }));
    EXPECT_EQ(treeImage(library->GetTreeItem()), imageOf(IDI_FOLDER_VK_LIBRARY));

    CFolderVorsk* collection = RowOf<CFolderVorsk>();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->GetListImage(), imageOf(IDI_FOLDER_VK_COLLECTION));
    ASSERT_TRUE(OpenRow(collection));
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && collection->GetTreeItem(); }));
    EXPECT_EQ(treeImage(collection->GetTreeItem()), imageOf(IDI_FOLDER_VK_COLLECTION));
    EXPECT_LT(imageOf(IDI_FOLDER_VK_COLLECTION), m_list->GetListCtrl().GetImageList(LVSIL_SMALL)->GetImageCount())
        << "the list's images hold it";
}

// "End collection" on a collection's row menu is offered for the running collection only.
TEST_F(JobWaitTreeHostTest, EndCollectionIsEnabledOnTheRunningCollectionsRowOnly)
{
    OpenWindow();
    if (HasFatalFailure())
        return;
    CFolderVorskLib* library = nullptr;
    OpenVkdata1(library);
    if (HasFatalFailure())
        return;
    for (const bool running : {true, false})
    {
        CFolderVorsk* collection = RowOf<CFolderVorsk>([&](CFolderVorsk& c)
                                                       { return (c.GetFolderType() == 231) == running; });
        ASSERT_NE(collection, nullptr) << running;
        const std::vector<CFolder*>& rows = m_list->GetFolderArray();
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), collection) - rows.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(0, &states);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_COLLECTION_STOP) > 0; }, 60000)) << running;
        EXPECT_EQ(states.enabled[ID_COLLECTION_STOP], running) << collection->m_strCollectionName.GetString();
        EXPECT_EQ(states.texts[ID_COLLECTION_STOP], "&End collection");
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy(); }));
    }
}
