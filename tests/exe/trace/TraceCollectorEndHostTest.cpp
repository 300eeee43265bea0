// The trace collector's end on the demo host through the client's queue and program-call
// connection: a running collection suspended, resumed and ended into its database files
// with its status read back as the library folder reads it; the other ends (deleted,
// restarted, kept as an object); the host's refusals; and the end by events that the
// collection wizard submits, which ends the collection once it has its events.
#include "FolderGavrex.h"
#include "FolderPexSubRoot.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "PexWizCollectionData.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "TraceHostSuite.h"
#include "TraceIds.h"
#include "Util.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

namespace
{
class TraceCollectorEndHostTest : public TraceServerHostSuite
{
protected:
    // A column of the collection's session-table row; "(none)" without one.
    CString Column(const CString& collection, const CString& column)
    {
        const LookupRows rows =
            Query("SELECT " + column + " AS V FROM PEXLAB/QAZKMGVCI WHERE PACNAM = ?", {collection});
        return rows.rows.empty() ? CString("(none)") : CString(rows.Value(0, "V")).Trim();
    }
    // A column of the collection's row in the library's list routine; "(none)" unlisted.
    CString ListedValue(const CString& collection, const CString& library, const char* column)
    {
        const LookupRows rows = Query("CALL QZKMGUI/QZKMGVGRI9('" + library + "', 100, 1, 'MBRNAME')");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            if (CString(rows.Value(i, "MBRNAME")).Trim() == collection)
                return CString(rows.Value(i, column)).Trim();
        return "(none)";
    }
    // The collection's events as the library's list routine gives them; -1 when it lists none.
    long ListedEvents(const CString& collection, const CString& library = "PEXLAB")
    {
        const CString events = ListedValue(collection, library, "EVENTS");
        return events == "(none)" ? -1 : std::atol(events.ToStdString().c_str());
    }
    bool Listed(const CString& collection) { return ListedEvents(collection) >= 0; }
    // The end-by-events jobs active on the host.
    CString WaitingEnds()
    {
        const LookupRows rows = Query("SELECT COUNT(*) AS N FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A WHERE JOB_NAME "
                                      "LIKE '%/ENDPEXBEVT'");
        return rows.rows.empty() ? CString("(none)") : CString(rows.Value(0, "N")).Trim();
    }
    static CString Start(const CString& collection)
    {
        return "QZKMGV/STRGVCOL COLLECTION(" + collection +
               ") PROBLEM(PGMSTATS) DURATION(60) DATALIB(PEXLAB) "
               "TEXT('End test') CVTPEX(Y) JOBQ(QZKMVK) JOBQLIB(QGPL)";
    }
    static CString End(const CString& collection, const CString& option)
    {
        return "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(" + option + ") COLNAME(" + collection + ")";
    }
};
} // namespace

TEST_F(TraceCollectorEndHostTest, ARunningCollectionIsSuspendedResumedAndEndedIntoItsDatabaseFiles)
{
    std::unique_ptr<CPexCollection> live = SessionFolder("LIVE1", TRUE);
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->IsProductCollector());
    EXPECT_TRUE(live->IsActive());
    EXPECT_EQ(live->m_strStatus.Left(11), "In Progress") << live->m_strStatus.GetString();

    // Stop, through the queue as the list's command sends it: the collector suspends it.
    EXPECT_EQ(live->StopCollection(), 1);
    ASSERT_TRUE(Drained(2));
    const CommandInfo stopped = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_NE(stopped.m_strCommand.Find("DATAOPT(*STOP)"), -1) << stopped.m_strCommand.GetString();
    EXPECT_EQ(stopped.m_bSucceeded, 1) << stopped.m_strErrorText.GetString();
    const CommandInfo retexted = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_NE(retexted.m_strCommand.Find("CHGOBJD OBJ(QUSRSYS/LIVE1)"), -1) << retexted.m_strCommand.GetString();
    EXPECT_EQ(retexted.m_bSucceeded, 1) << retexted.m_strErrorText.GetString();
    std::unique_ptr<CPexCollection> suspended = SessionFolder("LIVE1", TRUE);
    ASSERT_NE(suspended, nullptr);
    const CString status = suspended->m_strStatus;
    ASSERT_EQ(status.Left(20), "Suspended - Events: ") << status.GetString();
    const long events = std::atol(status.Mid(20).Trim().ToStdString().c_str());
    EXPECT_GE(events, 1200);
    EXPECT_NE(Refused(suspended->GetStopCommand()).find("not in progress"), std::string::npos);

    ASSERT_TRUE(suspended->ResumeCollection());
    EXPECT_NE(Column("LIVE1", "PACRSMT"), "") << "the resume is recorded";
    EXPECT_EQ(SessionFolder("LIVE1", TRUE)->m_strStatus.Left(11), "In Progress");

    // Ended into database files: the library lists it with its events, the session table
    // has it completed and its collector job is gone, so the folder takes it as ended.
    ASSERT_EQ(Refused(End("LIVE1", "*CRTDBFILES")), "");
    EXPECT_GE(ListedEvents("LIVE1"), events);
    EXPECT_EQ(Column("LIVE1", "PACSTS"), "C");
    EXPECT_NE(Column("LIVE1", "PACENDCPLT"), "");
    EXPECT_EQ(Column("LIVE1", "EPOUTFMT"), "0");
    std::unique_ptr<CPexCollection> ended = SessionFolder("LIVE1", TRUE);
    ASSERT_NE(ended, nullptr);
    EXPECT_FALSE(ended->IsActive()) << "the collector's job ended with the collection";
    EXPECT_EQ(ended->GetSessionStatusText(), "Could not retrieve status") << "the PEX session is gone";
    EXPECT_NE(Refused(End("LIVE1", "*STOP")).find("is not active"), std::string::npos);
}

TEST_F(TraceCollectorEndHostTest, ACollectionIsRestartedDeletedOrKeptAsAManagementCollection)
{
    for (const char* name : {"ENDRST", "ENDDEL", "ENDOBJ"})
        ASSERT_EQ(Refused(Start(name)), "") << name;

    ASSERT_EQ(Refused(End("ENDRST", "*RESTART")), "");
    EXPECT_NE(Column("ENDRST", "PACRSTRT"), "");
    EXPECT_EQ(Column("ENDRST", "PACSTS"), "A");
    ASSERT_EQ(Refused(End("ENDRST", "*STOP")), "") << "a restarted collection runs";

    ASSERT_EQ(Refused(End("ENDDEL", "*DELETE")), "");
    EXPECT_EQ(Column("ENDDEL", "PACSTS"), "(none)");
    EXPECT_FALSE(Listed("ENDDEL"));
    EXPECT_EQ(Refused(Start("ENDDEL")), "") << "the deleted session leaves its name free";

    ASSERT_EQ(Refused(End("ENDOBJ", "*CRTSVCFILE")), "");
    CFolderGavrex root(nullptr, kSystem);
    root.SetSystemName(kSystem, CString());
    root.SetOwnerWindow(m_window.get());
    CFolderPexSubRoot objects(&root, TraceIds::kPexObjectsKind, CString());
    CUtil util(kSystem, TraceIds::kComponentType, m_window.get());
    objects.m_pUtil = &util;
    CODBCDataManager* manager = objects.GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(objects.BuildList()) << manager->GetMessageLog().GetString();
    objects.m_bChildrenLoaded = TRUE;
    ASSERT_GT(objects.GetChildCount(), 0);
    EXPECT_EQ(objects.GetChild(0)->GetValue(0), "ENDOBJ") << "the newest of the PEX objects";
    EXPECT_EQ(objects.GetChild(0)->GetValue(1), "PEXLAB");
    EXPECT_EQ(Column("ENDOBJ", "PACSTS"), "C");
    EXPECT_EQ(Column("ENDOBJ", "EPOUTFMT"), "1");
    EXPECT_FALSE(Listed("ENDOBJ")) << "no database files";
}

TEST_F(TraceCollectorEndHostTest, TheCollectorsJobRunsTheCollectionForItsDurationAndEndsIt)
{
    ASSERT_EQ(Refused(Start("ENDDUR")), "");
    std::unique_ptr<CPexCollection> running;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            running = SessionFolder("ENDDUR", TRUE);
            return running && running->IsActive() && running->m_strStatus.Left(11) == "In Progress";
        },
        30000))
        << (running ? running->m_strStatus.GetString() : "no row");
    EXPECT_TRUE(running->IsProductCollector()) << running->m_strJob.GetString();
    EXPECT_FALSE(Listed("ENDDUR"));
    // Its sixty minutes pass on the host's clock: the collector ends it into the files.
    ASSERT_EQ(Control("clock 3700"), "ok");
    EXPECT_TRUE(PumpUntil([&] { return Column("ENDDUR", "PACSTS") == "C"; }, 60000)) << Column("ENDDUR", "PACSTS");
    ASSERT_EQ(Control("clock 0"), "ok");
    EXPECT_TRUE(Listed("ENDDUR"));
    EXPECT_TRUE(PumpUntil([&] { return !SessionFolder("ENDDUR", TRUE)->IsActive(); }, 30000))
        << "the collector's job ended";
}

// A collection's PEX session keeps its user space in QUSRSYS: there for the demo's sessions
// and one just started, its text changed by the client's CHGOBJD, gone with the session.
TEST_F(TraceCollectorEndHostTest, ASessionsUserSpaceLivesWithItsSessionAndTakesItsText)
{
    const auto text = [&](const CString& session)
    {
        const LookupRows rows = Query("SELECT OBJTEXT AS V FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', '*USRSPC')) X "
                                      "WHERE OBJNAME = ?",
                                      {session});
        return rows.rows.empty() ? CString("(none)") : CString(rows.Value(0, "V")).Trim();
    };
    const auto check = [](const CString& session)
    { return "QSYS/CHKOBJ OBJ(QUSRSYS/" + session + ") OBJTYPE(*USRSPC)"; };
    // The demo's host session (LIVE1 is ended by an earlier case on this host).
    EXPECT_EQ(Refused(check("HOSTSSN")), "");
    EXPECT_EQ(text("ENDSPC"), "(none)");
    ASSERT_EQ(Refused(Start("ENDSPC")), "");
    EXPECT_EQ(Refused(check("ENDSPC")), "");
    EXPECT_EQ(text("ENDSPC"), "");

    std::unique_ptr<CPexCollection> started = SessionFolder("ENDSPC", TRUE);
    ASSERT_NE(started, nullptr);
    const CString textCommand = started->GetSessionObjectTextCommand();
    ASSERT_EQ(Refused(textCommand), "");
    EXPECT_EQ(text("ENDSPC"), "PEX SESSION OBJECT - PEXLAB");
    EXPECT_EQ(text("HOSTSSN"), "") << "only the named session's space changes";

    ASSERT_EQ(Refused(End("ENDSPC", "*DELETE")), "");
    EXPECT_EQ(text("ENDSPC"), "(none)");
    EXPECT_NE(Refused(check("ENDSPC")).find("CPF9801"), std::string::npos);
    EXPECT_NE(Refused(textCommand).find("CPF2105"), std::string::npos) << "a missing space stays the host's error";
}

TEST_F(TraceCollectorEndHostTest, TheHostRefusesWhatItCannotEnd)
{
    for (const char* name : {"ENDLCK", "ENDRSM"})
        ASSERT_EQ(Refused(Start(name)), "") << name;
    // The collection's end is under way, as the folder marks it.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE PEXLAB/QAZKMGVCI SET PACSTS = '1' WHERE PACNAM = 'ENDLCK'",
                                          m_window.get()));
    const struct
    {
        CString command;
        const char* message;
    } refused[] = {
        {End("NOSUCH", "*STOP"), "not found in library PEXLAB"},
        {"QZKMGV/ENDGVCOL DATALIB(NOSUCHLIB) DATAOPT(*STOP) COLNAME(LIVE1)", "CPF2110"},
        {End("LIVE1", "*BOGUS"), "CPD0071"},
        {"QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*STOP)", "CPD0074"},
        {"QZKMGV/RSMGVCOL DATALIB(PEXLAB) DATAOPT(*RESUME) COLNAME(ENDRSM)", "not suspended"},
        {End("ERRCOL", "*CRTDBFILES"), "is not active"},
        {End("MGTROW", "*DELETE"), "is not active"},
        {End("ENDLCK", "*DELETE"), "CPF1002"},
    };
    for (const auto& r : refused)
        EXPECT_NE(Refused(r.command).find(r.message), std::string::npos) << r.command.GetString();
    EXPECT_EQ(Column("ENDLCK", "PACSTS"), "1") << "a refused end changes nothing";

    // A library the user is kept out of.
    const std::string user = s_host->User();
    ASSERT_EQ(Control("addprofile ENDOUT " + user), "ok");
    ASSERT_EQ(Refused("QSYS/CRTLIB PEXPRIV AUT(*EXCLUDE)"), "");
    ASSERT_EQ(Refused("QZKMGV/STRGVCOL COLLECTION(PRIVCOL) PROBLEM(PGMSTATS) DATALIB(PEXPRIV)"), "");
    std::string other = s_host->DefaultConnectionString();
    other.replace(other.find("UID=" + user), 4 + user.size(), "UID=ENDOUT");
    OdbcConnection outsider;
    ASSERT_TRUE(SQL_SUCCEEDED(outsider.Connect(other))) << outsider.Diag().text;
    OdbcStatement statement(outsider.dbc);
    EXPECT_FALSE(SQL_SUCCEEDED(
        statement.Exec("CALL QSYS2.QCMDEXC('QZKMGV/ENDGVCOL DATALIB(PEXPRIV) DATAOPT(*DELETE) COLNAME(PRIVCOL)')")));
    EXPECT_NE(statement.Diag().text.find("CPF2182"), std::string::npos) << statement.Diag().text;
    EXPECT_EQ(Refused("QZKMGV/ENDGVCOL DATALIB(PEXPRIV) DATAOPT(*STOP) COLNAME(PRIVCOL)"), "") << "the owner may";
}

TEST_F(TraceCollectorEndHostTest, TheWizardsEndByEventsEndsTheCollectionOnceItHasItsEvents)
{
    ASSERT_EQ(Refused(Start("BYEVT")), "");
    CPexWizCollectionData data(nullptr, kSystem, "PEXLAB");
    data.m_strCollectionName = "BYEVT";
    data.m_strLibrary = "PEXLAB";
    data.m_strCvtPex = "Y";
    data.m_strMaxEvents = "25";
    data.m_strJobQueue = "QZKMVK";
    data.m_strJobQueueLibrary = "QGPL";
    data.Option(CVantrelWizData::kJobDescription) = "RUZEDUD";
    data.Option(CVantrelWizData::kJobDescriptionLibrary) = "QZKMGUI";
    ASSERT_EQ(Refused(data.BuildAutoEndJobCommand()), "");
    // The job waits for the session's events, then ends it into the library's files.
    ASSERT_TRUE(PumpUntil([&] { return Column("BYEVT", "PACSTS") == "C"; }, 60000)) << Column("BYEVT", "PACSTS");
    EXPECT_GE(ListedEvents("BYEVT"), 25);
    std::unique_ptr<CPexCollection> listed = ListedFolder("BYEVT");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->m_strJob.Left(9), "QZKMGVCOL") << "the collector's job ran it";
    EXPECT_EQ(Column("BYEVT", "EPOUTFMT"), "0");

    // A session ended first: the job ends without running its end.
    ASSERT_EQ(Refused(Start("BYEVT2")), "");
    data.m_strCollectionName = "BYEVT2";
    data.m_strMaxEvents = "99999999";
    ASSERT_EQ(Refused(data.BuildAutoEndJobCommand()), "");
    ASSERT_TRUE(PumpUntil([&] { return WaitingEnds() == "1"; }, 60000)) << WaitingEnds();
    ASSERT_EQ(Refused(End("BYEVT2", "*DELETE")), "");
    EXPECT_TRUE(PumpUntil([&] { return WaitingEnds() == "0"; }, 60000)) << WaitingEnds();
    EXPECT_FALSE(Listed("BYEVT2"));
}

// The host's own session ended into the trace files of a library (ENDPEX DTAOPT(*LIB)):
// its run information and events under the member asked for, an existing member kept
// unless replaced, and the host's errors for what it cannot end.
TEST_F(TraceCollectorEndHostTest, AHostSessionEndsIntoTheTraceFilesOfALibrary)
{
    for (const char* name : {"ENDLIB", "ENDLIB2"})
        ASSERT_EQ(Refused(CString("QSYS/STRPEX SSNID(") + name + ") DFN(HOSTDFN)"), "") << name;
    const struct
    {
        const char* command;
        const char* message;
    } refused[] = {
        {"QSYS/ENDPEX SSNID(ENDLIB) DTAOPT(*LIB) DTALIB(NOSUCHLIB) DTAMBR(LIBRUN)", "CPF2110"},
        {"QSYS/ENDPEX SSNID(ENDLIB) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(1RUN)", "CPD0071"},
        {"QSYS/ENDPEX SSNID(NOSUCH) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(LIBRUN)", "CPFAF02"},
        {"QSYS/ENDPEX SSNID(ENDLIB) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(LIBRUN) NBRTHD(*CALC)", "CPD0071"},
    };
    for (const auto& r : refused)
        EXPECT_NE(Refused(r.command).find(r.message), std::string::npos) << r.command;
    EXPECT_EQ(ListedEvents("LIBRUN", "PEXDATA"), -1) << "a refused end writes nothing";

    ASSERT_EQ(Refused("QSYS/ENDPEX SSNID(ENDLIB) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(LIBRUN) TEXT('Lib end')"), "");
    EXPECT_GE(ListedEvents("LIBRUN", "PEXDATA"), 0);
    EXPECT_EQ(ListedValue("LIBRUN", "PEXDATA", "COLLDESC"), "Lib end");
    EXPECT_EQ(ListedValue("LIBRUN", "PEXDATA", "DFN"), "HOSTDFN") << "the session's definition";

    // The member exists: kept without RPLDTA(*YES), replaced with it.
    EXPECT_NE(Refused("QSYS/ENDPEX SSNID(ENDLIB2) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(LIBRUN)").find("CPF7306"),
              std::string::npos);
    ASSERT_EQ(Refused("QSYS/ENDPEX SSNID(ENDLIB2) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(LIBRUN) RPLDTA(*YES) "
                      "TEXT('Second end') NBRTHD(1)"),
              "");
    EXPECT_EQ(ListedValue("LIBRUN", "PEXDATA", "COLLDESC"), "Second end") << "replaced";
}

// DLTUSRSPC of a session's user space by its library: deleted (CHKOBJ no longer finds
// it), then the host's messages for a missing space or library.
TEST_F(TraceCollectorEndHostTest, ASessionsUserSpaceIsDeletedByItsLibraryQualifiedName)
{
    ASSERT_EQ(Refused("QSYS/STRPEX SSNID(ENDUSP) DFN(HOSTDFN)"), "");
    ASSERT_EQ(Refused("QSYS/CHKOBJ OBJ(QUSRSYS/ENDUSP) OBJTYPE(*USRSPC)"), "");
    EXPECT_EQ(Refused("QSYS/DLTUSRSPC USRSPC(QUSRSYS/ENDUSP)"), "");
    EXPECT_NE(Refused("QSYS/CHKOBJ OBJ(QUSRSYS/ENDUSP) OBJTYPE(*USRSPC)").find("CPF9801"), std::string::npos);
    const struct
    {
        const char* command;
        const char* message;
    } refused[] = {
        {"QSYS/DLTUSRSPC USRSPC(QUSRSYS/ENDUSP)", "CPF2105"},
        {"QSYS/DLTUSRSPC USRSPC(QUSRSYS/NOSUCH)", "CPF2105"},
        {"QSYS/DLTUSRSPC USRSPC(NOSUCHLIB/ENDUSP)", "CPF2110"},
        {"QSYS/DLTUSRSPC USRSPC(QTEMP/HOSTSSN)", "CPF2105"},
    };
    for (const auto& r : refused)
        EXPECT_NE(Refused(r.command).find(r.message), std::string::npos) << r.command;
    EXPECT_EQ(Refused("QSYS/CHKOBJ OBJ(QUSRSYS/HOSTSSN) OBJTYPE(*USRSPC)"), "") << "another session keeps its space";
    EXPECT_EQ(Refused("QSYS/ENDPEX SSNID(ENDUSP) OPTION(*STOP)"), "") << "the session itself goes on";
}

// The product library's RUNMYSQL runs its one statement in the job: the collection row the
// end of a collector's collection removes goes; a statement the database refuses, or a
// keyword the command lacks, is the host's error.
TEST_F(TraceCollectorEndHostTest, RunmysqlRunsItsStatementOrGivesTheDatabasesError)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "INSERT INTO QUSRSYS/QAZKMCOLS(COLTYPE, LIBNAME, COLNAME) VALUES('GV', "
                                          "'PEXLAB', 'SQLROW')",
                                          m_window.get()));
    const auto rows = [&]
    {
        const LookupRows found = Query("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = 'SQLROW'");
        return found.rows.empty() ? CString("(none)") : CString(found.Value(0, "N")).Trim();
    };
    ASSERT_EQ(rows(), "1");
    EXPECT_EQ(Refused("QZKMGUI/RUNMYSQL STMT('DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = ''SQLROW'' AND LIBNAME = "
                      "''PEXLAB'' AND COLTYPE = ''GV'' ')"),
              "");
    EXPECT_EQ(rows(), "0");
    EXPECT_NE(Refused("QZKMGUI/RUNMYSQL STMT('DELETE FROM QUSRSYS/NOSUCHTBL')").find("SQL0204"), std::string::npos);
    EXPECT_NE(Refused("QZKMGUI/RUNMYSQL STMT('VALUES 1') COMMIT(*NONE)").find("CPD0043"), std::string::npos);
    EXPECT_NE(Refused("QZKMGUI/RUNMYSQL").find("CPD0074"), std::string::npos);
}

// CRTPEXDTA makes a management collection object's trace files: the demo's MGTPEX1 into its
// own library and member, leaving the user space the client then deletes; the host's errors
// for a missing object or library, a number of threads out of range, an existing member.
TEST_F(TraceCollectorEndHostTest, CrtpexdtaWritesAnObjectsTraceFilesAndLeavesItsUserSpace)
{
    const struct
    {
        const char* command;
        const char* message;
    } refused[] = {
        {"QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/NOSUCH)", "CPF9801"},
        {"QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) TOLIB(NOSUCHLIB)", "CPF2110"},
        {"QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) NBRTHD(0)", "CPD0071"},
        {"QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) NBRTHD(257)", "CPD0071"},
        {"QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) NBRTHD()", "CPD0071"},
        {"QSYS/CRTPEXDTA TOLIB(PEXLAB)", "CPD0074"},
    };
    for (const auto& r : refused)
        EXPECT_NE(Refused(r.command).find(r.message), std::string::npos) << r.command;
    EXPECT_FALSE(Listed("MGTPEX1"));
    ASSERT_EQ(Refused("QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) TOMBR(*FROMMGTCOL) TOLIB(*FROMMGTCOL) RPLDTA(*YES) "
                      "NBRTHD(256)"),
              "");
    EXPECT_GE(ListedEvents("MGTPEX1"), 0);
    EXPECT_NE(Refused("QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1)").find("CPF7306"), std::string::npos)
        << "an existing member is replaced only when asked";
    EXPECT_EQ(Refused("QSYS/CHKOBJ OBJ(QUSRSYS/MGTPEX1) OBJTYPE(*USRSPC)"), "");
    EXPECT_EQ(Refused("QSYS/DLTUSRSPC USRSPC(QUSRSYS/MGTPEX1)"), "");
    EXPECT_NE(Refused("QSYS/CHKOBJ OBJ(QUSRSYS/MGTPEX1) OBJTYPE(*USRSPC)").find("CPF9801"), std::string::npos);
}
