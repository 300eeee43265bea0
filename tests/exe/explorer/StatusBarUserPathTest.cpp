// The main window's first status pane follows the window the user activates, on the real
// main window and the demo host: a folder opened in a component's tree names itself there,
// a click on the connection list's tab leaves no trace of it, and a click back on the
// component's tab brings it back. The explorer pair the main window refreshes after a
// command queue is the activated window's only.
#include "ComponentWindowUserPath.h"

#include "ActiveExplorerLink.h"
#include "CMDIClientAreaWnd.h"
#include "CMFCTabCtrl.h"
#include "FolderLib.h"
#include "JobWait.h"
#include "ListCtrlView.h"
#include "Minor.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

#include <vector>

namespace
{
constexpr int kStatusBarJobWaitType = 1;
constexpr int kTamriskType = 16;

class StatusBarUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    StatusBarUserPathTest() : ComponentWindowUserPath(kStatusBarJobWaitType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        CFolderCollection::FreeMenuCache();
    }

    // The tab of the window in the frame's tab groups clicked as a user clicks it.
    void ClickTabOf(CWnd* window)
    {
        CMDIClientAreaWnd& area = m_window->GetClientArea();
        std::vector<CMFCTabCtrl*> controls;
        if (area.IsMDITabbedGroup())
            controls.assign(area.GetMDITabGroups().begin(), area.GetMDITabGroups().end());
        else if (area.AreMDITabs())
            controls.push_back(&area.GetMDITabs());
        for (CMFCTabCtrl* tabs : controls)
            for (int tab = 0; tab < tabs->GetTabsNum(); ++tab)
                if (tabs->GetTabWnd(tab) == window)
                {
                    CRect rect;
                    ASSERT_TRUE(tabs->GetTabRect(tab, rect));
                    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
                    return;
                }
        FAIL() << "the window has a tab";
    }
    // The component window launched and its root's "Libraries" opened; the root's text.
    QString LaunchAndOpenLibraries()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return QString();
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        Open({root, "Libraries"});
        return root;
    }
    QString ShownPaneText() { return m_window->GetStatusBar().GetPaneText(0).Q(); }
};
} // namespace

TEST_F(StatusBarUserPathTest, TheFirstPaneShowsTheActivatedWindowsTextAndNoOtherWindows)
{
    LaunchAndOpenLibraries();
    if (HasFatalFailure())
        return;
    const QString title = m_tree->m_strLastFolderTitle.Q();
    ASSERT_FALSE(title.isEmpty());
    ASSERT_TRUE(PumpUntil([&] { return ShownPaneText() == title; }, 10000)) << ShownPaneText().toStdString();

    CWnd* connections = m_window->GetHalvosConnectionsFrame();
    ASSERT_NE(connections, nullptr);
    ClickTabOf(connections);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == connections; }, 10000));
    EXPECT_TRUE(PumpUntil([&] { return !ShownPaneText().contains(title); }, 10000))
        << "the connection list shows " << ShownPaneText().toStdString();
    EXPECT_FALSE(m_window->GetPaneText0().Q().contains(title));

    ClickTabOf(m_frame);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == m_frame; }, 10000));
    EXPECT_TRUE(PumpUntil([&] { return ShownPaneText() == title; }, 10000)) << ShownPaneText().toStdString();
}

TEST_F(StatusBarUserPathTest, AClickOnAnotherTreeItemNamesThatFolderAtOnce)
{
    const QString root = LaunchAndOpenLibraries();
    if (HasFatalFailure())
        return;
    QTreeWidgetItem* libraries = Find({root, "Libraries"});
    ASSERT_NE(libraries, nullptr);
    ASSERT_GE(libraries->childCount(), 2);
    const QString names[] = {libraries->child(0)->text(0), libraries->child(1)->text(0),
                             libraries->child(0)->text(0)};
    QString before = ShownPaneText();
    for (const QString& name : names)
    {
        QTreeWidgetItem* item = Find({root, "Libraries", name});
        ASSERT_NE(item, nullptr) << name.toStdString();
        TreeWidget()->scrollToItem(item);
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy() && !m_tree->IsListBusy(); }, 30000));
        QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          TreeWidget()->visualItemRect(item).center());
        ASSERT_EQ(TreeWidget()->currentItem(), Find({root, "Libraries", name})) << name.toStdString();
        CFolder* folder = m_tree->GetSelectedFolder();
        ASSERT_NE(folder, nullptr);
        const std::string title = folder->GetListTitle().ToStdString();
        EXPECT_EQ(ShownPaneText().toStdString(), title) << "after the click on " << name.toStdString();
        EXPECT_NE(ShownPaneText().toStdString(), before.toStdString()) << name.toStdString();
        before = ShownPaneText();
    }
}

TEST_F(StatusBarUserPathTest, AClickOnTheWindowsTabSetsTheFrameAndTheMainWindowToTheListsLibrary)
{
    LaunchAndOpenLibraries();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling() && m_list->GetListCtrl().GetItemCount() > 0; }, 30000));
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()) && row < 0; ++i)
        if (dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(i)]))
            row = i;
    ASSERT_GE(row, 0) << "the list shows the host's libraries";
    const CString library =
        dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(row)])->GetLibraryName();
    auto* rows = dynamic_cast<ListCtrlView*>(m_list->GetListCtrl().GetWidget());
    ASSERT_NE(rows, nullptr);
    const QModelIndex index = rows->model()->index(row, 0);
    rows->scrollTo(index);
    ASSERT_TRUE(PumpUntil([&] { return !rows->visualRect(index).isEmpty(); }));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualRect(index).center());
    ASSERT_EQ(m_frame->m_strLibrary, library);

    CWnd* connections = m_window->GetHalvosConnectionsFrame();
    ASSERT_NE(connections, nullptr);
    ClickTabOf(connections);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == connections; }, 10000));
    m_frame->m_strLibrary.Empty();
    m_frame->m_strSystem.Empty();
    m_window->SetSystemName(CString());
    ASSERT_TRUE(m_window->GetCurrentSystem().IsEmpty());

    ClickTabOf(m_frame);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == m_frame; }, 10000));
    EXPECT_EQ(m_frame->m_strLibrary, library);
    EXPECT_EQ(m_frame->m_strSystem.CompareNoCase(kSystem), 0) << m_frame->m_strSystem.GetString();
    EXPECT_EQ(m_window->GetCurrentSystem().CompareNoCase(kSystem), 0) << m_window->GetCurrentSystem().GetString();
}

// Two components launched one after the other from the components dialog: the later launch
// leaves the first window's list as it stands, and the active pair is the pair of the
// explorer window whose tab the user clicks, whichever list loaded last.
TEST_F(StatusBarUserPathTest, TheActiveExplorerPairIsTheActivatedWindowsOwn)
{
    InstallMinor();
    LaunchAndOpenLibraries();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && !m_list->GetFolderArray().empty(); }, 30000));
    CVantrelSplitterChildWnd* vorsker = m_frame;
    CVantrelTreeView* vorskerTree = m_tree;
    CVantrelListView* vorskerList = m_list;
    const std::vector<CFolder*> vorskerRows = vorskerList->GetFolderArray();
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(vorskerTree));

    m_iComponentType = kTamriskType;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    ASSERT_NE(m_frame, vorsker);
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && !m_list->GetFolderArray().empty(); }, 30000));
    ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
    EXPECT_EQ(vorskerList->GetFolderArray(), vorskerRows) << "the first window's list was not loaded again";

    ClickTabOf(vorsker);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == vorsker; }, 10000));
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(vorskerTree));

    // A window without a pair, such as the connection list, leaves the pair as it was.
    CWnd* connections = m_window->GetHalvosConnectionsFrame();
    ASSERT_NE(connections, nullptr);
    ClickTabOf(connections);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == connections; }, 10000));
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(vorskerTree));

    ClickTabOf(m_frame);
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == m_frame; }, 10000));
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
}
