// The user's way to a system-collection report on the real main window and the demo host,
// by real events only: the connection list's row opens the components dialog, its system
// collections row is launched, the tree is opened down to the collector's library, and a
// catalogue report chosen from a collection's menu in the list opens in a data viewer; a
// management collection's row of "CS objects" opens the create dialog from its menu.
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
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "GraphDefSheet.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ListRowMouse.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "SysCollResourceIds.h"
#include "MessageBarYes.h"
#include "ReportCatalog.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"
#include "SysCollIds.h"
#include "SysCollTestSupport.h"
#include "TreeViews.h"
#include "VantrelComponentsDlg.h"
#include "VantrelConnectionListView.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelLegendView.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "ZYVCreateColDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"
#include "ConnectionRowSupport.h"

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
        CFolderCollection::FreeMenuCache();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        ReportWindowHostSuite::TearDown();
    }

    // The connection list's row of the host, as its menu opens the list.
    CListCtrl* SystemRow(int& row) { return ConnectionListRow(*m_window, kSystem, row); }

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

    // The component window, launched from the components dialog of the connection list's row.
    void LaunchComponentWindow()
    {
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
        m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CZYVListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr) << "the component's own list stands beside its tree";
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && TreeWidget()->viewport()->height() > 300; }));
    }

    // A right click on the list's row.
    void RightClickRow(int listRow) { ListRowMouse::RightClickRow(m_list->GetListCtrl(), listRow); }
    // The enabled commands from first to last of the row's menu, with their texts; the menu
    // is closed again.
    void ReadRowMenu(int listRow, UINT first, UINT last, std::vector<std::pair<UINT, QString>>& found)
    {
        ListRowMouse::ReadRowMenu(m_list->GetListCtrl(), listRow, first, last, found);
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CZYVTreeView* m_tree = nullptr;
    CZYVListView* m_list = nullptr;
};
} // namespace

TEST_F(SysCollUserPathTest, ACatalogueReportOfACollectionChosenInTheListOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // Zyvanth, its libraries, the collector's library.
    ASSERT_NE(Find({"Zyvanth"}), nullptr);
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});

    // The list shows its collections newest first, the running one active.
    std::vector<CFolderCollection*> collections;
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

    // A catalogue report from the running collection's menu in the list.
    const auto& shown = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), collections.front()) - shown.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    // The menu's catalogue reports are read first (the menu closed again), then the first is chosen.
    std::vector<std::pair<UINT, QString>> reports;
    ReadRowMenu(listRow, 49000, 55999, reports);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(reports.empty()) << "the menu offers catalogue reports";
    const UINT report = reports.front().first;
    PopupItemStates states;
    ChooseFromPopupWhenShown(report, &states);
    RightClickRow(listRow);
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
    // The opening made the server library's routines on the host, or found them there: the bar
    // never said of one that it could not.
    const QString logged = Logged();
    for (const char* routine :
         {"QZKMNMCRT2", "QZKMRUNSQ2", "QZKMCNVKF4", "QZKMCNCSF4", "QZKMCNQXF", "QZKMCNGVF2", "QZKMRUNDFU",
          "QZKMDRPTBL", "QZKMVKCRTA", "QZKMRUNQSH", "QZKMVKDLTM", "QZKMQXDLTM", "QZKMGVDLTM", "QZKMVKGRIA",
          "QZKMVKGMN3", "QZKMGFTPD", "QZKMQXGRI9", "QZKMCSGRIA", "QZKMGVGRI9", "VAVEROVEVI", "QZKMWRKLBF",
          "QZKMVKSUM3", "QZKMCSCRT1", "QZKMQXCRTA", "QZKMCSSUM2"})
    {
        SCOPED_TRACE(routine);
        for (const CString& text : m_window->GetMessageBarTexts())
            EXPECT_EQ(text.Find(routine), -1) << text.ToStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("routine %1 is neither").arg(QLatin1String(routine))));
    }
    for (const char* made : {"QZKMNMCRT2", "QZKMCNVKF4", "QZKMGFTPD"})
        EXPECT_TRUE(logged.contains(QStringLiteral("routine %1 version 001 created").arg(QLatin1String(made))))
            << made;
}

TEST_F(SysCollUserPathTest, CreateDatabaseFilesFromAManagementCollectionsRowOpensTheDialogForIt)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "CS objects"}, false);

    // The list's row of PERFLIB's kept object.
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* object = dynamic_cast<CFolderZYVCol*>(shown[i]);
                    object && object->m_strCollectionLib == "PERFLIB" && object->m_strCollectionName == "Q020000000")
                    listRow = static_cast<int>(i);
            return listRow >= 0 && !m_list->IsListBusy();
        },
        60000))
        << "rows " << m_list->GetFolderArray().size();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    ASSERT_EQ(m_list->SelectedObjectEntries(), (std::vector<CString>{"PERFLIB   Q020000000"}));

    // Its menu's "Create database files..." opens the dialog for the object; Cancel queues nothing.
    CString names;
    PopupItemStates states;
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog)
        { names = dialog.m_strMgtColLibrary + "/" + dialog.m_strMgtColName + " " + dialog.m_strCollectionStart; },
        [&]
        {
            ChooseFromPopupWhenShown(SysCollIds::ID_CREATE_DATABASE_FILES, &states);
            QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
            QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              viewport->mapTo(viewport->window(), ListRowMouse::RowCenter(m_list->GetListCtrl(), listRow)));
            PumpUntil([&] { return states.enabled.count(SysCollIds::ID_CREATE_DATABASE_FILES) > 0; }, 15000);
        });
    EXPECT_TRUE(states.enabled[SysCollIds::ID_CREATE_DATABASE_FILES]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(names.Left(19), "PERFLIB/Q020000000 ");
    EXPECT_EQ(names.GetLength(), 19 + 26) << "the object's own start from the host";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

TEST_F(SysCollUserPathTest, AGraphChosenFromACollectionsMenuIsDrawnInAGraphWindowWithItsLegend)
{
    // As the program's start installs them.
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    CFolderCollection* collection = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* found = dynamic_cast<CFolderCollection*>(folder); found && found->IsActive())
                    collection = found;
            return collection != nullptr;
        },
        60000));
    const auto& shown = m_list->GetFolderArray();
    const int listRow = static_cast<int>(std::find(shown.begin(), shown.end(), collection) - shown.begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    // The menu's graphs (40000 to 48999) are read, the menu closed; "CPU by interval" is chosen.
    std::vector<std::pair<UINT, QString>> graphs;
    ReadRowMenu(listRow, 40000, 48999, graphs);
    if (HasFatalFailure())
        return;
    UINT graph = 0;
    QStringList offered;
    for (const auto& [id, text] : graphs)
    {
        offered << text;
        if (QString(text).remove(QChar('&')) == "CPU by interval")
            graph = id;
    }
    ASSERT_NE(graph, 0u) << "the menu offers the CPU graph: " << offered.join(" | ").toStdString();
    PopupItemStates states;
    ChooseFromPopupWhenShown(graph, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(graph) > 0; }, 15000));

    // A graph window opens in a data viewer; its own graph view draws the host's rows.
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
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
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            return view && view->m_bResultReady && !view->IsSQLRunning();
        },
        60000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(view->GetReportDefinition()->m_strCollectionName, collection->m_strCollectionName);
    EXPECT_EQ(view->GetGraphDefinition()->m_strGraphType, "LINE");
    EXPECT_NE(dynamic_cast<CVantrelLegendView*>(window->GetLegendView(0)), nullptr) << "the program's own legend";
    EXPECT_TRUE(window->GetLegendView(0)->IsWindowVisible());
    QApplication::processEvents();
    const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr) << view->m_strStateText.ToStdString();
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 50);
    // The first series' line crosses at least half of the plot's columns in its colour.
    SRGraphStyle* style = view->GetGraph()->GetGroupStyle(0);
    ASSERT_NE(style, nullptr);
    const COLORREF colour = style->GetFrameColor();
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int columns = 0;
    for (int x = plot.left; x < plot.right && x < image.width(); ++x)
        for (int y = plot.top; y < plot.bottom && y < image.height(); ++y)
            if (image.pixel(x, y) == wanted)
            {
                ++columns;
                break;
            }
    EXPECT_GE(columns, plot.Width() / 2);

    // A double click on the legend's primary-axis heading opens the graph's definition sheet
    // on its primary page; its OK closes it.
    CWnd* legend = window->GetLegendView(0);
    int shownPage = -1;
    OnNextModal<CGraphDefSheet>([](CGraphDefSheet& sheet) { return sheet.GetActivePage() && sheet.m_pageY1.m_bInitDone; },
                                [&](CGraphDefSheet& sheet)
                                {
                                    shownPage = sheet.GetActiveIndex();
                                    // The page's own OK: the sheet's buttons are hidden.
                                    CWnd* ok = sheet.GetActivePage()->GetDlgItem(IDOK);
                                    ASSERT_NE(ok, nullptr);
                                    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton);
                                });
    auto* legendView = dynamic_cast<CVantrelLegendView*>(legend);
    ASSERT_NE(legendView, nullptr);
    legend->UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return legendView->m_yY1 > legendView->m_cyRow; }, 15000)) << "the legend lays out its rows";
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(20, legendView->m_yY1 - legendView->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil([&] { return shownPage >= 0 && !QApplication::activeModalWidget(); }, 15000))
        << "the definition sheet shows and closes; primary heading at " << legendView->m_yY1 << ", initialized "
        << legendView->m_bInitialized << ", graph view " << (legendView->GetGraphView() != nullptr);
    EXPECT_EQ(shownPage, CGraphDefSheet::kPrimaryPage);
}

// A library row's "Fix CCSIDs..." from the list asks in the main window's message bar; Yes
// queues both column changes, which the host takes.
TEST_F(SysCollUserPathTest, FixCCSIDsFromALibrarysRowAsksInTheMessageBarAndTheHostTakesBothChanges)
{
    m_window->m_bAskInMessageBar = true;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* library = dynamic_cast<CFolderZYVLib*>(shown[i]); library && library->GetLibraryName() == "QPFRDATA")
                    listRow = static_cast<int>(i);
            return listRow >= 0 && !m_list->IsListBusy();
        },
        60000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);

    const CString question = "This option will run ALTER TABLE SQL statements in the current library to fix CCSID "
                             "65535 problems that tend to break several Vantrel graphs and reports at 7.2 in ZYV.  "
                             "Specifically this will convert to CCSID 37 from CCSID 65535 in table QAPMSYSTEM field "
                             "DTETIM and others.  Continue?";
    MessageBarYes clicker(m_window->GetMsgBar(), question);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_ZYV_FIX_CCSIDS, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return clicker.Clicked() && CRemoteDBCommand::GetCommandCount() == 2; }, 15000))
        << "offered " << states.enabled[ID_ZYV_FIX_CCSIDS] << ", asked " << m_window->m_questions.size();
    EXPECT_TRUE(m_window->m_questions.empty()) << "the question went to the message bar";
    ASSERT_TRUE(PumpUntil(
        [] { return !CRemoteDBCommand::m_bRunning && !CRemoteDBCommand::GetCommandInfoAt(1).m_strCompleted.IsEmpty(); },
        60000));
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strCommand.Left(36), "ALTER TABLE QPFRDATA/QAPMSYSTEM ALTE");
        EXPECT_EQ(info.m_bSucceeded, 1) << info.m_strCommand.GetString() << ": " << info.m_strErrorText.GetString();
    }
    CRemoteDBCommand::Clear();
}
