// The job-pair dialog on the real main window and the demo host, by real events only: the
// system collections' window is launched from the connection list, a collection's tree menu
// opens the dialog for that collection, and OK without a browsed job is refused; from the
// list's row menu both sides browse a thread of the collection and OK draws both graphs with
// the host's intervals.
#include "ComponentWindowUserPath.h"

#include "AppWndTestSupport.h"
#include "BrowseRowPick.h"
#include "CSSearchBrowseDlg.h"
#include "ComboDropDown.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelSRGraphView.h"
#include "FolderCollection.h"
#include "FolderMonitor.h"
#include "FolderZYVLib.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelJobPairDlg.h"
#include "ReportGenerationRun.h"
#include "VantrelReportGeneratorDlg.h"
#include "ViewerDialogSteps.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kSysCollType = 5;
constexpr UINT kGraphJobPairs = 37203;
constexpr int kGraph2 = 7162;
constexpr int kBrowse1 = 4;
constexpr int kBrowse2 = 5;
constexpr int kFilter1 = 1779;
constexpr int kTile = 7103;
constexpr int kCompare = 7104;
constexpr int kKeepOpen = 7109;
constexpr int kLibrary2 = 1299;
constexpr UINT kGraphTopJobs = 37518;

class JobPairUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    JobPairUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        CVantrelJobPairDlg::Install();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        ComponentWindowUserPath::TearDown();
        JobPairLinks() = CJobPairLinks();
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

    // A graph window of a data viewer whose statement has ended, as its view shows it.
    struct ShownGraph
    {
        HWND viewer = nullptr;
        // library/collection group value=records
        CString graph;
        std::vector<CString> titles;
    };
    static std::vector<ShownGraph> ReadyGraphs()
    {
        std::vector<ShownGraph> graphs;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                    if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
                        view && view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager())
                    {
                        CVantrelQueryDefinition* definition = view->GetReportDefinition();
                        ShownGraph shown;
                        shown.viewer = handle;
                        shown.graph = definition->m_strCollectionLib + "/" + definition->GetCollectionName() + " " +
                                      definition->GetGroupValue() + "=" +
                                      IntToString(view->GetDataManager()->GetRecordCount());
                        CString caption;
                        window->GetWindowText(caption);
                        shown.titles.push_back(caption);
                        if (CVantrelGraphDefinition* graph = view->GetGraphDefinition())
                            for (const CString& text :
                                 {graph->m_strTitle, graph->m_strXTitle, graph->m_strY1Title, graph->m_strY2Title})
                                shown.titles.push_back(text);
                        graphs.push_back(shown);
                    }
        }
        return graphs;
    }
    // What a graph of the thread's intervals shows: one point for every interval the thread
    // ran in, as the host counts them.
    static CString ExpectedGraph(const CString& library, const CString& collection, const CString& taskCount)
    {
        LookupRows rows;
        RunLookupQueryOnDataManager(kSystem,
                                    "SELECT COUNT(DISTINCT INTNUM) AS N FROM " + library + "/QAPMJOBMI (" + collection +
                                        ") WHERE CHAR(HEX(JBTDE)) = '" + taskCount + "'",
                                    {}, 1, nullptr, rows);
        return library + "/" + collection + " " + taskCount + "=" +
               (rows.rows.empty() ? CString() : CString(rows.Value(0, "N")).Trim());
    }
    // Ticks or clears the dialog's check box by a click.
    static void SetBox(CVantrelJobPairDlg& dialog, int box, bool checked)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(box)->GetWidget());
            button && button->isChecked() != checked)
            ClickDialogControl(dialog, static_cast<UINT>(box));
    }
    // The row of the list's first ended collection (its intervals stay as the host counts
    // them), clicked, and its name; -1 when there is none.
    int ClickEndedCollection(const std::vector<CFolderCollection*>& collections, CString& name)
    {
        const auto ended = std::find_if(collections.begin(), collections.end(),
                                        [](CFolderCollection* collection) { return !collection->IsActive(); });
        if (ended == collections.end())
            return -1;
        name = (*ended)->m_strCollectionName;
        const auto& rows = m_list->GetFolderArray();
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), *ended) - rows.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        return row;
    }

    // As the program's start installs the graphs, the component window launched, the collector
    // library listed and its first ended collection's row clicked.
    void LaunchAtEndedCollection(int& row, CString& name)
    {
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        LaunchComponentWindow();
        if (::testing::Test::HasFatalFailure())
            return;
        std::vector<CFolderCollection*> collections;
        ASSERT_NE(OpenCollectorLibrary(collections), nullptr);
        row = ClickEndedCollection(collections, name);
        ASSERT_GE(row, 0);
    }

    // The command chosen from the list row's menu (or a submenu), which offers it enabled.
    void ChooseFromRowMenu(int row, UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << command;
        EXPECT_TRUE(states.enabled[command]) << command;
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
                PumpUntil([&] { return states.enabled.count(kGraphJobPairs) > 0; }, 60000);
            });
        EXPECT_TRUE(states.enabled.count(kGraphJobPairs) && states.enabled[kGraphJobPairs])
            << "the collection's menu offers the command enabled (" << states.enabled.size() << " items seen)";
        return shown;
    }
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
    // The collection's "ODG" graphs (the found job's, then the selection's, by graph id),
    // their object type from the grouping.
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0].Left(28), "CPU and reads of the found T") << graphs[0].ToStdString();
    EXPECT_EQ(graphs[1].Left(21), "CPU of the selected T") << graphs[1].ToStdString();
    EXPECT_EQ(refusal, "Taskcount is not set.  Click Browse to select a job for job 1 before continuing.");
    EXPECT_TRUE(stillShown);
}

// The list's row menu of a collection: compare, tile and keep-open ticked, each side's Browse
// lists the collection's threads and a click picks one; OK opens both graphs in one new data
// viewer, each over its own thread's intervals on the host, and the dialog stays open.
TEST_F(JobPairUserPathTest, BothSidesBrowseAThreadAndOKDrawsEachThreadsIntervalsInANewViewer)
{
    int row = -1;
    CString name;
    LaunchAtEndedCollection(row, name);
    if (HasFatalFailure())
        return;
    const size_t viewersBefore = ProgramTestApp().GetDataViewers().size();

    BrowseRowPick first;
    BrowseRowPick second;
    CString filterShown;
    CString jobKey1;
    CString search1;
    bool stillShown = false;
    std::vector<ShownGraph> graphs;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            for (const int box : {kCompare, kTile, kKeepOpen})
                SetBox(dialog, box, true);
            ASSERT_TRUE(dialog.GetDlgItem(kBrowse2)->IsWindowVisible());
            ASSERT_TRUE(dialog.GetDlgItem(kBrowse1)->IsWindowEnabled()) << "the browse dialog is offered";
            first = PickBrowseRowDuring<CCSSearchBrowseDlg>([](int rows) { return rows / 2; },
                                                            [&] { ClickDialogControl(dialog, kBrowse1); });
            second = PickBrowseRowDuring<CCSSearchBrowseDlg>([](int) { return 0; },
                                                             [&] { ClickDialogControl(dialog, kBrowse2); });
            dialog.GetDlgItem(kFilter1)->GetWindowText(filterShown);
            jobKey1 = dialog.m_strJobKey1;
            search1 = dialog.m_strSearch1;
            ClickDialogControl(dialog, IDOK);
            // The graphs come as posted messages: both windows are waited for while the dialog is up.
            PumpUntil([&] { return (graphs = ReadyGraphs()).size() == 2; }, 60000);
            stillShown = dialog.IsWindowVisible() != FALSE;
        },
        [&] { ChooseFromRowMenu(row, kGraphJobPairs); });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    ASSERT_TRUE(first.shown && second.shown);
    ASSERT_EQ(first.cells.size(), 3u);
    ASSERT_EQ(second.cells.size(), 3u);
    // The browse lists the collection's threads by task count, with name and job key.
    EXPECT_EQ(filterShown, first.cells[0]) << "the picked task count is side 1's filter";
    EXPECT_EQ(search1, first.cells[1]);
    EXPECT_EQ(jobKey1, first.cells[2]);
    EXPECT_NE(first.cells[2].Find(" / "), -1) << first.cells[2].ToStdString();
    EXPECT_TRUE(stillShown) << "keep-open leaves the dialog up after OK";

    std::vector<CString> expected{ExpectedGraph("QPFRDATA", name, first.cells[0]),
                                  ExpectedGraph("QPFRDATA", name, second.cells[0])};
    std::vector<CString> drawn;
    for (const ShownGraph& graph : graphs)
    {
        drawn.push_back(graph.graph);
        // Their window, graph and axis titles name the selection: no substitution is left.
        EXPECT_FALSE(graph.titles.empty());
        for (const CString& title : graph.titles)
            EXPECT_EQ(title.Find("<<"), -1) << title.ToStdString();
    }
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, expected) << Logged().right(3000).toStdString();
    // Tile puts them in a data viewer of their own.
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), viewersBefore + 1);
}

// With compare off OK opens side 1's graph and never looks at side 2, whose job is not set.
// Then side 2 compares a collection of another library: its list is its own, so side 1's
// collection still opens, and the two graphs go to one new data viewer, each over its own
// collection's thread.
TEST_F(JobPairUserPathTest, CompareOffLeavesSide2AloneAndTwoLibrariesCollectionsGraphSideBySide)
{
    int row = -1;
    CString name;
    LaunchAtEndedCollection(row, name);
    if (HasFatalFailure())
        return;

    BrowseRowPick first;
    BrowseRowPick second;
    CString alone;
    CString filter2Alone;
    std::vector<ShownGraph> afterFirst;
    std::vector<CString> libraries2;
    CString library2;
    CString collection2;
    CString refusal;
    std::vector<ShownGraph> graphs;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            SetBox(dialog, kCompare, false);
            SetBox(dialog, kTile, true);
            SetBox(dialog, kKeepOpen, true);
            first = PickBrowseRowDuring<CCSSearchBrowseDlg>([](int rows) { return rows / 2; },
                                                            [&] { ClickDialogControl(dialog, kBrowse1); });
            filter2Alone = dialog.m_strFilter2;
            ClickDialogControl(dialog, IDOK);
            alone = DialogMessage(dialog);
            PumpUntil([&] { return (afterFirst = ReadyGraphs()).size() == 1; }, 60000);

            // Compare on: side 2's libraries load as its list drops down; CSHIST is picked.
            SetBox(dialog, kCompare, true);
            libraries2 = ComboDropDown::DropDown(dialog, kLibrary2);
            ComboDropDown::CloseDropDown(dialog, kLibrary2);
            ComboDropDown::Pick(dialog, kLibrary2, "CSHIST");
            PumpUntil([&] { return dialog.m_cbGraph2.GetCount() > 0 && !dialog.IsBusy(); }, 30000);
            library2 = dialog.m_strLibrary2;
            collection2 = dialog.m_strCollection2;
            // Side 2 is checked now: without its job OK stays.
            ClickDialogControl(dialog, IDOK);
            refusal = DialogMessage(dialog);
            second = PickBrowseRowDuring<CCSSearchBrowseDlg>([](int) { return 0; },
                                                             [&] { ClickDialogControl(dialog, kBrowse2); });
            ClickDialogControl(dialog, IDOK);
            PumpUntil([&] { return (graphs = ReadyGraphs()).size() == 3; }, 60000);
        },
        [&] { ChooseFromRowMenu(row, kGraphJobPairs); });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    ASSERT_EQ(first.cells.size(), 3u);
    EXPECT_TRUE(filter2Alone.IsEmpty() || filter2Alone == "NOT SET") << filter2Alone.ToStdString();
    EXPECT_EQ(alone, "") << "side 2 is not validated with compare off";
    ASSERT_EQ(afterFirst.size(), 1u) << Logged().right(3000).toStdString();
    EXPECT_EQ(afterFirst[0].graph, ExpectedGraph("QPFRDATA", name, first.cells[0]));

    EXPECT_NE(std::find(libraries2.begin(), libraries2.end(), "CSHIST"), libraries2.end());
    EXPECT_EQ(library2, "CSHIST");
    ASSERT_FALSE(collection2.IsEmpty());
    EXPECT_EQ(refusal, "Taskcount is not set.  Click Browse to select a job for job 2 before continuing.");
    ASSERT_EQ(second.cells.size(), 3u);
    ASSERT_EQ(graphs.size(), 3u) << Logged().right(3000).toStdString();
    // The second OK's viewer holds both sides, each over its own collection.
    std::vector<CString> pair;
    for (const ShownGraph& graph : graphs)
        if (graph.viewer != afterFirst[0].viewer)
            pair.push_back(graph.graph);
    std::vector<CString> expected{ExpectedGraph("QPFRDATA", name, first.cells[0]),
                                  ExpectedGraph("CSHIST", collection2, second.cells[0])};
    std::sort(expected.begin(), expected.end());
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(pair, expected);
}

// A preset graph the collection's catalogue lacks: the dialog, made to run unseen, shows with
// the message instead of closing silently, and no data viewer is made.
TEST_F(JobPairUserPathTest, APresetGraphTheCollectionLacksShowsTheDialogWithItsMessage)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    std::vector<CFolderCollection*> collections;
    ASSERT_NE(OpenCollectorLibrary(collections), nullptr);
    const size_t viewersBefore = ProgramTestApp().GetDataViewers().size();
    bool visible = false;
    CString message;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            visible = dialog.IsWindowVisible() != FALSE;
            message = DialogMessage(dialog);
        },
        [&] { collections.front()->GraphJobs(nullptr, collections.front()->GetOwnerWindow(), "ODG", "99999"); });
    ASSERT_TRUE(shown) << "the dialog is found shown";
    EXPECT_TRUE(visible);
    EXPECT_EQ(message, "The graph specified does not exist.");
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), viewersBefore);
}

// A monitor's row menu graphs the top jobs of the collection the system collector is writing:
// the graph window shows the ten jobs of that collection with the most processor time, the
// most first, as the host sums them.
TEST_F(JobPairUserPathTest, AMonitorsMenuGraphsTheTopJobsOfTheRunningCollection)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    LookupRows current;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info", {}, 1, nullptr,
        current));
    ASSERT_EQ(current.rows.size(), 1u);
    const CString library = CString(current.Value(0, "CSLIB")).Trim();
    const CString member = CString(current.Value(0, "CSCOL")).Trim();
    LookupRows jobs;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT COUNT(*) AS N FROM (SELECT DISTINCT JBNAME, JBUSER, JBNBR FROM " +
                                                library + "/QAPMJOBMI (" + member + ")) X",
                                            {}, 1, nullptr, jobs));
    const int expected = std::min(10, TextToInt(CString(jobs.Value(0, "N")).Trim()));
    ASSERT_GT(expected, 1);

    Open({"Zyvanth"});
    Open({"Zyvanth", "Monitors"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!m_list || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && row < 0; ++i)
                if (dynamic_cast<CFolderMonitor*>(shown[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000))
        << "the system collector's monitors are listed";
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kGraphTopJobs);
    if (HasFatalFailure())
        return;

    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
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
        },
        60000))
        << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(CString(definition->GetCollectionName()).Trim(), member) << "the running collection's jobs";
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_EQ(manager->GetRecordCount(), expected);
    std::vector<double> cpu;
    for (long record = 0; record < manager->GetRecordCount(); ++record)
    {
        CString value;
        manager->GetFieldValue("JBCPU", value, record);
        cpu.push_back(std::atof(value.GetString()));
    }
    EXPECT_TRUE(std::is_sorted(cpu.rbegin(), cpu.rend())) << "the most processor time first";
}

// "Generate reports..." of the system collector's monitor opens the generator over the
// collection the collector writes now, as the host names it, with that collection's reports.
TEST_F(JobPairUserPathTest, AMonitorsGenerateReportsOffersTheRunningCollectionAndItsReports)
{
    CReportGenerationRun::Install();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    LookupRows current;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info", {}, 1, nullptr,
        current));
    ASSERT_EQ(current.rows.size(), 1u);
    const QString running =
        CString(current.Value(0, "CSLIB")).Trim().Q() + "/" + CString(current.Value(0, "CSCOL")).Trim().Q();
    Open({"Zyvanth"});
    Open({"Zyvanth", "Monitors"});
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!m_list || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && row < 0; ++i)
                if (dynamic_cast<CFolderMonitor*>(shown[i]))
                    row = static_cast<int>(i);
            return row >= 0;
        },
        60000));
    constexpr UINT kGenerateFromMonitor = 37520;
    QStringList collections;
    int offered = 0;
    const bool shown = AnswerModalDuring<CVantrelReportGeneratorDlg>(
        [&](CVantrelReportGeneratorDlg& dialog)
        {
            for (int i = 0; i < dialog.m_wndCollections.GetItemCount(); ++i)
                collections << dialog.m_wndCollections.GetItemText(i, 0).Q() + "/" +
                                   dialog.m_wndCollections.GetItemText(i, 1).Q();
            offered = dialog.m_wndAvailable.GetItemCount();
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromRowMenu(row, kGenerateFromMonitor);
            PumpUntil([&] { return !collections.isEmpty(); }, 30000);
        },
        [](CVantrelReportGeneratorDlg& dialog) { return dialog.m_wndCollections.GetItemCount() > 0; });
    ReportGenerationLink().Set(nullptr);
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_EQ(collections, QStringList({running}));
    EXPECT_GT(offered, 0) << "the running collection's reports are offered";
}
