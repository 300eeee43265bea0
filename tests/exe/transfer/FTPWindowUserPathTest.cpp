// The host file-transfer component's window (Halvos Explorer, type 11) on the real main
// window and the demo host: launched from the components dialog by clicks it stands on its
// own tree and list with the system's explorer as its root, whose folders open by clicks;
// the main window's graph-search and output views give it their roots and titles.
#include "ComponentWindowUserPath.h"

#include "FTPTreeView.h"
#include "FolderGraphSearch.h"
#include "FolderHalvosExplorer.h"
#include "HostObjects.h"
#include "Partitions.h"
#include "Transfer.h"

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
        [&] {
            return Find({root, "Libraries", "Qgpl"}) && Find({root, "Libraries", "Qgpl"})->isSelected();
        },
        30000));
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
