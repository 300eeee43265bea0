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
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(graphs.front().first) > 0; }, 15000));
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
    EXPECT_NE(RowOf<CFolderSection>([](CFolderSection& s) { return s.GetFolderType() == CFolderSection::kUserReports; }),
              nullptr);
}

// Opened from the list alone, the tree's "Libraries" item is still closed; a library opened
// next from the list stays open there, though the tree opens "Libraries" to show its item.
TEST_F(JobWaitTreeHostTest, ALibraryOpenedFromTheListStaysOpenWhileTheTreeOpensItsParent)
{
    m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
        m_window->CreateComponentView(m_window.get(), kSystem, 1, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    ASSERT_NE(m_frame, nullptr);
    m_tree = dynamic_cast<CVorskTreeView*>(m_frame->GetLeftPane());
    m_list = dynamic_cast<CVantrelListView*>(m_frame->GetRightPane());
    ASSERT_NE(m_tree, nullptr);
    ASSERT_NE(m_list, nullptr);
    m_frame->MoveWindow(0, 0, 1000, 700);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && RowOf<CFolderVorskerSubRoot>() != nullptr; }, 60000));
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
