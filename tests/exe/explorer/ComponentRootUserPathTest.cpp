// A component the components dialog offers opens on the real main window and the demo host:
// the dialog dates each component's build, and the root's list ends its load and says what
// it holds, even when the root has no rows yet.
#include "ComponentWindowUserPath.h"

#include "ComponentRootDoubles.h"
#include "Minor.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

#include <QtGui/QWindow>

namespace
{
struct Component
{
    int type;
    const char* name;
};

class ComponentRootUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>,
                                  public ::testing::WithParamInterface<Component>
{
protected:
    ComponentRootUserPathTest() : ComponentWindowUserPath(GetParam().type) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
    }
    // The Halvos Explorer's subsystem is not in this program: a plain root stands in for it.
    ComponentRootDoubles m_explorerRoot{{kDefaultComponentType}};

    // The window launched from the components dialog, once its root lists "Libraries";
    // the root's name, empty (the test failed) otherwise.
    QString LaunchOnRootsList()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return {};
        if (!PumpUntil([&] { return ListedNames().contains("Libraries"); }, 30000))
        {
            ADD_FAILURE() << "the root lists: " << ListedNames().join(" | ").toStdString();
            return {};
        }
        return GetParam().name;
    }
    // The list's row whose first text is the name; null when none.
    CFolder* ListedFolder(const QString& name)
    {
        for (CFolder* folder : m_list->GetFolderArray())
            if (folder->GetValue(0).Q() == name)
                return folder;
        return nullptr;
    }
};

TEST_P(ComponentRootUserPathTest, TheRootsListEndsItsLoadAndSaysWhatItHolds)
{
    // The window opens on its root's list: no click on the tree refills it.
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // Every row of the dialog dates its build from the host's install check: the demo's
    // build level is 20220715.
    ASSERT_FALSE(m_componentsRows.empty());
    for (const auto& [type, date] : m_componentsRows)
        EXPECT_EQ(date, "07/15/22") << "component type " << type;
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsBusy(); }, 30000))
        << "the list still says: " << m_list->GetLastStatusMessage().ToStdString() << "\n"
        << Logged().right(2000).toStdString();
    if (m_list->GetFolderArray().empty())
    {
        // What the list last painted: the load's end repaints it without another event.
        EXPECT_TRUE(PumpUntil([&] { return m_list->GetLastStatusMessage() == "No data found."; }, 10000))
            << "the list shows: " << m_list->GetLastStatusMessage().ToStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, ComponentRootUserPathTest,
                         ::testing::Values(Component{16, "Tamrisk"}, Component{15, "JVM Analysis"},
                                           Component{11, "Halvos Explorer"}));

// The keys of a selected row: Shift+F10 shows the row's folder menu, not the menu bar's, and
// Enter opens the folder as a double click does.
using ExplorerListKeysUserPathTest = ComponentRootUserPathTest;

TEST_P(ExplorerListKeysUserPathTest, ShiftF10ShowsTheRowsMenuAndEnterOpensItsFolder)
{
    if (LaunchOnRootsList().isEmpty())
        return;
    const int row = static_cast<int>(ListedNames().indexOf("Libraries"));
    ASSERT_GE(row, 0);
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, row);
    QWindow* window = list.GetWidget()->window()->windowHandle();
    ASSERT_NE(window, nullptr);

    PopupItemStates states;
    // A command the menu does not hold closes it once its items are noted.
    ChooseFromPopupWhenShown(0, &states, 500);
    QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 5000)) << "no context menu";
    EXPECT_EQ(states.defaultItem, ID_FOLDER_EXPLORE) << "the folder's own menu";
    EXPECT_FALSE(m_window->GetMenuBar().IsInMenuMode());

    ListRowMouse::ClickRow(list, row);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = ListedNames();
            return !names.isEmpty() && !names.contains("Libraries") && !m_list->IsListBusy();
        },
        30000))
        << "the list shows: " << ListedNames().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tamrisk, ExplorerListKeysUserPathTest, ::testing::Values(Component{16, "Tamrisk"}));

// The JVM and temporary-storage components open on their libraries, and a library opened
// by clicks lists the collections the demo host holds, with their row values.
using MinorComponentUserPathTest = ComponentRootUserPathTest;

TEST_P(MinorComponentUserPathTest, TheLibrariesListTheHostsCollections)
{
    const QString root = LaunchOnRootsList();
    if (root.isEmpty())
        return;
    Open({root});
    Open({root, "Libraries"});
    const bool jvm = GetParam().type == 15;
    const QString library = jvm ? "Jvmdata" : "Tmpstgdata";
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains(library); }, 30000))
        << "the libraries: " << ListedNames().join(" | ").toStdString();
    // Each component lists only the libraries of its own tables.
    EXPECT_FALSE(ListedNames().contains(jvm ? "Tmpstgdata" : "Jvmdata"));
    Open({root, "Libraries", library});
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() == (jvm ? 3 : 2); }, 30000))
        << "the collections: " << ListedNames().join(" | ").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    const struct
    {
        const char* collection;
        const char* column;
        const char* value;
    } cases[] = {{"ORDAPI_APPUSER_234500", "JOBNAME", "ORDAPI"},
                 {"ORDAPI_APPUSER_234500", "JOBUSER", "APPUSER"},
                 {"WEBSRV01_QEJBSVR_481516", "JOBNBR", "481516"},
                 // Fewer than two "_" after the prefix: only the parts found.
                 {"NIGHTLYGC_QSYS", "JOBNAME", "NIGHTLYGC"},
                 {"NIGHTLYGC_QSYS", "JOBUSER", "QSYS"},
                 {"NIGHTLYGC_QSYS", "JOBNBR", ""},
                 {"TS0101", "INTERVALS", "48"},
                 {"TS0101", "INTERVALDURATION", "5"},
                 {"TS0102", "INTERVALDURATION", "1.50"},
                 {"TS0102", "CREATEDBY", "VANTDEMO"}};
    for (const auto& c : cases)
    {
        if (QString(c.collection).startsWith("TS") == jvm)
            continue;
        SCOPED_TRACE(c.collection);
        CFolder* collection = ListedFolder(c.collection);
        ASSERT_NE(collection, nullptr) << ListedNames().join(" | ").toStdString();
        EXPECT_EQ(collection->GetValueByName(c.column), c.value) << c.column;
    }
    // Newest first: each collection's time is its table's last change on the host.
    const QString newest = jvm ? "ORDAPI_APPUSER_234500" : "TS0102";
    const QString oldest = jvm ? "WEBSRV01_QEJBSVR_481516" : "TS0101";
    const char* time = jvm ? "GENTIME" : "CRTTIME";
    EXPECT_EQ(ListedNames().front(), newest);
    ASSERT_TRUE(ListedFolder(newest) && ListedFolder(oldest));
    EXPECT_GT(ListedFolder(newest)->GetValueByName(time), ListedFolder(oldest)->GetValueByName(time));
    // The raw cycles table of a JVM is no collection.
    EXPECT_FALSE(ListedNames().contains("RAW_WEBSRV01_QEJBSVR_481516"));
}

// The window opens with its root's folders in the tree as well as in the list, behind the
// root's expand button; a click on a folder's button opens it in the tree.
TEST_P(MinorComponentUserPathTest, TheTreeHoldsTheRootsFoldersAndTheirButtonsExpandThem)
{
    const QString root = LaunchOnRootsList();
    if (root.isEmpty())
        return;
    QTreeWidget* tree = TreeWidget();
    const auto children = [&](QTreeWidgetItem* item)
    {
        QStringList names;
        for (int i = 0; item && i < item->childCount(); ++i)
            names << item->child(i)->text(0);
        return names;
    };
    // The tree's folders are the list's rows that open as folders, in the list's order.
    QStringList folders;
    for (CFolder* folder : m_list->GetFolderArray())
        if (folder->IsExplorable())
            folders << folder->GetValue(0).Q();
    ASSERT_TRUE(folders.contains("Libraries"));
    ASSERT_TRUE(PumpUntil([&] { return children(Find({root})) == folders; }, 30000))
        << "the root's items: " << children(Find({root})).join(" | ").toStdString();

    // A button sits in the indentation left of its item.
    const auto clickButton = [&](const std::vector<QString>& path)
    {
        QTreeWidgetItem* item = Find(path);
        ASSERT_NE(item, nullptr) << path.back().toStdString();
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    };
    QTreeWidgetItem* rootItem = Find({root});
    if (!rootItem->isExpanded())
        clickButton({root});
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({root});
            return item && item->isExpanded() && children(item).contains("Libraries");
        },
        30000))
        << "the root opens";
    // Its placeholder item gives Libraries its button until it is built.
    ASSERT_TRUE(PumpUntil([&] { return Find({root, "Libraries"}) && !m_list->IsBusy() && !m_tree->IsBusy(); }, 30000));
    EXPECT_GT(Find({root, "Libraries"})->childCount(), 0) << "Libraries shows an expand button";
    clickButton({root, "Libraries"});
    const QString library = GetParam().type == 15 ? "Jvmdata" : "Tmpstgdata";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({root, "Libraries"});
            return item && item->isExpanded() && children(item).contains(library);
        },
        30000))
        << "Libraries holds: " << children(Find({root, "Libraries"})).join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(MinorComponents, MinorComponentUserPathTest,
                         ::testing::Values(Component{16, "Tamrisk"}, Component{15, "JVM Analysis"}));
} // namespace
