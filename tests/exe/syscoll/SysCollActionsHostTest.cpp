// Copy, move, delete and split of system collections, database files from management
// collections through the create dialogs, and the library's one-library-per-collection
// copy, on demo hosts of several releases: the commands queued and what the host holds
// after the queue's worker ran them.
#include "SysCollHostSuite.h"

#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "FolderZYVLib.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostTimestamps.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "ZYVCreateColDlg.h"
#include "ZYVCreateColIds.h"
#include "ZYVCreateColSelectDlg.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace
{
class SysCollActionsHostSuite : public SysCollHostSuite
{
protected:
    // The demo host as scripts/demo starts it: the server libraries of the monitor commands installed.
    static void StartActionsHost(const QString& release)
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = release;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        CServerRoutineMgr::Install();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        SetStoredProcedureMgrFactory(nullptr);
        SysCollHostSuite::TearDown();
    }
    static std::vector<CString> Queued()
    {
        std::vector<CString> commands;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            commands.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
        return commands;
    }
    // Starts the worker when asked and waits until every queued command has ended; each must succeed.
    void RunQueue(bool start = true)
    {
        const int last = CRemoteCommand::GetCommandCount() - 1;
        ASSERT_GE(last, 0);
        if (start)
            CRemoteCommand::StartThread(FALSE);
        ASSERT_TRUE(PumpUntil(
            [last]
            { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
            120000));
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
                << CRemoteCommand::GetCommandInfoAt(i).m_strCommand << ": "
                << CRemoteCommand::GetCommandInfoAt(i).m_strErrorText;
    }
    bool HasMember(const CString& library, const CString& file, const CString& member)
    {
        return CheckObject_CHKOBJ(Session(), library, file, "*FILE", member, TRUE) == TRUE;
    }
    int CacheRows(const CString& library, const CString& collection)
    {
        return static_cast<int>(Query("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = ? AND COLNAME = ?",
                                      {library, collection})
                                    .rows.size());
    }
    std::unique_ptr<CFolderZYVCol> DatabaseFolder(const DemoCollectionRow& row)
    {
        auto folder = Folder(row);
        folder->SetFolderType(CFolderZYVCol::kListed);
        folder->SetCollectionStart("2024-05-06-12.00.00.000000");
        folder->SetCollectionEnd("2024-05-06-14.00.00.000000");
        return folder;
    }
    std::unique_ptr<CFolderZYVCol> ObjectFolder(const CString& library, const CString& name, bool active = false)
    {
        auto folder = std::make_unique<CFolderZYVCol>(nullptr, library, name, kSystem, active);
        folder->SetOwnerWindow(m_window.get());
        folder->SetFolderType(active ? CFolderZYVCol::kActiveMgtCol : CFolderZYVCol::kMgtCol);
        folder->SetCollectionStart("2024-05-06-12.00.00.000000");
        folder->SetCollectionEnd("2024-05-06-14.00.00.000000");
        return folder;
    }
    CString LastMessage() const
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        // The folder's own prefix comes first: " (CS) LIB/NAME - ".
        const CString text = texts.empty() ? CString() : texts.back();
        const int dash = text.Find(" - ");
        return dash >= 0 ? text.Mid(dash + 3) : text;
    }

    // The copy and move commands a release gives for a database collection and an object.
    void ExpectCopyCommands(int release)
    {
        const DemoCollectionRow row = DemoCollections().front();
        auto folder = DatabaseFolder(row);
        auto object = ObjectFolder("PERFLIB", "Q020000000");
        const CString name = row.name;
        const CString lib = row.library;
        struct Case
        {
            CFolderZYVCol* folder;
            int move;
            int summary;
            CString newName;
            CString command;
        };
        const CString tail = ") FROMLIB(" + lib + ") TOCOL(";
        const std::vector<Case> cases = {
            {folder.get(), 0, 0, "",
             release < 720 ? "QSYS/CPYPFRCOL FROMCOL(" + name + tail + name + ") TOLIB(TGTLIB) COLTYPE(*CSFILE)"
                           : "ROVADEZ/CPYCSCOL FROMCOL(" + name + tail + name + ") TOLIB(TGTLIB) "},
            {folder.get(), 1, 1, "newcol",
             release < 720 ? "QSYS/CPYPFRCOL FROMCOL(" + name + tail + "NEWCOL) TOLIB(TGTLIB) COLTYPE(*CSFILE)"
                           : "ROVADEZ/MOVCSCOL FROMCOL(" + name + tail + "NEWCOL) TOLIB(TGTLIB) SUM(Y)"},
            {folder.get(), 1, 0, "NEWCOL",
             release < 720 ? "QSYS/CPYPFRCOL FROMCOL(" + name + tail + "NEWCOL) TOLIB(TGTLIB) COLTYPE(*CSFILE)"
                           : "ROVADEZ/MOVCSCOL FROMCOL(" + name + tail + "NEWCOL) TOLIB(TGTLIB) "},
            {object.get(), 1, 1, "",
             "CRTDUPOBJ OBJ(Q020000000) FROMLIB(PERFLIB) OBJTYPE(*MGTCOL) TOLIB(TGTLIB) NEWOBJ(Q020000000)"},
        };
        for (const Case& c : cases)
        {
            CRemoteCommandQueue::Install().Clear();
            c.folder->CopyCollection(" tgtlib ", c.newName, c.move, c.summary);
            ASSERT_EQ(Queued().size(), 1u) << c.command;
            EXPECT_EQ(Queued().front(), c.command) << "release " << release;
        }
        CRemoteCommandQueue::Install().Clear();
    }
};

class SysCollActionsHostTest : public SysCollActionsHostSuite
{
protected:
    static void SetUpTestSuite() { StartActionsHost(QString()); }
};

class SysCollActions710HostTest : public SysCollActionsHostSuite
{
protected:
    static void SetUpTestSuite() { StartActionsHost(QStringLiteral("V7R1M0")); }
};

class SysCollActions740HostTest : public SysCollActionsHostSuite
{
protected:
    static void SetUpTestSuite() { StartActionsHost(QStringLiteral("V7R4M0")); }
};

void TypeIntoDialogControl(CWnd* control, const QString& text)
{
    QWidget* widget = control->GetWidget();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, text);
}
} // namespace

TEST_F(SysCollActions710HostTest, CopiesWithCpypfrcolEvenWhenMoving)
{
    ExpectCopyCommands(710);
}

TEST_F(SysCollActions740HostTest, CopiesAndMovesWithTheServerLibrarysCommands)
{
    ExpectCopyCommands(740);
}

TEST_F(SysCollActionsHostTest, CopyMoveAndDeleteChangeTheHostAfterTheWorker)
{
    ExpectCopyCommands(750);
    const DemoCollectionRow row = SummarisedCollection();
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(COPYTGT)"), 0);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(MOVETGT)"), 0);

    DatabaseFolder(row)->CopyCollection("COPYTGT", "", 0, 0);
    RunQueue();
    EXPECT_TRUE(HasMember("COPYTGT", "QAPMCONF", row.name));
    EXPECT_EQ(CacheRows("COPYTGT", row.name), 1);

    CRemoteCommandQueue::Install().Clear();
    DatabaseFolder(row)->CopyCollection("MOVETGT", "MOVED", 1, 1);
    RunQueue();
    EXPECT_TRUE(HasMember("MOVETGT", "QAPMCONF", "MOVED"));
    EXPECT_FALSE(HasMember(row.library, "QAPMCONF", row.name));
    EXPECT_FALSE(HasMember(row.library, "QAPMSYSTEM", row.name));
    EXPECT_EQ(CacheRows(row.library, row.name), 0);

    // The copy deleted: its members and cache row go; the routine is made first.
    CRemoteCommandQueue::Install().Clear();
    DemoCollectionRow copy = row;
    copy.library = "COPYTGT";
    ASSERT_TRUE(DatabaseFolder(copy)->Delete());
    EXPECT_EQ(Queued(), (std::vector<CString>{"ROVADEZ/DLTCSCOL COL(" + row.name + ") LIB(COPYTGT) "}));
    RunQueue();
    EXPECT_FALSE(HasMember("COPYTGT", "QAPMCONF", row.name));
    EXPECT_EQ(CacheRows("COPYTGT", row.name), 0);
    EXPECT_EQ(Query("SELECT ROUTINE_NAME FROM QSYS2/SYSPROCS WHERE ROUTINE_NAME = 'QZKMCSDLT1'").rows.size(), 1u);

    // The moved one deleted: its summary's analysis tables go with its members.
    auto analysisTables = [&]
    {
        return Query("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'MOVETGT' AND TABLE_NAME LIKE "
                     "'QAZKMCS%'")
            .rows.size();
    };
    ASSERT_GT(analysisTables(), 0u) << "the move took the summary's tables";
    CRemoteCommandQueue::Install().Clear();
    DemoCollectionRow moved = row;
    moved.library = "MOVETGT";
    moved.name = "MOVED";
    ASSERT_TRUE(DatabaseFolder(moved)->Delete());
    RunQueue();
    EXPECT_EQ(analysisTables(), 0u);
    EXPECT_FALSE(HasMember("MOVETGT", "QAPMCONF", "MOVED"));
    EXPECT_EQ(CacheRows("MOVETGT", "MOVED"), 0);
}

TEST_F(SysCollActionsHostTest, DeletesOnlyAnInactiveManagementCollection)
{
    const CString active = Query("SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO").Value(0, "CURCOL").Trim();
    ASSERT_FALSE(active.IsEmpty());
    EXPECT_FALSE(ObjectFolder("QPFRDATA", active, true)->Delete());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(LastMessage(), "The management collection is active and cannot be deleted.");

    // A copy of the kept object goes; the kept one stays for the other tests.
    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(Q020000000) FROMLIB(PERFLIB) OBJTYPE(*MGTCOL) TOLIB(QGPL) NEWOBJ(QDELME)"), 0);
    ASSERT_TRUE(ObjectFolder("QGPL", "QDELME")->Delete());
    EXPECT_EQ(Queued(), (std::vector<CString>{"QSYS/DLTMGTCOL MGTCOL(QGPL/QDELME)"}));
    RunQueue();
    EXPECT_FALSE(CheckObject_CHKOBJ(Session(), "QGPL", "QDELME", "*MGTCOL", CString(), TRUE));
}

TEST_F(SysCollActionsHostTest, RefusesTargetsThatAreNoObjectNames)
{
    const DemoCollectionRow row = DemoCollections().front();
    for (const auto& [library, name, message] :
         {std::tuple<CString, CString, CString>{"BAD LIB", "", "Target library is not a valid name."},
          {"MYLIB) DLTLIB(QGPL", "", "Target library is not a valid name."},
          {"TGTLIB", "X'Y", "Target member is not a valid name."},
          {"TGTLIB", "ELEVENCHARS", "Target member is not a valid name."}})
    {
        DatabaseFolder(row)->CopyCollection(library, name, 0, 0);
        EXPECT_TRUE(Queued().empty()) << library << " " << name;
        EXPECT_EQ(LastMessage(), message);
    }
}

TEST_F(SysCollActionsHostTest, SplitOpensTheDialogOnlyWhenTheObjectExists)
{
    DemoCollectionRow row = DemoCollections().front();
    DatabaseFolder(row)->SplitCollection();
    EXPECT_EQ(LastMessage(),
              "Split function requires a *MGTCOL which could not be found in library " + row.library);
    EXPECT_TRUE(Queued().empty());

    // A collection named as the kept object: the dialog opens with the time filter shown.
    row.library = "PERFLIB";
    row.name = "Q020000000";
    int shown = -1;
    EXPECT_TRUE(AnswerModalDuring<CZYVCreateColDlg>([&](CZYVCreateColDlg& dialog) { shown = dialog.m_iShowTimeFilter; },
                                                    [&] { DatabaseFolder(row)->SplitCollection(); }));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Queued().empty());
}

// The folder of an object row knows no range: the dialog asks the host for the object's own.
TEST_F(SysCollActionsHostTest, CreatesTheChosenFilesOfAManagementCollection)
{
    auto folder = ObjectFolder("PERFLIB", "Q020000000");
    folder->SetCollectionStart(CString());
    folder->SetCollectionEnd(CString());
    CString start;
    CString from;
    CString to;
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog)
        {
            start = dialog.m_strCollectionStart;
            TypeIntoDialogControl(dialog.GetDlgItem(IDC_ZYVCC_TARGET_LIBRARY), "mylib");
            TypeIntoDialogControl(dialog.GetDlgItem(IDC_ZYVCC_TARGET_MEMBER), "mycol");
            TypeIntoDialogControl(dialog.GetDlgItem(IDC_ZYVCC_DESCRIPTION), "Don't lose it");
            dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_ZYVCC_INTERVAL))->SelectString(-1, "5");
            ClickDialogControl(dialog, IDC_ZYVCC_TIME_FILTER);
            // The end an hour after the start.
            dynamic_cast<CDateTimeCtrl*>(dialog.GetDlgItem(IDC_ZYVCC_END))
                ->SetTime(ParseTimestampText(start) + 3600);
            EXPECT_TRUE(AnswerModalDuring<CZYVCreateColSelectDlg>(
                [](CZYVCreateColSelectDlg& select)
                {
                    ClickDialogControl(select, IDC_ZYVCS_UNCHECK_ALL);
                    for (int i = 0; i < select.m_list.GetItemCount(); ++i)
                        if (select.m_list.GetItemText(i, 0) == "*DISK" || select.m_list.GetItemText(i, 0) == "*JOBMI")
                            select.m_list.SetCheck(i, TRUE);
                    ClickDialogControl(select, IDOK);
                },
                [&] { ClickDialogControl(dialog, IDC_ZYVCC_SELECT); }));
            ClickDialogControl(dialog, IDOK);
            from = dialog.m_strChosenStart;
            to = dialog.m_strChosenEnd;
        },
        [&] { folder->CreateCollection({"PERFLIB   Q020000000"}, false); });
    ASSERT_TRUE(shown);
    ASSERT_EQ(start.GetLength(), 26);
    EXPECT_TRUE(to.Right(7) == ".999999") << to;
    auto mdy = [](const CString& t)
    { return "'" + t.Mid(5, 2) + "/" + t.Mid(8, 2) + "/" + t.Mid(2, 2) + "' '" + t.Mid(11, 2) + ":" + t.Mid(14, 2) + ":" + t.Mid(17, 2) + "'"; };
    EXPECT_EQ(Queued(), (std::vector<CString>{
                            "QSYS/CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(MYCOL) TOLIB(MYLIB) "
                            "TEXT('Dont lose it') CGY(*DISK *JOBMI ) INTERVAL(5) FROMTIME(" + mdy(from) +
                            ") TOTIME(" + mdy(to) + ") "}));
    RunQueue(false);
    for (const char* file : {"QAPMCONF", "QAPMDISK", "QAPMJOBMI"})
        EXPECT_TRUE(HasMember("MYLIB", file, "MYCOL")) << file;
    EXPECT_FALSE(HasMember("MYLIB", "QAPMSYSTEM", "MYCOL"));
}

TEST_F(SysCollActionsHostTest, AnObjectTheHostDoesNotKnowStopsTheSetUpWithTheHostsMessage)
{
    auto folder = ObjectFolder("PERFLIB", "QNOSUCH");
    folder->SetCollectionStart(CString());
    folder->SetCollectionEnd(CString());
    // The host's message is on the dialog's own line, not on the window it blocks; OK does
    // nothing, and the user cancels.
    CString message;
    bool okEnabled = true;
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog)
        {
            dialog.m_pMessageBar->GetWindowText(message);
            okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled();
            QTest::keyClick(dialog.GetWidget(), Qt::Key_Return);
            EXPECT_TRUE(dialog.IsWindowVisible());
            QTest::keyClick(dialog.GetWidget(), Qt::Key_Escape);
        },
        [&] { folder->CreateCollection({"PERFLIB   QNOSUCH   "}, false); });
    ASSERT_TRUE(shown);
    EXPECT_GE(message.Find("Object QNOSUCH in library PERFLIB not found."), 0) << message;
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(SysCollActionsHostTest, TwoObjectsGiveTwoCommandsWithTheCollectorsSettings)
{
    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(Q020000000) FROMLIB(PERFLIB) OBJTYPE(*MGTCOL) TOLIB(QGPL) NEWOBJ(QCOPY2)"), 0);
    ObjectFolder("PERFLIB", "Q020000000")->CreateCollection({"PERFLIB   Q020000000", "QGPL      QCOPY2"}, false);
    EXPECT_EQ(Queued(),
              (std::vector<CString>{"QSYS/CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(*FROMMGTCOL) "
                                    "TOLIB(*FROMMGTCOL) CGY(*FROMMGTCOL) INTERVAL(*FROMMGTCOL) ",
                                    "QSYS/CRTPFRDTA FROMMGTCOL(QGPL/QCOPY2) TOMBR(*FROMMGTCOL) TOLIB(*FROMMGTCOL) "
                                    "CGY(*FROMMGTCOL) INTERVAL(*FROMMGTCOL) "}));
    RunQueue(false);
    EXPECT_TRUE(HasMember("QGPL", "QAPMCONF", "QCOPY2"));
}

TEST_F(SysCollActionsHostTest, DateFormatsOfTheSystemValues)
{
    // The time range in each format; another format leaves it out.
    const CString from = "2024-05-06-12.34.56.000000";
    const CString to = "2024-05-07-01.02.03.999999";
    struct Case
    {
        const char* format;
        const char* date;
        const char* time;
        const char* expected;
    };
    for (const Case& c : {Case{"MDY", "/", ":", "FROMTIME('05/06/24' '12:34:56') TOTIME('05/07/24' '01:02:03') "},
                          Case{"YMD", "-", ":", "FROMTIME('24-05-06' '12:34:56') TOTIME('24-05-07' '01:02:03') "},
                          Case{"DMY", ".", ".", "FROMTIME('06.05.24' '12.34.56') TOTIME('07.05.24' '01.02.03') "},
                          Case{"ISO", "-", ":", ""}})
        EXPECT_EQ(CFolderZYVCol::FormatTimeRange(from, to, c.format, c.date, c.time), c.expected) << c.format;

    // JUL on the host: the message and nothing queued, no dialog.
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATFMT) VALUE(JUL)"), 0);
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>([](CZYVCreateColDlg&) {},
                                                           [&] { ObjectFolder("PERFLIB", "Q020000000")->CreateCollection({}, false); });
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATFMT) VALUE(MDY)"), 0);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(Queued().empty());
    EXPECT_GE(LastMessage().Find("This option is not available if the system value QDATFMT is set to JUL (Julian date.)"), 0);

    // A blank date separator is a value of the host's: the dialog opens.
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATSEP) VALUE(' ')"), 0);
    const bool blank = AnswerModalDuring<CZYVCreateColDlg>(
        [](CZYVCreateColDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); },
        [&] { ObjectFolder("PERFLIB", "Q020000000")->CreateCollection({}, false); });
    ASSERT_EQ(Run("CHGSYSVAL SYSVAL(QDATSEP) VALUE('/')"), 0);
    EXPECT_TRUE(blank) << LastMessage();
    PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);

    // Cancel queues nothing and still starts the worker: a command waiting in the queue runs.
    CRemoteCommand::AddCommand(kSystem, "QSYS/CRTLIB LIB(CANCELW)", "Done");
    const bool cancelled = AnswerModalDuring<CZYVCreateColDlg>(
        [](CZYVCreateColDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); },
        [&] { ObjectFolder("PERFLIB", "Q020000000")->CreateCollection({}, false); });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Queued(), (std::vector<CString>{"QSYS/CRTLIB LIB(CANCELW)"}));
    RunQueue(false);
}

// Several objects: a library that cannot be made stops at its entry, the earlier command left
// waiting and the worker not started.
TEST_F(SysCollActionsHostTest, ALibraryThatCannotBeMadeStopsTheObjectsCommands)
{
    ObjectFolder("PERFLIB", "Q020000000")
        ->CreateCollection({"PERFLIB   Q020000000", "BAD LIB   Q020000000", "QGPL      Q020000000"}, false);
    EXPECT_EQ(Queued(), (std::vector<CString>{"QSYS/CRTPFRDTA FROMMGTCOL(PERFLIB/Q020000000) TOMBR(*FROMMGTCOL) "
                                              "TOLIB(*FROMMGTCOL) CGY(*FROMMGTCOL) INTERVAL(*FROMMGTCOL) "}));
    EXPECT_FALSE(CRemoteCommand::m_bRunning);
    EXPECT_TRUE(CRemoteCommand::GetCommandInfoAt(0).m_strCompleted.IsEmpty());
}
