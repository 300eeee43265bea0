// A system collection's analysis from the real main window on the demo host, by real events
// only: the collector's library in the tree, the collection's menu in the list, "Analyze
// Collection..." in its analyses, the chooser's job summary ticked and OK; the host made
// the collection's job summary from its job data, and the collection's SQL tables list it.
// The job totals over a time range ask for their range and output library first. The change
// of sensitive user data asks before it masks the collection's job names.
#include "ComponentWindowUserPath.h"

#include "AnalysisPromptLink.h"
#include "CodeLookups.h"
#include "FolderCollection.h"
#include "FolderSubRoot.h"
#include "FolderZYVLib.h"
#include "JobWaitAnalysisPrompts.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SummaryPrompterSteps.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TextHelpers.h"
#include "VantrelConfirmDlg.h"
#include "VantrelJobSummaryDlg.h"
#include "VantrelJobSummaryTimeDlg.h"
#include "VantrelListView.h"
#include "ZYVListView.h"
#include "ViewerDialogSteps.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace
{
constexpr int kAnalysesSysCollType = 5;
constexpr UINT kAnalyzeCollection = 33831;
// The Analyses submenu's job summaries: the first analysis command plus their positions.
constexpr UINT kJobSummary = 39120 + 201;
constexpr UINT kCombinedJobSummary = 39120 + 202;

class SysCollAnalysesUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    SysCollAnalysesUserPathTest() : ComponentWindowUserPath(kAnalysesSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        // As the program's start installs them.
        JobWaitAnalysisPrompts::Install();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    static CString First(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 10, nullptr, rows)) << sql;
        return rows.rows.empty() ? CString("<none>") : rows.Value(0, rows.columns.front()).Trim();
    }
    static bool HasSummary(const CString& library, const CString& collection)
    {
        return First("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '" + library +
                     "' AND TABLE_NAME = 'QAZKMCSJ_" + collection + "'") == "1";
    }
    // The library opened by clicks from the tree; its first collection rows ready for analyses
    // that hold job data, as many as asked (fewer when the list has not that many).
    std::vector<int> OpenJobDataCollections(const CString& library, size_t wanted)
    {
        std::vector<int> rows;
        LaunchComponentWindow();
        if (HasFatalFailure())
            return rows;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        const QString libraryItem = ChildNamed({"Zyvanth", "Libraries"}, library);
        if (libraryItem.isEmpty())
            return rows;
        Open({"Zyvanth", "Libraries", libraryItem});
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && rows.size() < wanted; ++i)
                    if (auto* found = dynamic_cast<CFolderCollection*>(shown[i]);
                        found && !found->m_bSQLTable && found->m_bAnalysesAllowed &&
                        First("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" + library +
                              "' AND TABLE_NAME = 'QAPMJOBMI' AND TABLE_PARTITION = '" + found->m_strCollectionName +
                              "'") == "1")
                        rows.push_back(static_cast<int>(i));
                return rows.size() == wanted;
            },
            60000));
        return rows;
    }
    CString CollectionAt(int row) { return dynamic_cast<CFolderCollection*>(m_list->GetFolderAt(row))->m_strCollectionName; }
    // The job summary dialog of the command chosen on the rows' menu: what it lists as chosen,
    // then the step's typing and OK; false when it did not open.
    bool RunJobSummary(const std::vector<int>& rows, UINT command, std::vector<CString>& chosen,
                       const std::function<void(CVantrelJobSummaryDlg&)>& step)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
        bool asked = false;
        OnNextModal<CVantrelJobSummaryDlg>(
            [](CVantrelJobSummaryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
            [&](CVantrelJobSummaryDlg& dialog)
            {
                asked = true;
                for (int i = 0; i < dialog.m_listChosen.GetItemCount(); ++i)
                    chosen.push_back(dialog.m_listChosen.GetItemText(i, 0));
                step(dialog);
                ClickDialogControl(dialog, IDOK);
            });
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states, 6000);
        RightClickRow(rows.back());
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << command << " offered";
        EXPECT_TRUE(states.enabled[command]);
        return PumpUntil([&] { return asked; }, 30000);
    }
    // The test's alias over a collection's member of QAPMJOBMI.
    static CString JobsAlias(const CString& library, const CString& collection, const char* alias)
    {
        const CString name = CString("QGPL/") + alias;
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem, "CREATE OR REPLACE ALIAS " + name + " FOR " + library + "/QAPMJOBMI(" + collection + ")", nullptr));
        return name;
    }
    // The libraries holding a system collection whose jobs have not been summarised.
    static std::vector<CString> UnanalysedLibraries()
    {
        std::vector<CString> libraries;
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = 'QAPMJOBMI' ORDER BY 1, 2",
            {}, 1000, nullptr, rows));
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const CString library = rows.Value(row, "TABLE_SCHEMA").Trim();
            if (!HasSummary(library, rows.Value(row, "TABLE_PARTITION").Trim()) &&
                std::find(libraries.begin(), libraries.end(), library) == libraries.end())
                libraries.push_back(library);
        }
        return libraries;
    }
    // The component window launched, and the first library of its tree with a collection ready
    // for analyses whose jobs have not been summarised yet opened; the collection and its row
    // in the list.
    struct Unanalysed
    {
        CString library;
        std::vector<QString> libraryPath;
        CFolderCollection* collection = nullptr;
        int listRow = -1;
    };
    void OpenUnanalysedCollectionsLibrary(Unanalysed& found)
    {
        CString& library = found.library;
        std::vector<QString>& libraryPath = found.libraryPath;
        CFolderCollection*& collection = found.collection;
        int& listRow = found.listRow;
        LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        for (const CString& candidate : UnanalysedLibraries())
        {
            const QString libraryItem = ChildNamed({"Zyvanth", "Libraries"}, candidate);
            ASSERT_FALSE(libraryItem.isEmpty());
            libraryPath = {"Zyvanth", "Libraries", libraryItem};
            Open(libraryPath);
            ASSERT_TRUE(PumpUntil(
                [&]
                {
                    auto* shown = dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder());
                    return shown && shown->GetLibraryName() == candidate && !m_list->IsListBusy();
                },
                60000));
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && !collection; ++i)
                if (auto* found = dynamic_cast<CFolderCollection*>(shown[i]);
                    found && !found->m_bSQLTable && found->m_bAnalysesAllowed &&
                    !HasSummary(candidate, found->m_strCollectionName))
                {
                    collection = found;
                    listRow = static_cast<int>(i);
                }
            if (collection)
            {
                library = candidate;
                return;
            }
        }
        FAIL() << "a collection of the demo ready for analyses without its job summary";
    }
};
} // namespace

TEST_F(SysCollAnalysesUserPathTest, AnalyzeCollectionFromTheListsMenuMakesTheJobSummaryThatTheCollectionLists)
{
    Unanalysed found;
    OpenUnanalysedCollectionsLibrary(found);
    if (HasFatalFailure())
        return;
    CString& library = found.library;
    std::vector<QString>& libraryPath = found.libraryPath;
    CFolderCollection*& collection = found.collection;
    int& listRow = found.listRow;
    const CString name = collection->m_strCollectionName;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);

    // The row's menu, its analyses' "Analyze Collection...", the job summary ticked, OK.
    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMJBSMCS"}, false, true, answer);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kAnalyzeCollection, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 30000))
        << "the menu offered Analyze Collection: " << states.enabled.count(kAnalyzeCollection) << "\n"
        << Logged().right(1500).toStdString();
    EXPECT_NE(std::find(answer->offered.begin(), answer->offered.end(), CString("QZKMJBSMCS")), answer->offered.end());

    // The host made it from the collection's own job data.
    ASSERT_TRUE(PumpUntil([&] { return HasSummary(library, name); }, 30000)) << Logged().right(1500).toStdString();
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE OR REPLACE ALIAS QGPL/H59UPJOBS FOR " + library + "/QAPMJOBMI(" + name + ")", nullptr));
    EXPECT_EQ(First("SELECT COUNT(*) AS N FROM " + library + "/QAZKMCSJ_" + name),
              First("SELECT COUNT(DISTINCT JBNAME || JBUSER || JBNBR) AS N FROM QGPL/H59UPJOBS"));

    // The collection opened in the tree, its SQL tables list the summary.
    const QString item = ChildNamed(libraryPath, name);
    ASSERT_FALSE(item.isEmpty());
    std::vector<QString> collectionPath = libraryPath;
    collectionPath.push_back(item);
    Open(collectionPath);
    // Its SQL tables are the sub-root named after it.
    QString tables;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || m_list->GetCurrentFolder() != collection)
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (dynamic_cast<CFolderSubRoot*>(folder))
                    tables = folder->GetValue(0).Q();
            return !tables.isEmpty();
        },
        30000))
        << "the collection's list";
    collectionPath.push_back(tables);
    Open(collectionPath, false);
    std::vector<CString> rows;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            rows.clear();
            for (CFolder* folder : m_list->GetFolderArray())
                if (folder)
                    rows.push_back(folder->GetValue(0) + "|" + folder->GetValue(1));
            for (const CString& row : rows)
                if (row.Find("QAZKMCSJ_" + name) >= 0 || row.Find("Job summary") >= 0)
                    return true;
            return false;
        },
        30000))
        << [&]
    {
        std::string all;
        for (const CString& row : rows)
            all += row.ToStdString() + "; ";
        return all;
    }();
}

// A numbered analysis chosen in a collection's menu in the tree runs on the host: "Job summary
// index" of a collection whose jobs are summarised makes the summary's index.
TEST_F(SysCollAnalysesUserPathTest, ANumberedAnalysisFromACollectionsMenuInTheTreeRunsOnTheHost)
{
    constexpr UINT kJobSummaryIndex = 39120 + 21;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    const QString libraryItem = ChildNamed({"Zyvanth", "Libraries"}, "QPFRDATA");
    ASSERT_FALSE(libraryItem.isEmpty());
    const std::vector<QString> libraryPath = {"Zyvanth", "Libraries", libraryItem};
    Open(libraryPath);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            auto* shown = dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder());
            return shown && shown->GetLibraryName() == "QPFRDATA" && !m_list->IsListBusy();
        },
        60000));
    CString name;
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* found = dynamic_cast<CFolderCollection*>(folder);
            found && !found->m_bSQLTable && found->m_bAnalysesAllowed &&
            HasSummary("QPFRDATA", found->m_strCollectionName))
            name = found->m_strCollectionName;
    ASSERT_FALSE(name.IsEmpty()) << "a collection of QPFRDATA ready for analyses with its job summary";
    const CString index = "QAZKMCSX_" + name;
    const auto indexCount = [&]
    {
        return First("SELECT COUNT(*) AS N FROM QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = 'QPFRDATA' AND INDEX_NAME = '" +
                     index + "'");
    };
    if (indexCount() == "1")
    {
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DROP INDEX QPFRDATA/" + index, nullptr));
    }
    ASSERT_EQ(indexCount(), "0");

    const QString item = ChildNamed(libraryPath, name);
    ASSERT_FALSE(item.isEmpty());
    std::vector<QString> collectionPath = libraryPath;
    collectionPath.push_back(item);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kJobSummaryIndex, &states);
    RightClickTreeItem(collectionPath);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kJobSummaryIndex) > 0; }, 30000))
        << "the tree's menu of the collection offers the analysis";
    EXPECT_TRUE(PumpUntil([&] { return indexCount() == "1"; }, 60000)) << Logged().right(1500).toStdString();
}

// "Analyze Collection..." in a collection's analyses in the tree shows the chooser for that
// collection; its job summary ticked, the host makes it.
TEST_F(SysCollAnalysesUserPathTest, AnalyzeCollectionFromACollectionsMenuInTheTreeMakesItsJobSummary)
{
    Unanalysed found;
    OpenUnanalysedCollectionsLibrary(found);
    if (HasFatalFailure())
        return;
    CString& library = found.library;
    std::vector<QString>& libraryPath = found.libraryPath;
    CFolderCollection*& collection = found.collection;
    const CString name = collection->m_strCollectionName;
    const QString item = ChildNamed(libraryPath, name);
    ASSERT_FALSE(item.isEmpty());
    std::vector<QString> collectionPath = libraryPath;
    collectionPath.push_back(item);

    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMJBSMCS"}, false, true, answer);
    ChooseFromPopupWhenShown(kAnalyzeCollection);
    RightClickTreeItem(collectionPath);
    ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 30000)) << Logged().right(1500).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return HasSummary(library, name); }, 30000)) << Logged().right(1500).toStdString();
}

// "Job totals over a time range" ticked in the chooser: its dialog asks with the run's whole
// range and the collection's library as output; OK calls the host's routine, which totals
// the jobs of every collection made within the range, interval rows and all.
TEST_F(SysCollAnalysesUserPathTest, JobTotalsOverATimeRangeAskForTheirRangeAndTotalEveryCollectionsJobs)
{
    CVantrelJobSummaryTimeDlg::Install();
    struct Uninstall
    {
        ~Uninstall() { AnalysisPromptHook().Set(nullptr); }
    } uninstall;
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    const QString libraryItem = ChildNamed({"Zyvanth", "Libraries"}, "QPFRDATA");
    ASSERT_FALSE(libraryItem.isEmpty());
    Open({"Zyvanth", "Libraries", libraryItem});
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && listRow < 0; ++i)
                if (auto* found = dynamic_cast<CFolderCollection*>(shown[i]);
                    found && !found->m_bSQLTable && found->m_bAnalysesAllowed)
                    listRow = static_cast<int>(i);
            return listRow >= 0;
        },
        60000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);

    CString from;
    CString to;
    CString output;
    OnNextModal<CVantrelJobSummaryTimeDlg>(
        [](CVantrelJobSummaryTimeDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [&](CVantrelJobSummaryTimeDlg& dialog)
        {
            from = dialog.m_strFromText;
            to = dialog.m_strToText;
            output = dialog.m_cbTargetLibraries.GetCurSel() >= 0 ? CString("selected") : CString();
            QWidget* button = dialog.GetDlgItem(IDOK)->GetWidget();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        });
    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({CVantrelJobSummaryTimeDlg::kRoutine}, false, true, answer);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kAnalyzeCollection, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return answer->shown; }, 30000)) << Logged().right(1500).toStdString();
    EXPECT_NE(std::find(answer->offered.begin(), answer->offered.end(), CString(CVantrelJobSummaryTimeDlg::kRoutine)),
              answer->offered.end());

    const CString totals = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                           "TABLE_NAME = 'QAZKMCSMJS'";
    ASSERT_TRUE(PumpUntil([&] { return First(totals) == "1"; }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(from.Left(10), "2000-01-01") << "the run's whole range";
    EXPECT_EQ(to.Left(10), "2100-01-01");
    EXPECT_EQ(output, "selected") << "the collection's library is offered as output";
    // Every interval row of every collection's jobs is counted once.
    EXPECT_EQ(First("SELECT SUM(INTERVALS) AS N FROM QPFRDATA/QAZKMCSMJS"),
              First("SELECT SUM(J.NUMBER_ROWS) AS N FROM QSYS2/SYSPARTITIONSTAT J WHERE J.TABLE_NAME = 'QAPMJOBMI' "
                    "AND EXISTS (SELECT 1 FROM QSYS2/SYSPARTITIONSTAT C WHERE C.TABLE_NAME = 'QAPMCONF' AND "
                    "C.TABLE_SCHEMA = J.TABLE_SCHEMA AND C.TABLE_PARTITION = J.TABLE_PARTITION)"));
    EXPECT_EQ(First("SELECT COUNT(*) AS N FROM (SELECT JBNAME, JBUSER, JBNBR FROM QPFRDATA/QAZKMCSMJS GROUP BY "
                    "JBNAME, JBUSER, JBNBR) X"),
              First("SELECT COUNT(*) AS N FROM QPFRDATA/QAZKMCSMJS"))
        << "one row per job";
}

// Analyses -> Job summary on a collection's row: the dialog comes with the row's collection
// chosen; a user typed in lower case and the output library reach the host, which totals
// that user's jobs of the collection from its job data into QGPL/QAZKMCSJSM.
TEST_F(SysCollAnalysesUserPathTest, TheJobSummaryFromACollectionsRowTotalsTheTypedUsersJobs)
{
    struct Uninstall
    {
        ~Uninstall() { AnalysisPromptHook().Set(nullptr); }
    } uninstall;
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMCSJSM", nullptr);
    const std::vector<int> rows = OpenJobDataCollections("QPFRDATA", 1);
    ASSERT_EQ(rows.size(), 1u);
    const CString name = CollectionAt(rows.front());
    const CString jobs = JobsAlias("QPFRDATA", name, "H118CJOBS");
    const CString user = First("SELECT MIN(JBCUSR) AS N FROM " + jobs + " WHERE JBCUSR <> ''");
    ASSERT_NE(user, "<none>");
    const CString ofUser = " FROM " + jobs + " WHERE JBCUSR = '" + user + "'";
    ASSERT_LT(TextToInt(First("SELECT COUNT(DISTINCT JBNAME || JBUSER || JBNBR) AS N" + ofUser)),
              TextToInt(First("SELECT COUNT(DISTINCT JBNAME || JBUSER || JBNBR) AS N FROM " + jobs)))
        << "the user filter leaves some jobs out";

    std::vector<CString> chosen;
    ASSERT_TRUE(RunJobSummary(rows, kJobSummary, chosen,
                              [&](CVantrelJobSummaryDlg& dialog)
                              {
                                  CString typed = user;
                                  RetypeInto(dialog, 4053, typed.MakeLower().Q());
                                  RetypeInto(dialog, 1235, "qgpl");
                              }))
        << Logged().right(2500).toStdString();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().Left(9 + name.GetLength()), "QPFRDATA/" + name);

    const CString where = " FROM QGPL/QAZKMCSJSM WHERE LIBNAME = 'QPFRDATA' AND COLNAME = '" + name + "'";
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(First("SELECT COUNT(*) AS N" + where)) > 0; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(First("SELECT COUNT(*) AS N" + where), First("SELECT COUNT(DISTINCT JBNAME || JBUSER || JBNBR) AS N" + ofUser));
    EXPECT_EQ(First("SELECT SUM(CPUMSEC) AS N" + where), First("SELECT SUM(JBCPU) AS N" + ofUser));
    EXPECT_EQ(First("SELECT SUM(INTERVALS) AS N" + where),
              First("SELECT COUNT(*) AS N FROM (SELECT DISTINCT JBNAME, JBUSER, JBNBR, INTNUM" + ofUser + ") X"));
    EXPECT_EQ(First("SELECT COUNT(*) AS N" + where + " AND JBCUSR <> '" + user + "'"), "0");
    EXPECT_TRUE(Logged().contains("Job summary made in the output library")) << Logged().right(2500).toStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS " + jobs, nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMCSJSM", nullptr);
}

// Analyses -> Combined job summary on two selected collections: both are chosen in the
// dialog, and the host totals each job once over both into QGPL/QAZKMCSCJS, counting the
// collections it ran in.
TEST_F(SysCollAnalysesUserPathTest, TheCombinedJobSummaryOfTwoCollectionsTotalsEachJobOnceOverBoth)
{
    struct Uninstall
    {
        ~Uninstall() { AnalysisPromptHook().Set(nullptr); }
    } uninstall;
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMCSCJS", nullptr);
    // Two collections of a library of their own, copies of QPFRDATA's collection with job data.
    const CString library = "H118CS";
    // An ended collection: the running one goes on writing (and can sort first at a year's turn).
    const CString running = First("SELECT CURCOL AS N FROM QSYS2/COLLECTION_SERVICES_INFO").Trim();
    const CString source = First("SELECT MIN(TABLE_PARTITION) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                 "TABLE_SCHEMA = 'QPFRDATA' AND TABLE_NAME = 'QAPMJOBMI' AND TABLE_PARTITION <> '" +
                                 running + "'");
    ASSERT_NE(source, "<none>");
    RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('DLTLIB LIB(" + library + ")')", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('CRTLIB LIB(" + library + ")')", nullptr));
    for (const char* copy : {"Q001000001", "Q001000002"})
        ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                              "CALL QSYS2.QCMDEXC('ROVADEZ/CPYCSCOL FROMLIB(QPFRDATA) FROMCOL(" +
                                                  source + ") TOLIB(" + library + ") TOCOL(" + copy + ")')",
                                              nullptr))
            << copy;
    const std::vector<int> rows = OpenJobDataCollections(library, 2);
    ASSERT_EQ(rows.size(), 2u);
    const CString first = JobsAlias(library, CollectionAt(rows[0]), "H118CJOB1");
    const CString second = JobsAlias(library, CollectionAt(rows[1]), "H118CJOB2");
    const CString both = "(SELECT JBNAME, JBUSER, JBNBR, JBCPU FROM " + first +
                         " UNION ALL SELECT JBNAME, JBUSER, JBNBR, JBCPU FROM " + second + ") X";
    const auto distinctJobs = [](const CString& from)
    { return "SELECT COUNT(*) AS N FROM (SELECT DISTINCT JBNAME, JBUSER, JBNBR FROM " + from + ") Y"; };

    std::vector<CString> chosen;
    ASSERT_TRUE(RunJobSummary(rows, kCombinedJobSummary, chosen,
                              [&](CVantrelJobSummaryDlg& dialog) { RetypeInto(dialog, 1235, "qgpl"); }))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(chosen.size(), 2u);

    const CString table = " FROM QGPL/QAZKMCSCJS";
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(First("SELECT COUNT(*) AS N" + table)) > 0; }, 60000))
        << Logged().right(2500).toStdString();
    EXPECT_EQ(First("SELECT COUNT(*) AS N" + table), First(distinctJobs(both)));
    EXPECT_EQ(First("SELECT SUM(CPUMSEC) AS N" + table), First("SELECT SUM(JBCPU) AS N FROM " + both));
    // A job of both collections counts two.
    EXPECT_EQ(TextToInt(First("SELECT SUM(COLLECTIONS) AS N" + table)),
              TextToInt(First(distinctJobs(first))) + TextToInt(First(distinctJobs(second))));
    EXPECT_EQ(First("SELECT MAX(COLLECTIONS) AS N" + table), "2");
    EXPECT_TRUE(Logged().contains("Combined job summary made in the output library"))
        << Logged().right(2500).toStdString();
    for (const CString& alias : {first, second})
        RunStatementOnDataManager(kSystem, "DROP ALIAS " + alias, nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE QGPL/QAZKMCSCJS", nullptr);
    RunStatementOnDataManager(kSystem, "CALL QSYS2.QCMDEXC('DLTLIB LIB(" + library + ")')", nullptr);
}

// The analysis that alters a collection for good asks first: by clicks, the row's Analyses →
// "Change sensitive user data", the warning answered with OK; the host then holds masked job
// and user names in the collection's job data, and no name it held before.
TEST_F(SysCollAnalysesUserPathTest, ChangingSensitiveUserDataAsksFirstAndMasksTheCollectionsJobNames)
{
    constexpr UINT kChangeSensitiveData = 39120 + 3;
    Unanalysed found;
    OpenUnanalysedCollectionsLibrary(found);
    if (HasFatalFailure())
        return;
    const CString name = found.collection->m_strCollectionName;
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CREATE OR REPLACE ALIAS QGPL/H122MASK FOR " + found.library + "/QAPMJOBMI(" + name + ")", nullptr));
    const CString unmasked = "SELECT COUNT(*) AS N FROM QGPL/H122MASK WHERE JBNAME NOT LIKE 'JOB%' OR JBUSER NOT "
                             "LIKE 'USR%' OR JBCUSR NOT LIKE 'USR%'";
    const CString jobs = First("SELECT COUNT(DISTINCT JBNAME) AS N FROM QGPL/H122MASK");
    ASSERT_NE(First(unmasked), "0");

    CString asked;
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&asked](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strTitle;
                                        ClickDialogControl(dialog, IDOK);
                                    });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), found.listRow);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kChangeSensitiveData, &states);
    RightClickRow(found.listRow);
    ASSERT_TRUE(PumpUntil([&] { return First(unmasked) == "0"; }, 60000)) << Logged().right(1500).toStdString();
    EXPECT_EQ(states.texts[kChangeSensitiveData], "Change sensitive user data");
    EXPECT_EQ(asked, "Run Change sensitive user data?");
    // Each job keeps a name of its own.
    EXPECT_EQ(First("SELECT COUNT(DISTINCT JBNAME) AS N FROM QGPL/H122MASK"), jobs);
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H122MASK", nullptr);
}
