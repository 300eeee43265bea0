// The user's way to a system-collection report on the real main window and the demo host,
// by real events only: the connection list's row opens the components dialog, its system
// collections row is launched, the tree is opened down to the collector's library, and a
// catalogue report chosen from a collection's menu in the list opens in a data viewer.
#include "ReportWindowHostSuite.h"
#include "VantrelAppWnd.h"

#include "CButton.h"
#include "CListCtrl.h"
#include "ComponentsDlgIds.h"
#include "ConnectionsIds.h"
#include "AppWndTestSupport.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderZYVLib.h"
#include "GraphDefinitions.h"
#include "GraphWindowDoubles.h"
#include "ListRowMouse.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelConnectionListView.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr int kSysCollType = 5;

class SysCollUserPathTest : public ReportWindowHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them.
        RegisterSplitterChildWindowClass();
        CServerRoutineMgr::Install();
        CReportCatalog::Install();
        InstallFolderReportLinks();
        InstallTreeViews();
        InstallExplorerViews();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        // Connections made on workers end before the host and the driver go.
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        if (m_list && IsWindow(m_list->GetSafeHwnd()))
            PumpUntil([this] { return !m_list->IsListBusy(); }, 60000);
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            child->DestroyWindow();
        for (int type = 0; type <= 24; ++type)
            if (IsExplorerComponentType(type))
                RegisterExplorerViewClasses(type, nullptr, nullptr);
        FolderReportLinks() = CFolderReportLinks();
        RegisterReportWindowClass(kGraphWndClass, {});
        CFolderCollection::FreeMenuCache();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        ReportWindowHostSuite::TearDown();
    }

    // The connection list's row of the host, as its menu opens the list.
    CListCtrl* SystemRow(int& row)
    {
        row = -1;
        if (!m_window->CreateConnections())
            return nullptr;
        auto* frame = dynamic_cast<CFrameWnd*>(m_window->GetHalvosConnectionsFrame());
        auto* list = frame ? dynamic_cast<CVantrelConnectionListView*>(frame->GetActiveView()) : nullptr;
        if (!list)
            return nullptr;
        CListCtrl& rows = list->GetListCtrl();
        for (int i = 0; i < rows.GetItemCount(); ++i)
            if (rows.GetItemText(i, 0).CompareNoCase(kSystem) == 0)
                row = i;
        return row < 0 ? nullptr : &rows;
    }

    // While the components dialog runs modal: its system-collection row clicked, then
    // Launch; the dialog is closed once the component window is there.
    void LaunchFromComponentsDialog(const std::function<void()>& open, bool& clicked)
    {
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             auto* dialog = dynamic_cast<CVantrelComponentsDlg*>(CWnd::FromWidget(modal));
                             if (!dialog)
                                 return;
                             if (clicked)
                             {
                                 if (m_window->FindComponentView(kSystem, kSysCollType))
                                     modal->close();
                                 return;
                             }
                             CListCtrl* list = dialog->GetList();
                             if (!dialog->m_bInitDone || !list || list->GetItemCount() == 0)
                                 return;
                             int target = -1;
                             for (int i = 0; i < list->GetItemCount(); ++i)
                                 if (static_cast<int>(list->GetItemData(i)) == kSysCollType)
                                     target = i;
                             clicked = true;
                             if (target < 0)
                             {
                                 modal->close();
                                 return;
                             }
                             ListRowMouse::ClickRow(*list, target);
                             QWidget* launch = dialog->GetDlgItem(IDC_COMPONENTS_LAUNCH)->GetWidget();
                             QTest::mouseClick(launch, Qt::LeftButton, Qt::NoModifier, launch->rect().center());
                         });
        timer.start();
        open();
        timer.stop();
    }

    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    // The tree's item whose text starts with the prefix, under the parent (none: top level).
    QTreeWidgetItem* Item(QTreeWidgetItem* parent, const QString& prefix)
    {
        const int count = parent ? parent->childCount() : TreeWidget()->topLevelItemCount();
        for (int i = 0; i < count; ++i)
        {
            QTreeWidgetItem* item = parent ? parent->child(i) : TreeWidget()->topLevelItem(i);
            if (item->text(0).startsWith(prefix))
                return item;
        }
        return nullptr;
    }
    // The item of that path of text prefixes, found again each time: the tree rebuilds items.
    QTreeWidgetItem* Find(const std::vector<QString>& path)
    {
        QTreeWidgetItem* item = nullptr;
        for (const QString& prefix : path)
            if (!(item = Item(item, prefix)))
                return nullptr;
        return item;
    }
    // A click on the item once it shows (again while a busy tree refuses it), Enter, and
    // the right arrow where it stays closed, as a user opens a folder.
    void Open(const std::vector<QString>& path)
    {
        QTreeWidget* tree = TreeWidget();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = Find(path);
                if (!item)
                    return false;
                tree->scrollToItem(item);
                if (!tree->viewport()->rect().contains(tree->visualItemRect(item).center()))
                    return false;
                if (tree->currentItem() != item)
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      tree->visualItemRect(item).center(), 50);
                return tree->currentItem() == item;
            },
            30000))
            << path.back().toStdString() << " is selected\n" << Logged().right(1500).toStdString();
        QTest::keyClick(tree, Qt::Key_Return);
        if (QTreeWidgetItem* item = Find(path); item && !item->isExpanded())
            QTest::keyClick(tree, Qt::Key_Right);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = Find(path);
                return item && item->isExpanded();
            },
            30000))
            << path.back().toStdString() << " opens";
    }

    // From the connection list's row to the collector library's collections in the list,
    // newest first.
    void OpenCollections(std::vector<CFolderCollection*>& collections)
    {
        // The component window, launched from the components dialog of the connection list's row.
        int row = -1;
        CListCtrl* rows = SystemRow(row);
        ASSERT_NE(rows, nullptr);
        ListRowMouse::ClickRow(*rows, row);
        bool clicked = false;
        LaunchFromComponentsDialog([&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); }, clicked);
        ASSERT_TRUE(clicked) << "the components dialog never listed its rows";
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, kSysCollType) != nullptr; }));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, kSysCollType));
        ASSERT_NE(m_frame, nullptr);
        // Two connects at once on workers can crash the driver: the opening's precreation ends first.
        ASSERT_TRUE(PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000));
        m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CZYVListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr) << "the component's own list stands beside its tree";
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && TreeWidget()->viewport()->height() > 300; }));

        // Zyvanth, its libraries, the collector's library.
        ASSERT_NE(Find({"Zyvanth"}), nullptr);
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});

        // The list shows its collections newest first, the running one active.
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                collections.clear();
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()))
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                        collections.push_back(collection);
                return collections.size() >= 2;
            },
            60000))
            << "list folder " << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none")
            << ", rows " << m_list->GetFolderArray().size() << ", selected " << (TreeWidget()->currentItem() ? TreeWidget()->currentItem()->text(0).toStdString() : "");
        EXPECT_TRUE(collections.front()->IsActive());
        for (size_t i = 1; i < collections.size(); ++i)
        {
            EXPECT_FALSE(collections[i]->IsActive());
            EXPECT_LE(collections[i]->m_strCollectionStart, collections[i - 1]->m_strCollectionStart);
        }
    }

    // A right click on the collection's row in the list.
    void RightClickCollection(CFolderCollection* collection)
    {
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), collection) - shown.begin());
        QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
        QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(viewport->window(), ListRowMouse::RowCenter(m_list->GetListCtrl(), listRow)));
    }
    // The catalogue reports of the collection's menu in the list, with their texts; the menu
    // is closed again.
    // Reports are 49000 to 55999, graphs 40000 to 48999.
    void ReadMenuReports(CFolderCollection* collection, std::vector<UINT>& reports, std::vector<QString>& texts,
                         UINT first = 49000, UINT last = 55999)
    {
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), collection) - shown.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        QTimer reader;
        reader.setInterval(10);
        QObject::connect(&reader, &QTimer::timeout,
                         [&]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (!menu)
                                 return;
                             std::vector<QMenu*> menus{menu};
                             for (size_t i = 0; i < menus.size(); ++i)
                                 for (QAction* action : menus[i]->actions())
                                     if (action->menu())
                                         menus.push_back(action->menu());
                                     else if (action->data().isValid() && action->isEnabled() &&
                                              action->data().toUInt() >= first && action->data().toUInt() <= last)
                                     {
                                         reports.push_back(action->data().toUInt());
                                         texts.push_back(action->text());
                                     }
                             reader.stop();
                             menu->close();
                         });
        reader.start();
        RightClickCollection(collection);
        ASSERT_TRUE(PumpUntil([&] { return !reader.isActive(); }, 15000)) << "the collection's menu shows";
        ASSERT_FALSE(reports.empty()) << "the menu offers catalogue reports";
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CZYVTreeView* m_tree = nullptr;
    CZYVListView* m_list = nullptr;
};
} // namespace

TEST_F(SysCollUserPathTest, ACatalogueReportOfACollectionChosenInTheListOpensWithTheHostsRows)
{
    std::vector<CFolderCollection*> collections;
    OpenCollections(collections);
    if (HasFatalFailure())
        return;
    std::vector<UINT> reports;
    std::vector<QString> texts;
    ReadMenuReports(collections.front(), reports, texts);
    if (HasFatalFailure())
        return;
    const UINT report = reports.front();
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickCollection(collections.front());
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 15000));

    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iMenuID, static_cast<int>(report));
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, collections.front()->m_strCollectionName);
    EXPECT_GT(Model(*view)->rowCount(), 0);
}

TEST_F(SysCollUserPathTest, AGraphReportOfACollectionOpensInAGraphWindow)
{
    // As the program's start installs them.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    std::vector<CFolderCollection*> collections;
    OpenCollections(collections);
    if (HasFatalFailure())
        return;
    std::vector<UINT> reports;
    std::vector<QString> texts;
    ReadMenuReports(collections.front(), reports, texts, 40000, 48999);
    if (HasFatalFailure())
        return;
    const auto graph = std::find_if(texts.begin(), texts.end(),
                                    [](QString text) { return text.remove(QChar(0x26)) == "CPU by interval"; });
    ASSERT_NE(graph, texts.end()) << "the menu offers the CPU graph: " << QStringList(texts.begin(), texts.end()).join(" | ").toStdString();
    const UINT report = reports[static_cast<size_t>(graph - texts.begin())];
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickCollection(collections.front());
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(report) > 0; }, 15000));

    CVantrelGraphWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* graphWindow = dynamic_cast<CVantrelGraphWnd*>(child))
                        window = graphWindow;
            }
            return window != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    auto* view = dynamic_cast<graphwndtest::GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition* definition = view->GetViewQueryDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bGraphMode);
    EXPECT_EQ(definition->m_iMenuID, static_cast<int>(report));
    EXPECT_EQ(definition->m_strCollectionName, collections.front()->m_strCollectionName);
    ASSERT_NE(view->GetViewGraphDefinition(), nullptr);
    EXPECT_EQ(view->GetViewGraphDefinition()->m_strGraphType, "LINE");
    EXPECT_NE(dynamic_cast<CVantrelGraphCacheView*>(window->GetDataView()), nullptr);
    EXPECT_TRUE(window->GetLegendView(0)->IsWindowVisible());
    int graphRow = 0;
    int minimum = 0;
    window->m_wndMainSplitter.GetRowInfo(1, graphRow, minimum);
    CRect client;
    window->m_wndMainSplitter.GetClientRect(client);
    EXPECT_EQ(graphRow, client.Height()) << "without edit mode the graph row takes the height";
}
