#pragma once
// The real main window on the demo host with one collection component's window launched as
// a user does: the connection list's row opens the components dialog, the component's row
// is clicked and launched, and its tree and list stand side by side. Tree items are opened
// and list rows right-clicked by real events.
#include "DestroyChildFrames.h"
#include "ReportWindowHostSuite.h"
#include "RowMenuDialog.h"
#include "VantrelAppWnd.h"

#include "AppWndTestSupport.h"
#include "CListCtrl.h"
#include "CodeLookups.h"
#include "ComponentsDlgIds.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "DeleteObjectDlg.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FoldersResourceIds.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommand.h"
#include "ReportCatalog.h"
#include "RightClick.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelConnectionListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelListView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

template <class TreeView, class ListView> class ComponentWindowUserPath : public ReportWindowHostSuite
{
protected:
    explicit ComponentWindowUserPath(int componentType) : m_iComponentType(componentType) {}

    // The demo host of seed 1 with every server library, and the job-wait monitors' own
    // collections when asked.
    // With ftpServer the host's FTP server too (UseHostFtp points the system's transfers at it).
    static void StartDemoHost(bool monitorCollections = false, bool ftpServer = false)
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoMonitorCollections = monitorCollections;
        options.ftpServer = ftpServer;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    // The system's transfers by plain FTP through the host's FTP server.
    static void UseHostFtp()
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
    }
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them; the component's own come from the suite.
        RegisterSplitterChildWindowClass();
        CServerRoutineMgr::Install();
        CReportCatalog::Install();
        InstallFolderReportLinks();
        InstallTreeViews();
        InstallExplorerViews();
    }
    void TearDown() override
    {
        // Connections made on workers end before the host and the driver go.
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        if (m_list && IsWindow(m_list->GetSafeHwnd()))
            PumpUntil([this] { return !m_list->IsListBusy(); }, 60000);
        // A set-up that failed before the main window was made leaves none to close.
        if (m_window)
            DestroyChildFrames(*m_window);
        for (int type = 0; type <= 24; ++type)
            if (IsExplorerComponentType(type))
                RegisterExplorerViewClasses(type, nullptr, nullptr);
        FolderReportLinks() = CFolderReportLinks();
        CFolderCollection::FreeMenuCache();
        // The data viewers' managers leave their connections before these go, and so does
        // the precreation worker the component window started.
        CloseDataViewers();
        WaitForStartupWorkers();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        ReportWindowHostSuite::TearDown();
    }

    // The first texts of the list's rows; none while it loads.
    QStringList ListedNames()
    {
        QStringList names;
        if (ListPane()->IsBusy())
            return names;
        for (CFolder* folder : ListPane()->GetFolderArray())
            names << folder->GetValue(0).Q();
        return names;
    }

    // The connection list's row of the host, as its menu opens the list.
    CListCtrl* SystemRow(int& row) { return ConnectionListRow(*m_window, kSystem, row); }

    // While the components dialog runs modal: the component's row clicked, then
    // Launch; the dialog is closed once the component window is there or the launch was
    // refused, whose error line is kept in refusal. Another host's window by its system and type.
    void LaunchFromComponentsDialog(const std::function<void()>& open, bool& clicked, const CString& system = kSystem,
                                    int type = -1, CString* refusal = nullptr)
    {
        if (type < 0)
            type = m_iComponentType;
        QTimer timer;
        QElapsedTimer sinceLaunch;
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
                                 // Closed once the window is there or the launch was refused.
                                 // A launch that opens nothing in time fails the test rather than hangs it.
                                 const bool refused = dialog->m_strLastError.Find("Unable to launch") == 0 ||
                                                      sinceLaunch.elapsed() > 60000;
                                 if (refused && refusal)
                                     *refusal = dialog->m_strLastError;
                                 if (m_window->FindComponentView(system, type) || refused)
                                     modal->close();
                                 return;
                             }
                             CListCtrl* list = dialog->GetList();
                             if (!dialog->m_bInitDone || !list || list->GetItemCount() == 0)
                                 return;
                             int target = -1;
                             m_componentsRows.clear();
                             m_componentsStatus.clear();
                             for (int i = 0; i < list->GetItemCount(); ++i)
                             {
                                 m_componentsRows.emplace_back(static_cast<int>(list->GetItemData(i)),
                                                               list->GetItemText(i, 1));
                                 m_componentsStatus[static_cast<int>(list->GetItemData(i))] = list->GetItemText(i, 2);
                                 if (static_cast<int>(list->GetItemData(i)) == type)
                                     target = i;
                             }
                             clicked = true;
                             sinceLaunch.start();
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

    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(TreePane()->GetTreeCtrl().GetWidget()); }
    // The tree and list the helpers act on: the launched component's, or another window's
    // while its OtherPanes scope stands.
    CVantrelTreeView* TreePane() const { return m_otherTree ? m_otherTree : m_tree; }
    CVantrelListView* ListPane() const { return m_otherList ? m_otherList : m_list; }
    class OtherPanes
    {
    public:
        OtherPanes(ComponentWindowUserPath& suite, CVantrelSplitterChildWnd& frame) : m_suite(suite)
        {
            m_suite.m_otherTree = dynamic_cast<CVantrelTreeView*>(frame.GetLeftPane());
            m_suite.m_otherList = dynamic_cast<CVantrelListView*>(frame.GetRightPane());
        }
        ~OtherPanes()
        {
            m_suite.m_otherTree = nullptr;
            m_suite.m_otherList = nullptr;
        }
        OtherPanes(const OtherPanes&) = delete;
        OtherPanes& operator=(const OtherPanes&) = delete;

    private:
        ComponentWindowUserPath& m_suite;
    };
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
    // The text of the tree's child of the path that begins with the name, in any case; empty
    // when none shows.
    QString ChildNamed(const std::vector<QString>& path, const CString& name)
    {
        QString found;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* parent = Find(path);
                for (int i = 0; parent && i < parent->childCount(); ++i)
                    if (parent->child(i)->text(0).toUpper().startsWith(name.Q()))
                        found = parent->child(i)->text(0);
                return !found.isEmpty();
            },
            30000))
            << name.ToStdString();
        return found;
    }
    // A click on the item once it shows (again while a busy tree refuses it), Enter, and
    // the right arrow where it stays closed, as a user opens a folder. A folder whose rows
    // are only the list's has no branch to open.
    void Open(const std::vector<QString>& path, bool branch = true)
    {
        QTreeWidget* tree = TreeWidget();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = Find(path);
                if (!item)
                    return false;
                // Scrolling opens the item's closed parents, whose children the tree may
                // then list anew: the item is found again after it.
                tree->scrollToItem(item);
                if (!(item = Find(path)))
                    return false;
                // The part of the item in sight: a long name runs past the viewport.
                const QRect shown = tree->visualItemRect(item).intersected(tree->viewport()->rect());
                if (shown.isEmpty())
                    return false;
                if (tree->currentItem() != item)
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center(), 50);
                return tree->currentItem() == item;
            },
            30000))
            << path.back().toStdString() << " is selected\n"
            << Logged().right(1500).toStdString();
        QTest::keyClick(tree, Qt::Key_Return);
        if (!branch)
            return;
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

    // The component window launched, the folder under its root opened by clicks and the row of
    // the name in the folder's list, once the list is idle; -1 when any of them never shows.
    int ShowFolderRow(const QString& folder, const QString& name)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return -1;
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        if (HasFatalFailure())
            return -1;
        if (!PumpUntil([&] { return Find({root, folder}) != nullptr; }, 30000))
        {
            ADD_FAILURE() << "no folder " << folder.toStdString();
            return -1;
        }
        Open({root, folder}, false);
        if (HasFatalFailure())
            return -1;
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = static_cast<int>(ListedNames().indexOf(name));
                return row >= 0 && !m_list->IsListBusy();
            },
            30000))
            << ListedNames().join(" | ").toStdString();
        return row;
    }

    // The window of the system's component, launched from the components dialog of its
    // connection list's row; null when none opened (refusal: the dialog's error line then).
    CVantrelSplitterChildWnd* LaunchWindowOf(const CString& system, int type, CString* refusal = nullptr)
    {
        int row = -1;
        CListCtrl* rows = ConnectionListRow(*m_window, system, row);
        if (!rows)
        {
            ADD_FAILURE() << "no connection row of " << system.GetString();
            return nullptr;
        }
        ListRowMouse::ClickRow(*rows, row);
        bool clicked = false;
        LaunchFromComponentsDialog([&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); }, clicked, system,
                                   type, refusal);
        EXPECT_TRUE(clicked) << "the components dialog of " << system.GetString() << " never listed its rows";
        return dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(system, type));
    }

    // The component window, launched from the components dialog of the connection list's row;
    // opened runs once its tree and list stand, before the test lays the window out.
    void LaunchComponentWindow(const std::function<void()>& opened = nullptr)
    {
        int row = -1;
        CListCtrl* rows = SystemRow(row);
        ASSERT_NE(rows, nullptr);
        ListRowMouse::ClickRow(*rows, row);
        bool clicked = false;
        LaunchFromComponentsDialog([&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); }, clicked);
        ASSERT_TRUE(clicked) << "the components dialog never listed its rows";
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, m_iComponentType) != nullptr; }));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, m_iComponentType));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<TreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<ListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr) << "the component's own list stands beside its tree";
        if (opened)
            opened();
        LayOut(*m_frame);
    }
    // The window sized as a user sizes it, once its tree shows its root in a pane tall enough.
    static void LayOut(CVantrelSplitterChildWnd& frame)
    {
        frame.MoveWindow(0, 0, 1200, 800);
        frame.m_wndSplitter.SetColumnInfo(0, 400, 10);
        frame.m_wndSplitter.RecalcLayout();
        auto* pane = dynamic_cast<CVantrelTreeView*>(frame.GetLeftPane());
        ASSERT_NE(pane, nullptr);
        auto* tree = qobject_cast<QTreeWidget*>(pane->GetTreeCtrl().GetWidget());
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return tree->topLevelItemCount() > 0 && tree->viewport()->height() > 300; }));
    }

    // A statement run at once on the host, as the test's own step.
    static bool ExecuteOnHost(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(sql, TRUE);
    }
    // The trimmed cell of the column in the first row of the statement, as the host answers it.
    CString HostValue(const CString& sql, const char* column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows)) << sql.GetString();
        return CString(rows.Value(0, column)).Trim();
    }

    // The row of the list's folder that matches, once the list is not busy and shows it; -1
    // when none does in time.
    int ListRowWhere(const std::function<bool(CFolder&)>& matches, int timeoutMs = 60000)
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                if (ListPane()->IsListBusy())
                    return false;
                const auto& shown = ListPane()->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (CFolder::IsValidFolder(shown[i]) && matches(*shown[i]))
                        row = static_cast<int>(i);
                return row >= 0;
            },
            timeoutMs);
        return row;
    }

    // A right click on the tree's item of that path, as a user opens its menu.
    void RightClickTreeItem(const std::vector<QString>& path)
    {
        QTreeWidgetItem* item = Find(path);
        ASSERT_NE(item, nullptr);
        TreeWidget()->scrollToItem(item);
        const QRect rect = TreeWidget()->visualItemRect(item).intersected(TreeWidget()->viewport()->rect());
        RightClickThroughWindow(TreeWidget()->viewport(), rect.center());
    }
    // A right click on the list's row.
    // A right click on the row once the list is not busy (a busy list refuses it).
    void RightClickRow(int listRow)
    {
        PumpUntil([this] { return !ListPane()->IsListBusy(); }, 60000);
        ListRowMouse::RightClickRow(ListPane()->GetListCtrl(), listRow);
    }
    // The row's Remove chosen from its menu by a click and a right click, the delete question
    // answered Delete: whether the item was enabled and the question came.
    bool RemoveRowAnsweringDelete(int listRow)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        PopupItemStates remove;
        bool answered = false;
        ChooseFromPopupWhenShown(ID_FOLDER_DELETE, &remove);
        const bool shown = AnswerModalDuring<CDeleteObjectDlg>(
            [&](CDeleteObjectDlg& dialog)
            {
                answered = true;
                ClickDialogControl(dialog, IDOK);
            },
            [&]
            {
                RightClickRow(listRow);
                PumpUntil([&] { return answered; }, 15000);
            });
        return shown && answered && remove.enabled[ID_FOLDER_DELETE];
    }
    // Every queued command has run; whether each succeeded.
    static std::vector<bool> DrainedQueue()
    {
        EXPECT_TRUE(PumpUntil(
            &AllQueuedRan<CRemoteCommand>,
            60000));
        std::vector<bool> succeeded;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            succeeded.push_back(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded == 1);
        return succeeded;
    }
    // The row's command chosen from its menu by a click and a right click, and the step run
    // on the dialog it opens: whether the dialog came and the step ran.
    template <class Dialog>
    bool RunRowCommandDialog(int listRow, UINT command, const std::function<void(Dialog&)>& step)
    {
        ListRowMouse::ClickRow(ListPane()->GetListCtrl(), listRow);
        return RunRowMenuDialog<Dialog>(command, [&] { RightClickRow(listRow); }, step);
    }
    // The enabled commands from first to last of the row's menu, with their texts; the menu
    // is closed again.
    void ReadRowMenu(int listRow, UINT first, UINT last, std::vector<std::pair<UINT, QString>>& found)
    {
        ListRowMouse::ReadRowMenu(ListPane()->GetListCtrl(), listRow, first, last, found);
    }

    // The folder's row clicked in the list, the graph of that menu text (the whole text, or
    // the first that begins with it when not exact) chosen from its menu's graphs by a right
    // click, and the graph window it opens in a data viewer with its first view, once that
    // has drawn the host's rows.
    template <class GraphWnd, class GraphView>
    void OpenRowGraph(CFolder* folder, const QString& wanted, bool exact, GraphWnd*& window, GraphView*& view)
    {
        window = nullptr;
        view = nullptr;
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
        ASSERT_LT(listRow, static_cast<int>(shown.size())) << "the folder is one of the list's rows";
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        // The menu's graphs (40000 to 48999) are read, the menu closed, then the graph chosen.
        std::vector<std::pair<UINT, QString>> graphs;
        ReadRowMenu(listRow, 40000, 48999, graphs);
        if (::testing::Test::HasFatalFailure())
            return;
        UINT graph = 0;
        QStringList offered;
        for (const auto& [id, text] : graphs)
        {
            offered << text;
            if (const QString plain = QString(text).remove(QChar('&'));
                !graph && (exact ? plain == wanted : plain.startsWith(wanted)))
                graph = id;
        }
        ASSERT_NE(graph, 0u) << "the menu offers " << wanted.toStdString() << ": " << offered.join(" | ").toStdString();
        PopupItemStates states;
        ChooseFromPopupWhenShown(graph, &states);
        RightClickRow(listRow);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(graph) > 0; }, 60000));
        WaitForGraphWindow(window, view);
    }
    // A data viewer's graph window and its first view, once that has drawn the host's rows.
    template <class GraphWnd, class GraphView>
    void WaitForGraphWindow(GraphWnd*& window, GraphView*& view)
    {
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                {
                    std::vector<CVantrelMDIChildWndEx*> children;
                    viewer->GetChildWnds(&children);
                    for (CVantrelMDIChildWndEx* child : children)
                        if (auto* found = dynamic_cast<GraphWnd*>(child))
                            window = found;
                }
                view = window ? dynamic_cast<GraphView*>(window->GetGraphView(0)) : nullptr;
                return view && view->m_bResultReady && !view->IsSQLRunning() && view->m_strStateText.IsEmpty();
            },
            60000))
            << Logged().right(3000).toStdString();
    }

    // The list's row named so, once the list is idle, opened by a click and a double click;
    // the data viewer's report window once its rows are loaded (null if none came).
    CVantrelSQLChildWnd* OpenListedReport(const CString& name)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = -1;
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (CFolder::IsValidFolder(shown[i]) && shown[i]->GetValue(0) == name)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000))
            << name.GetString() << " is listed\n"
            << Logged().right(2000).toStdString();
        if (row < 0)
            return nullptr;
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
        return LoadedReportWindow();
    }

    // The folder's row clicked in the list, its menu's first catalogue report (the first
    // whose text holds the name, when one is given) chosen by a right click, and the data
    // viewer's report window once its rows are loaded (null if none came); report is the
    // chosen command.
    CVantrelSQLChildWnd* OpenFirstCatalogueReport(CFolder* folder, UINT& report, const QString& name = QString())
    {
        report = 0;
        const auto& shown = m_list->GetFolderArray();
        const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
        EXPECT_LT(listRow, static_cast<int>(shown.size())) << "the folder is one of the list's rows";
        if (listRow >= static_cast<int>(shown.size()))
            return nullptr;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        // The menu's catalogue reports are read first (the menu closed again), then the first is chosen.
        std::vector<std::pair<UINT, QString>> reports;
        ReadRowMenu(listRow, 49000, 55999, reports);
        QStringList offered;
        for (const auto& entry : reports)
        {
            offered << entry.second;
            if (!report && (name.isEmpty() || QString(entry.second).remove(QChar('&')).contains(name)))
                report = entry.first;
        }
        EXPECT_NE(report, 0u) << "the menu offers the report: " << offered.join('|').toStdString();
        if (!report)
            return nullptr;
        PopupItemStates states;
        ChooseFromPopupWhenShown(report, &states);
        RightClickRow(listRow);
        const UINT chosen = report;
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(chosen) > 0; }, 60000));
        return LoadedReportWindow();
    }

    // The report window of a data viewer once it holds its rows; null (a failure) when none
    // came in the time.
    CVantrelSQLChildWnd* LoadedReportWindow(int ms = 30000)
    {
        CVantrelSQLChildWnd* window = LoadedViewerWindow(ms);
        EXPECT_NE(window, nullptr)
            << Logged().right(3000).toStdString();
        return window;
    }

    // The component the next launch opens.
    int m_iComponentType;
    // The components dialog's rows as it offered them: component type and build date.
    std::vector<std::pair<int, CString>> m_componentsRows;
    // Their status texts by component type.
    std::map<int, CString> m_componentsStatus;
    CVantrelSplitterChildWnd* m_frame = nullptr;
    TreeView* m_tree = nullptr;
    ListView* m_list = nullptr;
    CVantrelTreeView* m_otherTree = nullptr;
    CVantrelListView* m_otherList = nullptr;
};
