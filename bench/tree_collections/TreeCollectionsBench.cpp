// tree_collections: library CSMANY with many system collections
// (TREE_COLLECTIONS_COLLECTIONS, 5,000 unless set) in the system-collection component's
// window of the real main window, launched from the connection list as a user does. The
// library's item under "Zyvanth" / "Libraries", selected by a click, is expanded by the
// right arrow; timed until its branch holds an item for every collection and the tree is
// idle (the statements the expansion ran are printed).
// The baseline is a plain block-fetch loop of the library's CALL through the same driver,
// its connect left out. Prints "ratio <x>" (tree / plain): the library's first opening
// against the best of three plain runs.
#include "BenchPlainFetch.h"
#include "CollectionListBench.h"
#include "ComponentWindowUserPath.h"
#include "FolderZYVLib.h"
#include "PumpUntil.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
constexpr int kSysCollType = 5;

int Collections()
{
    return BenchCollectionCount("TREE_COLLECTIONS_COLLECTIONS");
}

class TreeCollectionsBench : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    TreeCollectionsBench() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoSystemCollections = Collections();
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CVantrelPreferences::SetString("MaxCollectionsCS", CString::Formatted("%d", Collections()), TRUE);
    }
};
} // namespace

TEST_F(TreeCollectionsBench, TheLibraryOpensWithEveryCollectionInTheTree)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    ASSERT_FALSE(HasFatalFailure());
    const QString library = ChildNamed({"Zyvanth", "Libraries"}, "CSMANY");
    ASSERT_FALSE(library.isEmpty());
    const std::vector<QString> path = {"Zyvanth", "Libraries", library};
    // Selected by a click first, as a user points at it; then timed from the right arrow
    // that expands it.
    QTreeWidget* widget = TreeWidget();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find(path);
            if (!item)
                return false;
            widget->scrollToItem(item);
            const QRect shown = widget->visualItemRect(item).intersected(widget->viewport()->rect());
            if (shown.isEmpty())
                return false;
            if (widget->currentItem() != item)
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center(), 50);
            return widget->currentItem() == item && !m_tree->IsBusy() && !m_list->IsListBusy();
        },
        120000));
    s_host->Control("counter reset");
    const auto started = std::chrono::steady_clock::now();
    QTest::keyClick(widget, Qt::Key_Right);
    int shown = 0;
    CFolderZYVLib* folder = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find(path);
            shown = item && item->isExpanded() ? item->childCount() : 0;
            folder = dynamic_cast<CFolderZYVLib*>(m_tree->GetFolderFromItem(m_tree->GetTreeCtrl().GetSelectedItem()));
            return folder && shown == folder->GetChildCount() && shown >= Collections() && !m_tree->IsBusy();
        },
        120000))
        << shown << " items under " << library.toStdString();
    const double treeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string statements = s_host->Control("statements");
    // Every collection of the library has its item, besides the folder's fixed children.
    ASSERT_EQ(folder->GetChildCount() - folder->m_iFixedChildren, Collections());
    const CString sql = folder->GetQueryDefinition()->m_strSQL;
    // The expansion ran the library's CALL once.
    size_t calls = 0;
    for (size_t at = statements.find(sql.ToStdString()); at != std::string::npos;
         at = statements.find(sql.ToStdString(), at + 1))
        ++calls;
    std::printf("tree_collections: the expansion ran %zu statements, the library's CALL %zu times\n",
                static_cast<size_t>(std::count(statements.begin(), statements.end(), '\n')), calls);

    constexpr int kRuns = 3;
    double plainSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        double seconds = 0;
        ASSERT_EQ(BenchPlainFetch(s_host->DefaultConnectionString(), sql, seconds), Collections()) << sql.ToStdString();
        plainSeconds = std::min(plainSeconds, seconds);
    }
    std::printf("tree_collections: %d collections, %d items under %s, tree %.3f s, plain fetch %.3f s\n", Collections(),
                shown, library.toStdString().c_str(), treeSeconds, plainSeconds);
    std::printf("ratio %.3f\n", treeSeconds / plainSeconds);
}
