// The explorer list in the system-collection component's window of a real main window on
// a demo host: the installed pair, the root's children as rows, a tree click filling the
// list, a library row click following the frame and main window, a close while filling.
#include "ExplorerHostSuite.h"

#include "ActiveExplorerLink.h"
#include "FolderLib.h"
#include "MessageCore.h"
#include "VantrelQueryDefinition.h"

#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class ListViewHostTest : public ExplorerHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
};
} // namespace

TEST_F(ListViewHostTest, TheInstalledListSitsBesideTheTreeAndListsTheRootsChildren)
{
    const CExplorerViewClasses classes = FindExplorerViewClasses(TestComponentCS::kComponentType);
    EXPECT_EQ(classes.pTreeView, RUNTIME_CLASS(CVantrelTreeView));
    EXPECT_EQ(classes.pListView, RUNTIME_CLASS(CVantrelListView));
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 0), static_cast<CWnd*>(m_tree));
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 1), static_cast<CWnd*>(m_list));

    CFolder* root = m_tree->GetRootFolder();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    const std::vector<CString> expected = ChildNames(root);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FirstColumn(), expected);
    EXPECT_EQ(m_list->GetFolderArray().size(), expected.size());
    EXPECT_EQ(m_list->GetFolderAt(0), root->GetChild(0));
    EXPECT_EQ(m_list->GetFolderAt(-1), nullptr) << "nothing selected";
    EXPECT_EQ(m_list->GetFolderAt(static_cast<int>(expected.size())), nullptr) << "past the rows";
}

TEST_F(ListViewHostTest, ATreeClickFillsTheListAndALibraryRowClickSetsTheFrameAndTheMainWindowsSystem)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = LibrariesItem();
    ASSERT_NE(libraries, nullptr);
    ClickTreeItem(libraries);
    CFolder* folder = m_tree->GetFolderFromItem(libraries);
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == folder; }));
    EXPECT_EQ(FirstColumn(), ChildNames(folder));
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()); ++i)
        if (auto* library = dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(i)]);
            library && library->GetLibraryName() == "MIXEDLIB")
            row = i;
    ASSERT_GE(row, 0) << "the demo host's libraries are the rows";

    m_frame->m_strLibrary.Empty();
    m_window->m_strSystem.Empty();
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    EXPECT_EQ(m_list->GetFolderAt(-1), m_list->GetFolderArray()[static_cast<size_t>(row)]);
    EXPECT_EQ(m_frame->m_strLibrary, "MIXEDLIB");
    EXPECT_EQ(m_frame->m_strSystem.CompareNoCase(kSystem), 0) << m_frame->m_strSystem.GetString();
    EXPECT_EQ(m_window->m_strSystem.CompareNoCase(kSystem), 0) << m_window->m_strSystem.GetString();
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
}

TEST_F(ListViewHostTest, CellsAreEmptyAndRowsUnreachableWhileFillingAndACloseWaitsForTheFill)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    m_tree->RegisterActiveViews();
    ASSERT_NE(GetActiveExplorer(), nullptr);
    ASSERT_FALSE(Cell(0, 0).IsEmpty());

    m_list->SetFilling(TRUE);
    EXPECT_TRUE(Cell(0, 0).IsEmpty());
    EXPECT_EQ(m_list->GetFolderAt(0), nullptr);
    const HWND frame = m_frame->GetSafeHwnd();
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(frame)) << "the frame stays while the list fills";
    EXPECT_TRUE(m_list->IsStopFilling());

    m_list->SetFilling(FALSE);
    EXPECT_FALSE(m_list->IsStopFilling());
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(frame); })) << "the frame closes once the fill ends";
    m_frame = nullptr;
    EXPECT_EQ(GetActiveExplorer(), nullptr);
}

namespace
{
// The list's sort state as the Libraries folder's statement shows it.
CString LastStatement(CFolder* folder)
{
    CVantrelQueryDefinition* definition = folder ? folder->GetQueryDefinition() : nullptr;
    return definition ? definition->m_strSQL : CString();
}
} // namespace

TEST_F(ListViewHostTest, ADoubleClickOpensTheRowsFolderAndWhileFillingShowsTheBusyText)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()); ++i)
        if (m_list->GetFolderArray()[static_cast<size_t>(i)]->GetValue(0).Find("Libraries") == 0)
            row = i;
    ASSERT_GE(row, 0);
    CFolder* libraries = m_list->GetFolderArray()[static_cast<size_t>(row)];

    m_list->SetFilling(TRUE);
    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    m_list->SetFilling(FALSE);
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelListView::OnLButtonDblClk"))
        << Logged().right(800).toStdString();
    EXPECT_NE(m_list->GetCurrentFolder(), libraries) << "nothing opened while filling";

    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == libraries; }));
    EXPECT_EQ(FirstColumn(), ChildNames(libraries));
    EXPECT_EQ(m_tree->GetSelectedFolder(), libraries) << "the tree follows the opened folder";
}

TEST_F(ListViewHostTest, HeaderClicksRunTheFoldersStatementInTheColumnsOrderAndAltClickGoesToTheBase)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM item = LibrariesItem();
    ASSERT_NE(item, nullptr);
    ClickTreeItem(item);
    CFolder* libraries = m_tree->GetFolderFromItem(item);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == libraries && !m_list->GetFolderArray().empty(); }));
    ASSERT_TRUE(libraries->IsVirtualList());
    const std::vector<CString> ascending = FirstColumn();
    ASSERT_GT(ascending.size(), 2u);
    QHeaderView* header = ListWidget()->horizontalHeader();
    auto headerPoint = [&](int column)
    { return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2); };

    struct Step
    {
        const char* what;
        bool descending;
    };
    // The folder lists by its key ascending: a click on that column reverses, the next restores.
    const Step steps[] = {{"first click", true}, {"second click", false}};
    for (const Step& step : steps)
    {
        const int before = StatementsRun();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(0));
        CFolder* shown = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                shown = m_list->GetCurrentFolder();
                return shown && !m_list->IsFilling() && m_list->GetFolderArray().size() == ascending.size() &&
                       StatementsRun() > before;
            }))
            << step.what;
        const CString sql = LastStatement(shown);
        EXPECT_NE(sql.Find(step.descending ? "order by LIB DESC" : "order by LIB "), -1) << step.what << ": " << sql.GetString();
        std::vector<CString> expected = ascending;
        if (step.descending)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(FirstColumn(), expected) << step.what;
    }

    // With Alt held the base hides the column instead of sorting.
    const int before = StatementsRun();
    const int columns = m_list->GetListCtrl().GetColumnCount();
    ASSERT_GT(columns, 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::AltModifier, headerPoint(1));
    platform::PumpEvents(nullptr, 50);
    EXPECT_EQ(StatementsRun(), before) << "no statement ran";
    EXPECT_EQ(m_list->GetListCtrl().GetColumnWidth(1), 0) << "the base hid the column";
}
