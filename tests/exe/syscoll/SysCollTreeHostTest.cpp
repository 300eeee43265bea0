// The system-collection component window of a real main window on the demo host: the
// tree shows the component's own root as "Zyvanth", its libraries, and the collector's
// library with its collections newest first, the running one active.
#include "AppHostSuite.h"
#include "VantrelAppWnd.h"
#include "ExplorerViewClasses.h"
#include "ZYVListView.h"
#include "FolderCollection.h"
#include "FolderMakers.h"
#include "FolderZYV.h"
#include "FolderZYVLib.h"
#include "PumpUntil.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
class SysCollTreeHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        ResetSysCollFilters(kSystem);
        RegisterSplitterChildWindowClass();
        // A pair registered before gives way to the component's own.
        RegisterExplorerViewClasses(5, RUNTIME_CLASS(CVirtualListView), RUNTIME_CLASS(CVirtualListView));
        InstallSysColl();
    }
    void TearDown() override
    {
        // The connections the window's opening precreates come from a worker: the host and
        // the driver stay until it has ended.
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        RegisterExplorerViewClasses(5, nullptr, nullptr);
        CFolderMakers::Register(FolderRole::ComponentRoot, "CS", nullptr);
        AppHostSuite::TearDown();
    }

    CTreeCtrl& Tree() { return m_tree->GetTreeCtrl(); }
    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(Tree().GetWidget()); }
    HTREEITEM Child(HTREEITEM parent, const CString& prefix)
    {
        for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).Find(prefix) == 0)
                return item;
        return nullptr;
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CZYVTreeView* m_tree = nullptr;
};
} // namespace

TEST_F(SysCollTreeHostTest, TheComponentWindowShowsZyvanthAndTheCollectorsLibraryWithItsActiveCollection)
{
    m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
        m_window->CreateComponentView(m_window.get(), kSystem, 5, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    ASSERT_NE(m_frame, nullptr);
    m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
    ASSERT_NE(m_tree, nullptr) << "type 5 opens the component's own tree";
    EXPECT_NE(dynamic_cast<CZYVListView*>(m_frame->GetRightPane()), nullptr) << "and its own list";
    m_frame->MoveWindow(0, 0, 900, 600);
    m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
    m_frame->m_wndSplitter.RecalcLayout();
    ASSERT_TRUE(PumpUntil([&] { return Widget()->viewport()->width() > 300; }));
    const HTREEITEM root = m_tree->GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetItemText(root), "Zyvanth");
    EXPECT_NE(dynamic_cast<CFolderZYV*>(m_tree->GetRootFolder()), nullptr);

    // The first child, "Libraries", opens into the host's libraries.
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = Child(root, "Libraries");
    ASSERT_NE(libraries, nullptr);
    ASSERT_NE(Child(root, "CS objects"), nullptr);
    const HTREEITEM current = Child(libraries, "Qpfrdata");
    ASSERT_NE(current, nullptr);
    auto* library = dynamic_cast<CFolderZYVLib*>(m_tree->GetFolderFromItem(current));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetFolderType(), 261);

    // Enter on the library opens it, as a user would.
    Tree().SelectItem(current);
    Widget()->setFocus();
    QTest::keyClick(Widget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return library->GetChildCount() > 2; }, 60000));
    auto* newest = dynamic_cast<CFolderCollection*>(library->GetChild(2));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->IsActive());
    EXPECT_EQ(newest->GetFolderType(), 268);
    for (int i = 3; i < library->GetChildCount(); ++i)
    {
        auto* older = dynamic_cast<CFolderCollection*>(library->GetChild(i));
        ASSERT_NE(older, nullptr);
        EXPECT_FALSE(older->IsActive());
        EXPECT_LE(older->m_strCollectionStart, newest->m_strCollectionStart);
    }
}
