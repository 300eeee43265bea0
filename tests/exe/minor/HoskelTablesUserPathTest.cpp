// The workstation watcher's monthly host tables on the real main window and the demo host,
// by real clicks: the Hoskel window lists the libraries with HSKL tables, a library its
// months newest first, a month's report reads the host's rows, and Delete queues the
// month's two DROP TABLE statements, of which the missing table's fails in the queue; the
// watcher's automatic import makes its library one of the listed ones.
#include "ComponentWindowUserPath.h"

#include "BrowseRowPick.h"
#include "CComboBox.h"
#include "ComboDropDown.h"
#include "DrawnGraphView.h"
#include "FolderHSKL.h"
#include "FolderHSKLCol.h"
#include "HSKLDataDefinition.h"
#include "HSKLJobSearchBrowseDlg.h"
#include "ListRowMouse.h"
#include "ViewerDialogSteps.h"
#include "HSKLViews.h"
#include "Hoskel.h"
#include "HoskelRows.h"
#include "InputDialogAnswer.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "Minor.h"
#include "MinorIds.h"
#include "NumberText.h"
#include "PCStatsImportLink.h"
#include "ProcessWatcherLink.h"
#include "SystemCache.h"
#include "fklco.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelDataView.h"
#include "VantrelJobPairDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelListView.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelTreeView.h"

#include <QtCore/QAbstractItemModel>

namespace
{
constexpr const char* kHoskelRoot = "Hoskel";

class HoskelTablesUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    HoskelTablesUserPathTest() : ComponentWindowUserPath(MinorIds::kWatcherComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
    }
    void TearDown() override
    {
        if (HasFailure())
            std::fprintf(stderr, "%s\n", Logged().right(4000).toStdString().c_str());
        ComponentWindowUserPath::TearDown();
    }

    // The window launched and the demo library's months listed.
    void OpenMonths()
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(dynamic_cast<CHSKLTreeView*>(m_tree), nullptr);
        EXPECT_NE(dynamic_cast<CHSKLListView*>(m_list), nullptr);
        ASSERT_EQ(TreeWidget()->topLevelItem(0)->text(0), kHoskelRoot);
        Open({kHoskelRoot});
        Open({kHoskelRoot, "Libraries"});
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Hskllib") && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
        Open({kHoskelRoot, "Libraries", "Hskllib"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() >= 3 && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
    }
};

// The main window with an elevated workbench's watcher, sampling every quarter second.
class HoskelAutoImportUserPathTest : public HoskelTablesUserPathTest
{
protected:
    void SetUp() override
    {
        // The frame's sampling and the watcher's elevation are read when they are made.
        CMainFrame::SetLoadSamplePeriod(250);
        CMainFrame::SetElevatedCheck([] { return true; });
        m_watcher = std::make_unique<CHoskel>();
        SetProcessWatcher(m_watcher.get());
        HoskelTablesUserPathTest::SetUp();
    }
    void TearDown() override
    {
        HoskelTablesUserPathTest::TearDown();
        SetProcessWatcher(nullptr);
        m_watcher.reset();
        CMainFrame::SetLoadSamplePeriod(0);
        CMainFrame::SetElevatedCheck(nullptr);
    }
    bool ChooseWatcherCommand(UINT command)
    {
        return ClickMenuBarSubmenuCommand(*m_window, "&Tools", "Workstation watcher", command);
    }
    std::unique_ptr<CHoskel> m_watcher;
};

TEST_F(HoskelTablesUserPathTest, ALibraryListsItsMonthsNewestFirstAndAMonthsReportReadsTheHostsRows)
{
    OpenMonths();
    ASSERT_FALSE(HasFatalFailure());
    // The detail table's month first; a table whose name only ends like a month counts too.
    EXPECT_EQ(ListedNames(), QStringList({"2025_04", "2025_03", "2025_01"}));
    Open({kHoskelRoot, "Libraries", "Hskllib", "2025_04"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Workstation processes"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    Open({kHoskelRoot, "Libraries", "Hskllib", "2025_04", "Workstation processes"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Processes by user and application"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    CVantrelSQLChildWnd* window = OpenListedReport("Processes by user and application");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* rows = Model(*view);
    EXPECT_EQ(CString(IntToString(rows->rowCount())),
              HostValue("SELECT COUNT(*) AS N FROM (SELECT DISTINCT USERNAME, APPNAME FROM HSKLLIB/HSKLDTL_2025_04) X", "N"));
    window->DestroyWindow();
}

// A drawn graph: its collection, report, chosen process and first row's processor percent.
struct DrawnGraph
{
    CString collection;
    CString report;
    CString process;
    double cpu = 0;
};

// The graph views that have drawn their rows.
std::vector<DrawnGraph> DrawnGraphs()
{
    std::vector<DrawnGraph> graphs;
    for (CVantrelSRGraphView* view : GraphViews())
        if (CVantrelQueryDefinition* definition = view->GetReportDefinition();
            definition && view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager())
        {
            CString cpu;
            view->GetDataManager()->GetFieldValue("CPUPCT", cpu, 0);
            graphs.push_back({CString(definition->GetLibraryName()).Trim() + "/" +
                                  CString(definition->GetCollectionName()).Trim(),
                              definition->m_strReportID, definition->GetGroupValue(), cpu.Q().toDouble()});
        }
    return graphs;
}

// A month's "Graph job intervals" with keep-open set: graph 20 of every process of the month
// opens and the job-pair dialog stays up with the library's months and the watcher's
// groupings; a User search's Browse lists that user's processes, and OK graphs the picked
// process alone, each as the host's rows say.
TEST_F(HoskelTablesUserPathTest, AMonthsJobIntervalsGraphEveryProcessAndBrowseGraphsThePickedOne)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelJobPairDlg::Install();
    CVantrelPreferences::SetInt("CVantrelJobPairDlg_m_iKeepOpen", 1, TRUE);
    OpenMonths();
    ASSERT_FALSE(HasFatalFailure());
    const int row = static_cast<int>(ListedNames().indexOf("2025_04"));
    ASSERT_GE(row, 0);
    constexpr UINT kGraphJobIntervals = 38394;
    constexpr UINT kBrowse1 = 4;
    constexpr int kGrouping1 = 1300;
    constexpr int kSearch1 = 1778;
    QStringList months;
    std::vector<CString> groupings;
    BrowseRowPick pick;
    CString filter;
    std::vector<DrawnGraph> every;
    std::vector<DrawnGraph> picked;
    const bool shown = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            for (int i = 0; i < dialog.m_cbCollection1.GetCount(); ++i)
            {
                CString text;
                dialog.m_cbCollection1.GetLBText(i, text);
                months << text.Q();
            }
            groupings = ComboDropDown::DropDown(dialog, kGrouping1);
            ComboDropDown::CloseDropDown(dialog, kGrouping1);
            ComboDropDown::Pick(dialog, kGrouping1, "User");
            TypeInto(dialog, kSearch1, "anal");
            pick = PickBrowseRowDuring<CHSKLJobSearchBrowseDlg>([](int) { return 0; },
                                                                [&] { ClickDialogControl(dialog, kBrowse1); });
            filter = dialog.m_strFilter1;
            ClickDialogControl(dialog, IDOK);
            PumpUntil(
                [&]
                {
                    picked.clear();
                    for (const DrawnGraph& graph : DrawnGraphs())
                        if (!graph.process.IsEmpty())
                            picked.push_back(graph);
                    return !picked.empty();
                },
                60000);
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&]
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            ChooseFromPopupWhenShown(kGraphJobIntervals);
            RightClickRow(row);
        });
    CVantrelPreferences::SetInt("CVantrelJobPairDlg_m_iKeepOpen", 0, TRUE);
    ASSERT_TRUE(shown) << "keep-open shows the dialog after the graph";
    // The first graph's window draws once the modal dialog has let go of the viewer.
    PumpUntil(
        [&]
        {
            every.clear();
            for (const DrawnGraph& graph : DrawnGraphs())
                if (graph.process.IsEmpty())
                    every.push_back(graph);
            return !every.empty();
        },
        60000);
    EXPECT_EQ(months, QStringList({"2025_04", "2025_03", "2025_01"})) << "the library's months";
    EXPECT_EQ(groupings, std::vector<CString>({"User/app", "User", "App", "PID"}));
    ASSERT_TRUE(pick.shown);
    ASSERT_FALSE(pick.cells.empty());
    // The user search lists the processes of ANALYST alone.
    EXPECT_EQ(CString(IntToString(pick.listed)),
              HostValue("SELECT COUNT(DISTINCT PID) AS N FROM HSKLLIB/HSKLDTL_2025_04 WHERE USERNAME = 'ANALYST'", "N"));
    EXPECT_EQ(filter, pick.cells[0]) << "the picked process id is the filter";
    ASSERT_EQ(every.size(), 1u);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(every[0].process, "");
    EXPECT_EQ(picked[0].process, pick.cells[0]);
    const CString sum = "SELECT SUM(CPUPCT) AS N FROM HSKLLIB/HSKLDTL_2025_04 WHERE INTERVAL = 1";
    for (const DrawnGraph& graph : {every[0], picked[0]})
    {
        EXPECT_EQ(graph.collection, "HSKLLIB/2025_04");
        EXPECT_EQ(graph.report, "5");
    }
    EXPECT_DOUBLE_EQ(every[0].cpu, HostValue(sum, "N").Q().toDouble()) << "every process";
    EXPECT_DOUBLE_EQ(picked[0].cpu, HostValue(sum + " AND PID = " + pick.cells[0], "N").Q().toDouble())
        << "the picked one alone";
}

TEST_F(HoskelTablesUserPathTest, DeletingAMonthQueuesBothDropsAndTheMonthsTableGoes)
{
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'HSKLLIB' AND TABLE_NAME = "
                          "'HSKLSUM_2025_03'";
    ASSERT_EQ(HostValue(count, "N"), "1");
    OpenMonths();
    ASSERT_FALSE(HasFatalFailure());
    const int row = static_cast<int>(ListedNames().indexOf("2025_03"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_TRUE(PumpUntil([&] { return HostValue(count, "N") == "0"; }, 60000)) << Logged().right(3000).toStdString();
    // The month has no detail table: its drop is sent too, and the host refuses it.
    EXPECT_TRUE(PumpUntil([&] { return Logged().contains("SQL0204 - HSKLDTL_2025_03 in HSKLLIB"); }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM HSKLLIB/HSKLDTL_2025_04", "N"), "30") << "the other month stays";
}

// The process browse over the demo month, modal over the real main window: an application
// search lists the host's matching processes; OK takes the chosen row's first and last
// cells, and refuses two rows.
TEST_F(HoskelTablesUserPathTest, TheProcessBrowseListsTheMatchingProcessesAndOkTakesTheChosenOne)
{
    CString first;
    CString last;
    int listed = -1;
    CString refusal;
    const bool shown = AnswerModalDuring<CHSKLJobSearchBrowseDlg>(
        [&](CHSKLJobSearchBrowseDlg& dialog)
        {
            PumpUntil([&] { return dialog.m_list.GetItemCount() > 0 && !dialog.IsBusy(); }, 30000);
            listed = dialog.m_list.GetItemCount();
            ListRowMouse::ClickRow(dialog.m_list, 0);
            if (listed > 1)
            {
                ListRowMouse::ClickRow(dialog.m_list, 1, Qt::ControlModifier);
                ClickDialogControl(dialog, IDOK);
                refusal = DialogMessage(dialog);
                ListRowMouse::ClickRow(dialog.m_list, 0);
            }
            ClickDialogControl(dialog, IDOK);
            first = dialog.m_strFirstValue;
            last = dialog.m_strLastValue;
        },
        [&]
        {
            CHSKLJobSearchBrowseDlg dialog(m_window.get(), kSystem, {"HSKLLIB/2025_04"}, "710",
                                           CHSKLJobSearchBrowseDlg::kUser, true, "anal");
            dialog.DoModal();
        });
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    // The user ANALYST runs two of the month's three processes.
    EXPECT_EQ(CString(IntToString(listed)),
              HostValue("SELECT COUNT(DISTINCT PID) AS N FROM HSKLLIB/HSKLDTL_2025_04 WHERE USERNAME = 'ANALYST'", "N"));
    EXPECT_EQ(refusal, "Nothing selected");
    EXPECT_TRUE(first == "5230" || first == "4120") << first.GetString();
    EXPECT_EQ(last, HostValue("SELECT SUM(CPUSEC) AS N FROM HSKLLIB/HSKLDTL_2025_04 WHERE PID = " + first, "N"))
        << "the processor seconds, no thousands commas";
}

TEST(HoskelTablesTest, TheProcessSearchEscapesItsPatternAndPutsTheFilterBeforeTheGrouping)
{
    using D = CHSKLJobSearchBrowseDlg;
    struct Case
    {
        int type;
        const char* text;
        bool startsWith;
        const char* filter;
    };
    const Case cases[] = {
        {D::kUser, "a_b", true, "UPPER(TRIM(USERNAME)) LIKE 'A\\_B%' ESCAPE '\\'"},
        {D::kApplication, "c:\\x", false, "UPPER(TRIM(APPNAME)) LIKE '%C:\\X%' ESCAPE '\\'"},
        {D::kUser, "c:\\x", false, "UPPER(TRIM(USERNAME)) LIKE '%C:\\\\X%' ESCAPE '\\'"},
        {D::kApplication, "o'neil%", false, "UPPER(TRIM(APPNAME)) LIKE '%O''NEIL%%' ESCAPE '\\'"},
        {D::kProcessId, "12'3", false, "PID = '12''3'"},
        {134, "x", false, ""},
        {D::kUser, "", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(D::SearchFilter(c.type, c.text, c.startsWith), c.filter) << c.type << " " << c.text;
    EXPECT_TRUE(D::SearchFilter(D::kApplicationAndUser, "x", true)
                    .Q()
                    .startsWith("UPPER(TRIM(APPNAME) CONCAT ' / ' CONCAT CASE WHEN LEFT(USERNAME, 1) = '\\'"));
    EXPECT_EQ(D::PlaceFilter("SELECT A FROM T GROUP BY A", "B = 1"), "SELECT A FROM T  WHERE B = 1 GROUP BY A");
    EXPECT_EQ(D::PlaceFilter("SELECT A FROM T WHERE C = 2 GROUP BY A", "B = 1"),
              "SELECT A FROM T WHERE C = 2  AND B = 1 GROUP BY A");
    EXPECT_EQ(D::PlaceFilter("SELECT A FROM T WHERE <<SEARCHFILTER>>", "B = 1"), "SELECT A FROM T WHERE B = 1");
    EXPECT_EQ(D::PlaceFilter("SELECT A FROM T <<SEARCHFILTER>>", ""), "SELECT A FROM T ");
    EXPECT_EQ(D::PlaceFilter("SELECT A FROM T", "B = 1"), "SELECT A FROM T");
}

TEST(HoskelTablesTest, AMonthsDeleteDropsBothItsTablesAndTheListingQuotesItsLibrary)
{
    EXPECT_EQ(CFolderHSKLCol::DropStatements("LIB", "2025_03"),
              std::vector<CString>({"DROP TABLE LIB/HSKLSUM_2025_03", "DROP TABLE LIB/HSKLDTL_2025_03"}));
    // The library is a literal of the listing, and only a name is listed at all.
    EXPECT_TRUE(CFolderHSKLLib::MonthsStatement("HSKLLIB").Q().contains("table_schema = 'HSKLLIB'"));
    EXPECT_EQ(CFolderHSKLLib::MonthsStatement("A'B"), "");
    EXPECT_EQ(CFolderHSKLLib::MonthsStatement("X; DROP"), "");
    for (const auto& [text, month] : std::vector<std::pair<const char*, bool>>{
             {"2025_04", true}, {"2025_3", false}, {"20251_03", false}, {"2025-04", false}, {"ABCD_EF", false}})
        EXPECT_EQ(CHSKLDataDefinition::IsMonth(text), month) << text;
}
} // namespace

// Tools → Workstation watcher: the import library set to QGPL in its dialog, the per-minute
// run switched on and the automatic import started; once the import worker has sent the
// month's table, the Hoskel window lists QGPL beside the demo library and QGPL's list starts
// with the current month.
TEST_F(HoskelAutoImportUserPathTest, TheAutomaticImportsLibraryIsListedWithTheCurrentMonthFirst)
{
    const CString before = g_strHoskelImportLib;
    const CString month = hoskel::MonthOf(FormatLocalTimestamp());
    const CString rows = "SELECT COUNT(*) AS N FROM QGPL/HSKLSUM_" + month;
    ExecuteOnHost("DROP TABLE QGPL/HSKLSUM_" + month);
    ExecuteOnHost("DROP TABLE QGPL/HSKLDTL_" + month);
    SetPCStatsImportWorkers(&CVantrelAppWnd::RunHalvosAutoImport, GetPCStatsManualImportWorker());
    // The import goes to the default system of the client-access environment.
    CSystemCache::SetDefaultSystem(kSystem, CString(kFerrolinkDefaultEnvironment));

    CString title;
    AnswerInputDialogThen("QGPL", false, nullptr, &title);
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherSetImportLibrary));
    ASSERT_TRUE(PumpUntil([&] { return g_strHoskelImportLib == "QGPL"; }, 15000)) << g_strHoskelImportLib.GetString();
    EXPECT_EQ(title, "Set import library");
    if (!m_watcher->IsCaptureMode())
    {
        ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));
    }
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherStartAutoImport));
    // The worker sends what the per-minute runs built at its next cycle.
    const CString made = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                         "'HSKLSUM_" + month + "'";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(made, "N") == "1" && TextToInt(HostValue(rows, "N")) > 0; }, 90000))
        << [&]
    {
        std::string texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts += text.ToStdString() + "\n";
        return texts;
    }();
    ASSERT_TRUE(ChooseWatcherCommand(MinorIds::kWatcherCollectEveryMinute));

    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({kHoskelRoot});
    Open({kHoskelRoot, "Libraries"});
    EXPECT_TRUE(PumpUntil(
        [&] { return ListedNames().contains("Qgpl") && ListedNames().contains("Hskllib") && !m_list->IsListBusy(); },
        30000))
        << ListedNames().join(" | ").toStdString();
    Open({kHoskelRoot, "Libraries", "Qgpl"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !ListedNames().isEmpty() && !m_list->IsListBusy(); }, 30000));
    EXPECT_EQ(ListedNames().front(), month.Q()) << ListedNames().join(" | ").toStdString();

    ExecuteOnHost("DROP TABLE QGPL/HSKLSUM_" + month);
    ExecuteOnHost("DROP TABLE QGPL/HSKLDTL_" + month);
    g_strHoskelImportLib = before;
    CVantrelPreferences::SetString("AutoImportLib", before, TRUE);
}
