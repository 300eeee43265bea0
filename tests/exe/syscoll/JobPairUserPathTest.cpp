// The job-pair dialog on the real main window and the demo host, by real events only: the
// system collections' window is launched from the connection list, a collection's tree menu
// opens the dialog for that collection, and OK without a browsed job is refused.
#include "ReportWindowHostSuite.h"
#include "VantrelAppWnd.h"

#include "AppWndTestSupport.h"
#include "CListCtrl.h"
#include "ComponentsDlgIds.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderZYVLib.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelJobPairDlg.h"
#include "VantrelMDIChildWndEx.h"
#include "ViewerDialogSteps.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
constexpr int kSysCollType = 5;
constexpr UINT kGraphJobPairs = 37203;
constexpr int kGraph2 = 7162;

class JobPairUserPathTest : public ReportWindowHostSuite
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
        RegisterSplitterChildWindowClass();
        CServerRoutineMgr::Install();
        CReportCatalog::Install();
        InstallFolderReportLinks();
        InstallTreeViews();
        InstallExplorerViews();
        InstallSysColl();
        CVantrelJobPairDlg::Install();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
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
        JobPairLinks() = CJobPairLinks();
        CFolderCollection::FreeMenuCache();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        ReportWindowHostSuite::TearDown();
    }

    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    QTreeWidgetItem* Find(const std::vector<QString>& path)
    {
        QTreeWidgetItem* item = nullptr;
        for (const QString& prefix : path)
        {
            QTreeWidgetItem* next = nullptr;
            const int count = item ? item->childCount() : TreeWidget()->topLevelItemCount();
            for (int i = 0; i < count && !next; ++i)
            {
                QTreeWidgetItem* child = item ? item->child(i) : TreeWidget()->topLevelItem(i);
                if (child->text(0).startsWith(prefix, Qt::CaseInsensitive))
                    next = child;
            }
            if (!(item = next))
                return nullptr;
        }
        return item;
    }
    // A click on the item once it shows, Enter, and the right arrow where it stays closed.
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
            << path.back().toStdString() << " is selected";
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

    // The system collections' window launched from the components dialog of the host's row.
    void LaunchComponentWindow()
    {
        int row = -1;
        CListCtrl* rows = ConnectionListRow(*m_window, kSystem, row);
        ASSERT_NE(rows, nullptr);
        ListRowMouse::ClickRow(*rows, row);
        bool clicked = false;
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
                             for (int i = 0; i < list->GetItemCount(); ++i)
                                 if (static_cast<int>(list->GetItemData(i)) == kSysCollType)
                                 {
                                     clicked = true;
                                     ListRowMouse::ClickRow(*list, i);
                                     ClickDialogControl(*dialog, IDC_COMPONENTS_LAUNCH);
                                     return;
                                 }
                         });
        timer.start();
        ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN);
        timer.stop();
        ASSERT_TRUE(clicked) << "the components dialog never listed the system collections";
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, kSysCollType) != nullptr; }));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, kSysCollType));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CZYVListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && TreeWidget()->viewport()->height() > 300; }));
    }

    // The collector library's collections, newest first, as its list shows them; the tree item
    // of the newest is returned.
    QTreeWidgetItem* OpenCollectorLibrary(std::vector<CFolderCollection*>& collections)
    {
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                collections.clear();
                if (!m_list || !dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                        collections.push_back(collection);
                return collections.size() >= 2;
            },
            60000));
        if (collections.empty())
            return nullptr;
        const QString name = collections.front()->m_strCollectionName.GetString();
        QTreeWidgetItem* item = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (item = Find({"Zyvanth", "Libraries", "Qpfrdata", name})) != nullptr; }, 30000))
            << "the collection " << name.toStdString() << " shows in the tree";
        return item;
    }

    // A right click on the tree item and "Graph job pairs..." from its menu, while the step
    // answers the dialog.
    bool GraphJobPairsFromMenu(QTreeWidgetItem* item, const std::function<void(CVantrelJobPairDlg&)>& step)
    {
        QTreeWidget* tree = TreeWidget();
        tree->scrollToItem(item);
        QWidget* viewport = tree->viewport();
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
            step,
            [&]
            {
                ChooseFromPopupWhenShown(kGraphJobPairs, &states);
                // The pointer rests on the item as the button goes down and up.
                QCursor::setPos(viewport->mapToGlobal(tree->visualItemRect(item).center()));
                QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  viewport->mapTo(viewport->window(), tree->visualItemRect(item).center()));
                PumpUntil([&] { return states.enabled.count(kGraphJobPairs) > 0; }, 15000);
            });
        EXPECT_TRUE(states.enabled.count(kGraphJobPairs) && states.enabled[kGraphJobPairs])
            << "the collection's menu offers the command enabled (" << states.enabled.size() << " items seen)";
        return shown;
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CZYVTreeView* m_tree = nullptr;
    CZYVListView* m_list = nullptr;
};
} // namespace

TEST_F(JobPairUserPathTest, ACollectionsTreeMenuOpensTheDialogForItAndOKRefusesAJobWithoutATaskCount)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    std::vector<CFolderCollection*> collections;
    QTreeWidgetItem* item = OpenCollectorLibrary(collections);
    ASSERT_NE(item, nullptr);
    const CString library = collections.front()->m_strCollectionLib;
    const CString collection = collections.front()->m_strCollectionName;

    CString library1;
    CString collection1;
    bool compareVisible = true;
    bool stillShown = false;
    CString refusal;
    std::vector<CString> graphs;
    const bool shown = GraphJobPairsFromMenu(
        item,
        [&](CVantrelJobPairDlg& dialog)
        {
            library1 = dialog.m_strLibrary1;
            collection1 = dialog.m_strCollection1;
            compareVisible = dialog.GetDlgItem(kGraph2)->IsWindowVisible() != FALSE;
            for (int i = 0; i < dialog.m_cbGraph1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbGraph1.GetLBText(i, text);
                graphs.push_back(text);
            }
            // Thread grouping without a browsed task count is refused and the dialog stays.
            ClickDialogControl(dialog, IDOK);
            refusal = DialogMessage(dialog);
            stillShown = dialog.IsWindowVisible() != FALSE;
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_EQ(library1, library);
    EXPECT_EQ(collection1, collection);
    EXPECT_FALSE(compareVisible) << "side 2 stays hidden with compare off";
    // The collection's "ODG" graphs, their object type from the grouping.
    ASSERT_EQ(graphs.size(), 1u);
    EXPECT_EQ(graphs[0].Left(21), "CPU of the selected T") << graphs[0].ToStdString();
    EXPECT_EQ(refusal, "Taskcount is not set.  Click Browse to select a job for job 1 before continuing.");
    EXPECT_TRUE(stillShown);
}
