// A collection's analyses on a demo host: a numbered analysis and the chooser's analyses run
// the server library's job summary of system collections from the collections' own job
// data, at once or through the SQL statement queue; the host's refusal ends a run; the
// parameter templates run per collection, once, or split.
#include "DemoMonitorsSuite.h"
#include "CMenu.h"
#include "MenuItemTexts.h"
#include "CodeLookups.h"
#include "FolderBaseObject.h"
#include "FolderLinks.h"
#include "FolderUserDefinedReport.h"
#include "HostFileLink.h"
#include "FolderTestSupport.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "RecordingScheduleOptions.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "SummaryPrompterSteps.h"
#include "TestComponentCS.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// A library of the demo whose system collections have not been analysed.
const char* const kAnalysesLibrary = "NEWCOLS";

struct RecordedAnalysis
{
    CString routine = "QZKMA20";
    CString parmList;
    std::vector<CString> calls;
    std::vector<CString> cacheKeys;
    bool submitted = false;
};

class RecordingAnalysisMgr : public IStoredProcedureMgr
{
public:
    explicit RecordingAnalysisMgr(RecordedAnalysis& run) : m_run(run) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString&) override { return TRUE; }
    CString GetAnalysisProgram(const CString&, const CString&) override { return m_run.routine; }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString&) override
    {
        m_run.calls.push_back(routine + "(" + parameters + ")");
        return TRUE;
    }
    BOOL GetDefaultParmList(const CString&, const std::vector<CString>&, const CString&, CString&, CString&, int,
                            const CString&, const CString&, CString& parmList) override
    {
        parmList = m_run.parmList;
        return TRUE;
    }
    void UpdateCollectionsCache(const CString& key, int) override { m_run.cacheKeys.push_back(key); }
    void SubmitAnalyses() override { m_run.submitted = true; }

private:
    RecordedAnalysis& m_run;
};

class CollectionAnalysesHostTest : public DemoMonitorsSuite
{
protected:
    void SetUp() override
    {
        DemoMonitorsSuite::SetUp();
        CRemoteDBCommand::Clear();
        CServerRoutineMgr::Install();
        m_root = std::make_unique<TestCSRoot>(kSystem);
        m_root->SetOwnerWindow(m_window.get());
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteDBCommand::Clear();
        SetStoredProcedureMgrFactory(nullptr);
        m_libraries.clear();
        m_root.reset();
        AppHostSuite::TearDown();
    }

    std::unique_ptr<TestCSCollection> Collection(const CString& library, const CString& name)
    {
        m_libraries.push_back(std::make_unique<TestCSLib>(m_root.get(), LibraryListEntry(library)));
        auto collection = std::make_unique<TestCSCollection>(m_libraries.back().get(), library, name);
        collection->m_strVRM = "750";
        collection->SetOwnerWindow(m_window.get());
        return collection;
    }
    static LookupRows Query(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, nullptr, rows)) << sql;
        return rows;
    }
    static CString First(const CString& sql, const CString& column)
    {
        const LookupRows rows = Query(sql);
        return rows.rows.empty() ? CString("<none>") : rows.Value(0, column).Trim();
    }
    // The library's first system collection with job data.
    static CString AnyCollection()
    {
        return First(CString("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '") +
                         kAnalysesLibrary +
                         "' AND TABLE_NAME = 'QAPMJOBMI' ORDER BY TABLE_PARTITION FETCH FIRST 1 ROWS ONLY",
                     "TABLE_PARTITION");
    }
    // The library's system collections with job data and no job summary yet, oldest first.
    static std::vector<CString> Unanalysed()
    {
        const LookupRows rows =
            Query(CString("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '") +
                  kAnalysesLibrary + "' AND TABLE_NAME = 'QAPMJOBMI' ORDER BY TABLE_PARTITION");
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            const CString name = rows.Value(row, "TABLE_PARTITION").Trim();
            if (!Exists("QAZKMCSJ_" + name))
                names.push_back(name);
        }
        return names;
    }
    static bool Exists(const CString& table)
    {
        return First(CString("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '") + kAnalysesLibrary +
                         "' AND TABLE_NAME = '" + table + "'",
                     "N") == "1";
    }
    static bool IndexExists(const CString& index)
    {
        return First(CString("SELECT COUNT(*) AS N FROM QSYS2/SYSINDEXES WHERE INDEX_SCHEMA = '") + kAnalysesLibrary +
                         "' AND INDEX_NAME = '" + index + "'",
                     "N") == "1";
    }
    // The jobs and interval rows of the collection's job data, as "jobs/rows".
    static CString JobData(const CString& collection)
    {
        EXPECT_TRUE(RunStatementOnDataManager(kSystem,
                                              "CREATE OR REPLACE ALIAS QGPL/H59JOBS FOR " + CString(kAnalysesLibrary) +
                                                  "/QAPMJOBMI(" + collection + ")",
                                              nullptr));
        return First("SELECT COUNT(DISTINCT JBNAME || JBUSER || JBNBR) || '/' || COUNT(*) AS V FROM QGPL/H59JOBS", "V");
    }
    static CString Summary(const CString& collection)
    {
        return First("SELECT COUNT(*) || '/' || SUM(INTERVALS) AS V FROM " + CString(kAnalysesLibrary) + "/QAZKMCSJ_" +
                         collection,
                     "V");
    }
    static CString Entry(const CString& collection)
    {
        return PadOrTruncate(kAnalysesLibrary, 10) + PadOrTruncate(collection, 10) + "750";
    }
    void RunSqlQueue()
    {
        CRemoteDBCommand::StartThread();
        ASSERT_TRUE(PumpUntil(
            []
            {
                const int last = CRemoteDBCommand::GetCommandCount() - 1;
                return !CRemoteDBCommand::m_bRunning && last >= 0 &&
                       !CRemoteDBCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty();
            },
            60000));
    }
    RecordedAnalysis& Record()
    {
        auto run = std::make_shared<RecordedAnalysis>();
        m_recorded = run;
        SetStoredProcedureMgrFactory([run](const StoredProcedureMgrRequest&) -> std::unique_ptr<IStoredProcedureMgr>
                                     { return std::make_unique<RecordingAnalysisMgr>(*run); });
        return *run;
    }

    std::unique_ptr<TestCSRoot> m_root;
    std::vector<std::unique_ptr<TestCSLib>> m_libraries;
    std::shared_ptr<RecordedAnalysis> m_recorded;
};
} // namespace

TEST_F(CollectionAnalysesHostTest, ANumberedAnalysisMakesEachCollectionsJobSummaryFromItsJobData)
{
    const std::vector<CString> names = Unanalysed();
    ASSERT_GE(names.size(), 2u) << "collections of the library without a job summary";
    auto collection = Collection(kAnalysesLibrary, names[0]);
    std::vector<CString> entries = {Entry(names[0]), Entry(names[1])};

    // 20 is the job summary, 21 its index, in the system collections' routine table.
    ASSERT_TRUE(collection->Summarize(20, entries, CString(), CString())) << Logged().right(1500).toStdString();
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(names[i].ToStdString());
        ASSERT_TRUE(Exists("QAZKMCSJ_" + names[i]));
        EXPECT_EQ(Summary(names[i]), JobData(names[i])) << "a row per job, with all its intervals";
        EXPECT_FALSE(IndexExists("QAZKMCSX_" + names[i]));
    }
    std::vector<CString> first = {Entry(names[0])};
    ASSERT_TRUE(collection->Summarize(21, first, CString(), CString()));
    EXPECT_TRUE(IndexExists("QAZKMCSX_" + names[0]));
    EXPECT_FALSE(IndexExists("QAZKMCSX_" + names[1]));

    // A second summary replaces the first, and the index made over it goes with it.
    ASSERT_TRUE(collection->Summarize(20, first, CString(), CString()));
    EXPECT_EQ(Summary(names[0]), JobData(names[0]));
    EXPECT_FALSE(IndexExists("QAZKMCSX_" + names[0]));
}

TEST_F(CollectionAnalysesHostTest, TheHostsRefusalEndsTheRunBeforeTheNextCollection)
{
    const std::vector<CString> names = Unanalysed();
    ASSERT_GE(names.size(), 1u);
    auto collection = Collection(kAnalysesLibrary, names[0]);
    // The index before its summary: the host says why, and the next collection is not run.
    std::vector<CString> entries = {Entry(names[0]), Entry("NOSUCHCOL")};
    EXPECT_FALSE(collection->Summarize(21, entries, CString(), CString()));
    EXPECT_TRUE(Logged().contains("Run the job summary first")) << Logged().right(1500).toStdString();
    EXPECT_FALSE(IndexExists("QAZKMCSX_" + names[0]));

    // A collection without job data.
    std::vector<CString> missing = {Entry("NOSUCHCOL")};
    EXPECT_FALSE(collection->Summarize(20, missing, CString(), CString()));
    EXPECT_TRUE(
        Logged().contains(QStringLiteral("Collection NOSUCHCOL has no job data in library %1").arg(kAnalysesLibrary)));
    EXPECT_FALSE(Exists("QAZKMCSJ_NOSUCHCOL"));
}

TEST_F(CollectionAnalysesHostTest, TemplatesRunPerCollectionOnceOrSplitAndRefreshEachCollectionsCache)
{
    RecordedAnalysis& run = Record();
    auto collection = Collection("QPFRDATA", "Q001");
    // A qualified entry has its own library and release; a plain one takes the folder's.
    std::vector<CString> entries = {"OTHERLIB  Q002      740", "Q003"};
    run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<VRM>>'\r\n\r\n'<<LIBRARYXYZ>>', '<<COLTYPE>>'   ";
    ASSERT_TRUE(collection->Summarize(20, entries, CString(), CString()));
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMA20('OTHERLIB', 'Q002', '740')", "QZKMA20('OTHERLIB', '*CS')",
                                               "QZKMA20('QPFRDATA', 'Q003', '750')", "QZKMA20('QPFRDATA', '*CS')"}));
    EXPECT_EQ(run.cacheKeys, (std::vector<CString>{"CSOTHERLIB  Q002      ", "CSQPFRDATA  Q003      "}));
    EXPECT_TRUE(run.submitted);

    // A last line without the library stands for every collection.
    run.calls.clear();
    run.parmList = "'*ALL', '<<COLTYPE>>'";
    ASSERT_TRUE(collection->Summarize(20, entries, CString(), CString()));
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMA20('*ALL', '*CS')"}));

    // No entries: the collection alone, with the standard parameters.
    run.calls.clear();
    run.parmList.Empty();
    std::vector<CString> none;
    ASSERT_TRUE(collection->Summarize(20, none, CString(), CString()));
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMA20('QPFRDATA', 'Q001')"}));

    // The stack routine's option 2 runs as 0, then 1.
    run.calls.clear();
    run.routine = "QZKMVKSTKA";
    run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 'X', '**2', 7";
    std::vector<CString> one = {"Q004"};
    ASSERT_TRUE(collection->Summarize(20, one, CString(), CString()));
    EXPECT_EQ(run.calls, (std::vector<CString>{"QZKMVKSTKA('QPFRDATA', 'Q004', 'X', '**0', 7)",
                                               "QZKMVKSTKA('QPFRDATA', 'Q004', 'X', '**1', 7)"}));
}

TEST_F(CollectionAnalysesHostTest, TheChooserRunsTheTickedAnalysesAtOnceOrThroughTheQueue)
{
    const std::vector<CString> names = Unanalysed();
    ASSERT_GE(names.size(), 1u);
    auto collection = Collection(kAnalysesLibrary, names[0]);
    std::vector<CString> entries = {Entry(names[0])};

    // Cancel runs nothing.
    auto answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMJBSMCS"}, false, false, answer);
    EXPECT_FALSE(collection->AnalyzeCollection(kSystem, 5, "CS", entries, CString(), CString(), 0, CString()));
    ASSERT_TRUE(answer->shown);
    EXPECT_NE(answer->title.Find("Analyze Collection"), -1) << answer->title;
    EXPECT_EQ(answer->offered,
              (std::vector<CString>{"QZKMCSA3", "QZKMCSXRF1", "QZKMJBSMCS", "QZKMIXSMCS", "QZKMCSMJS", "QZKMANLCS",
                                     "QZKMCSJSUM", "QZKMCSCJS1"}))
        << "by position";
    EXPECT_FALSE(Exists("QAZKMCSJ_" + names[0]));

    // At once: the summary is there when the call returns.
    answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMJBSMCS"}, false, true, answer);
    ASSERT_TRUE(collection->AnalyzeCollection(kSystem, 5, "CS", entries, CString(), CString(), 0, CString()));
    EXPECT_EQ(Summary(names[0]), JobData(names[0]));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);

    // In batch: queued, the refresh of the collection's cached flags behind it, and made once
    // the SQL worker ran.
    const CString refresh = "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('" + CString(kAnalysesLibrary) + "', '" +
                            names[0] + "') WHERE LIBNAME = '" + CString(kAnalysesLibrary) + "' AND COLNAME = '" +
                            names[0] + "' AND COLTYPE = 'CS'";
    answer = std::make_shared<SummaryPrompterAnswer>();
    AnswerNextSummaryPrompter({"QZKMIXSMCS"}, true, true, answer);
    ASSERT_TRUE(collection->AnalyzeCollection(kSystem, 5, "CS", entries, CString(), CString(), 0, CString()));
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL QZKMGUI/QZKMIXSMCS ('" + CString(kAnalysesLibrary) + "', '" + names[0] + "', '750')");
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(1).m_strCommand, refresh);
    const std::vector<CString> bar = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(bar.begin(), bar.end(), CString("Analysis submitted successfully")), bar.end());
    RunSqlQueue();
    EXPECT_TRUE(IndexExists("QAZKMCSX_" + names[0]));

    // Without collections there is nothing to choose for.
    std::vector<CString> none;
    EXPECT_FALSE(collection->AnalyzeCollection(kSystem, 5, "CS", none, CString(), CString(), 0, CString()));
    const std::vector<CString> after = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find_if(after.begin(), after.end(),
                           [](const CString& text)
                           { return text.Find("The list of collections must be supplied.") >= 0; }),
              after.end());
}

TEST_F(CollectionAnalysesHostTest, AnOutputTablesPropertiesOpenTheObjectSheetAndACollectionsDoNot)
{
    std::vector<CString> opened;
    ObjectPropertiesSheetLink().Set(
        [&](CFolder&, const CString& library, const CString& file, const CString& type, const CString& attribute,
            const CString& text, int) { opened.push_back(library + "/" + file + " " + type + " " + attribute + " " + text); });
    auto collection = Collection("QPFRDATA", "Q001");
    EXPECT_EQ(collection->DisplayProperties(m_window.get()), 0);
    EXPECT_TRUE(opened.empty());
    CReportCatalogEntry entry;
    entry.m_strFile = "QAZKMCSJ_Q001";
    entry.m_strObjectRemarks = "Job summary";
    collection->m_bSQLTable = true;
    collection->SetCatalogEntry(&entry);
    EXPECT_EQ(collection->DisplayProperties(m_window.get()), 0);
    EXPECT_EQ(opened, (std::vector<CString>{"QPFRDATA/QAZKMCSJ_Q001 *FILE PF Job summary"}));
    collection->SetCatalogEntry(nullptr);
    ObjectPropertiesSheetLink().Set(nullptr);
}

// Commands whose window comes from a part that registers it at start: with nothing
// registered each says so in the bar, with a double registered the double runs.
TEST_F(CollectionAnalysesHostTest, CommandsWithNothingRegisteredSayWhyAndRunWhatIsRegistered)
{
    CReportCatalogEntry entry;
    entry.m_strFile = "QAZKMCSJ_Q001";
    auto table = Collection("QPFRDATA", "Q001");
    table->m_bSQLTable = true;
    table->SetCatalogEntry(&entry);
    CFolderBaseObject object(m_root.get(), "APPDATA", "ORDHIST", "*FILE", "PF", "Orders", "ORDHIST", "1", "10");
    CUtil util(kSystem, 0, m_window.get());
    CReportCatalogEntry userEntry;
    userEntry.m_strTitle = "Busy jobs";
    userEntry.m_strSQL = "SELECT 1 FROM SYSIBM/SYSDUMMY1";
    CFolderUserDefinedReport userReport(m_root.get(), &userEntry);
    std::vector<CString> calls;
    const struct
    {
        const char* command;
        // Registers the double (record) or nothing (null).
        std::function<void(std::vector<CString>* record)> install;
        std::function<void()> run;
        const char* text;
    } rows[] = {
        {"Properties of an output table",
         [](std::vector<CString>* record)
         {
             ObjectPropertiesSheetLink().Set(
                 record ? std::function<ObjectPropertiesSheetOpener>(
                              [record](CFolder&, const CString& library, const CString& file, const CString&,
                                       const CString&, const CString&, int) { record->push_back(library + "/" + file); })
                        : nullptr);
         },
         [&] { table->DisplayProperties(m_window.get()); }, "The object properties sheet is not available in this build"},
        {"Create graph",
         [](std::vector<CString>* record)
         {
             ObjectGraphEditorLink().Set(record ? std::function<ObjectGraphEditor>([record](CFolderBaseObject& shown)
                                                                                  { record->push_back(shown.GetValue(0)); })
                                                : nullptr);
         },
         [&] { object.CreateGraph(); }, "The graph editor is not available in this build"},
        {"Copy spooled file",
         [](std::vector<CString>* record)
         {
             SetCopySpoolFileDialog(record ? CopySpoolFileDialog(
                                                 [record](const CString& system, const std::vector<CFolderBaseSpoolFile*>&,
                                                          int, IVantrelWindow*) -> INT_PTR
                                                 {
                                                     record->push_back(system);
                                                     return IDOK;
                                                 })
                                           : nullptr);
         },
         [&] { util.CopySpoolFile({}, 0); }, "Copying and downloading spooled files is not available in this build"},
        {"Properties of a user-defined report",
         [](std::vector<CString>* record)
         {
             FolderReportLinks().userReportPropertiesSheet =
                 record ? std::function<BOOL(IVantrelWindow*, CReportCatalogEntry*, CVantrelQueryDefinition*)>(
                              [record](IVantrelWindow*, CReportCatalogEntry* entry, CVantrelQueryDefinition*)
                              {
                                  record->push_back(entry->m_strTitle);
                                  return FALSE;
                              })
                        : nullptr;
         },
         [&] { userReport.DisplayProperties(m_window.get()); },
         "The user-defined report properties sheet is not available in this build"},
        {"Properties of a component root", nullptr, [&] { m_root->DisplayProperties(m_window.get()); },
         "The system properties sheet is not available in this build"},
        {"Work with active jobs", nullptr,
         [&] { m_window->WorkWithJobs("QZDASOINIT", "QUSER", "123456", "*ACTIVE", kSystem, TRUE); },
         "The Active jobs pane is not available in this build"},
    };
    const auto shown = [&](const char* text)
    {
        for (const CString& line : m_window->GetMessageBarTexts())
            if (line.Find(text) >= 0)
                return true;
        return false;
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.command);
        m_window->ClearMessageBarTexts();
        if (row.install)
            row.install(nullptr);
        row.run();
        EXPECT_TRUE(PumpUntil([&] { return shown(row.text); }, 5000));
        if (!row.install)
            continue;
        m_window->ClearMessageBarTexts();
        calls.clear();
        row.install(&calls);
        row.run();
        row.install(nullptr);
        EXPECT_EQ(calls.size(), 1u) << "the registered double runs";
        EXPECT_FALSE(shown(row.text));
    }
    table->SetCatalogEntry(nullptr);
}

TEST_F(CollectionAnalysesHostTest, TheAnalysesMenuOffersTheChooserAndTheAnalysesTheConditionSelects)
{
    auto collection = Collection(kAnalysesLibrary, "Q001");
    std::unique_ptr<IStoredProcedureMgr> manager = collection->CreateProcedureMgr("750", 5);
    ASSERT_NE(manager, nullptr);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // A collection's condition: its report version, the index analyses and the job summaries.
    EXPECT_EQ(manager->AppendAnalysesMenu(&menu, collection->GetReportVersionFilter() + " AND TYPE IN(11) ", FALSE, FALSE), 9)
        << Logged().right(1500).toStdString();
    const std::vector<CString> items = MenuItemTexts(menu);
    EXPECT_EQ(items, (std::vector<CString>{"33831 Analyze Collection...", "0 ", "39375 Run ALL Default Analyses",
                                           "39119 Schedule Run ALL Default Analyses...", "39122 Situation analysis",
                                           "39123 Change sensitive user data", "39141 Job summary index",
                                           "39321 Job summary", "39322 Combined job summary"}));
    // The collection's menu takes them as its "Analyses" submenu.
    CMenu collectionMenu;
    ASSERT_TRUE(collectionMenu.CreatePopupMenu());
    collectionMenu.AppendMenu(MF_STRING, 1, "First");
    collection->BuildAnalysesMenu(&collectionMenu, 0);
    ASSERT_EQ(collectionMenu.GetMenuItemCount(), 2);
    CString submenu;
    collectionMenu.GetMenuString(0, submenu, MF_BYPOSITION);
    EXPECT_EQ(submenu, "Analyses");
    CMenu* analyses = collectionMenu.GetSubMenu(0);
    ASSERT_NE(analyses, nullptr);
    EXPECT_EQ(analyses->GetMenuItemCount(), 9);
    EXPECT_EQ(analyses->GetMenuItemID(0), 33831u);
    collectionMenu.DestroyMenu();
    // An output table's condition selects none.
    CMenu none;
    ASSERT_TRUE(none.CreatePopupMenu());
    collection->m_bSQLTable = true;
    EXPECT_EQ(manager->AppendAnalysesMenu(&none, collection->GetReportVersionFilter() + " AND TYPE IN(11) ", FALSE, FALSE), 2);
    menu.DestroyMenu();
    none.DestroyMenu();
}

// The host's job totals over a time range: made in the output library from every collection
// made within the range; an output library that does not exist, or a range before every
// collection, is refused and makes nothing.
TEST_F(CollectionAnalysesHostTest, JobTotalsOverATimeRangeAreRefusedWithoutALibraryOrACollectionInTheRange)
{
    StoredProcedureMgrRequest request;
    request.owner = m_window.get();
    request.system = kSystem;
    request.componentType = 5;
    ASSERT_TRUE(CreateStoredProcedureMgr(request)->CreateRoutine("QZKMCSMJS"));
    // The call's host error, "" when it ran.
    auto call = [](const char* library, const char* from, const char* to)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        if (manager.ExecuteSQLStatement(CString("CALL QZKMGUI/QZKMCSMJS ('75', '") + library + "', '" + from + "', '" +
                                            to + "',  ' ', '1111006', '')",
                                        TRUE))
            return CString();
        return manager.GetLastErrorText();
    };
    const CString noLibrary = call("NOSUCHLIB", "2000-01-01-00.00.00.000000", "2100-01-01-00.00.00.999999");
    EXPECT_GE(noLibrary.Find("CPF9810 - Library NOSUCHLIB not found."), 0) << noLibrary.ToStdString();
    const CString noCollection = call(kAnalysesLibrary, "2000-01-01-00.00.00.000000", "2000-01-02-00.00.00.999999");
    EXPECT_GE(noCollection.Find("No collection with job data was made between"), 0) << noCollection.ToStdString();
    EXPECT_FALSE(Exists("QAZKMCSMJS"));
    EXPECT_EQ(call(kAnalysesLibrary, "2000-01-01-00.00.00.000000", "2100-01-01-00.00.00.999999"), "");
    EXPECT_TRUE(Exists("QAZKMCSMJS"));
}

namespace
{
ProcedureEntry Routine(const char* program, int type, int pos, const char* name, int minVRM = 710, int maxVRM = 0,
                       const char* runDefault = "0")
{
    ProcedureEntry entry;
    entry.program = program;
    entry.type = type;
    entry.pos = pos;
    entry.analysisName = name;
    entry.description = CString("About ") + program;
    entry.minVRM = minVRM;
    entry.maxVRM = maxVRM;
    entry.runDefault = runDefault;
    return entry;
}

// The prompter's dialog, its step applied by real events once it has listed its analyses.
struct PrompterRun
{
    INT_PTR result = 0;
    std::vector<CString> offered;
    std::vector<CString> ticked; // as the list showed them when it opened
};

void ClickAnalysesBox(CWnd& dialog, UINT id)
{
    QWidget* box = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A real click on the check box of the program's row.
void ClickProgramBox(CVantrelSummaryPrompterDlg& dialog, const CString& program)
{
    CListCtrl* list = dialog.GetAnalysesList();
    auto* view = dynamic_cast<ListCtrlView*>(list->GetWidget());
    for (int row = 0; view && row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, CVantrelSummaryPrompterDlg::kProgramColumn) == program)
        {
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              ListCellDelegate::CheckBoxRect(view->visualRect(index), view).center());
        }
}

CString ErrorLine(CVantrelSummaryPrompterDlg& dialog)
{
    CString text;
    if (CWnd* line = dialog.GetMessageBar())
        line->GetWindowText(text);
    return text;
}

bool Shown(CVantrelSummaryPrompterDlg& dialog, UINT id)
{
    return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE;
}
} // namespace

// The analyses of the component's table: of the types and pattern asked, within the
// release filter, with a position below the default analyses' and not a job summaries
// report; ticked by the stored choice, a whole program name at a time, or as run by default.
TEST(AnalysisChoicesTest, TheListHoldsTheMatchingAnalysesTickedByTheStoredChoiceOrTheDefaultMark)
{
    const std::vector<ProcedureEntry> routines = {
        Routine("QZKMVK10", 11, 30, "Later one"),
        Routine("QZKMVK1", 11, 10, "First one"),
        Routine("QZKMVKOLD", 11, 12, "Old one", 710, 730),
        Routine("QZKMVKIDX", 1, 14, "Index kind"),
        Routine("QZKMVKJS", 11, 16, "Job Summaries by user"),
        Routine("QZKMRUNDFU", 11, 255, "The default analyses"),
        Routine("QZKMVKNOP", 11, 0, "No position"),
        Routine("QZKMGVX", 11, 18, "Another component"),
        Routine("QZKMVKDF", 11, 20, "", 710, 0, "1"),
    };
    struct Case
    {
        const char* types;
        const char* pattern;
        const char* filter;
        BOOL runDefault;
        const char* stored;
        std::vector<CString> listed;
        std::vector<CString> ticked;
    };
    const Case cases[] = {
        {"11", "QZKMVK%", "", FALSE, "QZKMVK1, ", {"QZKMVK1", "QZKMVKOLD", "QZKMVKDF", "QZKMVK10"}, {"QZKMVK1"}},
        {"11", "QZKMVK%", "750", TRUE, "QZKMVK10, ", {"QZKMVK1", "QZKMVKDF", "QZKMVK10"}, {"QZKMVKDF", "QZKMVK10"}},
        {"1, 11", "QZKM%", "720", FALSE, "", {"QZKMVK1", "QZKMVKOLD", "QZKMVKIDX", "QZKMGVX", "QZKMVKDF", "QZKMVK10"},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.types) + " " + c.pattern + " " + c.filter);
        std::vector<CString> listed;
        std::vector<CString> ticked;
        for (const AnalysisChoice& row : AnalysisChoices(routines, c.types, c.pattern, c.filter, c.runDefault, c.stored))
        {
            listed.push_back(row.program);
            if (row.checked)
                ticked.push_back(row.program);
            if (row.program == "QZKMVKDF")
            {
                EXPECT_EQ(row.description, "About QZKMVKDF") << "no name: the description";
            }
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(ticked, c.ticked);
    }
}

// The prompter over a system collection, by real clicks: OK with nothing ticked is refused,
// the job boxes show the priority and schedule only for a job, a busy OK is refused; the
// choice and the eight preferences are stored, and reopening for the same component and
// release ticks exactly the stored programs.
TEST_F(CollectionAnalysesHostTest, ThePrompterStoresItsChoiceAndTicksItOnReopening)
{
    CVantrelPreferences::SetString(CVantrelSummaryPrompterDlg::SelectionPreference(5, "750"), CString(), TRUE);
    CVantrelPreferences::SetInt("RunAnalysesInBatch", 0, TRUE);
    CVantrelPreferences::SetInt("UseHighPriority", 0, TRUE);
    RecordedSchedule schedule;
    schedule.date = "010527";
    schedule.time = "0300";
    schedule.frequency = 1;
    schedule.day = 4;
    const RecordingScheduleOptions::Installed scheduler(schedule);
    const CString name = AnyCollection();
    const auto open = [&](const std::function<void(CVantrelSummaryPrompterDlg&)>& step)
    {
        PrompterRun run;
        CVantrelSummaryPrompterDlg dialog(kSystem, kAnalysesLibrary, name, "750", 5, m_window.get(), CString(), FALSE);
        run.result = RunModalWithStep<CVantrelSummaryPrompterDlg>(
            dialog,
            [&](CVantrelSummaryPrompterDlg& d)
            {
                CListCtrl* list = d.GetAnalysesList();
                for (int row = 0; row < list->GetItemCount(); ++row)
                {
                    const CString program = list->GetItemText(row, CVantrelSummaryPrompterDlg::kProgramColumn);
                    run.offered.push_back(program);
                    if (list->GetCheck(row))
                        run.ticked.push_back(program);
                }
                step(d);
            });
        return run;
    };
    CString empty;
    CString busy;
    CString busyClear;
    int tickedWhileBusy = 0;
    bool jobBoxesHidden = false;
    bool jobBoxesShown = false;
    const PrompterRun first = open(
        [&](CVantrelSummaryPrompterDlg& d)
        {
            ClickDialogControl(d, IDOK);
            empty = ErrorLine(d);
            jobBoxesHidden = !Shown(d, IDC_SUMMARY_HIGH_PRIORITY) && !Shown(d, IDC_SUMMARY_SCHEDULE) &&
                             !Shown(d, IDC_SUMMARY_SCHEDULE_TEXT);
            ClickProgramBox(d, "QZKMJBSMCS");
            ClickProgramBox(d, "QZKMCSMJS");
            ClickAnalysesBox(d, IDC_SUMMARY_RUN_AS_JOB);
            jobBoxesShown = Shown(d, IDC_SUMMARY_HIGH_PRIORITY) && Shown(d, IDC_SUMMARY_SCHEDULE) &&
                            Shown(d, IDC_SUMMARY_SCHEDULE_TEXT);
            ClickAnalysesBox(d, IDC_SUMMARY_RUN_AS_JOB);
            jobBoxesHidden = jobBoxesHidden && !Shown(d, IDC_SUMMARY_HIGH_PRIORITY) &&
                             !Shown(d, IDC_SUMMARY_SCHEDULE) && !Shown(d, IDC_SUMMARY_SCHEDULE_TEXT);
            ClickAnalysesBox(d, IDC_SUMMARY_RUN_AS_JOB);
            ClickAnalysesBox(d, IDC_SUMMARY_HIGH_PRIORITY);
            ClickAnalysesBox(d, IDC_SUMMARY_BATCH);
            d.SetBusy(TRUE, FALSE);
            ClickDialogControl(d, IDOK);
            busy = ErrorLine(d);
            d.SetError(CString(), 0, 0, 0, FALSE, FALSE);
            ClickDialogControl(d, IDC_SUMMARY_CLEAR);
            busyClear = ErrorLine(d);
            for (int row = 0; row < d.GetAnalysesList()->GetItemCount(); ++row)
                tickedWhileBusy += d.GetAnalysesList()->GetCheck(row) ? 1 : 0;
            d.SetBusy(FALSE, FALSE);
            ClickDialogControl(d, IDOK);
        });
    EXPECT_EQ(first.offered, (std::vector<CString>{"QZKMCSA3", "QZKMCSXRF1", "QZKMJBSMCS", "QZKMIXSMCS", "QZKMCSMJS",
                                                   "QZKMANLCS", "QZKMCSJSUM", "QZKMCSCJS1"}));
    EXPECT_TRUE(first.ticked.empty());
    EXPECT_EQ(empty, CVantrelSummaryPrompterDlg::kNoneTicked);
    EXPECT_TRUE(jobBoxesHidden);
    EXPECT_TRUE(jobBoxesShown);
    EXPECT_EQ(busy, CVantrelSummaryPrompterDlg::kInUse);
    EXPECT_EQ(busyClear, CVantrelSummaryPrompterDlg::kInUse);
    EXPECT_EQ(tickedWhileBusy, 2) << "Clear while busy leaves the ticks";
    ASSERT_EQ(first.result, IDOK);
    EXPECT_EQ(CVantrelPreferences::GetString("CS75_1_ProcDefault", CString()), "QZKMJBSMCS, QZKMCSMJS, ");
    EXPECT_EQ(CVantrelPreferences::GetInt("RunAnalysesInBatch", -1), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("UseHighPriority", -1), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("ScheduleAnalyses", -1), 0);
    EXPECT_EQ(CVantrelPreferences::GetString("SchedulerDate", CString()), "010527");
    EXPECT_EQ(CVantrelPreferences::GetString("SchedulerTime", CString()), "0300");
    EXPECT_EQ(CVantrelPreferences::GetInt("SchedulerFrequency", -1), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("SchedulerDay", -1), 4);
    EXPECT_EQ(schedule.kind, "Analyze");

    int batch = -1;
    const PrompterRun again = open([&](CVantrelSummaryPrompterDlg& d) { batch = d.m_bRunAnalysesInBatch; });
    EXPECT_EQ(again.ticked, (std::vector<CString>{"QZKMJBSMCS", "QZKMCSMJS"}));
    EXPECT_EQ(batch, 1) << "the batch box starts from its preference";
}

// The physical disk I/O analysis of a trace needs the hardware file of a system collection
// in the trace's library: refused where it is missing, stored where it is there.
TEST_F(CollectionAnalysesHostTest, ThePhysicalDiskAnalysisNeedsTheHardwareFileInTheLibrary)
{
    const CString withFile =
        First("SELECT TABLE_SCHEMA FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAPMHDWR' FETCH FIRST 1 ROWS ONLY",
              "TABLE_SCHEMA");
    ASSERT_NE(withFile, "<none>");
    ASSERT_EQ(First("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = "
                    "'QAPMHDWR'",
                    "N"),
              "0");
    CVantrelPreferences::SetString(CVantrelSummaryPrompterDlg::SelectionPreference(0, "750"), CString(), TRUE);
    struct Case
    {
        CString library;
        bool stored;
    };
    for (const Case& c : {Case{"QGPL", false}, Case{withFile, true}})
    {
        SCOPED_TRACE(c.library.GetString());
        CVantrelSummaryPrompterDlg dialog(kSystem, c.library, "PEXCOL", "750", 0, m_window.get(), CString(), FALSE);
        CString refused;
        bool listed = false;
        const INT_PTR result = RunModalWithStep<CVantrelSummaryPrompterDlg>(
            dialog,
            [&](CVantrelSummaryPrompterDlg& d)
            {
                CListCtrl* list = d.GetAnalysesList();
                for (int row = 0; row < list->GetItemCount(); ++row)
                    listed = listed ||
                             list->GetItemText(row, CVantrelSummaryPrompterDlg::kProgramColumn) == "QZKMGVPIO3";
                ClickProgramBox(d, "QZKMGVPIO3");
                ClickDialogControl(d, IDOK);
                if (d.GetSafeHwnd() && d.IsWindowVisible())
                    refused = ErrorLine(d);
            });
        EXPECT_TRUE(listed);
        EXPECT_EQ(result, c.stored ? IDOK : IDCANCEL);
        EXPECT_EQ(refused, c.stored ? CString() : CString(CVantrelSummaryPrompterDlg::kMissingDiskFile));
        EXPECT_EQ(CVantrelPreferences::GetString("GV75_1_ProcDefault", CString()),
                  c.stored ? CString("QZKMGVPIO3, ") : CString());
    }
}

// Analyses asked to run as a host job later: the prompter keeps the schedule and the run makes
// the host's folder of batch files when it is missing. A host that cannot make it refuses the
// run with that reason; one that makes it but takes no file says so. Neither schedules or
// runs anything at once.
TEST_F(CollectionAnalysesHostTest, AScheduledAnalysisMakesTheHostsBatchFolderAndRunsNothingAtOnce)
{
    RecordedSchedule schedule;
    schedule.scheduleText = "Daily at 03:00";
    const RecordingScheduleOptions::Installed scheduler(schedule);
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/tmp";
    const CString name = AnyCollection();
    auto collection = Collection(kAnalysesLibrary, name);
    std::vector<CString> entries = {Entry(name)};
    struct Case
    {
        const char* fault;
        bool made;
        CString said;
    };
    const Case cases[] = {
        {"failnth MKDIR 2", false,
         "The analyses were not scheduled: the host has no IFS directory /QKVD/UserData/Vantrel/tmp for their batch "
         "file."},
        {nullptr, true, "Unable to create remote IFS file /QKVD/UserData/Vantrel/tmp/QZKMCSSUM_QAZKMSQL_S"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.said.GetString());
        QDir(folder).removeRecursively();
        if (c.fault)
        {
            ASSERT_EQ(Control(c.fault), "ok");
        }
        Control("counter reset");
        CString shownText;
        auto done = std::make_shared<bool>(false);
        OnNextModal<CVantrelSummaryPrompterDlg>(
            [](CVantrelSummaryPrompterDlg& dialog) { return dialog.m_bInitDone != FALSE; },
            [&shownText, done](CVantrelSummaryPrompterDlg& d)
            {
                for (int row = 0; row < d.GetAnalysesList()->GetItemCount(); ++row)
                    if (d.GetAnalysesList()->GetCheck(row))
                        ClickProgramBox(d, d.GetAnalysesList()->GetItemText(row,
                                                                            CVantrelSummaryPrompterDlg::kProgramColumn));
                ClickProgramBox(d, "QZKMJBSMCS");
                ClickAnalysesBox(d, IDC_SUMMARY_RUN_AS_JOB);
                ClickDialogControl(d, IDC_SUMMARY_SCHEDULE);
                d.GetDlgItem(static_cast<int>(IDC_SUMMARY_SCHEDULE_TEXT))->GetWindowText(shownText);
                *done = true;
                ClickDialogControl(d, IDOK);
            });
        const size_t before = m_window->GetMessageBarTexts().size();
        EXPECT_FALSE(collection->AnalyzeCollection(kSystem, 5, "CS", entries, CString(), CString(), 0, CString()));
        ASSERT_TRUE(*done);
        EXPECT_EQ(shownText, "Daily at 03:00");
        EXPECT_EQ(CVantrelPreferences::GetInt("ScheduleAnalyses", -1), 1);
        EXPECT_EQ(QDir(folder).exists(), c.made);
        const std::vector<CString> bar = m_window->GetMessageBarTexts();
        EXPECT_NE(std::find_if(bar.begin() + static_cast<std::ptrdiff_t>(std::min(before, bar.size())), bar.end(),
                               [&c](const CString& text) { return text.Find(c.said) == 0; }),
                  bar.end());
        EXPECT_EQ(schedule.submits, 0);
        EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
        EXPECT_EQ(QString::fromStdString(Control("statements")).indexOf("CALL QZKMGUI/QZKMJBSMCS"), -1)
            << "nothing ran at once";
        CServerRoutineMgr::ClearBatchText();
    }
    QDir(folder).removeRecursively();
    Control("failnth MKDIR 0");
    CVantrelPreferences::SetInt("ScheduleAnalyses", 0, TRUE);
}
