// A trace session's end, stop, restart and resume on the demo host through the real queue
// and program-call connection: each command's text for the host's own sessions and the
// product collector's, the host's session status read back after each, a declined end
// that sends nothing and a name that is no host name; the end into database files or an
// object through the end-trace dialog, and the dialog's checks.
#include "CComboBox.h"
#include "CodeLookups.h"
#include "ConvertPexDataDlg.h"
#include "FolderGavrex.h"
#include "FolderPexAnalysisSection.h"
#include "FolderPexSubRoot.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "JobHelpers.h"
#include "MessageBarYes.h"
#include "PexEndPEXDlg.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "ViewerDialogSteps.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "TraceHostSuite.h"
#include "TraceIds.h"
#include "VantrelAppWnd.h"
#include "VantrelMsgBar.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class TraceOperationsHostTest : public TraceServerHostSuite
{
protected:
    void SetUp() override
    {
        TraceServerHostSuite::SetUp();
        m_root = std::make_unique<CFolderGavrex>(nullptr, kSystem);
        m_root->SetSystemName(kSystem, CString());
        m_root->SetOwnerWindow(m_window.get());
    }
    void TearDown() override
    {
        m_root.reset();
        TraceServerHostSuite::TearDown();
    }
    // The host's sessions as the active-collections folder lists them, by name.
    std::unique_ptr<CFolderPexSubRoot> Sessions()
    {
        auto active = std::make_unique<CFolderPexSubRoot>(m_root.get(), TraceIds::kActiveSessionsKind, CString());
        EXPECT_TRUE(active->BuildList());
        active->m_bChildrenLoaded = TRUE;
        return active;
    }
    static CPexCollection* Session(CFolder& sessions, const CString& name)
    {
        for (int i = 0; i < sessions.GetChildCount(); ++i)
            if (auto* session = dynamic_cast<CPexCollection*>(sessions.GetChild(i));
                session && session->GetCollectionName() == name)
                return session;
        return nullptr;
    }
    // A host session of the demo's definition, as the library lists a running one.
    std::unique_ptr<CPexCollection> StartedHostSession(const CString& name)
    {
        EXPECT_EQ(Refused("QSYS/STRPEX SSNID(" + name + ") DFN(HOSTDFN)"), "") << name.GetString();
        auto session = std::make_unique<CPexCollection>(m_root.get(), name, "PEXLAB", kSystem);
        session->SetOwnerWindow(m_window.get());
        session->m_strJob = "QPADEV0001QSECOFR   000007";
        return session;
    }
    std::unique_ptr<CFolderGavrex> m_root;
};

int SelectedDataOption(CPexEndPEXDlg& dialog)
{
    auto* options = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_PEX_END_DATA_OPTION));
    return options ? options->GetCurSel() : -2;
}
} // namespace

TEST_F(TraceOperationsHostTest, TheCommandsOfEachFamilyAreGolden)
{
    CPexCollection host(nullptr, "HostSsn", "PEXLAB", kSystem);
    host.m_strJob = "QPADEV0001QSECOFR   000007";
    CPexCollection product(nullptr, "LIVE1", "PEXLAB", kSystem);
    product.m_strJob = "QZKMGVCOL ANALYST   100201";
    EXPECT_FALSE(host.IsProductCollector());
    EXPECT_TRUE(product.IsProductCollector());
    EXPECT_EQ(host.GetStopCommand(), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*STOP)");
    EXPECT_EQ(host.GetResumeCommand(), "QSYS/STRPEX SSNID(HostSsn) OPTION(*RESUME)   ");
    EXPECT_EQ(host.GetEndCommand(), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*END) DTAOPT(*DLT)");
    EXPECT_TRUE(host.GetEndRowStatement().IsEmpty());
    EXPECT_EQ(product.GetStopCommand(), "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*STOP) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetResumeCommand(), "QZKMGV/RSMGVCOL DATALIB(PEXLAB) DATAOPT(*RESUME) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetEndCommand(), "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*DELETE) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetEndRowStatement(),
              "QZKMGUI/RUNMYSQL STMT('DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = ''LIVE1'' AND LIBNAME = "
              "''PEXLAB'' AND COLTYPE = ''GV'' ')");
    EXPECT_EQ(product.GetSessionObjectTextCommand(),
              "QSYS/CHGOBJD OBJ(QUSRSYS/LIVE1) OBJTYPE(*USRSPC) TEXT('PEX SESSION OBJECT - PEXLAB')");
    // The ends that keep the data, and the restart.
    EXPECT_EQ(product.GetRestartCommand(), "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*RESTART) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetCreatePexFilesCommand(1, "X", "Y", "Z"),
              "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*CRTDBFILES) COLNAME(LIVE1) ");
    EXPECT_EQ(product.GetCreateServiceFileCommand("X", "Y", "Z"),
              "QZKMGV/ENDGVCOL DATALIB(PEXLAB) DATAOPT(*CRTSVCFILE) COLNAME(LIVE1) ");
    EXPECT_EQ(host.GetCreatePexFilesCommand(0, "PEXDATA", "RUN1", "It's"),
              "QSYS/SBMJOB CMD(QSYS/ENDPEX SSNID(HOSTSSN) DTAOPT(*LIB) DTALIB(PEXDATA) DTAMBR(RUN1) RPLDTA(*YES) "
              "TEXT('IT''S')) JOB(QENDPEX) ALWMLTTHD(*YES) ");
    EXPECT_EQ(host.GetCreatePexFilesCommand(1, "PEXDATA", "OBJ1", "a"),
              "QSYS/SBMJOB CMD(QSYS/ENDPEX SSNID(HOSTSSN) DTAOPT(*MGTCOL) MGTCOL(PEXDATA/OBJ1) RPLDTA(*YES) "
              "TEXT('A') NBRTHD(1)) JOB(QENDPEX) ALWMLTTHD(*YES) ");
    EXPECT_EQ(host.GetCreateServiceFileCommand("PEXDATA", "OBJ1", "b"),
              "QSYS/ENDPEX SSNID(HOSTSSN) DTAOPT(*MGTCOL) MGTCOL(PEXDATA/OBJ1) RPLDTA(*YES) TEXT('B') NBRTHD(1) ");

    // A session name that is no host name sends nothing.
    CPexCollection hostile(m_root.get(), "A) CMD(X", "PEXLAB", kSystem);
    hostile.SetOwnerWindow(m_window.get());
    EXPECT_EQ(hostile.StopCollection(), 0);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

TEST_F(TraceOperationsHostTest, AHostSessionIsResumedStoppedAndEndedWithItsStatusReadBack)
{
    std::unique_ptr<CFolderPexSubRoot> sessions = Sessions();
    CPexCollection* host = Session(*sessions, "HOSTSSN");
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsSuspended());
    ASSERT_TRUE(host->ResumeCollection());
    sessions = Sessions();
    ASSERT_NE(Session(*sessions, "HOSTSSN"), nullptr);
    EXPECT_EQ(Session(*sessions, "HOSTSSN")->GetValueByName("STATUS"), "In Progress");
    // Resumed twice: the host says it is not suspended.
    EXPECT_FALSE(Session(*sessions, "HOSTSSN")->ResumeCollection());

    EXPECT_EQ(Session(*sessions, "HOSTSSN")->StopCollection(), 1);
    ASSERT_TRUE(Drained(1));
    CommandInfo stopped = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(stopped.m_strCommand.Right(40), "QSYS/ENDPEX SSNID(HOSTSSN) OPTION(*STOP)");
    EXPECT_EQ(stopped.m_bSucceeded, 1) << stopped.m_strErrorText.GetString();
    sessions = Sessions();
    ASSERT_NE(Session(*sessions, "HOSTSSN"), nullptr);
    EXPECT_EQ(Session(*sessions, "HOSTSSN")->GetValueByName("STATUS"), "Suspended");

    // The end is asked in the message bar: declined, nothing is queued; confirmed, the
    // session is gone from the host.
    const CString question =
        "PEX collection HOSTSSN will be permanently deleted and the data gathered will be lost!  Are you sure?";
    CPexCollection* ending = Session(*sessions, "HOSTSSN");
    m_window->m_bAskInMessageBar = true;
    {
        bool clicked = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CVantrelMsgBar& bar = m_window->GetMsgBar();
                             if (clicked || bar.GetMessageText() != question || bar.GetElement(1).m_strLabel != "No")
                                 return;
                             clicked = true;
                             const CRect no = bar.GetElement(1).m_rect;
                             QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(no.CenterPoint().x, no.CenterPoint().y));
                         });
        timer.start(20);
        EXPECT_EQ(ending->EndCollection(), 0);
        EXPECT_TRUE(clicked);
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), 1) << "a declined end sends nothing";
    }
    MessageBarYes yes(m_window->GetMsgBar(), question);
    EXPECT_EQ(ending->EndCollection(), 1);
    EXPECT_TRUE(yes.Clicked());
    ASSERT_TRUE(Drained(2));
    const CommandInfo ended = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(ended.m_bSucceeded, 1) << ended.m_strErrorText.GetString();
    sessions = Sessions();
    EXPECT_EQ(Session(*sessions, "HOSTSSN"), nullptr) << "the host lists the session no more";
    EXPECT_NE(Session(*sessions, "LIVE1"), nullptr);
}

TEST_F(TraceOperationsHostTest, ACollectionIsCopiedAndDeletedOnTheHost)
{
    CPexCollection profile(m_root.get(), "PROFILE1", "PEXLAB", kSystem);
    profile.SetOwnerWindow(m_window.get());
    EXPECT_EQ(profile.GetCopyCommand(" pexdata ", CString(), FALSE, 1),
              "QZKMGV/CPYGVCOL FROMLIB(PEXLAB) FROMCOL(PROFILE1) TOLIB(PEXDATA) TOCOL(PROFILE1) TYPE(*PEXFILES) ")
        << "an empty name keeps the source's; the summary is for moves only";
    EXPECT_EQ(profile.GetCopyCommand("PEXDATA", "P2", TRUE, 1),
              "ROVADEZ/MOVGVCOL FROMLIB(PEXLAB) FROMCOL(PROFILE1) TOLIB(PEXDATA) TOCOL(P2) TYPE(*PEXFILES) SUM(Y)");
    CPexCollection single(nullptr, "MGTPEX1", "PEXLAB", kSystem);
    single.m_strEndFormat = "2";
    EXPECT_EQ(single.GetDeleteCommand(), "QZKMGV/DLTGVCOL LIB(PEXLAB) COLNAME(MGTPEX1) TYPE(*SINGLEOBJ)");

    // A target that is no host object name: nothing is queued.
    profile.CopyCollection("PEX DATA", CString(), 0, 0);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    profile.CopyCollection("pexdata", "PROFCOPY", 0, 0);
    CRemoteCommand::StartThread();
    ASSERT_TRUE(Drained(1));
    const CommandInfo copied = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(copied.m_bSucceeded, 1) << copied.m_strErrorText.GetString();
    const auto listed = [this](const char* library)
    {
        std::set<CString> names;
        const LookupRows rows = Query(CString("CALL QZKMGUI/QZKMGVGRI9('") + library + "', 100, 1, 'MBRNAME')");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.insert(CString(rows.Value(i, "MBRNAME")).Trim());
        return names;
    };
    EXPECT_EQ(listed("PEXDATA").count("PROFCOPY"), 1u);
    EXPECT_EQ(listed("PEXLAB").count("PROFILE1"), 1u) << "a copy keeps the source";

    CPexCollection copy(m_root.get(), "PROFCOPY", "PEXDATA", kSystem);
    EXPECT_EQ(copy.Delete(), 3) << "queued";
    CRemoteCommand::StartThread();
    ASSERT_TRUE(Drained(2));
    const CommandInfo deleted = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(deleted.m_bSucceeded, 1) << deleted.m_strErrorText.GetString();
    EXPECT_EQ(listed("PEXDATA").count("PROFCOPY"), 0u);
}

// The dialog's checks, each on a dialog run for real: the first failing check's text in
// its message line and the dialog kept open; a library the host lacks keeps it open with
// no text of its own; valid names are returned trimmed and upper-cased, the description
// without its apostrophes, and the library becomes the next dialog's default.
TEST_F(TraceOperationsHostTest, TheEndTraceDialogChecksItsNamesAndTheLibraryOnTheHost)
{
    const struct
    {
        const char* library;
        const char* collection;
        const char* message; // nullptr: accepted
        int focus;
    } cases[] = {
        {"", "RUN1", "Library cannot be blank.", 0},
        {"PEXDATA", "  ", "Collection cannot be blank.", 0},
        {"PEXDATA", "1RUN", "Please provide a valid collection name before continuing.", IDC_PEX_END_COLLECTION},
        {"PEX-DATA", "RUN1", "Please provide a valid library name before continuing.", IDC_PEX_END_LIBRARY},
        {"NOSUCHLIB", "RUN1", "", 0},
        {" pexdata ", "r_1.x", nullptr, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.library) + "/" + c.collection);
        CPexEndPEXDlg dialog(m_window.get(), kSystem, "HOSTSSN", "PEXLAB", CPexEndPEXDlg::kManagementCollection);
        CString message;
        bool stayed = false;
        int focus = 0;
        const INT_PTR result = RunModalWithStep<CPexEndPEXDlg>(
            dialog,
            [&](CPexEndPEXDlg& shown)
            {
                EXPECT_EQ(SelectedDataOption(shown), 1) << "the caller's data form";
                EXPECT_EQ(ControlText(shown, IDC_PEX_END_COLLECTION), "HOSTSSN");
                TypeKeysInto(shown, IDC_PEX_END_LIBRARY, c.library);
                TypeKeysInto(shown, IDC_PEX_END_COLLECTION, c.collection);
                TypeKeysInto(shown, IDC_PEX_END_TEXT, "Night's 'run'");
                ClickDialogControl(shown, IDOK);
                stayed = shown.GetSafeHwnd() && shown.IsWindowVisible();
                message = stayed ? DialogMessage(shown) : CString();
                CWnd* focused = stayed ? CWnd::GetFocus() : nullptr;
                focus = focused ? focused->GetDlgCtrlID() : 0;
            });
        if (!c.message)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dialog.m_strLibraryName, "PEXDATA");
            EXPECT_EQ(dialog.m_strCollectionName, "R_1.X");
            EXPECT_EQ(dialog.m_strText, "Nights run");
            EXPECT_EQ(dialog.m_iDataOption, 1);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(message, c.message);
        if (c.focus)
        {
            EXPECT_EQ(focus, c.focus);
        }
    }
    EXPECT_EQ(CVantrelPreferences::GetString(CPexEndPEXDlg::kLibraryPreference, CString()), "PEXDATA");
    // Opened without a library, it offers the one last confirmed.
    CPexEndPEXDlg next(m_window.get(), kSystem, "HOSTSSN", CString(), CPexEndPEXDlg::kDatabaseFiles);
    RunModalWithStep<CPexEndPEXDlg>(next,
                                    [&](CPexEndPEXDlg& shown)
                                    {
                                        EXPECT_EQ(ControlText(shown, IDC_PEX_END_LIBRARY), "PEXDATA");
                                        EXPECT_EQ(SelectedDataOption(shown), 0);
                                    });
}

// A host session ended into database files through the dialog: the end goes to a batch
// job QENDPEX and the member chosen exists afterwards; another ended into an object, run
// as it stands; a cancelled dialog queues nothing.
TEST_F(TraceOperationsHostTest, AHostSessionIsEndedWhereTheEndTraceDialogSays)
{
    std::unique_ptr<CPexCollection> files = StartedHostSession("ENDFILES");
    std::unique_ptr<CPexCollection> object = StartedHostSession("ENDOBJ2");
    BOOL cancelled = TRUE;
    EXPECT_TRUE(AnswerModalDuring<CPexEndPEXDlg>([](CPexEndPEXDlg&) {}, [&] { cancelled = files->CreatePexFiles(); }));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "cancelled: nothing queued";

    BOOL queued = FALSE;
    EXPECT_TRUE(AnswerModalDuring<CPexEndPEXDlg>(
        [](CPexEndPEXDlg& shown)
        {
            EXPECT_EQ(SelectedDataOption(shown), 0);
            EXPECT_EQ(ControlText(shown, IDC_PEX_END_LIBRARY), "PEXLAB");
            TypeKeysInto(shown, IDC_PEX_END_COLLECTION, "filesrun");
            TypeKeysInto(shown, IDC_PEX_END_TEXT, "Night's run");
            ClickDialogControl(shown, IDOK);
        },
        [&] { queued = files->CreatePexFiles(); }));
    EXPECT_TRUE(queued);
    ASSERT_TRUE(Drained(1));
    const CommandInfo submitted = CRemoteCommand::GetCommandInfoAt(0);
    const CString expected = "QSYS/SBMJOB CMD(QSYS/ENDPEX SSNID(ENDFILES) DTAOPT(*LIB) DTALIB(PEXLAB) DTAMBR(FILESRUN) "
                             "RPLDTA(*YES) TEXT('NIGHTS RUN')) JOB(QENDPEX) ALWMLTTHD(*YES) ";
    EXPECT_EQ(submitted.m_strCommand.Right(expected.GetLength()), expected);
    EXPECT_EQ(submitted.m_bSucceeded, 1) << submitted.m_strErrorText.GetString();
    EXPECT_TRUE(PumpUntil(
        [&] { return Refused("QSYS/CHKOBJ OBJ(PEXLAB/QAYPERUNI) OBJTYPE(*FILE) MBR(FILESRUN)").empty(); }, 30000))
        << "the batch job wrote the member";
    EXPECT_EQ(Refused("QSYS/CHKOBJ OBJ(PEXLAB/QAYPETIDX) OBJTYPE(*FILE) MBR(FILESRUN)"), "");

    EXPECT_TRUE(AnswerModalDuring<CPexEndPEXDlg>(
        [](CPexEndPEXDlg& shown)
        {
            EXPECT_EQ(SelectedDataOption(shown), 1);
            TypeKeysInto(shown, IDC_PEX_END_LIBRARY, "PEXDATA");
            ClickDialogControl(shown, IDOK);
        },
        [&] { queued = object->CreateServiceFile(); }));
    EXPECT_TRUE(queued);
    ASSERT_TRUE(Drained(2));
    const CommandInfo kept = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_EQ(kept.m_bSucceeded, 1) << kept.m_strCommand.GetString() << ": " << kept.m_strErrorText.GetString();
    EXPECT_EQ(Refused("QSYS/CHKOBJ OBJ(PEXDATA/ENDOBJ2) OBJTYPE(*MGTCOL)"), "");
}

// Restart is the collector's: it starts LIVE1 again from no events and sets its space's
// text; a host session's restart says it is not available and sends nothing.
TEST_F(TraceOperationsHostTest, OnlyTheCollectorsCollectionIsRestarted)
{
    std::unique_ptr<CPexCollection> host = StartedHostSession("ENDRST2");
    EXPECT_FALSE(host->RestartCollection());
    EXPECT_NE(m_window->GetMsgBar().GetMessageText().Find("This option is not available for this collection"), -1)
        << m_window->GetMsgBar().GetMessageText().GetString();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);

    std::unique_ptr<CPexCollection> live = SessionFolder("LIVE1", TRUE);
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->IsProductCollector());
    ASSERT_TRUE(live->RestartCollection()) << m_window->GetMsgBar().GetMessageText().GetString();
    const LookupRows row = Query("SELECT PACRSTRT FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'LIVE1'");
    ASSERT_EQ(row.rows.size(), 1u);
    EXPECT_NE(CString(row.Value(0, "PACRSTRT")).Trim(), "") << "the host recorded the restart";
    ASSERT_TRUE(Drained(1));
    const CommandInfo text = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_NE(text.m_strCommand.Find("CHGOBJD OBJ(QUSRSYS/LIVE1)"), -1);
    EXPECT_EQ(text.m_bSucceeded, 1) << text.m_strErrorText.GetString();
}

// A management collection object into database files through the convert dialog: its
// checks of the number of threads, then a blank number that leaves NBRTHD to the host; the
// CRTPEXDTA and the delete of its user space both run, and the member exists afterwards.
TEST_F(TraceOperationsHostTest, AManagementCollectionObjectBecomesDatabaseFilesThroughTheConvertDialog)
{
    CPexCollection object(m_root.get(), "MGTPEX1", "PEXLAB", kSystem);
    object.SetOwnerWindow(m_window.get());
    object.m_strDescription = "Demo object";
    std::vector<std::pair<CString, CString>> refusals;
    EXPECT_TRUE(AnswerModalDuring<CConvertPexDataDlg>(
        [&](CConvertPexDataDlg& shown)
        {
            EXPECT_EQ(ControlText(shown, IDC_PEX_CONVERT_MEMBER), "MGTPEX1");
            EXPECT_EQ(ControlText(shown, IDC_PEX_CONVERT_THREADS), "*CALC");
            TypeKeysInto(shown, IDC_PEX_CONVERT_MEMBER, "1RUN");
            ClickDialogControl(shown, IDOK);
            refusals.emplace_back("1RUN", DialogMessage(shown));
            TypeKeysInto(shown, IDC_PEX_CONVERT_MEMBER, "mgtrun");
            for (const char* threads : {"0", "257", "-1", "*calc", "1 2"})
            {
                TypeKeysInto(shown, IDC_PEX_CONVERT_THREADS, threads);
                ClickDialogControl(shown, IDOK);
                refusals.emplace_back(threads, shown.GetSafeHwnd() ? DialogMessage(shown) : CString("(closed)"));
            }
            TypeKeysInto(shown, IDC_PEX_CONVERT_THREADS, "");
            TypeKeysInto(shown, IDC_PEX_CONVERT_TEXT, "It's mine");
            ClickDialogControl(shown, IDOK);
        },
        [&] { object.CreateCollection({"PEXLAB    MGTPEX1   "}); }));
    ASSERT_EQ(refusals.size(), 6u);
    EXPECT_EQ(refusals[0].second, "Output collection name is invalid");
    for (size_t i = 1; i < refusals.size(); ++i)
        EXPECT_EQ(refusals[i].second, "The number of threads value must be blank/*CALC or between 1 and 256")
            << refusals[i].first.GetString();
    ASSERT_TRUE(Drained(2));
    const CommandInfo created = CRemoteCommand::GetCommandInfoAt(0);
    const CString expected = "QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) TOLIB(PEXLAB) TOMBR(MGTRUN) RPLDTA(*YES) "
                             "TEXT('Its mine')";
    EXPECT_EQ(created.m_strCommand.Right(expected.GetLength()), expected);
    EXPECT_EQ(created.m_bSucceeded, 1) << created.m_strErrorText.GetString();
    const CommandInfo space = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_NE(space.m_strCommand.Find("QSYS/DLTUSRSPC USRSPC(QUSRSYS/MGTRUN)"), -1);
    EXPECT_EQ(space.m_bSucceeded, 1) << space.m_strErrorText.GetString();
    EXPECT_EQ(Refused("QSYS/CHKOBJ OBJ(PEXLAB/QAYPERUNI) OBJTYPE(*FILE) MBR(MGTRUN)"), "");
}

// Several objects take the defaults; the first that cannot be sent stops the rest, and
// the queue is left stopped with what came before it.
TEST_F(TraceOperationsHostTest, SeveralManagementCollectionObjectsStopAtTheFirstThatCannotBeSent)
{
    CPexCollection object(m_root.get(), "MGTPEX1", "PEXLAB", kSystem);
    object.SetOwnerWindow(m_window.get());
    object.CreateCollection({"PEXLAB    MGTPEX1   ", "1BADLIB   MGTPEX2   ", "PEXDATA   MGTPEX2   "});
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    const CommandInfo first = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_NE(first.m_strCommand.Find("QSYS/CRTPEXDTA FROMMGTCOL(PEXLAB/MGTPEX1) TOMBR(*FROMMGTCOL) "
                                      "TOLIB(*FROMMGTCOL) RPLDTA(*YES) "),
              -1)
        << first.m_strCommand.GetString();
    EXPECT_FALSE(CRemoteCommand::m_bRunning);
    EXPECT_TRUE(first.m_strCompleted.IsEmpty()) << "the queue was not started";
}

// Three sessions cleaned up after their end, one of them ended abnormally: only that one's
// calling job loses its spooled files, and every session's row leaves the session table;
// the tree's clean-up keeps the row.
TEST_F(TraceOperationsHostTest, ACleanUpDeletesTheSpooledFilesOfTheAbnormalSessionsJobOnlyAndEachSessionsRow)
{
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.GetString();
    const CString endedJob = other->m_strJob;
    ASSERT_EQ(Control("endjob " + endedJob.ToStdString()), "ok");
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    const CString keptJob = "QPADEV0001QSECOFR   000007";
    const auto spooledFiles = [this](const CString& job)
    {
        UserSpaceList list;
        const BOOL listed = ListJobSpooledFiles_QUSLSPL(AppHostSuite::Session(), list, "SPLF0300", CString(),
                                                        CString(), CString(), job, TRUE);
        DeleteUserSpace_DLTUSRSPC(AppHostSuite::Session(), list.m_strSpace);
        return listed ? list.m_iCount : -1;
    };
    ASSERT_GT(spooledFiles(endedJob), 0);
    const int kept = spooledFiles(keptJob);
    ASSERT_GT(kept, 0);

    const char* const names[] = {"CLEAN1", "CLEAN2", "CLEAN3"};
    for (const char* name : names)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                              CString("INSERT INTO PEXLAB/QAZKMGVCI(PACNAM, PACSTS, PACJOB, EPOUTFMT) "
                                                      "VALUES('") +
                                                  name + "', 'A', '', '0')",
                                              nullptr));
    std::vector<std::unique_ptr<CPexCollection>> sessions;
    for (const char* name : names)
    {
        sessions.push_back(SessionFolder(name, FALSE));
        ASSERT_NE(sessions.back(), nullptr);
        sessions.back()->SetFolderType(CPexCollection::kActive);
    }
    sessions[0]->m_strStatus = "Collection completed abnormally";
    sessions[0]->m_strJob = endedJob;
    sessions[1]->m_strStatus = "In Progress - Events:  12";
    sessions[1]->m_strJob = keptJob;
    sessions[2]->m_strStatus = "No data found";

    // The tree's clean-up leaves the row.
    sessions[1]->CleanUpEndedSession(AppHostSuite::Session(), false);
    EXPECT_EQ(Query("SELECT PACNAM FROM PEXLAB/QAZKMGVCI WHERE PACNAM = 'CLEAN2'").rows.size(), 1u);

    for (const auto& session : sessions)
        session->CleanUpEndedSession(AppHostSuite::Session(), true);
    // Its last spooled file gone, the ended job is gone from the host.
    EXPECT_FALSE(JobExists(AppHostSuite::Session(), endedJob)) << "the abnormal session's job kept its files";
    EXPECT_EQ(spooledFiles(keptJob), kept) << "a session in progress keeps its job's files";
    EXPECT_TRUE(Query("SELECT PACNAM FROM PEXLAB/QAZKMGVCI WHERE PACNAM LIKE 'CLEAN%'").rows.empty());

    // A name that is no host object name reaches no statement.
    CPexCollection hostile(m_root.get(), "X' OR '1'='1", "PEXLAB", kSystem);
    hostile.SetOwnerWindow(m_window.get());
    hostile.CleanUpEndedSession(AppHostSuite::Session(), true);
    EXPECT_FALSE(Query("SELECT PACNAM FROM PEXLAB/QAZKMGVCI").rows.empty()) << "the demo's sessions stay";
}

// The physical disk I/O analysis of a trace whose library has no hardware file of a system
// collection is refused with its reason before anything runs.
TEST_F(TraceOperationsHostTest, ThePhysicalDiskAnalysisNeedsTheLibrarysHardwareFile)
{
    std::unique_ptr<CPexCollection> trace = ListedFolder("TRACE1");
    ASSERT_NE(trace, nullptr);
    const int statements = StatementsRun();
    std::vector<CString> entries = {"PEXLAB    TRACE1    "};
    EXPECT_FALSE(trace->Summarize(CPexCollection::kPhysicalDiskAnalysis, entries, CString(), CString()));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& entry : m_window->GetMsgBar().GetHistory().Entries())
                if (entry.Find("The Physical Disk I/Os Analysis requires a CS collection to exist in the same library "
                               "containing file QAPMHDWR.") >= 0)
                    return true;
            return false;
        },
        10000))
        << m_window->GetMsgBar().GetMessageText().GetString();
    if (statements >= 0)
    {
        EXPECT_EQ(StatementsRun(), statements) << "no analysis ran";
    }
}

// An analysis section whose delete routine the manager cannot make is not deleted, and
// nothing reaches the host; a section naming no routine keeps the section's own rules.
TEST_F(TraceOperationsHostTest, AnAnalysisWhoseDeleteRoutineCannotBeMadeIsKept)
{
    CServerRoutineMgr::Install();
    std::unique_ptr<CPexCollection> trace = ListedFolder("TRACE1");
    ASSERT_NE(trace, nullptr);
    CFolderPexAnalysisSection section(trace.get(), CFolderSection::kReportSection);
    EXPECT_FALSE(section.CanDelete());
    section.m_strDeleteProgram = "QZKMNOSUCH";
    section.m_strOwnerLibrary = "PEXLAB";
    section.m_strOwnerCollection = "TRACE1";
    EXPECT_TRUE(section.CanDelete());
    EXPECT_EQ(section.Delete(), FALSE);
    EXPECT_FALSE(Logged().contains("QZKMGUI/QZKMNOSUCH (")) << "the routine was never called";
    EXPECT_NE(ListedFolder("TRACE1"), nullptr) << "the collection is still listed";
    SetStoredProcedureMgrFactory(nullptr);
}

// The SQL-based analyses of a collection list its "SUM" analyses as the collection does, and
// forget the report versions while queued statements still run; under a library the section
// lists by the section's own rules.
TEST_F(TraceOperationsHostTest, TheSqlAnalysesSectionListsTheCollectionsSummaryAnalyses)
{
    std::unique_ptr<CPexCollection> trace = ListedFolder("TRACE1");
    ASSERT_NE(trace, nullptr);
    std::vector<CFolder*> expected;
    ASSERT_TRUE(trace->BuildReportCatalogList(trace.get(), &expected, "SUM"));
    ASSERT_FALSE(expected.empty()) << "the catalogue has trace analyses";
    std::vector<CString> names;
    for (CFolder* folder : expected)
    {
        names.push_back(folder->GetValue(0));
        delete folder;
    }

    CFolderPexAnalysisSection section(trace.get(), CFolderPexAnalysisSection::kSqlAnalyses);
    EXPECT_EQ(section.GetValue(0), "SQL based Analyses");
    EXPECT_FALSE(section.CanEditFields());
    EXPECT_FALSE(section.IsLeafInTree());
    // A cached filter of the same rows, told apart by its marker.
    const CString cached = trace->GetReportVersionFilter() + " AND 'CACHED' = 'CACHED'";
    trace->m_strReportVersions = cached;
    section.Populate();
    ASSERT_TRUE(section.GetChildrenLoaded());
    ASSERT_EQ(section.GetChildCount(), static_cast<int>(names.size()));
    for (int i = 0; i < section.GetChildCount(); ++i)
    {
        ASSERT_NE(section.GetChild(i), nullptr) << i;
        EXPECT_EQ(section.GetChild(i)->GetValue(0), names[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(trace->m_strReportVersions, cached) << "no statement was queued";

    // A statement the host holds back keeps the queue running while the section lists again.
    CRemoteDBCommand::Clear();
    Control("delay 4000");
    CRemoteDBCommand::AddCommand(kSystem, "SELECT 1 FROM SYSIBM/SYSDUMMY1", CString(), CRemoteDBCommand::kQueueConnection,
                                 FALSE);
    CRemoteDBCommand::StartThread();
    ASSERT_TRUE(PumpUntil([] { return CRemoteDBCommand::m_bRunning.load(); }, 10000));
    CFolderPexAnalysisSection again(trace.get(), CFolderPexAnalysisSection::kSqlAnalyses);
    again.Populate();
    EXPECT_EQ(trace->m_strReportVersions.Find("'CACHED'"), -1) << "the cached versions were read again";
    EXPECT_EQ(again.GetChildCount(), static_cast<int>(names.size()));
    if (HANDLE worker = CRemoteDBCommand::GetThreadHandle())
        WaitForSingleObject(worker, 30000);
    CRemoteDBCommand::Clear();

    // Under the library the section is the base's: no collection analyses.
    CFolderPexAnalysisSection underLibrary(nullptr, CFolderPexAnalysisSection::kSqlAnalyses);
    CFolderSection plain(nullptr, CFolderPexAnalysisSection::kSqlAnalyses, CFolderSection::kReportKind);
    underLibrary.Populate();
    plain.Populate();
    EXPECT_EQ(underLibrary.GetChildCount(), plain.GetChildCount());
}
