// A job-wait monitor's collections on the real main window and the demo host: the component
// window launched from the components dialog, its "Monitors" folder and the monitor M opened
// by clicks, the list showing the collections M made, a report of one of them opened from its
// row's menu with the collection's rows, and the job-wait submenu's commands on M's collector job.
#include "ComponentWindowUserPath.h"
#include "DrawnGraphView.h"

#include "AppPropertySheet.h"
#include "CopyMonitorRecDlg.h"
#include "CopyMonitorRecIds.h"
#include "CButton.h"
#include "CComboBox.h"
#include "HostedWizardSteps.h"
#include "ModalDialogRun.h"
#include "MonitorWizBasicOptions.h"
#include "FTPDefinitionIds.h"
#include "MonitorWizFTP.h"
#include "MonitorWizSystemList.h"
#include "VantrelSystemSelectionDlg.h"
#include "CListCtrl.h"
#include "MonitorWizFinish.h"
#include "MonitorWizIds.h"
#include "MonitorWizScheduling.h"
#include "MonitorWizSheet.h"
#include "MonitorWizWelcome.h"
#include "MonitorWizData.h"
#include "RemoteCommand.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "HostInfoQueries.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "HostActions.h"
#include "HostApiWrappers.h"
#include "PexDfnData.h"
#include "PexDfnWizSheet.h"
#include "QXStrWizData.h"
#include "QXStrWizSheet.h"
#include "ShowDfnIds.h"
#include "VKWizBasicOptions.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VantrelShowDfnSheet.h"
#include "RemoteCommandQueue.h"
#include "SubmitOptionsIds.h"
#include "WizSBMJOBOptionsDlg.h"
#include "NextModalDialog.h"
#include "Transfer.h"
#include "VantrelShowFTPDefinitionDlg.h"
#include "FolderCollection.h"
#include "FolderMonitor.h"
#include "FolderVorsk.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "JobWait.h"
#include "Minor.h"
#include "TextHelpers.h"
#include "VKJobSearchCollectionDlg.h"
#include "VKWizSheet.h"
#include "VKWizV6Data.h"
#include "VantrelDataView.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelJobPairDlg.h"
#include "VantrelListView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSRGraphView.h"
#include "VantrelVKGraphView.h"
#include "VantrelWizSheetView.h"
#include "VorskDataDefinition.h"
#include "VorskTreeView.h"

#include <QtCore/QDate>
#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace
{
class MonitorCollectionsUserPathTest : public ComponentWindowUserPath<CVorskTreeView, CVantrelListView>
{
protected:
    MonitorCollectionsUserPathTest() : ComponentWindowUserPath(1) {}
    // The demo host of scripts/run: every server library, the monitors' own collections.
    static void SetUpTestSuite() { StartDemoHost(true); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        InstallWizSheetWindows();
    }

    // The monitor's row in the Monitors folder's list, once idle; -1 when it never shows.
    int ShowMonitorRow(const QString& name = QStringLiteral("M")) { return ShowFolderRow("Monitors", name); }

    // The command chosen from the row's menu.
    void ChooseFromRowMenu(int row, UINT id)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(id);
        RightClickRow(row);
    }

    // Launches the window, opens the monitor's Definitions and starts a monitor from the Q10SEC
    // row: the wizard that opens and its welcome page.
    void OpenStartMonitorWizard(CMonitorWizSheet*& sheet, CMonitorWizWelcome*& welcome)
    {
        const int row = ShowFolderRow("Definitions", "Q10SEC");
        ASSERT_GE(row, 0);
        constexpr UINT kStartMonitor = 33265;
        ChooseFromRowMenu(row, kStartMonitor);
        ASSERT_TRUE(
            PumpUntil([&] { return (sheet = HostedWizardOf<CMonitorWizSheet>(*m_window)) != nullptr; }, 30000))
            << Logged().right(2000).toStdString();
        welcome = ShowingPage<CMonitorWizWelcome>(*sheet);
        ASSERT_NE(welcome, nullptr);
    }

    // The command clicked in the menu the button opens, once it shows: whether it was enabled.
    static bool ChooseAction(CWnd* button, UINT command)
    {
        bool offered = false;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout,
                         [&]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             for (QAction* action : menu ? menu->actions() : QList<QAction*>())
                                 if (action->data().toUInt() == command)
                                 {
                                     watcher.stop();
                                     offered = action->isEnabled();
                                     QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                                     return;
                                 }
                         });
        watcher.start();
        ClickControl(button);
        return offered;
    }

    // The basic options page of a wizard opened from Q10SEC's row for the current system only.
    CMonitorWizBasicOptions* OpenBasicOptions(CMonitorWizSheet*& sheet)
    {
        CMonitorWizWelcome* welcome = nullptr;
        OpenStartMonitorWizard(sheet, welcome);
        if (!welcome)
            return nullptr;
        ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CMonitorWizBasicOptions>(*sheet);
    }

    // The wizard's transfer page on the current system, from Q10SEC's row, the server build
    // dated as one that has transfer; null when a step fails. RestoreServerBuild undoes the date.
    CMonitorWizFTP* OpenTransferPage(CMonitorWizSheet*& sheet)
    {
        if (Run(CString("QSYS/CHGDTAARA DTAARA(ROVADEZ/QZKMVRM) VALUE('") + kServerLevel + "2024-03-01-10.00.00')") != 0)
            return nullptr;
        CMonitorWizWelcome* welcome = nullptr;
        OpenStartMonitorWizard(sheet, welcome);
        if (!welcome)
            return nullptr;
        ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
        ClickControl(sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CMonitorWizFTP>(*sheet);
    }
    void RestoreServerBuild()
    {
        Run(CString("QSYS/CHGDTAARA DTAARA(ROVADEZ/QZKMVRM) VALUE('") + kServerLevel + "2022-07-15-12.00.00')");
    }
    static constexpr const char* kServerLevel = "V7R5M0   V7R5M0  01380 ";

    // The monitor's row in the Monitors folder, opened from the tree's root; null when it
    // does not show.
    CFolderMonitor* ListedMonitor(const CString& name)
    {
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root, "Monitors"}, false);
        CFolderMonitor* listed = nullptr;
        PumpUntil(
            [&]
            {
                listed = nullptr;
                if (!m_list->IsListBusy())
                    for (CFolder* folder : m_list->GetFolderArray())
                        if (auto* monitor = dynamic_cast<CFolderMonitor*>(folder);
                            monitor && monitor->GetRecord().m_strMonitor == name)
                            listed = monitor;
                return listed != nullptr;
            },
            30000);
        return listed;
    }

    // A job-wait monitor of two collections a minute apart, started as the wizard starts it;
    // false when it could not be.
    bool StartMinuteMonitor(const CString& name, const CString& library, const CString& definition,
                            const CString& keep = "2", const CString& gapMinutes = "1",
                            const CString& overlapSeconds = "30", const CString& resubmits = "",
                            const CString& maxSize = "4096")
    {
        CRemoteCommandQueue::Install().Clear();
        CMonitorWizData data(nullptr, kSystem, name, library, definition, "", "", 1, "", "", FALSE, "", FALSE);
        data.m_strMaxSize = maxSize;
        data.m_strMaxCollections = keep;
        data.m_strDuration = gapMinutes;
        data.m_strOverlap = overlapSeconds;
        data.m_iResubmit = resubmits.IsEmpty() ? 0 : 1;
        if (!resubmits.IsEmpty())
            data.m_strMaxResubmits = resubmits;
        data.m_vecPartitions = {kSystem};
        if (!data.RegisterMonitorSystems() || !data.StartOnSystem())
            return false;
        CRemoteCommand::StartThread();
        return true;
    }
    // The monitor ended and forgotten, the host's clock back, the command queue idle.
    void ForgetMonitor(const CString& name)
    {
        Control("clock 0");
        Run("ROVADEZ/ENDVKMON MONITOR(" + name + ")");
        RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = '" + name + "'",
                                  m_window.get());
        RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_window.get());
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
        CRemoteCommandQueue::Install().Clear();
    }
    // Whether the running monitor's job log has one message whose text is like the pattern.
    bool MonitorLogHas(const CString& monitor, const CString& like)
    {
        const CString job = HostValue("SELECT SUBSTR(COLLJOB, 21, 6) || '/' || TRIM(SUBSTR(COLLJOB, 11, 10)) || '/' || "
                                      "TRIM(SUBSTR(COLLJOB, 1, 10)) AS J FROM QUSRSYS/QAZKMMON WHERE MONITOR = '" +
                                          monitor + "'",
                                      "J");
        return HostValue("SELECT COUNT(*) AS N FROM TABLE(QSYS2.JOBLOG_INFO('" + job +
                             "')) A WHERE MESSAGE_TEXT LIKE '" + like + "'",
                         "N") == "1";
    }
    // Whether the host lists the job-wait collection of the library.
    bool Collected(const CString& library, const CString& collection)
    {
        return HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = '" + library +
                             "' AND COLNAME = '" + collection + "'",
                         "N") == "1";
    }
    // The monitor's status as its collector's file holds it.
    CString MonitorStatus(const CString& name)
    {
        return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = '" + name + "'", "STATUS");
    }
    // Whether the host's job scheduler holds the command under the job name.
    bool Scheduled(const CString& job, const CString& command)
    {
        std::vector<ScheduleEntryRow> rows;
        if (CScheduleEntryList::ReadEntries(Session(), rows) != CScheduleEntryList::Result::Read)
            return false;
        return std::any_of(rows.begin(), rows.end(), [&](const ScheduleEntryRow& row)
                           { return CString(row.m_strJob).Trim() == job && row.m_strCommand == command; });
    }

    // The first graph view of a Data Viewer, once its result is in.
    static CVantrelSRGraphView* ShownGraph()
    {
        for (CVantrelSRGraphView* view : GraphViews())
            if (view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager())
                return view;
        return nullptr;
    }
};
} // namespace

TEST_F(MonitorCollectionsUserPathTest, OpeningAMonitorListsTheCollectionsItMade)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Monitors"});
    const QString monitor = ChildNamed({root, "Monitors"}, "M");
    ASSERT_FALSE(monitor.isEmpty());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains(monitor); }, 30000))
        << "the monitors: " << ListedNames().join(" | ").toStdString();
    Open({root, "Monitors", monitor}, false);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("M007"); }, 30000))
        << "the collections: " << ListedNames().join(" | ").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    QStringList names = ListedNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"M006", "M007"})) << "MX01 and the library's other collections are not M's";

    // The collection's files are all there, so its reports open.
    CFolderCollection* collection = nullptr;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* listed = dynamic_cast<CFolderCollection*>(folder); listed && listed->GetValue(0) == "M007")
            collection = listed;
    ASSERT_NE(collection, nullptr);
    EXPECT_FALSE(collection->m_bFilesMissing) << collection->GetValueByName("STATUS").GetString();
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(collection, report);
    ASSERT_NE(window, nullptr) << "the report of M007 opened with rows";
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(Model(*view)->rowCount(), 0);
    EXPECT_EQ(view->GetDefinition()->m_strMemberName.Trim(), "M007");
}

// "Definition properties..." on M by a real right click in the tree opens the job-wait add
// wizard loaded with M's definition as the host stores it.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsDefinitionPropertiesOpenTheAddWizardLoadedWithItsDefinition)
{
    Run("QSYS/RMVVKDFN DFN(VKDFT)");
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(VKDFT) COLITV(15)"), 0) << Session()->GetHostMessages().GetString();
    struct Remove
    {
        std::function<void()> run;
        ~Remove() { run(); }
    } remove{[this] { Run("QSYS/RMVVKDFN DFN(VKDFT)"); }};
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Monitors"});
    const QString monitor = ChildNamed({root, "Monitors"}, "M");
    ASSERT_FALSE(monitor.isEmpty());
    constexpr UINT kDefinitionProperties = 37588;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kDefinitionProperties, &states);
    RightClickTreeItem({root, "Monitors", monitor});
    CVKWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            m_window->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* hosted = dynamic_cast<CVKWizSheet*>(child->m_pWizSheet); hosted && hosted->m_bAddDefinition)
                    sheet = hosted;
            return sheet != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[kDefinitionProperties]);
    auto* data = dynamic_cast<CVKWizV6Data*>(sheet->GetWizData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_strName, "VKDFT");
    EXPECT_EQ(data->m_strInterval, "15") << "the definition was read from the host";
}

// "Graph all jobs" of the job-wait submenu on M's row in the list of monitors graphs the
// collection M writes now, found by the host's monitor list.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsGraphAllJobsGraphsTheCollectionItWritesNow)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kGraphAllJobs = 37517;
    CVantrelSRGraphView* view = nullptr;
    const auto graphed = [&]
    {
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                    view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
        }
        return view && view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager();
    };
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromPopupWhenShown(kGraphAllJobs);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil(graphed, 60000)) << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(CString(definition->GetCollectionName()).Trim(), "M007");
    EXPECT_EQ(CString(definition->GetLibraryName()).Trim(), "VKDATA1");
}

// The job-wait submenu's commands on the collection the monitor writes now (M007 of VKDATA1);
// the monitor's job is the collector's own (QZKMVKMON, number 000101).
TEST_F(MonitorCollectionsUserPathTest, AMonitorsJobSummaryGraphsTheIntervalsOfTheCollectionItWritesNow)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kGraphJobSummary = 37508;
    ChooseFromRowMenu(row, kGraphJobSummary);
    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (view = ShownGraph()) != nullptr; }, 60000))
        << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(CString(definition->GetCollectionName()).Trim(), "M007");
    EXPECT_EQ(CString(definition->GetLibraryName()).Trim(), "VKDATA1");
    EXPECT_EQ(definition->m_strReportCategory, "SUM");
    // Graph 1870, the waits interval by interval; a job the look-up does not find graphs every job.
    EXPECT_EQ(definition->m_strReportID, "61");
}

TEST_F(MonitorCollectionsUserPathTest, AMonitorsJobPairsOpenTheJobPairDialogOverTheCollectionItWritesNow)
{
    CVantrelJobPairDlg::Install();
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kGraphJobs = 37509;
    CString library;
    CString collection;
    CString category;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            library = dialog.m_strLibrary1;
            collection = dialog.m_strCollection1;
            category = dialog.m_strGraphCategory;
        },
        [&]
        {
            ChooseFromRowMenu(row, kGraphJobs);
            PumpUntil([&] { return !collection.IsEmpty(); }, 60000);
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_EQ(CString(library).Trim(), "VKDATA1");
    EXPECT_EQ(CString(collection).Trim(), "M007");
    EXPECT_EQ(category, "ODG");
}

// The workstation watcher's submenu on M's row: nothing while the host has no table of this
// month; then "Graph jobs..." opens the job-pair dialog over that month of QUSRSYS, the job
// intervals and all jobs open the watcher's graphs 20 and 1 of that month at once, and the
// search says it has no form for the watcher yet.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsWatcherCommandsWorkOnTheMonthTheWatcherWritesNow)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    InstallMinor();
    CSystemCache::SetDefaultSystem(kSystem, CString());
    const QDate today = QDate::currentDate();
    const CString month = CString::Formatted("%04d_%02d", today.year(), today.month());
    const CString table = "QUSRSYS/HSKLDTL_" + month;
    RunStatementOnDataManager(kSystem, "DROP TABLE " + table, nullptr);
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    const auto shown = [&](const CString& text)
    {
        return PumpUntil(
            [&]
            {
                for (const CString& line : m_window->GetMessageBarTexts())
                    if (line.Find(text) >= 0)
                        return true;
                return false;
            },
            30000);
    };
    constexpr UINT kGraphJobIntervals = 38394;
    constexpr UINT kGraphAllJobs = 38395;
    constexpr UINT kGraphJobs = 38396;
    constexpr UINT kSearch = 38397;

    m_window->ClearMessageBarTexts();
    ChooseFromRowMenu(row, kGraphJobs);
    EXPECT_TRUE(shown("An active Hoskel collection was not detected on this system."))
        << Logged().right(3000).toStdString();

    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE " + table + " (APPNAME CHAR(20))", nullptr));
    {
        CString library;
        CString collection;
        CString category;
        int component = 0;
        bool seen = false;
        const bool opened = AnswerModalDuring<CVantrelJobPairDlg>(
            [&](CVantrelJobPairDlg& dialog)
            {
                library = dialog.m_strLibrary1;
                collection = dialog.m_strCollection1;
                category = dialog.m_strGraphCategory;
                component = dialog.m_iComponentType;
                seen = true;
            },
            [&]
            {
                ChooseFromRowMenu(row, kGraphJobs);
                PumpUntil([&] { return seen; }, 60000);
            });
        ASSERT_TRUE(opened) << Logged().right(3000).toStdString();
        EXPECT_EQ(CString(library).Trim(), "QUSRSYS");
        EXPECT_EQ(CString(collection).Trim(), month);
        EXPECT_EQ(category, "ODG");
        EXPECT_EQ(component, 24);
    }
    // The definitions of the graph windows the two commands open, newest last.
    const auto graphed = []
    {
        std::vector<CVantrelQueryDefinition*> definitions;
        for (CVantrelSRGraphView* view : GraphViews())
            if (CVantrelQueryDefinition* definition = view->GetReportDefinition())
                definitions.push_back(definition);
        return definitions;
    };
    struct Case
    {
        UINT id;
        const char* report;
    };
    for (const Case& c : {Case{kGraphJobIntervals, "5"}, Case{kGraphAllJobs, "1"}})
    {
        SCOPED_TRACE(c.id);
        const size_t before = graphed().size();
        ChooseFromRowMenu(row, c.id);
        ASSERT_TRUE(PumpUntil([&] { return graphed().size() > before; }, 60000)) << Logged().right(3000).toStdString();
        CVantrelQueryDefinition* definition = graphed().back();
        EXPECT_EQ(CString(definition->GetLibraryName()).Trim(), "QUSRSYS");
        EXPECT_EQ(CString(definition->GetCollectionName()).Trim(), month);
        EXPECT_EQ(definition->m_strReportCategory, "SUM");
        EXPECT_EQ(definition->m_strReportID, c.report);
    }

    m_window->ClearMessageBarTexts();
    ChooseFromRowMenu(row, kSearch);
    EXPECT_TRUE(shown("This function not yet implemented.")) << Logged().right(3000).toStdString();
    RunStatementOnDataManager(kSystem, "DROP TABLE " + table, nullptr);
}

TEST_F(MonitorCollectionsUserPathTest, AMonitorsSearchOpensTheCollectionSearchOfTheCollectionItWritesNowWithItsJob)
{
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kSearchCollection = 37510;
    std::vector<CString> collections;
    CString value;
    bool seen = false;
    const bool shown = AnswerModalDuring<CVKJobSearchCollectionDlg>(
        [&](CVKJobSearchCollectionDlg& dialog)
        {
            dialog.UpdateData(TRUE);
            collections = dialog.m_vecOfCollections;
            value = dialog.m_strSearchValue;
            seen = true;
        },
        [&]
        {
            ChooseFromRowMenu(row, kSearchCollection);
            PumpUntil([&] { return seen; }, 60000);
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_TRUE(collections[0].Find("VKDATA1/M007") == 0) << collections[0].GetString();
    // The collector's own job in the host's form: name and user padded to 10, then the number.
    EXPECT_EQ(value.GetLength(), 26) << value.GetString();
    EXPECT_EQ(value.Left(10), "QZKMVKMON ") << "the search starts from the monitor's job";
    EXPECT_EQ(value.Right(6), "000101");
}

// "Graph job" on M's row: the collector's own job, handed over in the host's form, is found in
// M007, and the objects graph of its task is drawn at once with the host's intervals of it.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsGraphJobGraphsTheCollectorsJobInTheCollectionItWritesNow)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    // The host's task of the collector's job in M007 and the intervals it was sampled in.
    const CString alias = "QGPL/H59JM007";
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS " + alias + " FOR VKDATA1/QAPYVKTDE(M007)", nullptr));
    LookupRows task;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT MIN(TASKCOUNT) AS T, COUNT(*) AS N FROM " + alias +
                                                " WHERE TDEJOBNAME LIKE 'QZKMVKMON       QSECOFR   000101%'",
                                            {}, 1, nullptr, task));
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    const CString taskCount = CString(task.Value(0, "T")).Trim();
    ASSERT_FALSE(taskCount.IsEmpty()) << "M007 samples its collector";

    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kGraphJob = 37507;
    ChooseFromRowMenu(row, kGraphJob);
    CVantrelVKGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view = nullptr;
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                        if (auto* found = dynamic_cast<CVantrelVKGraphView*>(window->GetGraphView(0)))
                            view = found;
            }
            return view && view->m_bResultReady && !view->IsSQLRunning();
        },
        60000))
        << Logged().right(3000).toStdString();
    CVorskDataDefinition* definition = view->GetVorskDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(CString(definition->GetCollectionName()).Trim(), "M007");
    EXPECT_EQ(CString(definition->GetLibraryName()).Trim(), "VKDATA1");
    EXPECT_EQ(definition->m_strReportCategory, "ODG");
    // The job's task, interval by interval.
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetRecordCount(), TextToInt(task.Value(0, "N")));
    for (long record = 0; record < manager->GetRecordCount(); ++record)
    {
        CString value;
        manager->GetFieldValue("TASKCOUNT", value, record);
        EXPECT_EQ(value.Trim(), taskCount) << record;
    }
}

// "Job properties" on M's row: the report sheet of the collector's own job in M007 opens and
// stays open after the command's temporary folder is done; closing it ends that folder.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsJobPropertiesShowTheCollectorsJobAndStayOpen)
{
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    constexpr UINT kJobProperties = 37516;
    ChooseFromRowMenu(row, kJobProperties);
    CAppPropertySheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (open && IsWindow(open->GetSafeHwnd()) && open->m_pOwnerFolder)
                    sheet = open;
            return sheet != nullptr;
        },
        60000))
        << Logged().right(3000).toStdString();
    auto* owner = dynamic_cast<CFolderVorsk*>(sheet->m_pOwnerFolder);
    ASSERT_NE(owner, nullptr) << "the sheet's folder is alive";
    EXPECT_EQ(owner->m_strCollectionName, "M007");
    ASSERT_FALSE(owner->m_vecObjectNames.empty());
    EXPECT_EQ(owner->m_vecObjectNames.front().Find("QZKMVKMON/QSECOFR/000101: "), 0)
        << owner->m_vecObjectNames.front().ToStdString();
    EXPECT_GT(sheet->GetPageCount(), 0);
    // Still open once the events the command left are handled.
    QCoreApplication::processEvents();
    const HWND handle = sheet->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(handle));
    sheet->DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
}

// "Copy monitor record..." on M's row: a name M's library already holds for a job-wait monitor
// is refused and the dialog stays; a new one typed in lower case is the host's copy of M's
// record under that name, listed in the Monitors folder.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsRecordCopiedFromItsRowIsListedWithItsValues)
{
    InstallTransfer();
    const int row = ShowMonitorRow();
    ASSERT_GE(row, 0);
    const auto text = [](CWnd& dialog, int id)
    {
        CString value;
        dialog.GetDlgItem(id)->GetWindowText(value);
        return value;
    };
    CString heading, library, taken, refused;
    bool stayed = false;
    auto ran = std::make_shared<bool>(false);
    OnNextModal<CCopyMonitorRecDlg>([](CCopyMonitorRecDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&, ran](CCopyMonitorRecDlg& dialog)
                                    {
                                        using namespace CopyMonitorRecIds;
                                        heading = text(dialog, kHeading);
                                        library = text(dialog, kLibrary);
                                        ClickAndType(dialog, kName, "waitmon");
                                        ClickDialogControl(dialog, IDOK);
                                        stayed = dialog.GetSafeHwnd() && dialog.IsWindowVisible();
                                        if (CWnd* line = dialog.GetMessageBar())
                                            line->GetWindowText(taken);
                                        ClickAndType(dialog, kName, "mcopy");
                                        *ran = true;
                                        ClickDialogControl(dialog, IDOK);
                                        // A refused copy leaves the dialog up: its text, then Cancel.
                                        if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                        {
                                            if (CWnd* line = dialog.GetMessageBar())
                                                line->GetWindowText(refused);
                                            ClickDialogControl(dialog, IDCANCEL);
                                        }
                                    });
    constexpr UINT kCopyMonitorRecord = 37707;
    ChooseFromRowMenu(row, kCopyMonitorRecord);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_EQ(heading, "Copy monitor VKDATA1/M with no data to:  ");
    EXPECT_EQ(library, "VKDATA1");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(taken, "The new monitor name of the same type already exists in the library specified.");
    ASSERT_EQ(refused, "") << "the copy was refused";

    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("MCOPY") && !m_list->IsListBusy(); }, 30000))
        << "the monitors: " << ListedNames().join(" | ").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    for (const char* column : {"LIB", "DFNNAME", "COLNS", "STRGAP", "MAXSIZE", "COLLJOB", "DESC"})
        EXPECT_EQ(HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'MCOPY'", column),
                  HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'M'", column))
            << column;
    EXPECT_EQ(HostValue("SELECT COLTYPE FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'MCOPY'", "COLTYPE"), "VK")
        << "the copy is a job-wait monitor of the host's list";
    CFolderMonitor* copy = nullptr;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* monitor = dynamic_cast<CFolderMonitor*>(folder); monitor && monitor->GetRecord().m_strMonitor == "MCOPY")
            copy = monitor;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRecord().m_strDefinition, "VKDFT");
    EXPECT_EQ(copy->GetRecord().m_strMaxCollections, "10");
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'MCOPY'",
                                          m_window.get()));
}

// A monitor of a kind that has no monitor table is refused before any statement: its code
// would be part of the table's name.
TEST_F(MonitorCollectionsUserPathTest, AMonitorCopyOfAnUnknownKindIsRefusedBeforeAnyStatement)
{
    Control("counter reset");
    CCopyMonitorRecDlg dialog(m_window.get(), kSystem, "VKDATA1", "M", "ZZ");
    CString refused;
    bool stayed = false;
    const INT_PTR result = RunModalWithStep<CCopyMonitorRecDlg>(
        dialog,
        [&](CCopyMonitorRecDlg& d)
        {
            ClickAndType(d, CopyMonitorRecIds::kName, "zcopy");
            ClickDialogControl(d, IDOK);
            stayed = d.GetSafeHwnd() && d.IsWindowVisible();
            if (CWnd* line = d.GetMessageBar())
                line->GetWindowText(refused);
            ClickDialogControl(d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refused, "Monitors of type ZZ cannot be copied.");
    EXPECT_EQ(QString::fromStdString(Control("statements")).indexOf("QAZKMZZ"), -1);
}

// The server library's STRVKMON, submitted as the wizard submits it: its batch job records
// the monitor with the values given and stays active as the monitor's job until it is
// ended; values the command refuses, and a name a running or another collector's monitor
// has, are refused before it needs a batch job.
TEST_F(MonitorCollectionsUserPathTest, AJobWaitMonitorStartedInABatchJobIsRecordedUntilItsJobEnds)
{
    struct Refusal
    {
        const char* command;
        const char* message;
    };
    const Refusal refusals[] = {
        {"ROVADEZ/STRVKMON MONITOR(TOOLONGN) COLLIB(VKDATA1) DFNNAME(Q10SEC)", "CPD0071"},
        {"ROVADEZ/STRVKMON MONITOR(NEWMON) COLLIB(VKDATA1) DFNNAME(Q10SEC) COLNS(1)", "CPD0071"},
        {"ROVADEZ/STRVKMON MONITOR(NEWMON) COLLIB(VKDATA1) DFNNAME(Q10SEC) OVRLAP(601)", "CPD0071"},
        {"ROVADEZ/STRGVMON MONITOR(NEWMON) COLLIB(PEXDATA) DFNNAME(GVDFT) MAXSIZE(10)", "CPD0043"},
        {"ROVADEZ/STRVKMON MONITOR(NEWMON) COLLIB(VKDATA1)", "CPD0074"},
        {"ROVADEZ/STRVKMON MONITOR(M) COLLIB(VKDATA1) DFNNAME(Q10SEC)", "already exists"}, // M runs
        {"ROVADEZ/STRQXMON MONITOR(M) COLLIB(QXDISK) DFNNAME(QXDFT)", "already exists"},   // names are unique
        {"ROVADEZ/STRVKMON MONITOR(NEWMON) COLLIB(VKDATA1) DFNNAME(Q10SEC)", "CPF9898"}, // not in a batch job
    };
    for (const Refusal& refusal : refusals)
    {
        EXPECT_NE(Run(refusal.command), 0) << refusal.command;
        EXPECT_GE(Session()->GetHostMessages().Find(refusal.message), 0)
            << refusal.command << ": " << Session()->GetHostMessages().GetString();
    }
    ASSERT_EQ(Run("QSYS/SBMJOB CMD(ROVADEZ/STRVKMON MONITOR(NEWMON) COLLIB(VKDATA1) DFNNAME(Q10SEC) MAXSIZE(800) "
                  "COLNS(7) STRGAP(45) OVRLAP(20) TEXT('Nightly waits')) JOB(QSTRVKMON) JOBD(QZKMGUI/RUZEDUD)"),
              0)
        << Session()->GetHostMessages().GetString();
    CString job;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            job = HostValue("SELECT COLLJOB FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'NEWMON'", "COLLJOB");
            return !job.IsEmpty();
        },
        30000));
    EXPECT_EQ(job.Left(9), "QSTRVKMON") << "the monitor's job is the submitted one";
    for (const auto& [column, value] :
         {std::pair<const char*, const char*>{"LIB", "VKDATA1"}, {"DFNNAME", "Q10SEC"}, {"MAXSIZE", "800"},
          {"COLNS", "7"}, {"STRGAP", "45"}, {"STROVRLAP", "20"}, {"DESC", "Nightly waits"}, {"STATUS", "A"}})
        EXPECT_EQ(HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'NEWMON'", column),
                  value)
            << column;
    const CString active = "SELECT COUNT(*) AS N FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X WHERE JOB_NAME LIKE '%/QSTRVKMON'";
    EXPECT_EQ(HostValue(active, "N"), "1") << "the job stays while the monitor runs";
    const CString number = job.Mid(20, 6);
    ASSERT_EQ(Run("QSYS/ENDJOB JOB(" + number + "/" + CString(job.Mid(10, 10)).Trim() + "/QSTRVKMON) OPTION(*IMMED)"),
              0)
        << Session()->GetHostMessages().GetString();
    EXPECT_TRUE(PumpUntil(
        [&] { return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'NEWMON'", "STATUS") == "C"; },
        30000))
        << "the monitor ends with its job";
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'NEWMON'",
                                          m_window.get()));
}

// The monitor wizard's submit-job command of each kind, character for character, from the
// choices: the job-wait example, several partitions, a trace monitor, the transfer monitor.
TEST_F(MonitorCollectionsUserPathTest, TheWizardsMonitorCommandsFollowTheChoices)
{
    CMonitorWizData data(nullptr, kSystem, "MON1", "MONLIB", "DFN1", "", "", 1, "", "", FALSE, "", FALSE);
    data.m_strJobQueueLibrary = "JQLIB";
    data.m_strJobQueue = "JQ";
    for (auto option : {CVantrelWizData::kUser, CVantrelWizData::kSysLibl, CVantrelWizData::kCurLib,
                        CVantrelWizData::kInlLibl, CVantrelWizData::kSpooledFileAction})
        data.Option(option) = "*CURRENT";
    data.Option(CVantrelWizData::kJobDescription) = "RUZEDUD";
    data.Option(CVantrelWizData::kJobDescriptionLibrary) = "QZKMGUI";
    EXPECT_EQ(data.m_iCollectVK + data.m_iCollectQX + data.m_iCollectGV, 1);
    EXPECT_EQ(data.BuildCommand("VK"),
              "QSYS/SBMJOB CMD(ROVADEZ/STRVKMON MONITOR(MON1) COLLIB(MONLIB) DFNNAME(DFN1) MAXSIZE(4096) COLNS(5) "
              "STRGAP(60) OVRLAP(30) ) JOB(QSTRVKMON) RTGDTA(*JOBD) JOBD(QZKMGUI/RUZEDUD) JOBQ(JQLIB/JQ)  "
              "OUTQ(*CURRENT) MSGQ(*NONE)  USER(*CURRENT) SYSLIBL(*CURRENT) CURLIB(*CURRENT) INLLIBL(*CURRENT) "
              "SPLFACN(*CURRENT) ALWMLTTHD(*NO) ");
    EXPECT_EQ(data.Option(CVantrelWizData::kJob), "QSTRVKMON");
    data.m_iCurrentSystemOnly = 0;
    data.m_strDescription = "O'Brien test";
    data.m_iRunActiveSummary = 1; // not supported by this host
    EXPECT_GE(data.BuildCommand("VK").Find("COLLIB(VK<LPAR>) "), 0);
    EXPECT_GE(data.BuildCommand("VK").Find("TEXT('OBrien test')) JOB("), 0);
    EXPECT_LT(data.BuildCommand("VK").Find("RUNSUM2"), 0);
    data.m_iCollectGV = 1;
    data.m_strGVDefinition = "GVDFN";
    data.m_iDataOption = 2;
    const CString trace = data.BuildCommand("GV");
    EXPECT_LT(trace.Find("MAXSIZE"), 0);
    EXPECT_GE(trace.Find("DFNNAME(GVDFN) COLNS(5) STRGAP(60) OVRLAP(30) DTAOPT(*SUSPEND) "), 0) << trace.GetString();
    EXPECT_EQ(trace.Right(17), " ALWMLTTHD(*YES) ");
    EXPECT_EQ(data.BuildCommand("CS"), "") << "no transfer on this host";
    data.m_bTransferSupported = TRUE;
    data.m_strFTPDefinition = "*NONE";
    data.m_iTransferCS = 1;
    EXPECT_EQ(data.BuildCommand("CS"), "");
    data.m_strFTPDefinition = "TOSIM";
    EXPECT_EQ(data.BuildCommand("CS").Find(
                  "QSYS/SBMJOB CMD(ROVADEZ/STRCSMON FTPDFN(TOSIM)  COLTYPE(*CSMGTCOL)  CRTPFRDTA(*NO) ) JOB(QSTRCSMON)"),
              0)
        << data.BuildCommand("CS").GetString();
    EXPECT_EQ(data.GetSummaryText(), "Transfer Collection Services data to remote LPAR using FTP definition: TOSIM\r\n");
    data.m_iTransferCS = 0;
    EXPECT_EQ(data.GetSummaryText().Find("Transfer Vorsker, PEX data to remote LPAR using FTP definition: TOSIM\r\n"
                                         "Monitor name:  MON1\r\n"),
              0)
        << data.GetSummaryText().GetString();
}

// A monitor started again from its record reads its stored settings; a new one from a
// definition keeps the defaults; the ASP limit is the server library's.
TEST_F(MonitorCollectionsUserPathTest, TheWizardsDataReadsAMonitorsStoredSettings)
{
    CMonitorWizData fresh(nullptr, kSystem, "", "", "Q10SEC", "", "", 1, "", "", FALSE, "", FALSE);
    EXPECT_EQ(fresh.m_iRestarting, 0);
    EXPECT_EQ(fresh.m_strMonitorLibrary, "QZKMDATA");
    EXPECT_EQ(fresh.m_strMaxCollections + "/" + fresh.m_strDuration + "/" + fresh.m_strMaxSize + "/" + fresh.m_strOverlap,
              "5/60/4096/30");
    EXPECT_EQ(fresh.m_strASPLimit, "90");
    EXPECT_EQ(fresh.m_iCurrentSystemOnly, 1);
    CMonitorWizData again(nullptr, kSystem, "m", "VKDATA1", "VKDFT", "", "", 1, "", "2", FALSE, "", FALSE);
    EXPECT_EQ(again.m_iRestarting, 1);
    EXPECT_EQ(again.m_iCurrentSystemOnly, 0);
    EXPECT_EQ(again.m_strMaxCollections, HostValue("SELECT COLNS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'M'", "COLNS"));
    EXPECT_EQ(again.m_strDuration, HostValue("SELECT STRGAP FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'M'", "STRGAP"));
    EXPECT_EQ(again.m_strMaxSize, "4096") << "M's MAXSIZE 0 keeps the default";
}

// The start on the wizard's own system: the partition row in QUSRSYS/DURIREZAZ (copied from
// the server library's model), the submit job queued, and the host then runs the monitor
// with the chosen values.
TEST_F(MonitorCollectionsUserPathTest, TheWizardsStartLeavesTheMonitorRunningOnTheHost)
{
    CRemoteCommandQueue::Install().Clear();
    CMonitorWizData data(nullptr, kSystem, "wizmon", "VKDATA1", "Q10SEC", "", "", 1, "", "", FALSE, "", FALSE);
    data.m_strMaxCollections = "12";
    data.m_strDuration = "30";
    data.m_strDescription = "From the wizard";
    data.m_vecPartitions = {kSystem};
    ASSERT_TRUE(data.RegisterMonitorSystems());
    EXPECT_EQ(HostValue("SELECT SYSTEM FROM QUSRSYS/DURIREZAZ WHERE MONITOR = 'WIZMON' AND COLTYPE = 'VK'", "SYSTEM"),
              CString(kSystem));
    ASSERT_TRUE(data.StartOnSystem());
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, data.BuildCommand("VK"));
    CRemoteCommand::StartThread();
    ASSERT_TRUE(PumpUntil(
        [&] { return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'WIZMON'", "STATUS") == "A"; },
        30000))
        << Logged().right(2000).toStdString();
    for (const auto& [column, value] :
         {std::pair<const char*, const char*>{"LIB", "VKDATA1"}, {"DFNNAME", "Q10SEC"}, {"COLNS", "12"},
          {"STRGAP", "30"}, {"STROVRLAP", "30"}, {"MAXSIZE", "4096"}, {"DESC", "From the wizard"}})
        EXPECT_EQ(HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'WIZMON'", column),
                  value)
            << column;
    EXPECT_EQ(HostValue("SELECT SYSTEMCOUNT FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'WIZMON'", "SYSTEMCOUNT"), "1");
    const CString job = HostValue("SELECT COLLJOB FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'WIZMON'", "COLLJOB");
    EXPECT_EQ(Run("QSYS/ENDJOB JOB(" + job.Mid(20, 6) + "/" + CString(job.Mid(10, 10)).Trim() + "/" +
                  CString(job.Left(10)).Trim() + ") OPTION(*IMMED)"),
              0)
        << Session()->GetHostMessages().GetString();
    EXPECT_TRUE(PumpUntil(
        [&] { return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'WIZMON'", "STATUS") == "C"; },
        30000));
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'WIZMON'",
                                          m_window.get()));
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_window.get()));
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
    CRemoteCommandQueue::Install().Clear();
}

// A job-wait monitor keeping two collections of one minute each: its job starts MON1001 in
// the monitor's library, a minute later on the host's clock MON1002, another minute later
// MON1003 with MON1001 gone; an end scheduled under QZKMENDMON runs once the host's clock
// passes it and the monitor shows ended; ending it again is refused as not active.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsJobRunsItsCollectionsAsTheHostsClockMovesUntilItsEndRuns)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MONLIB)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  ForgetMonitor("MON1");
                  PumpUntil([&] { return Run("QSYS/DLTLIB LIB(MONLIB)") == 0; }, 30000);
              }};
    ASSERT_TRUE(StartMinuteMonitor("mon1", "MONLIB", "Q10SEC"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONLIB", "MON1001"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(MonitorStatus("MON1"), "A");
    EXPECT_FALSE(Collected("MONLIB", "MON1002")) << "the next waits for the gap";

    ASSERT_EQ(Control("clock 61"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONLIB", "MON1002"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(HostValue("SELECT ACTIVEIDX FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'MON1'", "ACTIVEIDX"), "002");
    ASSERT_EQ(Control("clock 122"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONLIB", "MON1003") && !Collected("MONLIB", "MON1001"); }, 30000))
        << "two kept, the oldest deleted\n"
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(Collected("MONLIB", "MON1002"));

    // The end, once on the host's clock two minutes from now.
    const QDateTime at =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(GetHostScheduleTime(Session(), FALSE, 2)));
    ASSERT_EQ(Run("QSYS/ADDJOBSCDE JOB(QZKMENDMON) CMD(ROVADEZ/ENDVKMON MONITOR(MON1)) FRQ(*ONCE) SCDDATE(" +
                  CString(at.toString(QStringLiteral("MMddyy"))) + ") SCDTIME(" +
                  CString(at.toString(QStringLiteral("HHmm"))) + ") JOBQ(QGPL/QZKMVK)"),
              0)
        << Session()->GetHostMessages().GetString();
    EXPECT_TRUE(Scheduled("QZKMENDMON", "ROVADEZ/ENDVKMON MONITOR(MON1)"));
    EXPECT_EQ(MonitorStatus("MON1"), "A");
    ASSERT_EQ(Control("clock 300"), "ok");
    EXPECT_TRUE(PumpUntil([&] { return MonitorStatus("MON1") == "C"; }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_NE(Run("ROVADEZ/ENDVKMON MONITOR(MON1)"), 0);
    EXPECT_GE(Session()->GetHostMessages().Find("is not active"), 0) << Session()->GetHostMessages().GetString();
}

// At the largest gap, overlap and number kept: the next collection a day later on the host's
// clock, the one before ended only once ten minutes have passed, and nothing deleted.
TEST_F(MonitorCollectionsUserPathTest, AMonitorAtItsLargestValuesStartsTheNextADayLaterAndEndsThePreviousAfterTenMinutes)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MONBIG)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  ForgetMonitor("MON4");
                  PumpUntil([&] { return Run("QSYS/DLTLIB LIB(MONBIG)") == 0; }, 30000);
              }};
    const auto collecting = [this](const char* collection)
    {
        return HostValue(CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = "
                                 "'MONBIG' AND ENDTOD IS NULL AND COLNAME = '") +
                             collection + "'",
                         "N") == "1";
    };
    ASSERT_TRUE(StartMinuteMonitor("mon4", "MONBIG", "Q10SEC", "999", "1440", "600"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONBIG", "MON4001"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(HostValue("SELECT COLNS * 10000 + STRGAP AS V FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'MON4'", "V"),
              "9991440");

    ASSERT_EQ(Control("clock 86401"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONBIG", "MON4002"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(collecting("MON4001")) << "the overlap of ten minutes has not passed";
    ASSERT_EQ(Control("clock 87002"), "ok");
    EXPECT_TRUE(PumpUntil([&] { return !collecting("MON4001"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(Collected("MONBIG", "MON4001")) << "999 kept: nothing deleted";
    EXPECT_TRUE(collecting("MON4002"));
}

// MAXSIZE(1): once the collection the monitor writes holds a megabyte, the monitor ends it and
// says so in its log; the next one waits for its gap.
TEST_F(MonitorCollectionsUserPathTest, AMonitorEndsItsCollectionOnceItHoldsItsLargestSize)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MONSIZE)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  ForgetMonitor("MON6");
                  PumpUntil([&] { return Run("QSYS/DLTLIB LIB(MONSIZE)") == 0; }, 30000);
              }};
    const auto collecting = [this]
    {
        return HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = 'MONSIZE' "
                         "AND ENDTOD IS NULL AND COLNAME = 'MON6001'",
                         "N") == "1";
    };
    ASSERT_TRUE(StartMinuteMonitor("mon6", "MONSIZE", "Q10SEC", "2", "60", "30", "", "1"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONSIZE", "MON6001"); }, 30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(collecting());
    // Its thread details doubled until its members hold a megabyte.
    const CString size = "SELECT SUM(DATA_SIZE) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'MONSIZE' AND "
                         "TABLE_PARTITION = 'MON6001'";
    for (int i = 0; i < 20 && TextToInt(HostValue(size, "N")) < 1024 * 1024; ++i)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO MONSIZE/QAPYVKTDE SELECT * FROM MONSIZE/QAPYVKTDE",
                                              m_window.get()));
    ASSERT_GE(TextToInt(HostValue(size, "N")), 1024 * 1024);
    EXPECT_TRUE(PumpUntil([&] { return !collecting(); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return MonitorLogHas("MON6", "%MON6001%maximum size of 1 MB%"); }, 30000));
    EXPECT_FALSE(Collected("MONSIZE", "MON6002")) << "the next waits for the gap";
    EXPECT_EQ(MonitorStatus("MON6"), "A");
}

// RESUBMIT(*YES) MAXTRIES(1): a collection that ends before its time is followed at once by
// the next; once the one resubmit is used, the next waits for the gap on the host's clock.
TEST_F(MonitorCollectionsUserPathTest, AResubmittingMonitorFollowsAnEarlyEndAtOnceUntilItsTriesAreUsed)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MONRES)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  ForgetMonitor("MON5");
                  PumpUntil([&] { return Run("QSYS/DLTLIB LIB(MONRES)") == 0; }, 30000);
              }};
    const auto ended = [this](const char* collection)
    {
        return HostValue(CString("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = "
                                 "'MONRES' AND ENDTOD IS NOT NULL AND COLNAME = '") +
                             collection + "'",
                         "N") == "1";
    };
    ASSERT_TRUE(StartMinuteMonitor("mon5", "MONRES", "Q10SEC", "5", "60", "30", "1"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONRES", "MON5001"); }, 30000)) << Logged().right(2000).toStdString();

    // Ended early, by hand: the next follows at once, the host's clock unmoved.
    ASSERT_EQ(Run("QSYS/ENDVK COL(MON5001) LIB(MONRES)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONRES", "MON5002"); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(HostValue("SELECT ACTIVEIDX FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'MON5'", "ACTIVEIDX"), "002");

    // The try is used: after the next early end, MON5003 starts only once the gap has passed.
    ASSERT_EQ(Run("QSYS/ENDVK COL(MON5002) LIB(MONRES)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_TRUE(PumpUntil([&] { return ended("MON5002"); }, 30000));
    // The monitor's job says so in its log, and starts nothing more before the gap.
    EXPECT_TRUE(PumpUntil([&] { return MonitorLogHas("MON5", "%MON5002%No resubmits left.%"); }, 30000));
    EXPECT_EQ(HostValue("SELECT ACTIVEIDX FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'MON5'", "ACTIVEIDX"), "002");
    ASSERT_EQ(Control("clock 3601"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return Collected("MONRES", "MON5003"); }, 30000)) << Logged().right(2000).toStdString();
    const auto startedAt = [this](const char* collection)
    {
        return QDateTime::fromString(HostValue(CString("SELECT VARCHAR_FORMAT(STARTTOD, 'YYYY-MM-DD HH24:MI:SS') AS T "
                                                       "FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = "
                                                       "'MONRES' AND COLNAME = '") +
                                                   collection + "'",
                                               "T")
                                         .Q(),
                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    const QDateTime second = startedAt("MON5002");
    const QDateTime third = startedAt("MON5003");
    ASSERT_TRUE(second.isValid() && third.isValid());
    EXPECT_GE(second.secsTo(third), 3000) << "started by the gap, not resubmitted before the clock moved";
}

// A trace monitor starts its collections as trace sessions of the product's collector: the
// first at once, the next after the gap on the host's clock, the one before then ended into
// its database files once the overlap has passed.
TEST_F(MonitorCollectionsUserPathTest, ATraceMonitorStartsItsCollectionsAsTraceSessions)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MONGV)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Control("clock 0");
                  Run("ROVADEZ/ENDGVMON MONITOR(MON6)");
                  RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMGVM2 WHERE MONITOR = 'MON6'",
                                            m_window.get());
                  RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_window.get());
                  PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
                  CRemoteCommandQueue::Install().Clear();
                  for (const char* collection : {"MON6001", "MON6002"})
                      Run(CString("QZKMGV/ENDGVCOL DATALIB(MONGV) DATAOPT(*DELETE) COLNAME(") + collection + ")");
                  PumpUntil([&] { return Run("QSYS/DLTLIB LIB(MONGV)") == 0; }, 30000);
              }};
    // The session's status in the library's trace collections file; empty before it is there.
    const auto status = [this](const char* collection)
    {
        if (HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'MONGV' AND TABLE_NAME = "
                      "'QAZKMGVCI'",
                      "N") == "0")
            return CString();
        return HostValue(CString("SELECT PACSTS AS S FROM MONGV/QAZKMGVCI WHERE PACNAM = '") + collection + "'", "S");
    };
    CRemoteCommandQueue::Install().Clear();
    CMonitorWizData data(nullptr, kSystem, "mon6", "MONGV", "", "", "PGMSTATS", 0, "", "", FALSE, "", FALSE);
    data.m_iCollectVK = 0;
    data.m_iCollectGV = 1;
    data.m_strGVDefinition = "PGMSTATS";
    data.m_strMaxCollections = "2";
    data.m_strDuration = "1";
    data.m_vecPartitions = {kSystem};
    ASSERT_TRUE(data.RegisterMonitorSystems() && data.StartOnSystem());
    CRemoteCommand::StartThread();

    ASSERT_TRUE(PumpUntil([&] { return !status("MON6001").IsEmpty(); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_NE(status("MON6001"), "C") << "the first session collects";
    ASSERT_EQ(Control("clock 61"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return !status("MON6002").IsEmpty(); }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("clock 92"), "ok");
    EXPECT_TRUE(PumpUntil([&] { return status("MON6001") == "C"; }, 30000)) << status("MON6001").Q().toStdString();
    EXPECT_NE(status("MON6002"), "C");
}

// A monitor whose definition is gone by the time its next collection is due ends there.
TEST_F(MonitorCollectionsUserPathTest, AMonitorWhoseDefinitionIsGoneEndsWhenItsNextCollectionIsDue)
{
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(GONEDFN) COLITV(15)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  ForgetMonitor("MON2");
                  Run("QSYS/RMVVKDFN DFN(GONEDFN)");
                  PumpUntil([&] { return Run("ROVADEZ/DLTVKCOL LIB(VKDATA1) WCHNAME(MON2001)") == 0; }, 10000);
              }};
    ASSERT_TRUE(StartMinuteMonitor("mon2", "VKDATA1", "GONEDFN"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("VKDATA1", "MON2001"); }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_EQ(Run("QSYS/RMVVKDFN DFN(GONEDFN)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Control("clock 61"), "ok");
    EXPECT_TRUE(PumpUntil([&] { return MonitorStatus("MON2") == "C"; }, 30000));
    EXPECT_FALSE(Collected("VKDATA1", "MON2002"));
}

// STRCSMON records the Collection Services monitor of an FTP definition the host holds, with
// its data type and database files choice; one the host lacks is refused; ENDCSMON ends it.
TEST_F(MonitorCollectionsUserPathTest, ACollectionServicesMonitorIsRecordedForAnFTPDefinitionTheHostHolds)
{
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("ROVADEZ/RMVFTPDFN DFN(CSSEND)");
                  RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'CSSEND'",
                                            m_window.get());
              }};
    EXPECT_NE(Run("ROVADEZ/STRCSMON FTPDFN(CSSEND) COLTYPE(*CSMGTCOL) CRTPFRDTA(*YES)"), 0);
    EXPECT_GE(Session()->GetHostMessages().Find("FTP definition CSSEND not found"), 0)
        << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("ROVADEZ/ADDFTPDFN DFN(CSSEND) TEXT('CS transfer') RMTSYS(simhost) USR(QPERFUSR) PWD('x')"), 0)
        << Session()->GetHostMessages().GetString();
    EXPECT_NE(Run("ROVADEZ/STRCSMON FTPDFN(CSSEND) COLTYPE(*ALL)"), 0) << "an unknown data type";
    ASSERT_EQ(Run("ROVADEZ/STRCSMON FTPDFN(CSSEND) COLTYPE(*CSMGTCOL) CRTPFRDTA(*YES)"), 0)
        << Session()->GetHostMessages().GetString();
    for (const auto& [column, value] : {std::pair<const char*, const char*>{"COLTYPE", "CS"}, {"STATUS", "A"},
                                        {"RES2", "CSSEND"}, {"DTAOPT", "*CSMGTCOL"}, {"RES1", "*YES"}})
        EXPECT_EQ(HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'CSSEND'", column),
                  value)
            << column;
    ASSERT_EQ(Run("ROVADEZ/ENDCSMON MONITOR(CSSEND)"), 0) << Session()->GetHostMessages().GetString();
    EXPECT_EQ(HostValue("SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = 'CSSEND'", "STATUS"), "C");
}

// The same copy from M's item in the tree: the copy is on the host and the folder refreshed.
TEST_F(MonitorCollectionsUserPathTest, AMonitorsRecordCopiedFromItsTreeItemIsOnTheHost)
{
    InstallTransfer();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "Monitors"});
    const QString monitor = ChildNamed({root, "Monitors"}, "M");
    ASSERT_FALSE(monitor.isEmpty());
    auto ran = std::make_shared<bool>(false);
    OnNextModal<CCopyMonitorRecDlg>([](CCopyMonitorRecDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [ran](CCopyMonitorRecDlg& dialog)
                                    {
                                        QWidget* edit = dialog.GetDlgItem(CopyMonitorRecIds::kName)->GetWidget();
                                        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
                                        QTest::keyClicks(edit, "mtree");
                                        *ran = true;
                                        ClickDialogControl(dialog, IDOK);
                                        if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                                            ClickDialogControl(dialog, IDCANCEL);
                                    });
    constexpr UINT kCopyMonitorRecord = 37707;
    PopupItemStates states;
    ChooseFromPopupWhenShown(kCopyMonitorRecord, &states);
    RightClickTreeItem({root, "Monitors", monitor});
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_TRUE(states.enabled[kCopyMonitorRecord]);
    EXPECT_EQ(HostValue("SELECT DFNNAME FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'MTREE' AND LIB = 'VKDATA1'", "DFNNAME"),
              "VKDFT");
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'MTREE'",
                                          m_window.get()));
}

// A new job-wait monitor made with the monitor wizard by clicks: "Start monitor..." on the
// definition Q10SEC's row, the current system, a name, library and limits typed on the basic
// options, a user given in the submit options, Finish on the summary; the monitor is then in
// the Monitors folder with those values, as the host lists it.
TEST_F(MonitorCollectionsUserPathTest, AMonitorMadeWithTheWizardIsListedWithTheChosenValues)
{
    InstallTransfer();
    InstallHostActions();
    CRemoteCommandQueue::Install().Clear();
    // The job-wait fixes the product's website lists for this release: one the host has applied.
    CVantrelPreferences::SetString("VK" + CSystemCache::GetServerSlicVRM(Session()) + "PTFs", "000001SI75101   ",
                                   FALSE);
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizWelcome* welcome = nullptr;
    OpenStartMonitorWizard(sheet, welcome);
    if (HasFatalFailure())
        return;
    ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* options = ShowingPage<CMonitorWizBasicOptions>(*sheet);
    ASSERT_NE(options, nullptr) << "no transfer on this host's server build: the basic options follow";
    CString chosen;
    options->GetDlgItem(MonitorWizIds::kVKDefinition)->GetWindowText(chosen);
    EXPECT_EQ(chosen, "Q10SEC");
    ClickAndType(*options, MonitorWizIds::kMonitorName, "upmon");
    ClickAndType(*options, MonitorWizIds::kLibrary, "VKDATA1");
    ClickAndType(*options, MonitorWizIds::kDuration, "30");
    ClickAndType(*options, MonitorWizIds::kMaxCollections, "1");
    ClickAndType(*options, MonitorWizIds::kDescription, "By clicks");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CString line;
    if (CWnd* bar = options->GetMessageLine())
        bar->GetWindowText(line);
    EXPECT_EQ(line, "The maximum collections value must be between 2 and 499.");
    EXPECT_EQ(sheet->GetActivePage(), options) << "the refusal keeps the page";
    ClickAndType(*options, MonitorWizIds::kMaxCollections, "8");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* scheduling = ShowingPage<CMonitorWizScheduling>(*sheet);
    if (CWnd* bar = options->GetMessageLine())
        bar->GetWindowText(line);
    ASSERT_NE(scheduling, nullptr) << line.GetString() << "\n" << Logged().right(1500).toStdString();
    CString start;
    scheduling->GetDlgItem(MonitorWizIds::kStartText)->GetWindowText(start);
    EXPECT_EQ(start, "Immediate");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* finish = ShowingPage<CMonitorWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);
    EXPECT_GE(finish->m_strSummary.Find("Monitor name:  UPMON\r\n"), 0) << finish->m_strSummary.GetString();
    EXPECT_GE(finish->m_strSummary.Find("ROVADEZ/STRVKMON MONITOR(UPMON) COLLIB(VKDATA1) DFNNAME(Q10SEC) "), 0);
    // Submit options: the user typed there is in the command the summary shows.
    EXPECT_LT(finish->m_strSummary.Find(" USER(TESTUSER) "), 0);
    auto answered = std::make_shared<bool>(false);
    OnNextModal<CWizSBMJOBOptionsDlg>(
        [](CWizSBMJOBOptionsDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [answered](CWizSBMJOBOptionsDlg& dialog)
        {
            QWidget* edit = dialog.GetDlgItem(static_cast<int>(IDC_SBMJOB_USER))->GetWidget();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, "testuser");
            ClickDialogControl(dialog, IDOK);
            *answered = true;
        });
    ASSERT_TRUE(finish->GetDlgItem(MonitorWizIds::kSubmitOptions)->IsWindowEnabled());
    ClickControl(finish->GetDlgItem(MonitorWizIds::kSubmitOptions));
    ASSERT_TRUE(PumpUntil([&] { return *answered && QApplication::activeModalWidget() == nullptr; }, 30000))
        << "the submit options dialog opened and closed";
    EXPECT_GE(finish->m_strSummary.Find(" USER(TESTUSER) "), 0) << finish->m_strSummary.GetString();
    EXPECT_GE(finish->m_strSummary.Find("Monitor name:  UPMON\r\n"), 0);
    // The job queue check loses its link once: it is made again on the new link, and the start goes on.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("dropafter QZKMCHKJQS"), "ok");
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil(
        [&] { return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'UPMON'", "STATUS") == "A"; },
        60000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(HostValue("SELECT SYSTEM FROM QUSRSYS/DURIREZAZ WHERE MONITOR = 'UPMON'", "SYSTEM").CompareNoCase(kSystem), 0)
        << "the partition row names the wizard's system";
    EXPECT_EQ(s_host->Control("counter program QZKMCHKJQS"), "QZKMCHKJQS 2");

    CFolderMonitor* made = ListedMonitor("UPMON");
    ASSERT_NE(made, nullptr) << ListedNames().join(" | ").toStdString();
    const MonitorRecord& record = made->GetRecord();
    EXPECT_EQ(record.m_strMonitorLibrary, "VKDATA1");
    EXPECT_EQ(record.m_strCollector, "VK");
    EXPECT_EQ(record.m_strDefinition, "Q10SEC");
    EXPECT_EQ(record.m_strDuration, "30");
    EXPECT_EQ(record.m_strMaxCollections, "8");
    EXPECT_EQ(record.m_strMaxCollectionSize, "4096");
    EXPECT_EQ(record.m_strDescription, "By clicks");
    EXPECT_TRUE(record.m_strStatusText.Left(6) == "Active") << record.m_strStatusText.GetString();

    const CString job = HostValue("SELECT COLLJOB FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'UPMON'", "COLLJOB");
    Run("QSYS/ENDJOB JOB(" + job.Mid(20, 6) + "/" + CString(job.Mid(10, 10)).Trim() + "/" +
        CString(job.Left(10)).Trim() + ") OPTION(*IMMED)");
    PumpUntil([&] { return HostValue("SELECT STATUS FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'UPMON'", "STATUS") == "C"; },
              30000);
    RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAZKMVKM2 WHERE MONITOR = 'UPMON'", m_window.get());
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_window.get());
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
    CRemoteCommandQueue::Install().Clear();
}

// A job-wait monitor made by clicks with its end scheduled an hour ahead on the host: Finish
// leaves the end under QZKMENDMON, the monitor's job starts MON3001 and, half an hour on the
// host's clock later, MON3002; once the host's clock has passed the end, the Monitors folder
// lists the monitor ended.
TEST_F(MonitorCollectionsUserPathTest, AMonitorFromTheWizardRunsItsCollectionsUntilItsScheduledEnd)
{
    InstallTransfer();
    InstallHostActions();
    CRemoteCommandQueue::Install().Clear();
    CVantrelPreferences::SetString("VK" + CSystemCache::GetServerSlicVRM(Session()) + "PTFs", "000001SI75101   ",
                                   FALSE);
    // The schedules' default start: an hour ahead.
    CVantrelPreferences::SetString("SchedDays", "0", FALSE);
    CVantrelPreferences::SetString("SchedHours", "1", FALSE);
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  CVantrelPreferences::SetString("SchedDays", "5", FALSE);
                  CVantrelPreferences::SetString("SchedHours", "0", FALSE);
                  ForgetMonitor("MON3");
                  std::vector<ScheduleEntryRow> rows;
                  CScheduleEntryList::ReadEntries(Session(), rows);
                  for (const ScheduleEntryRow& row : rows)
                      if (CString(row.m_strJob).Trim() == "QZKMENDMON")
                          Run("QSYS/RMVJOBSCDE JOB(QZKMENDMON) ENTRYNBR(" + row.m_strEntryNumber + ")");
                  for (const char* collection : {"MON3001", "MON3002"})
                      PumpUntil([&]
                                { return Run(CString("ROVADEZ/DLTVKCOL LIB(VKDATA1) WCHNAME(") + collection + ")") == 0; },
                                10000);
              }};
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizWelcome* welcome = nullptr;
    OpenStartMonitorWizard(sheet, welcome);
    if (HasFatalFailure())
        return;
    ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* options = ShowingPage<CMonitorWizBasicOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    ClickAndType(*options, MonitorWizIds::kMonitorName, "mon3");
    ClickAndType(*options, MonitorWizIds::kLibrary, "VKDATA1");
    ClickAndType(*options, MonitorWizIds::kDuration, "30");
    ClickAndType(*options, MonitorWizIds::kMaxCollections, "2");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* scheduling = ShowingPage<CMonitorWizScheduling>(*sheet);
    ASSERT_NE(scheduling, nullptr) << Logged().right(1500).toStdString();
    const bool answered = AnswerModalDuring<CSchedulingOptionsDlg>(
        [](CSchedulingOptionsDlg& dialog)
        {
            ChooseRowByKeys(dialog.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kOnce);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ClickControl(scheduling->GetDlgItem(MonitorWizIds::kEndButton)); });
    ASSERT_TRUE(answered) << "the end's scheduling dialog opens";
    CString end;
    scheduling->GetDlgItem(MonitorWizIds::kEndText)->GetWindowText(end);
    EXPECT_NE(end, "Immediate");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    ASSERT_NE(ShowingPage<CMonitorWizFinish>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return MonitorStatus("MON3") == "A"; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_TRUE(Scheduled("QZKMENDMON", "ROVADEZ/ENDVKMON MONITOR(MON3)"));
    ASSERT_TRUE(PumpUntil([&] { return Collected("VKDATA1", "MON3001"); }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("clock " + std::to_string(31 * 60)), "ok");
    EXPECT_TRUE(PumpUntil([&] { return Collected("VKDATA1", "MON3002"); }, 30000)) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("clock " + std::to_string(62 * 60)), "ok");
    EXPECT_TRUE(PumpUntil([&] { return MonitorStatus("MON3") == "C"; }, 30000)) << Logged().right(2000).toStdString();

    CFolderMonitor* ended = ListedMonitor("MON3");
    ASSERT_NE(ended, nullptr) << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(ended->GetRecord().m_strStatusText, "Ended");
}

// On a host whose server build has transfer, the transfer page follows the welcome page: a
// definition chosen there enables Actions, whose menu shows it read only, adds a definition
// the list then shows, and deletes it on the host and from the list; "*NONE" greys Actions.
TEST_F(MonitorCollectionsUserPathTest, TheTransferPagesActionsDeleteTheChosenDefinitionOnTheHost)
{
    InstallTransfer();
    CRemoteCommandQueue::Install().Clear();
    ASSERT_EQ(Run("ROVADEZ/ADDFTPDFN DFN(WIZDEL) TEXT('Wizard delete') RMTSYS(simhost) USR(QPERFUSR) PWD('x')"), 0)
        << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("ROVADEZ/RMVFTPDFN DFN(WIZDEL)");
                  Run("ROVADEZ/RMVFTPDFN DFN(SIMHOST)");
                  RestoreServerBuild();
              }};
    CMonitorWizSheet* sheet = nullptr;
    auto* transfer = OpenTransferPage(sheet);
    if (HasFatalFailure())
        return;
    ASSERT_NE(transfer, nullptr) << "the server build has transfer";
    auto* combo = dynamic_cast<CComboBox*>(transfer->GetDlgItem(MonitorWizIds::kFTPDefinition));
    ASSERT_NE(combo, nullptr);
    CWnd* actions = transfer->GetDlgItem(MonitorWizIds::kFTPActions);
    ASSERT_NE(actions, nullptr);
    EXPECT_FALSE(actions->IsWindowEnabled()) << "*NONE first";
    const int listed = combo->FindString(-1, "WIZDEL");
    ASSERT_GT(listed, 0);
    ChooseRowByKeys(combo, listed);
    ASSERT_TRUE(PumpUntil([&] { return actions->IsWindowEnabled() != FALSE; }, 10000));

    // The command clicked in the Actions menu once it shows: whether it was enabled.
    const auto chooseAction = [&](UINT command) { return ChooseAction(actions, command); };
    // View shows the chosen definition.
    CString viewed;
    BOOL nameEditable = TRUE;
    auto viewedDone = std::make_shared<bool>(false);
    OnNextModal<CVantrelShowFTPDefinitionDlg>(
        [](CVantrelShowFTPDefinitionDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&viewed, &nameEditable, viewedDone](CVantrelShowFTPDefinitionDlg& dialog)
        {
            CWnd* name = dialog.GetDlgItem(static_cast<int>(IDC_FTPDFN_NAME));
            name->GetWindowText(viewed);
            nameEditable = name->IsWindowEnabled() && !(name->GetStyle() & ES_READONLY);
            ClickDialogControl(dialog, IDCANCEL);
            *viewedDone = true;
        });
    EXPECT_TRUE(chooseAction(MonitorWizIds::kDfnView));
    ASSERT_TRUE(PumpUntil([&] { return *viewedDone && QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_EQ(viewed, "WIZDEL");
    EXPECT_FALSE(nameEditable) << "shown read only";

    // Change opens the chosen definition editable; OK replaces it on the host.
    CString changing;
    auto changed = std::make_shared<bool>(false);
    OnNextModal<CVantrelShowFTPDefinitionDlg>(
        [](CVantrelShowFTPDefinitionDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [this, &changing, changed](CVantrelShowFTPDefinitionDlg& dialog)
        {
            dialog.GetDlgItem(static_cast<int>(IDC_FTPDFN_NAME))->GetWindowText(changing);
            ClickAndType(dialog, IDC_FTPDFN_DESCRIPTION, "Changed in the wizard");
            // The remote sign-on is proved before the host takes the change.
            ClickAndType(dialog, IDC_FTPDFN_USER, QString::fromStdString(s_host->User()));
            ClickAndType(dialog, IDC_FTPDFN_PASSWORD, QString::fromStdString(s_host->Password()));
            ClickDialogControl(dialog, IDOK);
            *changed = true;
            if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                ClickDialogControl(dialog, IDCANCEL);
        });
    EXPECT_TRUE(chooseAction(MonitorWizIds::kDfnChange));
    ASSERT_TRUE(PumpUntil([&] { return *changed && QApplication::activeModalWidget() == nullptr; }, 60000));
    EXPECT_EQ(changing, "WIZDEL");
    EXPECT_TRUE(PumpUntil([&] { return HostValue("SELECT TEXT FROM QUSRSYS/QAZKMXDFN WHERE DFN = 'WIZDEL'", "TEXT")
                                           .Trim() == "Changed in the wizard"; },
                          60000))
        << Logged().right(2000).toStdString();

    // Add stores a new definition on the host, and the list read again shows it.
    auto added = std::make_shared<bool>(false);
    OnNextModal<CVantrelShowFTPDefinitionDlg>(
        [](CVantrelShowFTPDefinitionDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [this, added](CVantrelShowFTPDefinitionDlg& dialog)
        {
            ClickAndType(dialog, IDC_FTPDFN_NAME, "simhost");
            ClickAndType(dialog, IDC_FTPDFN_DESCRIPTION, "Added in the wizard");
            ClickAndType(dialog, IDC_FTPDFN_USER, QString::fromStdString(s_host->User()));
            ClickAndType(dialog, IDC_FTPDFN_PASSWORD, QString::fromStdString(s_host->Password()));
            ClickDialogControl(dialog, IDOK);
            *added = true;
            if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
                ClickDialogControl(dialog, IDCANCEL);
        });
    EXPECT_TRUE(chooseAction(MonitorWizIds::kDfnAdd));
    ASSERT_TRUE(PumpUntil([&] { return *added && QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMXDFN WHERE DFN = 'SIMHOST'", "N"), "1")
        << Logged().right(2000).toStdString();
    EXPECT_GE(combo->FindString(-1, "SIMHOST"), 0) << "the list is read again";
    CString selected;
    combo->GetWindowText(selected);
    EXPECT_EQ(selected, "WIZDEL") << "the chosen definition stays chosen";

    EXPECT_TRUE(chooseAction(MonitorWizIds::kDfnDelete));
    EXPECT_TRUE(PumpUntil([&] { return HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMXDFN WHERE DFN = 'WIZDEL'",
                                                 "N") == "0"; },
                          30000))
        << Logged().right(2000).toStdString();
    EXPECT_LT(combo->FindString(-1, "WIZDEL"), 0) << "the entry is gone from the list";

    ChooseRowByKeys(combo, 0);
    EXPECT_TRUE(PumpUntil([&] { return actions->IsWindowEnabled() == FALSE; }, 10000)) << "*NONE greys Actions";
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
    CRemoteCommandQueue::Install().Clear();
}

// Of two definitions where one name begins the other, the one chosen stays chosen and is
// the one deleted: AB goes from the list and the host, ABC stays on both.
TEST_F(MonitorCollectionsUserPathTest, TheTransferPageDeletesTheDefinitionOfTheChosenNameOnly)
{
    InstallTransfer();
    CRemoteCommandQueue::Install().Clear();
    ASSERT_EQ(Run("ROVADEZ/ADDFTPDFN DFN(AB) TEXT('Shorter') RMTSYS(simhost) USR(QPERFUSR) PWD('x')"), 0)
        << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("ROVADEZ/ADDFTPDFN DFN(ABC) TEXT('Longer') RMTSYS(simhost) USR(QPERFUSR) PWD('x')"), 0)
        << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("ROVADEZ/RMVFTPDFN DFN(AB)");
                  Run("ROVADEZ/RMVFTPDFN DFN(ABC)");
                  RestoreServerBuild();
              }};
    CMonitorWizSheet* sheet = nullptr;
    auto* transfer = OpenTransferPage(sheet);
    if (HasFatalFailure())
        return;
    ASSERT_NE(transfer, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(transfer->GetDlgItem(MonitorWizIds::kFTPDefinition));
    ASSERT_NE(combo, nullptr);
    CWnd* actions = transfer->GetDlgItem(MonitorWizIds::kFTPActions);
    const int shorter = combo->FindStringExact(-1, "AB");
    ASSERT_GT(shorter, 0);
    ASSERT_GT(combo->FindStringExact(-1, "ABC"), 0);
    ChooseRowByKeys(combo, shorter);
    ASSERT_TRUE(PumpUntil([&] { return actions->IsWindowEnabled() != FALSE; }, 10000));
    CString chosen;
    combo->GetWindowText(chosen);
    EXPECT_EQ(chosen, "AB") << "the chosen entry stays chosen";

    EXPECT_TRUE(ChooseAction(actions, MonitorWizIds::kDfnDelete));
    EXPECT_TRUE(PumpUntil(
        [&] { return HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMXDFN WHERE DFN = 'AB'", "N") == "0"; }, 30000))
        << Logged().right(2000).toStdString();
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMXDFN WHERE DFN = 'ABC'", "N"), "1");
    EXPECT_LT(combo->FindStringExact(-1, "AB"), 0);
    EXPECT_GT(combo->FindStringExact(-1, "ABC"), 0) << "the longer name stays listed";
    CRemoteCommandQueue::Install().Clear();
}

// A size typed while VK was chosen, then GV alone chosen: the size field greys, and Next notes
// in the message line that a PEX monitor sends no size, then goes on to the scheduling page.
TEST_F(MonitorCollectionsUserPathTest, ATraceOnlyMonitorNotesThatItsSizeIsNotSentAndGoesOn)
{
    InstallTransfer();
    // The trace collector's fixes the product's website lists for this release: one the host has applied.
    CVantrelPreferences::SetString("GV" + CSystemCache::GetServerSlicVRM(Session()) + "PTFs", "000001SI75101   ",
                                   FALSE);
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizWelcome* welcome = nullptr;
    OpenStartMonitorWizard(sheet, welcome);
    if (HasFatalFailure())
        return;
    ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* options = ShowingPage<CMonitorWizBasicOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    ClickAndType(*options, MonitorWizIds::kMonitorName, "gvmon");
    ClickAndType(*options, MonitorWizIds::kLibrary, "VKDATA1");
    ClickAndType(*options, MonitorWizIds::kMaxSize, "500");
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectVK));
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectGV));
    CMonitorWizData* data = sheet->GetMonitorData();
    ASSERT_TRUE(data->m_iCollectGV && !data->m_iCollectVK);
    EXPECT_FALSE(options->GetDlgItem(MonitorWizIds::kMaxSize)->IsWindowEnabled());
    auto* trace = dynamic_cast<CComboBox*>(options->GetDlgItem(MonitorWizIds::kGVDefinition));
    ASSERT_NE(trace, nullptr);
    ASSERT_GT(trace->GetCount(), 0);
    ChooseRowByKeys(trace, 0);

    // The note is in the message line while Next waits.
    CString noted;
    QTimer reader;
    reader.setInterval(50);
    QObject::connect(&reader, &QTimer::timeout,
                     [&]
                     {
                         if (CWnd* bar = options->GetMessageLine(); bar && noted.IsEmpty())
                             bar->GetWindowText(noted);
                     });
    reader.start();
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    reader.stop();
    EXPECT_EQ(noted, "The maximum collection size parameter does not apply to PEX monitors.  To specify the maximum "
                     "collection size, modify the PEX definition.");
    CString line;
    if (CWnd* bar = options->GetMessageLine())
        bar->GetWindowText(line);
    EXPECT_NE(ShowingPage<CMonitorWizScheduling>(*sheet), nullptr)
        << "the note does not stop the page: " << line.GetString() << "\n"
        << Logged().right(1500).toStdString();
    EXPECT_LT(data->BuildCommand("GV").Find("500"), 0) << "no size is sent";
}

// Select on the partition list opens the system picker over the host systems; the picked
// system goes through Add's checks: the wizard's own system, listed already, is not added twice.
TEST_F(MonitorCollectionsUserPathTest, ThePartitionListsSelectAddsThePickedSystemsAsAddDoes)
{
    InstallTransfer();
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizWelcome* welcome = nullptr;
    OpenStartMonitorWizard(sheet, welcome);
    if (HasFatalFailure())
        return;
    ClickBox(welcome->GetDlgItem(MonitorWizIds::kSeveralPartitions));
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* partitions = ShowingPage<CMonitorWizSystemList>(*sheet);
    ASSERT_NE(partitions, nullptr);

    CString title, prompt, refused;
    int hosts = 0;
    auto picked = std::make_shared<bool>(false);
    OnNextModal<CVantrelSystemSelectionDlg>(
        [](CVantrelSystemSelectionDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&title, &prompt, &hosts, &refused, picked](CVantrelSystemSelectionDlg& dialog)
        {
            dialog.GetWindowText(title);
            prompt = dialog.m_strPrompt;
            hosts = dialog.m_listCtrl.GetItemCount();
            if (hosts > 0)
            {
                auto* table = dynamic_cast<QAbstractItemView*>(dialog.m_listCtrl.GetWidget());
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualRect(table->model()->index(0, 0)).center());
            }
            ClickDialogControl(dialog, IDOK);
            *picked = true;
            refused = "picked " + dialog.m_strSystems;
            if (dialog.GetSafeHwnd() && dialog.IsWindowVisible())
            {
                refused += " refused " + dialog.m_strLastError;
                ClickDialogControl(dialog, IDCANCEL);
            }
        });
    ClickControl(partitions->GetDlgItem(MonitorWizIds::kSelect));
    ASSERT_TRUE(PumpUntil([&] { return *picked && QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_EQ(title, "System selection");
    EXPECT_EQ(prompt, "Select the desired system(s) below:");
    ASSERT_GT(hosts, 0);
    EXPECT_EQ(refused.CompareNoCase("picked " + CString(kSystem)), 0) << refused.GetString();
    // The pick went through Add, which upper-cased it in the name field, and Add's check keeps
    // the wizard's own system from a second row.
    CString typed;
    partitions->GetDlgItem(MonitorWizIds::kSystemName)->GetWindowText(typed);
    CString own = kSystem;
    own.MakeUpper();
    EXPECT_EQ(typed, own);
    auto* list = dynamic_cast<CListCtrl*>(partitions->GetDlgItem(MonitorWizIds::kSystems));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 1);
}

// "Restart" on an ended monitor's row opens the wizard over that monitor: its name and library,
// its collector's definition and the settings its monitor file holds.
TEST_F(MonitorCollectionsUserPathTest, RestartingAnEndedMonitorOpensTheWizardWithItsStoredSettings)
{
    InstallTransfer();
    const int row = ShowMonitorRow("QXMON");
    ASSERT_GE(row, 0);
    constexpr UINT kRestartMonitor = 33144;
    ChooseFromRowMenu(row, kRestartMonitor);
    CMonitorWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizardOf<CMonitorWizSheet>(*m_window)) != nullptr; }, 30000))
        << Logged().right(2000).toStdString();
    CMonitorWizData* data = sheet->GetMonitorData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_iRestarting, 1);
    EXPECT_EQ(data->m_iCollectQX, 1);
    EXPECT_EQ(data->m_iCollectVK + data->m_iCollectGV, 0);
    ASSERT_NE(ShowingPage<CMonitorWizWelcome>(*sheet), nullptr);
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* options = ShowingPage<CMonitorWizBasicOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    const auto shown = [&](int id)
    {
        CString text;
        options->GetDlgItem(id)->GetWindowText(text);
        return text;
    };
    EXPECT_EQ(shown(MonitorWizIds::kMonitorName), "QXMON");
    EXPECT_EQ(shown(MonitorWizIds::kLibrary), "QXDISK");
    EXPECT_EQ(shown(MonitorWizIds::kMaxCollections),
              HostValue("SELECT COLNS FROM QUSRSYS/QAZKMQXM2 WHERE MONITOR = 'QXMON'", "COLNS"));
    EXPECT_EQ(shown(MonitorWizIds::kDuration),
              HostValue("SELECT STRGAP FROM QUSRSYS/QAZKMQXM2 WHERE MONITOR = 'QXMON'", "STRGAP"));
    EXPECT_EQ(shown(MonitorWizIds::kDescription),
              HostValue("SELECT DESC FROM QUSRSYS/QAZKMQXM2 WHERE MONITOR = 'QXMON'", "DESC"));
    EXPECT_TRUE(options->GetDlgItem(MonitorWizIds::kQXDefinition)->IsWindowVisible());
    EXPECT_FALSE(options->GetDlgItem(MonitorWizIds::kVKDefinition)->IsWindowVisible());
}

namespace
{
// A host of its own: the test empties the disk collector's definitions file.
class MonitorWizardWithoutDiskDefinitionsUserPathTest : public MonitorCollectionsUserPathTest
{
};
} // namespace

// With no disk definition saved on the host, the basic options page puts the collector's
// supplied definitions back and lists them.
TEST_F(MonitorWizardWithoutDiskDefinitionsUserPathTest, TheBasicOptionsReloadTheSuppliedDefinitionsOfAnEmptyList)
{
    InstallTransfer();
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM QUSRSYS/QAPYQXDFN", nullptr));
    ASSERT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN", "N"), "0");
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizWelcome* welcome = nullptr;
    OpenStartMonitorWizard(sheet, welcome);
    if (HasFatalFailure())
        return;
    ClickBox(welcome->GetDlgItem(MonitorWizIds::kCurrentSystemOnly));
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    auto* options = ShowingPage<CMonitorWizBasicOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    auto* disk = dynamic_cast<CComboBox*>(options->GetDlgItem(MonitorWizIds::kQXDefinition));
    ASSERT_NE(disk, nullptr);
    EXPECT_GE(disk->FindStringExact(-1, "QDSKSTATS"), 0) << Logged().right(2000).toStdString();
    EXPECT_GE(disk->FindStringExact(-1, "QDSKRESP"), 0);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME IN ('QDSKSTATS', 'QDSKRESP')",
                        "N"),
              "2");
    auto* jobWait = dynamic_cast<CComboBox*>(options->GetDlgItem(MonitorWizIds::kVKDefinition));
    ASSERT_NE(jobWait, nullptr);
    EXPECT_GE(jobWait->FindStringExact(-1, "Q10SEC"), 0) << "a list with definitions is only read";
}

// The basic options page's job-wait Actions: View opens the stored definition's sheet, Change
// opens the collector's wizard on the chosen definition, New opens it empty; cancelled, the
// page's definition is empty, finished, the page lists and chooses the definition it saved.
TEST_F(MonitorCollectionsUserPathTest, TheBasicOptionsActionsShowChangeAndMakeTheJobWaitDefinitions)
{
    InstallTransfer();
    ASSERT_EQ(s_host->Control("usage TESTUSER QKVD_SERVICE_VORSKER allowed"), "ok");
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("QSYS/RMVVKDFN DFN(WIZNEW)");
                  for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                      if (dynamic_cast<CVantrelShowDfnSheet*>(open) && IsWindow(open->GetSafeHwnd()))
                          open->DestroyWindow();
              }};
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizBasicOptions* options = OpenBasicOptions(sheet);
    ASSERT_NE(options, nullptr);
    CMonitorWizData* data = sheet->GetMonitorData();
    CWnd* actions = options->GetDlgItem(MonitorWizIds::kVKActions);
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->IsWindowVisible());
    EXPECT_FALSE(options->GetDlgItem(MonitorWizIds::kQXActions)->IsWindowVisible()) << "QX is not chosen";
    ASSERT_EQ(data->m_strVKDefinition, "Q10SEC");

    // View: the definition sheet over the host's stored command.
    EXPECT_TRUE(ChooseAction(actions, MonitorWizIds::kVKDfnView));
    CVantrelShowDfnSheet* shown = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* candidate = dynamic_cast<CVantrelShowDfnSheet*>(open);
                    candidate && IsWindow(candidate->GetSafeHwnd()) && candidate->m_page.m_bInitDone)
                    shown = candidate;
            return shown != nullptr;
        },
        60000))
        << Logged().right(2000).toStdString();
    CString command;
    shown->m_page.GetDlgItem(static_cast<int>(IDC_SHOW_DFN_COMMAND))->GetWindowText(command);
    EXPECT_GE(command.Find("DFN(Q10SEC)"), 0) << command.GetString();
    shown->DestroyWindow();

    // The collector's wizard, modal over the page: its definition name as it opened, then the
    // step the test takes in it.
    const auto runWizard = [&](UINT item, const std::function<void(CVKWizSheet&)>& step)
    {
        CString opened = "(none)";
        auto done = std::make_shared<bool>(false);
        OnNextModal<CVKWizSheet>(
            [](CVKWizSheet& wizard)
            {
                CPropertyPage* page = wizard.GetActivePage();
                return page && dynamic_cast<CVantrelWizPage*>(page) &&
                       dynamic_cast<CVantrelWizPage*>(page)->m_bInitDialogDone;
            },
            [&opened, &step, done](CVKWizSheet& wizard)
            {
                opened = wizard.GetVKData()->m_strName;
                EXPECT_TRUE(wizard.m_bAddDefinition);
                step(wizard);
                *done = true;
            });
        EXPECT_TRUE(ChooseAction(actions, item));
        EXPECT_TRUE(PumpUntil([&] { return *done && QApplication::activeModalWidget() == nullptr; }, 60000))
            << Logged().right(2000).toStdString();
        return opened;
    };
    const auto cancel = [](CVKWizSheet& wizard) { ClickControl(wizard.GetButton(IDCANCEL)); };
    EXPECT_EQ(runWizard(MonitorWizIds::kVKDfnChange, cancel), "Q10SEC");
    EXPECT_EQ(data->m_strVKDefinition, "Q10SEC") << "a change leaves the choice";

    EXPECT_EQ(runWizard(MonitorWizIds::kVKDfnNew, cancel), "");
    EXPECT_EQ(data->m_strVKDefinition, "") << "a cancelled new definition leaves none chosen";
    CString none;
    options->GetDlgItem(MonitorWizIds::kVKDefinition)->GetWindowText(none);
    EXPECT_EQ(none, "") << "the list shows none chosen";
    EXPECT_TRUE(ChooseAction(actions, MonitorWizIds::kVKDfnView));
    CString line;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (CWnd* bar = options->GetMessageLine())
                bar->GetWindowText(line);
            return line == "Nothing selected";
        },
        30000))
        << line.GetString();

    // Reload calls the collector's supplied-definitions routine on the host.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    EXPECT_TRUE(ChooseAction(actions, MonitorWizIds::kVKDfnReload));
    EXPECT_TRUE(PumpUntil([&] { return s_host->Control("statements").find("QZKMVKCDFN") != std::string::npos; },
                          60000))
        << s_host->Control("statements");

    // New, finished: the definition is on the host, listed and chosen.
    runWizard(MonitorWizIds::kVKDfnNew,
              [](CVKWizSheet& wizard)
              {
                  ClickControl(wizard.GetButton(ID_WIZNEXT));
                  auto* basic = ShowingPage<CVKWizBasicOptions>(wizard);
                  ASSERT_NE(basic, nullptr);
                  ClickAndType(*basic, VKWizIds::kDefinitionCombo, "wiznew");
                  for (int i = 0; i < 20 && !dynamic_cast<CVKWizFinish*>(wizard.GetActivePage()); ++i)
                  {
                      auto* page = dynamic_cast<CVantrelWizPage*>(wizard.GetActivePage());
                      PumpUntil([&] { return page && page->m_bInitDialogDone && !page->IsBusy(); }, 60000);
                      CPropertyPage* before = wizard.GetActivePage();
                      ClickControl(wizard.GetButton(ID_WIZNEXT));
                      // A click the page was not ready for is made again, as a user does.
                      PumpUntil([&] { return wizard.GetActivePage() != before; }, 5000);
                  }
                  ASSERT_NE(ShowingPage<CVKWizFinish>(wizard), nullptr);
                  ClickControl(wizard.GetButton(ID_WIZFINISH));
              });
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'WIZNEW'", "N"), "1");
    EXPECT_EQ(data->m_strVKDefinition, "WIZNEW");
    auto* combo = dynamic_cast<CComboBox*>(options->GetDlgItem(MonitorWizIds::kVKDefinition));
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->FindStringExact(-1, "WIZNEW"), 0) << "the list is read again";
    CString chosen;
    combo->GetWindowText(chosen);
    EXPECT_EQ(chosen, "WIZNEW");
}

// Change in the disk and trace collectors' Actions opens each one's own wizard, modal, on the
// chosen definition; cancelled, the choice stays.
TEST_F(MonitorCollectionsUserPathTest, TheDiskAndTraceActionsChangeOpenTheirCollectorsWizardOnTheChosenDefinition)
{
    InstallTransfer();
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizBasicOptions* options = OpenBasicOptions(sheet);
    ASSERT_NE(options, nullptr);
    CMonitorWizData* data = sheet->GetMonitorData();
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectQX));
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectGV));
    const struct
    {
        int list;
        int actions;
        UINT change;
        const char* name;
        const CString& chosen;
    } kinds[] = {{MonitorWizIds::kQXDefinition, MonitorWizIds::kQXActions, MonitorWizIds::kQXDfnChange, "DISKRESP",
                  data->m_strQXDefinition},
                 {MonitorWizIds::kGVDefinition, MonitorWizIds::kGVActions, MonitorWizIds::kGVDfnChange, "PGMSTATS",
                  data->m_strGVDefinition}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        auto* list = dynamic_cast<CComboBox*>(options->GetDlgItem(kind.list));
        ASSERT_NE(list, nullptr);
        const int row = list->FindStringExact(-1, kind.name);
        ASSERT_GE(row, 0);
        ChooseRowByKeys(list, row);
        CWnd* actions = options->GetDlgItem(kind.actions);
        ASSERT_TRUE(actions && actions->IsWindowVisible());
        CString opened = "(none)";
        auto done = std::make_shared<bool>(false);
        const auto ready = [](CVantrelWizSheet& wizard)
        {
            auto* page = dynamic_cast<CVantrelWizPage*>(wizard.GetActivePage());
            return page && page->m_bInitDialogDone;
        };
        const auto step = [&opened, done](CVantrelWizSheet& wizard, const CString& name)
        {
            opened = name;
            ClickControl(wizard.GetButton(IDCANCEL));
            *done = true;
        };
        if (kind.list == MonitorWizIds::kQXDefinition)
            OnNextModal<CQXStrWizSheet>(ready, [&step](CQXStrWizSheet& wizard)
                                        { step(wizard, wizard.GetQXData()->m_strName); });
        else
            OnNextModal<CPexDfnWizSheet>(ready, [&step](CPexDfnWizSheet& wizard)
                                         { step(wizard, wizard.GetDefinitionData()->m_strName); });
        EXPECT_TRUE(ChooseAction(actions, kind.change));
        ASSERT_TRUE(PumpUntil([&] { return *done && QApplication::activeModalWidget() == nullptr; }, 60000))
            << Logged().right(2000).toStdString();
        EXPECT_EQ(opened.CompareNoCase(kind.name), 0) << opened.GetString();
        EXPECT_EQ(kind.chosen, kind.name) << "a change leaves the choice";
    }
}

// Next on the basic options writes the chosen job-wait and disk definitions to the partition with
// the monitor's ASP limit as both their ASP thresholds, leaves a trace definition the partition
// holds as it is, stores the limit in the data area and, when the link drops during the server's
// limit check, makes that check once more and goes on.
TEST_F(MonitorCollectionsUserPathTest, NextWritesTheASPLimitIntoTheChosenDefinitionsAndRetriesTheLimitCheckAfterALostLink)
{
    InstallTransfer();
    for (const char* code : {"VK", "QX", "GV"})
        CVantrelPreferences::SetString(code + CSystemCache::GetServerSlicVRM(Session()) + "PTFs", "000001SI75101   ",
                                       FALSE);
    ASSERT_EQ(Run("QSYS/ADDVKDFN DFN(ASPCOPY) COLITV(15)"), 0) << Session()->GetHostMessages().GetString();
    ASSERT_EQ(Run("QSYS/ADDQXDFN DFN(ASPQX) TYPE(*TRACE) COLITV(30)"), 0) << Session()->GetHostMessages().GetString();
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("QSYS/RMVVKDFN DFN(ASPCOPY)");
                  Run("QSYS/RMVQXDFN DFN(ASPQX)");
              }};
    CMonitorWizSheet* sheet = nullptr;
    CMonitorWizBasicOptions* options = OpenBasicOptions(sheet);
    ASSERT_NE(options, nullptr);
    auto* combo = dynamic_cast<CComboBox*>(options->GetDlgItem(MonitorWizIds::kVKDefinition));
    ASSERT_NE(combo, nullptr);
    const int listed = combo->FindStringExact(-1, "ASPCOPY");
    ASSERT_GE(listed, 0);
    ChooseRowByKeys(combo, listed);
    // The disk and trace collectors too: the trace definition is one the partition holds.
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectQX));
    ClickBox(options->GetDlgItem(MonitorWizIds::kCollectGV));
    for (const auto& [id, name] : {std::pair<int, const char*>{MonitorWizIds::kQXDefinition, "ASPQX"},
                                   {MonitorWizIds::kGVDefinition, "PGMSTATS"}})
    {
        auto* list = dynamic_cast<CComboBox*>(options->GetDlgItem(id));
        ASSERT_NE(list, nullptr);
        const int row = list->FindStringExact(-1, name);
        ASSERT_GE(row, 0) << name;
        ChooseRowByKeys(list, row);
    }
    ClickAndType(*options, MonitorWizIds::kMonitorName, "aspmon");
    ClickAndType(*options, MonitorWizIds::kLibrary, "VKDATA1");
    ClickAndType(*options, MonitorWizIds::kASPLimit, "70");
    ClickAndType(*options, MonitorWizIds::kDuration, "30");
    ClickAndType(*options, MonitorWizIds::kMaxCollections, "8");
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("dropafter QZKMCHKLMT"), "ok");
    ClickControl(sheet->GetButton(ID_WIZNEXT));
    CString line;
    EXPECT_NE(ShowingPage<CMonitorWizScheduling>(*sheet), nullptr)
        << (options->GetMessageLine() ? (options->GetMessageLine()->GetWindowText(line), line.GetString()) : "")
        << "\n"
        << Logged().right(1500).toStdString();
    EXPECT_EQ(s_host->Control("counter program QZKMCHKLMT"), "QZKMCHKLMT 2") << "one retry after the lost link";
    const CString stored = HostValue("SELECT VKDFNCMD FROM QUSRSYS/QAPYVKDFN WHERE VKDFNNAME = 'ASPCOPY'", "VKDFNCMD");
    EXPECT_GE(stored.Find("TOASPTHLD(70)"), 0) << stored.GetString();
    EXPECT_GE(stored.Find("SYSASPTHLD(70)"), 0) << stored.GetString();
    EXPECT_GE(stored.Find("COLITV(15)"), 0) << "the definition's own values stay: " << stored.GetString();
    const CString disk = HostValue("SELECT QXDFNCMD FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = 'ASPQX'", "QXDFNCMD");
    EXPECT_GE(disk.Find("TOASPTHLD(70)"), 0) << disk.GetString();
    EXPECT_GE(disk.Find("SYSASPTHLD(70)"), 0) << disk.GetString();
    EXPECT_EQ(s_host->Control("counter command RMVPEXDFN"), "RMVPEXDFN 0") << "a trace definition held stays";
    EXPECT_EQ(s_host->Control("counter command ADDPEXDFN"), "ADDPEXDFN 0");
    BYTE* text = nullptr;
    ASSERT_TRUE(RetrieveDataArea_QWCRDTAA(Session(), "QMONASPLMTROVADEZ   ", 1, 2, "*CHAR", &text, nullptr));
    // The value follows the receiver's 36-byte header.
    EXPECT_EQ(CString(std::string(reinterpret_cast<const char*>(text) + 36, 2).c_str()), "70");
}
