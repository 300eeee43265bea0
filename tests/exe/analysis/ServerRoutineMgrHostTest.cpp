// The least stored-procedure manager against a simulated host: routines made from the
// local catalogues' texts, kept while current, made again when outdated, and refused when
// no catalogue and no host has them.
#include "CMenu.h"
#include "MenuItemTexts.h"
#include "CodeLookups.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "ResourceLibrary.h"
#include "NumberText.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "RoutineVersionCache.h"
#include "ServerRoutineMgr.h"
#include "SqlHostTest.h"
#include "VantrelPreferences.h"
#include "VantrelConfirmDlg.h"

#include <gtest/gtest.h>

namespace
{
class ServerRoutineMgrHostTest : public SqlHostTest
{
protected:
    void SetUp() override
    {
        SqlHostTest::SetUp();
        // The routine versions outlive a manager: each test learns them from its host.
        ClearAnalysisProcedureCache();
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        SqlHostTest::TearDown();
    }

    StoredProcedureMgrRequest Request() const
    {
        StoredProcedureMgrRequest request;
        request.system = System();
        request.release = "750";
        request.componentType = 5;
        request.quiet = TRUE;
        return request;
    }

    // The version label of the routine in QZKMGUI; "-" when the host lists no such routine.
    CString HostLabel(const CString& routine)
    {
        std::map<CString, CString> routines;
        CServerRoutineMgr lister(Request());
        EXPECT_TRUE(lister.ListServerRoutines(routines));
        const auto found = routines.find(routine);
        return found == routines.end() ? CString("-") : found->second;
    }

    bool Run(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
};

TEST_F(ServerRoutineMgrHostTest, ARoutineIsMadeFromItsCatalogueAndMadeAgainOnlyWhenOutdated)
{
    CServerRoutineMgr::LocalRoutine local;
    CServerRoutineMgr manager(Request());
    ASSERT_TRUE(manager.FindLocalRoutine("QZKMCSCRT1", local));
    EXPECT_NE(local.contents.Find("CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMCSCRT1"), -1);
    const CString current = CString::Formatted("%03d", local.version);

    ASSERT_EQ(HostLabel("QZKMCSCRT1"), "-");
    ASSERT_TRUE(manager.CreateRoutine("QZKMCSCRT1"));
    EXPECT_EQ(HostLabel("QZKMCSCRT1"), current);

    // The host's label tells a fresh manager whether the routine is made again.
    const struct
    {
        const char* hostLabel;
        const char* after;
    } cases[] = {{"999", "999"}, {"000", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hostLabel);
        ASSERT_TRUE(Run(CString("LABEL ON PROCEDURE QZKMGUI/QZKMCSCRT1 IS '") + c.hostLabel + "'"));
        // The versions are learnt once per system: a changed label shows after a cache reset.
        CProgramCaches::ClearAll();
        CServerRoutineMgr fresh(Request());
        EXPECT_TRUE(fresh.CreateRoutine("qzkmcscrt1 "));
        EXPECT_EQ(HostLabel("QZKMCSCRT1"), c.after ? CString(c.after) : current);
    }
}

// Queued creation: a routine the host has never had queues its CREATE and LABEL only; once
// the host holds it in an older version, its DROP goes first. Nothing runs until the queue starts.
TEST_F(ServerRoutineMgrHostTest, QueuedCreationDropsOnlyARoutineTheHostHolds)
{
    CServerRoutineMgr::LocalRoutine local;
    ASSERT_TRUE(CServerRoutineMgr(Request()).FindLocalRoutine("QZKMQXCRTA", local));
    ASSERT_EQ(HostLabel("QZKMQXCRTA"), "-");
    CString contents = local.contents;
    contents.Trim();
    const CString label =
        "LABEL ON Procedure QZKMGUI/QZKMQXCRTA IS '" + CString::Formatted("%03d", local.version) + "'";
    const auto queued = [&](bool hostHolds)
    {
        CRemoteDBCommand::Clear();
        CProgramCaches::ClearAll();
        CServerRoutineMgr manager(Request());
        EXPECT_TRUE(manager.CreateRoutineList({"QZKMQXCRTA"}, FALSE));
        std::vector<CString> statements;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            statements.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
        CRemoteDBCommand::Clear();
        std::vector<CString> expected = {contents, label};
        if (hostHolds)
            expected.insert(expected.begin(), "DROP Procedure QZKMGUI/QZKMQXCRTA");
        EXPECT_EQ(statements, expected) << (hostHolds ? "held" : "never had");
    };
    queued(false);
    EXPECT_EQ(HostLabel("QZKMQXCRTA"), "-") << "queued only";
    // The queued label counts as the version until the caches are reset.
    CProgramCaches::ClearAll();
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMQXCRTA"));
    ASSERT_TRUE(Run("LABEL ON PROCEDURE QZKMGUI/QZKMQXCRTA IS '000'"));
    queued(true);
}

TEST_F(ServerRoutineMgrHostTest, TheHostsOwnRoutinesNeedNoTextAndUnknownOrBadNamesFail)
{
    CServerRoutineMgr manager(Request());
    EXPECT_TRUE(manager.CreateRoutine("QZKMIODBC"));
    for (const char* name : {"NOSUCHRTN", "", "QZKM'; DROP", "TOOLONGNAME1", "1QZKM"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(manager.CreateRoutine(name));
    }
    // A routine whose text is not in the release's range is not made.
    StoredProcedureMgrRequest old = Request();
    old.release = "540";
    CServerRoutineMgr older(old);
    EXPECT_FALSE(older.CreateRoutine("QZKMVKCRTA"));
    EXPECT_EQ(HostLabel("QZKMVKCRTA"), "-");
}

// A routine whose text the plan-cache catalogue holds is made from it, not found ready on the
// host; made, it is listed once with its label and runs the server library's program.
TEST_F(ServerRoutineMgrHostTest, TheExtractRoutineIsMadeFromItsCatalogueAndRunsTheHostsProgram)
{
    auto listed = [this]
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(System(),
                                                "SELECT ROUTINE_TEXT, IN_PARMS FROM QSYS2/SYSPROCS WHERE "
                                                "ROUTINE_SCHEMA = 'QZKMGUI' AND ROUTINE_NAME = 'QZKMPCSPT3'",
                                                {}, 10, nullptr, rows));
        return rows;
    };
    ASSERT_EQ(HostLabel("QZKMPCSPT3"), "-");
    StoredProcedureMgrRequest request = Request();
    request.componentType = 9;
    ASSERT_TRUE(CServerRoutineMgr(request).CreateRoutine("QZKMPCSPT3"));
    ASSERT_TRUE(CServerRoutineMgr(request).CreateRoutine("QZKMPCSPT3"));
    EXPECT_EQ(LogText().count(QStringLiteral("routine QZKMPCSPT3 version 001 created")), 1) << LogText().toStdString();
    const LookupRows after = listed();
    ASSERT_EQ(after.rows.size(), 1u);
    EXPECT_EQ(after.Value(0, "ROUTINE_TEXT"), "001");
    EXPECT_EQ(after.Value(0, "IN_PARMS"), "6");
    // The program behind it answers from the host's state: a missing source is its error.
    EXPECT_FALSE(CServerRoutineMgr(request).CallProcedure(
        "QZKMPCSPT3", "'QGPL/NOSUCHFILE', 'QGPL', 'PCX', 'X', 'CREATE TABLE QGPL/PCX AS (SELECT 1)', 0", CString()));
    EXPECT_TRUE(LogText().contains(QStringLiteral("CPF9812"))) << LogText().toStdString();
}

TEST_F(ServerRoutineMgrHostTest, APatternMakesEveryMatchingRoutineOfEveryCatalogue)
{
    StoredProcedureMgrRequest request = Request();
    request.componentType = 0;
    CServerRoutineMgr manager(request);
    EXPECT_TRUE(manager.CreateRoutines("QZKMVK%"));
    EXPECT_EQ(HostLabel("QZKMVKCRTA"), "001");
    EXPECT_FALSE(manager.CreateRoutines("NOMATCH%"));
    EXPECT_FALSE(manager.CreateRoutines("QZKM' OR 1=1"));
}

// Routines that every host component's opening makes sure of: made from the catalogue and
// bound to the server library's programs, or the host's own functions.
TEST_F(ServerRoutineMgrHostTest, TheOpeningsRoutinesAreMadeOrFoundAndAnswerFromTheHostsState)
{
    CServerRoutineMgr manager(Request());
    const struct
    {
        const char* routine;
        const char* label;
    } cases[] = {{"QZKMNMCRT2", "001"}, {"QZKMDRPTBL", "001"}, {"QZKMVKDLTM", "001"}, {"QZKMQXDLTM", "001"},
                 {"QZKMGVDLTM", "001"}, {"QZKMVKGMN3", "001"}, {"QZKMCNCSF4", ""},    {"QZKMCNVKF4", "001"},
                 {"QZKMCNQXF", "001"},  {"QZKMCNGVF2", ""},    {"QZKMRUNDFU", "001"}, {"QZKMRUNQSH", "001"},
                 {"QZKMGFTPD", "001"},  {"QZKMQXGRI9", "001"}, {"QZKMGVGRI9", ""},    {"QZKMVKSUM3", "002"},
                 {"QZKMCSSUM2", "001"}, {"VAVEROVEVI", ""},    {"QZKMWRKLBF", ""},    {"GETNEXTTBL", "001"},
                 {"QZKMVK61DL", "001"}, {"QZKMWRKOF", "001"},  {"QZKMWRKLF", "001"},  {"QZKMCNBA2", "001"},
                 {"QZKMVKTL", "001"},   {"QZKMVKGAP", "001"},  {"QZKMVKSUMR", "001"}, {"QZKMCSSUM3", "001"},
                 {"QZKMENUMS", "001"},  {"QZKMPCRM", "001"},   {"QZKMPCRM0", "001"},  {"QZKMPCRM1", "001"},
                 {"QZKMCSPCR2", "001"}, {"QZKMGVDALL", "001"}, {"QZKMCRTFM", "001"},  {"QZKMQXDL", "001"},
                 {"QZKMCDBKT", "001"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.routine);
        EXPECT_TRUE(manager.CreateRoutine(c.routine));
        EXPECT_EQ(HostLabel(c.routine), c.label);
    }
    // Bound programs run: the monitor list answers; the nmon import of a library the host
    // lacks gets the host's own error.
    EXPECT_TRUE(manager.CallProcedure("QZKMVKGMN3", "' ', 750, ''", CString()));
    EXPECT_FALSE(manager.CallProcedure("QZKMNMCRT2", "'NMONLIB', 'NM1', 1, '/tmp/x.nmon', 'd', ''", CString()));
    EXPECT_TRUE(LogText().contains(QStringLiteral("CPF9810 - Library NMONLIB not found")))
        << LogText().toStdString();

    // The transfer definitions' list reads the host's table in the sort asked for.
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMXDFN (DFN, RMTSYSTEM, TGTLIB, METHOD, TEXT) VALUES "
                    "('XFRA', 'rmt1', 'LIBA', 1, 'first'), ('XFRB', 'rmt2', 'LIBB', 2, 'second')"));
    const struct
    {
        const char* sort;
        const char* first;
    } sorts[] = {{"DFN DESC", "XFRB"}, {"TGTLIB", "XFRA"}, {"", "XFRA"}};
    for (const auto& c : sorts)
    {
        SCOPED_TRACE(c.sort);
        LookupRows rows;
        ASSERT_TRUE(RunLookupQueryOnDataManager(System(), CString("CALL QZKMGUI/QZKMGFTPD('") + c.sort + "')", {},
                                                100, nullptr, rows));
        ASSERT_EQ(rows.rows.size(), 2u);
        EXPECT_EQ(rows.Value(0, "DFN"), c.first);
        EXPECT_EQ(rows.Value(0, "RMTSYSTEM"), CString(c.first) == "XFRA" ? "rmt1" : "rmt2");
    }
    EXPECT_FALSE(manager.CallProcedure("QZKMGFTPD", "'DFN; DROP TABLE X'", CString()));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Sort DFN; DROP TABLE X not valid"))) << LogText().toStdString();
}

// A function made from its catalogue text is a function on the host: listed with its label,
// kept while current, refused where a procedure has the name, and dropped as a function.
TEST_F(ServerRoutineMgrHostTest, AFunctionsTextMakesAFunctionThatTheHostListsLabelsAndDrops)
{
    Run("DROP FUNCTION QZKMGUI/QZKMCNQXF"); // the suite's host may hold it from an earlier test
    ASSERT_EQ(HostLabel("QZKMCNQXF"), "-");
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCNQXF"));
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCNQXF"));
    EXPECT_EQ(LogText().count(QStringLiteral("routine QZKMCNQXF version 001 created")), 1) << LogText().toStdString();

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                            "SELECT ROUTINE_TEXT, IN_PARMS, EXTERNAL_NAME FROM QSYS2/SYSFUNCS WHERE "
                                            "ROUTINE_SCHEMA = 'QZKMGUI' AND ROUTINE_NAME = 'QZKMCNQXF'",
                                            {}, 10, nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.Value(0, "ROUTINE_TEXT"), "001");
    EXPECT_EQ(rows.Value(0, "IN_PARMS"), "2");
    EXPECT_EQ(rows.Value(0, "EXTERNAL_NAME"), "QZKMGUI/QZKMCNQXF");
    ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                            "SELECT ROUTINE_NAME FROM QSYS2/SYSPROCS WHERE ROUTINE_NAME = 'QZKMCNQXF'",
                                            {}, 10, nullptr, rows));
    EXPECT_TRUE(rows.rows.empty()) << "a function is no procedure";

    // The host's flags function stands behind it: a collection the host lacks has no flags,
    // never made-up ones.
    {
        LookupRows flags;
        ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                                "SELECT QZKMGUI/QZKMCNQXF('QGPL', 'C1') AS FLAGS FROM SYSKVD/SYSDUMMY1",
                                                {}, 10, nullptr, flags));
        ASSERT_EQ(flags.rows.size(), 1u);
        EXPECT_TRUE(flags.Value(0, "FLAGS").IsEmpty());
    }

    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMRUNDFU"));
    EXPECT_FALSE(Run("CREATE FUNCTION QZKMGUI/QZKMRUNDFU (A VARCHAR(10)) RETURNS INTEGER LANGUAGE C "
                     "EXTERNAL NAME 'QZKMGUI/QZKMRUNDFU'"));
    EXPECT_FALSE(Run("DROP PROCEDURE QZKMGUI/QZKMCNQXF")) << "a procedure's drop leaves the function";
    EXPECT_TRUE(Run("DROP FUNCTION QZKMGUI/QZKMCNQXF"));
    EXPECT_EQ(HostLabel("QZKMCNQXF"), "-");
    EXPECT_FALSE(Run("DROP FUNCTION QZKMGUI/QZKMCNQXF"));
    EXPECT_EQ(HostLabel("QZKMRUNDFU"), "001");
}

TEST_F(ServerRoutineMgrHostTest, TheInstalledManagerCallsRoutinesWithTheHostsAnswer)
{
    CServerRoutineMgr::Install();
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(Request());
    ASSERT_NE(dynamic_cast<CServerRoutineMgr*>(manager.get()), nullptr);
    EXPECT_TRUE(manager->CallProcedure("QZKMIODBC",
                                       "'*SAME', '*SAME', '*SAME', '*SAME', '0', '0', '*SAME', '*SAME', '*SAME', "
                                       "'*SAME', '1'",
                                       "Job set up"));
    EXPECT_FALSE(manager->CallProcedure("QZKMIODBC", "'20', '*SAME'", CString())) << "SQL0440 on the host";
    EXPECT_FALSE(manager->CallProcedure("NOSUCHRTN", "'A'", CString()));
}
} // namespace

namespace
{
// A system is prepared once: without an install-state answer that names the routines the
// host's routine catalogue is read, by the first manager only, and a current routine then
// needs no statement on the host; a cache reset makes the next manager read it again.
TEST_F(ServerRoutineMgrHostTest, TheHostsVersionsAreReadOncePerSystem)
{
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCSCRT1"));
    for (int reset = 0; reset < 2; ++reset)
    {
        CProgramCaches::ClearAll();
        ASSERT_EQ(s_host->Control("counter reset"), "ok");
        ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCSCRT1"));
        ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMCSCRT1"));
        const std::string counter = s_host->Control("counter");
        EXPECT_EQ(counter.substr(0, counter.find(" calls")), "statements 1") << counter;
    }
    const CString report = CServerRoutineMgr(Request()).GetVersionsReport();
    EXPECT_NE(report.Find("  " + CString(System()).MakeUpper() + "_QZKMCSCRT1 00"), -1) << report.ToStdString();
}
} // namespace

namespace
{
// Two chosen analyses over collections of two libraries: each collection's calls with its own
// library, and behind the run's last call one refresh of each collection's cached flags; a
// library that is no host object name gets neither.
TEST_F(ServerRoutineMgrHostTest, ChosenAnalysesRefreshEachCollectionsCachedFlagsInItsOwnLibrary)
{
    CRemoteDBCommand::Clear();
    CServerRoutineMgr manager(Request());
    manager.SetBatchMode(TRUE, FALSE);
    const std::vector<CString> entries = {PadOrTruncate("VKLIBA", 10) + PadOrTruncate("COLA", 10) + "750",
                                          PadOrTruncate("A'B", 10) + PadOrTruncate("COLA", 10) + "750",
                                          PadOrTruncate("vkLibB", 10) + PadOrTruncate("colB", 10) + "750",
                                          PadOrTruncate("VKLIBA", 10) + PadOrTruncate("C1'--", 10) + "750"};
    EXPECT_FALSE(manager.RunChosenAnalyses({"QZKMVKCRTA", "QZKMVKSUM3"}, entries)) << "two entries were refused";
    std::vector<CString> queued;
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        queued.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
    const std::vector<CString> expected = {
        "CALL QZKMGUI/QZKMVKCRTA ('VKLIBA', 'COLA')",
        "CALL QZKMGUI/QZKMVKCRTA ('vkLibB', 'colB')",
        "CALL QZKMGUI/QZKMVKSUM3 ('VKLIBA', 'COLA')",
        "CALL QZKMGUI/QZKMVKSUM3 ('vkLibB', 'colB')",
        "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('VKLIBA', 'COLA') WHERE LIBNAME = 'VKLIBA' AND COLNAME = "
        "'COLA' AND COLTYPE = 'CS'",
        "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('VKLIBB', 'COLB') WHERE LIBNAME = 'VKLIBB' AND COLNAME = "
        "'COLB' AND COLTYPE = 'CS'"};
    EXPECT_EQ(queued, expected);
    PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 30000);
    CRemoteDBCommand::Clear();

    // A V7R1 host keeps no collections cache: the calls only.
    StoredProcedureMgrRequest older = Request();
    older.release = "710";
    CServerRoutineMgr oldHost(older);
    oldHost.SetBatchMode(TRUE, FALSE);
    EXPECT_TRUE(
        oldHost.RunChosenAnalyses({"QZKMVKSUM3"}, {PadOrTruncate("VKLIBA", 10) + PadOrTruncate("COLA", 10) + "710"}));
    queued.clear();
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        queued.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
    EXPECT_EQ(queued, std::vector<CString>{"CALL QZKMGUI/QZKMVKSUM3 ('VKLIBA', 'COLA')"});
    PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 30000);
    CRemoteDBCommand::Clear();
}
} // namespace

namespace
{
// The lists the manager makes itself: the disk bucket table a trace analysis needs, built
// only while the host lacks it; a collection the routine cannot take refused with a box; an
// analysis that alters data for good confirmed in a real dialog first.
TEST_F(ServerRoutineMgrHostTest, ParameterListsBuildTheBucketTableOnceAndAskOrRefuseFirst)
{
    const auto bucketRows = [this]
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(System(), "SELECT DKEY FROM QUSRSYS/QAZKMDBKT ORDER BY DKEY", {}, 100,
                                         nullptr, rows))
            return CString("<none>");
        CString keys;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            keys += CString(rows.Value(row, "DKEY")).Trim() + ";";
        return keys;
    };
    Run("DROP TABLE QUSRSYS/QAZKMDBKT");
    ASSERT_EQ(bucketRows(), "<none>");
    CServerRoutineMgr manager(Request());
    const std::vector<CString> entries = {PadOrTruncate("LIB", 10) + PadOrTruncate("GOOD", 10) + "750",
                                          PadOrTruncate("LIB", 10) + PadOrTruncate("B@D", 10) + "750",
                                          PadOrTruncate("LIB", 10) + PadOrTruncate("W@RSE", 10) + "750"};
    CString start;
    CString end;
    CString parms;
    // A routine of exactly six characters needs no buckets.
    EXPECT_TRUE(manager.GetDefaultParmList("QZKMGV", entries, "LIB", start, end, 0, "", "", parms));
    EXPECT_EQ(bucketRows(), "<none>");
    EXPECT_TRUE(manager.GetDefaultParmList("QZKMGVSS1", entries, "LIB", start, end, 0, "", "", parms));
    EXPECT_EQ(parms, "");
    EXPECT_EQ(start, "2000-01-01-00.00.00.000000");
    EXPECT_EQ(end, "2100-01-01-00.00.00.000000");
    ASSERT_EQ(bucketRows(), "DFT;");
    // There, the table is left as it is.
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMDBKT (DKEY) VALUES('MARK')"));
    EXPECT_TRUE(manager.GetDefaultParmList("QZKMRUNDFU", entries, "LIB", start, end, 0, "", "", parms));
    EXPECT_EQ(parms, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '<<COLTYPE>>'");
    EXPECT_EQ(bucketRows(), "DFT;MARK;");

    parms.Empty();
    EXPECT_FALSE(manager.GetDefaultParmList("QZKMCSSUM2", entries, "LIB", start, end, 0, "", "", parms));
    EXPECT_EQ(parms, "");
    const std::vector<CString> shown = m_app->Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        CString("Collection B@D        contains an '@' which cannot be processed with this option.  "
                                "Rename the collection in order to use this function.")),
              shown.end());

    // The confirmation's dialog template.
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    for (const UINT answer : {IDCANCEL, IDOK})
    {
        SCOPED_TRACE(answer);
        CString asked;
        OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                        [&asked, answer](CVantrelConfirmDlg& dialog)
                                        {
                                            asked = dialog.m_strTitle;
                                            ClickDialogControl(dialog, answer);
                                        });
        EXPECT_EQ(manager.GetDefaultParmList("QZKMCSXRF1", entries, "LIB", start, end, 0, "", "", parms),
                  answer == IDOK ? TRUE : FALSE);
        EXPECT_EQ(asked, "Run Change sensitive user data?");
        EXPECT_EQ(parms, "");
    }
    // The trace form asks before its own list: Cancel ends it there.
    CString asked;
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&asked](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strTitle;
                                        ClickDialogControl(dialog, IDCANCEL);
                                    });
    EXPECT_FALSE(manager.GetDefaultParmList("QZKMGVXRFA", entries, "LIB", start, end, 0, "", "", parms));
    EXPECT_EQ(asked, "Run Change sensitive user data?");
    EXPECT_EQ(parms, "");
}
} // namespace

namespace
{
// A collection's analyses menu from the component's catalogue: the chooser, the default runs
// where the component has them, then the analyses by position or, with AnalSort, by name. A
// library's menu has no chooser; a running job-wait collection's holds only its own analyses,
// which no other menu offers, and other components have none for running collections.
TEST_F(ServerRoutineMgrHostTest, TheAnalysesMenuOffersTheDefaultRunsWhereTheComponentHasThem)
{
    const struct
    {
        const char* what;
        int componentType;
        const char* condition;
        int analSort;
        BOOL noHeader;
        BOOL activeOnly;
        std::vector<CString> first;
    } cases[] = {
        {"job-wait",
         1,
         " AND TYPE IN(11) ",
         0,
         FALSE,
         FALSE,
         {"33831 Analyze Collection...", "0 ", "39375 Run ALL Default Analyses",
          "39119 Schedule Run ALL Default Analyses...", "39121 Interval summary", "39122 Situation analysis",
          "39152 Job summary index"}},
        {"job-wait by name",
         1,
         " AND TYPE IN(11) ",
         1,
         FALSE,
         FALSE,
         {"33831 Analyze Collection...", "0 ", "39375 Run ALL Default Analyses",
          "39119 Schedule Run ALL Default Analyses...", "39153 Call stack reports"}},
        {"job-wait library",
         1,
         " AND TYPE = 11 ",
         0,
         TRUE,
         FALSE,
         {"39375 Run ALL Default Analyses", "39119 Schedule Run ALL Default Analyses...", "39121 Interval summary"}},
        {"running job-wait", 1, " AND TYPE IN(11) ", 0, FALSE, TRUE, {"39123 Interval summary so far", "<end>"}},
        {"running job-wait, no header asked", 1, " AND TYPE IN(11) ", 1, TRUE, TRUE,
         {"39123 Interval summary so far", "<end>"}},
        {"running trace", 0, " AND TYPE IN(11) ", 0, FALSE, TRUE, {"<end>"}},
        {"trace",
         0,
         " AND TYPE IN(11) ",
         0,
         FALSE,
         FALSE,
         {"33831 Analyze Collection...", "0 ", "39375 Run ALL Default Analyses",
          "39119 Schedule Run ALL Default Analyses...", "39160 Events by type in a time range"}},
        {"trace tables",
         0,
         " AND TYPE IN(11, 17) ",
         0,
         FALSE,
         FALSE,
         {"33831 Analyze Collection...", "0 ", "39160 Events by type in a time range"}},
        // Disk collections: the analyses without the default runs.
        {"disk",
         7,
         " AND TYPE IN(1, 11) ",
         0,
         FALSE,
         FALSE,
         {"33831 Analyze Collection...", "0 ", "39150 Disk summary (by unit)", "<end>"}},
        {"disk library", 7, " AND TYPE IN(1, 11) ", 0, TRUE, FALSE, {"39150 Disk summary (by unit)", "<end>"}},
        {"explorer", 11, " AND TYPE IN(11) ", 0, FALSE, FALSE, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVantrelPreferences::SetInt("AnalSort", c.analSort, FALSE);
        StoredProcedureMgrRequest request = Request();
        request.componentType = c.componentType;
        CServerRoutineMgr manager(request);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        const int appended = manager.AppendAnalysesMenu(&menu, c.condition, c.noHeader, c.activeOnly);
        std::vector<CString> items = MenuItemTexts(menu);
        EXPECT_EQ(appended, static_cast<int>(items.size()));
        // Without the flag the running collections' analysis is left out.
        for (const CString& item : items)
        {
            EXPECT_TRUE(c.activeOnly || item.Find("so far") < 0) << item.GetString();
        }
        if (items.size() < c.first.size())
            items.push_back("<end>");
        else
            items.resize(c.first.size());
        EXPECT_EQ(items, c.first);
        menu.DestroyMenu();
    }
    CVantrelPreferences::SetInt("AnalSort", 0, FALSE);
}
} // namespace

namespace
{
// The saved default list of the component, release and type list: the user's, else the
// shipped one, ending in ", " once it is longer than two characters.
TEST_F(ServerRoutineMgrHostTest, TheDefaultAnalysesAreTheUsersElseTheShippedListEndedBySeparators)
{
    struct Case
    {
        const char* user;
        const char* shipped;
        const char* expected;
    };
    const Case cases[] = {
        {"QZKMVKCRTA, QZKMVKSUM3", "", "QZKMVKCRTA, QZKMVKSUM3, "},
        {"QZKMVKCRTA, ", "QZKMX", "QZKMVKCRTA, "},
        {"", "QZKMX", "QZKMX, "},
        {"AB", "", "AB"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetString("CS75_1_ProcDefault", c.user, TRUE);
        CVantrelPreferences::SetString("CS75_1_ProcShipDefault", c.shipped, TRUE);
        EXPECT_EQ(CServerRoutineMgr(Request()).GetDefaultAnalyses("1"), c.expected) << c.user << " / " << c.shipped;
    }
    CVantrelPreferences::SetString("CS75_1, 11_ProcDefault", "QZKMOTHER", TRUE);
    EXPECT_EQ(CServerRoutineMgr(Request()).GetDefaultAnalyses("1, 11"), "QZKMOTHER, ") << "each type list its own";
    for (const char* key : {"CS75_1_ProcDefault", "CS75_1_ProcShipDefault", "CS75_1, 11_ProcDefault"})
        CVantrelPreferences::SetString(key, CString(), TRUE);
}

// The default run: each saved routine over each collection in that collection's own library
// (a short key is a collection of the key before it, the first of the library given), a
// list that names no library once for all, then each analysed collection's cached flags.
TEST_F(ServerRoutineMgrHostTest, DefaultAnalysesRunEachSavedRoutineOverEachCollectionInItsOwnLibrary)
{
    // A routine whose list names no library or collection.
    struct OnceForAllMgr : CServerRoutineMgr
    {
        using CServerRoutineMgr::CServerRoutineMgr;
        BOOL CreateRoutine(const CString& routine) override
        {
            return routine == "QZKMALLCOL" || CServerRoutineMgr::CreateRoutine(routine);
        }
        BOOL GetDefaultParmList(const CString& routine, const std::vector<CString>& entries, const CString& library,
                                CString& start, CString& end, int option, const CString& text1, const CString& text2,
                                CString& parmList) override
        {
            if (routine != "QZKMALLCOL")
                return CServerRoutineMgr::GetDefaultParmList(routine, entries, library, start, end, option, text1,
                                                             text2, parmList);
            parmList = "'ALL', '" + start + "'\r\n";
            return TRUE;
        }
    };
    const auto queued = []
    {
        std::vector<CString> statements;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            statements.push_back(CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand);
        return statements;
    };
    CRemoteDBCommand::Clear();
    CVantrelPreferences::SetString("CS75_1_ProcDefault", "QZKMVKCRTA, QZKMALLCOL", TRUE);
    const std::vector<CString> entries = {"COLA", PadOrTruncate("VKLIBB", 10) + PadOrTruncate("COLB", 10) + "750",
                                          "colC"};
    OnceForAllMgr manager(Request());
    manager.SetBatchMode(TRUE, FALSE);
    EXPECT_TRUE(manager.RunDefaultAnalyses("1", "VKLIBA", entries, "2024-01-01-00.00.00.000000", ""));
    EXPECT_EQ(queued(), (std::vector<CString>{
                            "CALL QZKMGUI/QZKMVKCRTA ('VKLIBA', 'COLA')",
                            "CALL QZKMGUI/QZKMVKCRTA ('VKLIBB', 'COLB')",
                            "CALL QZKMGUI/QZKMVKCRTA ('VKLIBB', 'colC')",
                            "CALL QZKMGUI/QZKMALLCOL ('ALL', '2024-01-01-00.00.00.000000')",
                            "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('VKLIBA', 'COLA') WHERE LIBNAME = "
                            "'VKLIBA' AND COLNAME = 'COLA' AND COLTYPE = 'CS'",
                            "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('VKLIBB', 'COLB') WHERE LIBNAME = "
                            "'VKLIBB' AND COLNAME = 'COLB' AND COLTYPE = 'CS'",
                            "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('VKLIBB', 'COLC') WHERE LIBNAME = "
                            "'VKLIBB' AND COLNAME = 'COLC' AND COLTYPE = 'CS'"}));
    PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 30000);
    CRemoteDBCommand::Clear();

    // A run stops at its first refusal; what it queued before stays queued.
    struct Refusal
    {
        const char* saved;
        std::vector<CString> entries;
        size_t queuedBefore;
    };
    const Refusal refusals[] = {
        {"QZKMVKCRTA, ", {}, 0},
        {"QZKMVKCRTA, ", {"COLA", "C1'--"}, 1},
        {"QZKMVKCRTA, ", {PadOrTruncate("A'B", 10) + PadOrTruncate("COLA", 10) + "750"}, 0},
        {"QZKMVKCRTA, Q'X, ", {"COLA"}, 1},
        {"QZKMNOSUCH, QZKMVKCRTA, ", {"COLA"}, 0},
    };
    for (const Refusal& refusal : refusals)
    {
        CVantrelPreferences::SetString("CS75_1_ProcDefault", refusal.saved, TRUE);
        OnceForAllMgr refused(Request());
        refused.SetBatchMode(TRUE, FALSE);
        EXPECT_FALSE(refused.RunDefaultAnalyses("1", "VKLIBA", refusal.entries, "", "")) << refusal.saved;
        EXPECT_EQ(queued().size(), refusal.queuedBefore) << refusal.saved;
        CRemoteDBCommand::Clear();
    }
    CVantrelPreferences::SetString("CS75_1_ProcDefault", CString(), TRUE);
}
} // namespace

namespace
{
// The job-wait monitors' table function of the server library: made again from its catalogue
// row with its signature in the drop and the label; dropped, the host no longer answers it
// until it is made again.
TEST_F(ServerRoutineMgrHostTest, TheMonitorsTableFunctionIsMadeWithItsSignatureAndGoneOnceDropped)
{
    const CString query = "SELECT JOBSTATUS FROM TABLE(QZKMGUI/QZKMVKTF('QGPL', 'C1')) X";
    const auto answers = [this, &query]
    {
        LookupRows rows;
        return RunLookupQueryOnDataManager(System(), query, {}, 10, nullptr, rows) && rows.rows.empty();
    };
    ASSERT_TRUE(answers()) << "the server library holds it of its own";
    // The label names the function by its signature.
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMVKTF")) << LogText().right(3000).toStdString();
    EXPECT_EQ(HostLabel("QZKMVKTF"), "001");
    EXPECT_TRUE(answers()) << "a member no monitor writes has no row";

    EXPECT_TRUE(Run("DROP FUNCTION QZKMGUI/QZKMVKTF (VARCHAR(10), VARCHAR(10))"));
    EXPECT_EQ(HostLabel("QZKMVKTF"), "-");
    EXPECT_FALSE(answers());
    EXPECT_FALSE(Run("DROP FUNCTION QZKMGUI/QZKMVKTF")) << "dropped once";
    EXPECT_FALSE(Run("CREATE FUNCTION QZKMGUI/QZKMVKTF (A VARCHAR(10), B VARCHAR(10)) RETURNS TABLE (S VARCHAR(10)) "
                     "LANGUAGE C EXTERNAL NAME 'QZKMGUI/OTHERPGM'"))
        << "only over its own program";
    // The versions this program learnt still say 001 until its caches are cleared.
    ClearAnalysisProcedureCache();
    ASSERT_TRUE(CServerRoutineMgr(Request()).CreateRoutine("QZKMVKTF"));
    EXPECT_EQ(HostLabel("QZKMVKTF"), "001");
    EXPECT_TRUE(answers());
}
} // namespace

namespace
{
// In batch mode on a host with its folder of batch files the calls and the cache refresh go
// into one text, each call's opening padded to the batch statements' width, behind the
// client line and the query options asked for; a batch the host could not take stays, with
// its header, and is not reported as submitted.
TEST_F(ServerRoutineMgrHostTest, BatchCallsGoIntoOneTextWithItsHeaderUntilTheHostTakesIt)
{
    CServerRoutineMgr::ClearBatchText();
    CRemoteDBCommand::Clear();
    CVantrelPreferences::SetInt("SQLOptionsReplace", 1, TRUE);
    CVantrelPreferences::SetString("PARALLEL_DEGREE", "*MAX", TRUE);
    CVantrelPreferences::SetString("OPTIMIZATION_GOAL", "*DEFAULT", TRUE);
    StoredProcedureMgrRequest request = Request();
    request.tempDirMode = 1;
    CServerRoutineMgr manager(request);
    manager.SetBatchMode(TRUE, TRUE);
    EXPECT_FALSE(manager.RunChosenAnalyses({"QZKMVKSUM3"},
                                           {PadOrTruncate("LIBA", 10) + PadOrTruncate("COLA", 10) + "750"}))
        << "the host has no transfer session here";
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << "nothing went to the SQL queue";
    const CString call = "CALL QZKMGUI/QZKMVKSUM3 (";
    EXPECT_EQ(CServerRoutineMgr::BatchText(),
              "call sysproc/wlm_set_client_info('', '', 'VANTREL', '', '');\r\n"
              "call qsys2/override_qaqqini(1, '', '');\r\n"
              "call qsys2/override_qaqqini(2, 'PARALLEL_DEGREE', '*MAX');\r\n" +
                  call + CString(' ', 226 - call.GetLength()) +
                  "'LIBA', 'COLA');\r\n"
                  "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNCSF4('LIBA', 'COLA') WHERE LIBNAME = 'LIBA' AND "
                  "COLNAME = 'COLA' AND COLTYPE = 'CS';\r\n");
    const std::vector<CString> shown = m_app->Texts();
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const CString& text)
                           {
                               return text.Find("Unable to create remote IFS file "
                                                "/QKVD/UserData/Vantrel/tmp/QZKMCSSUM_QAZKMSQL_S") >= 0;
                           }),
              shown.end());

    // Without the options asked for only the client line leads; a value's apostrophes stay
    // inside its literal.
    CVantrelPreferences::SetInt("SQLOptionsReplace", 0, TRUE);
    EXPECT_EQ(CServerRoutineMgr::BatchHeader(), "call sysproc/wlm_set_client_info('', '', 'VANTREL', '', '');\r\n");
    CVantrelPreferences::SetString("PARALLEL_DEGREE", "a'b", TRUE);
    EXPECT_EQ(CServerRoutineMgr::BuildQueryOptionOverride("PARALLEL_DEGREE"),
              "call qsys2/override_qaqqini(2, 'PARALLEL_DEGREE', 'a''b');\r\n");
    EXPECT_EQ(CServerRoutineMgr::BuildQueryOptionOverride("OPTIMIZATION_GOAL"), "");
    for (const char* option : {"PARALLEL_DEGREE", "OPTIMIZATION_GOAL"})
        CVantrelPreferences::SetString(option, CString(), TRUE);

    // A host without the folder: the SQL queue, as outside batch mode's text.
    CServerRoutineMgr::ClearBatchText();
    CServerRoutineMgr queued(Request());
    queued.SetBatchMode(TRUE, TRUE);
    EXPECT_TRUE(queued.RunChosenAnalyses({"QZKMVKSUM3"}, {PadOrTruncate("LIBA", 10) + PadOrTruncate("COLA", 10)}));
    EXPECT_EQ(CServerRoutineMgr::BatchText(), "");
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    PumpUntil([] { return !CRemoteDBCommand::m_bRunning; }, 30000);
    CRemoteDBCommand::Clear();
}
} // namespace
