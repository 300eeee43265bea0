// The remote command queue against the simulated host: entries added through the
// facade, the worker started from the user-interface thread, commands on the session
// of thread 2, the rows and messages the status view gets.
#include "QueueTestSupport.h"

#include "AppLog.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostNames.h"
#include "PumpUntil.h"
#include "QueueMessages.h"
#include "RecordingZebrunHelper.h"
#include "Registry.h"
#include "RemoteCommandQueue.h"
#include "TransferMethods.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

namespace
{
class RemoteCommandQueueTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        m_window = std::make_unique<QueueTestAppWnd>(*s_host);
        m_queue = &CRemoteCommandQueue::Install();
        m_views = std::make_unique<QueueTestViews>();
        CVantrelLog::Close();
        m_logPath = QString::fromLocal8Bit(std::getenv("VANTREL_TEST_ROOT")) + QStringLiteral("/log-") +
                    QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    QStringLiteral(".log");
        g_strLogFilePath = CString(m_logPath);
        CVantrelLog::SetDebugLog(true);
    }

    void TearDown() override
    {
        // Nothing of this test runs on in the next one.
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
        m_queue->Clear();
        m_views.reset();
        CRemoteCommand::SetQueue(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        CVantrelLog::SetDebugLog(false);
        CVantrelLog::Close();
        HostSuite::TearDown();
    }

    QueueTestAppWnd& Window() { return static_cast<QueueTestAppWnd&>(*m_window); }

    // Starts the queue and waits for the end message of its worker.
    void RunQueue(BYTE noRefresh = FALSE)
    {
        const size_t before = Window().Ends().size();
        CRemoteCommand::StartThread(noRefresh);
        ASSERT_TRUE(PumpUntil([&] { return Window().Ends().size() > before; }, 60000));
    }

    std::vector<CommandInfo> Records() const
    {
        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }

    bool LibraryExists(const char* library)
    {
        CVantrelRPC* session = Session(0);
        return session && session->RunCommand(kSystem, CString("CHKOBJ OBJ(QSYS/") + library + ") OBJTYPE(*LIB)") == 0;
    }

    QString LogText() const
    {
        CVantrelLog::Close();
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A second system name for the same host: its sessions are jobs of their own.
    static void AddAliasSystem(const char* alias)
    {
        const CString path = CString("Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos "
                                     "Connections\\") +
                             alias + "\\Communication";
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        const char address[] = "127.0.0.1";
        const DWORD port = s_host->Port();
        RegSetValueExA(key, "IP Address", 0, REG_SZ, reinterpret_cast<const BYTE*>(address), sizeof address);
        RegSetValueExA(key, "Database Server Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
        RegCloseKey(key);
    }

    int CommandRuns(const std::string& command) const
    {
        const std::string text = s_host->Control("counter command " + command);
        const size_t blank = text.find(' ');
        return blank == std::string::npos ? -1 : std::atoi(text.c_str() + blank + 1);
    }

    CRemoteCommandQueue* m_queue = nullptr;
    std::unique_ptr<QueueTestViews> m_views;
    QString m_logPath;
};

// Position of the first message of that id and wParam, -1 when none came.
int MessageAt(const QueueTestFrame& frame, UINT message, WPARAM wParam)
{
    const auto messages = frame.Messages();
    for (size_t i = 0; i < messages.size(); ++i)
        if (messages[i].first == message && messages[i].second == wParam)
            return static_cast<int>(i);
    return -1;
}
} // namespace

TEST_F(RemoteCommandQueueTest, CommandsOfOneSystemRunInOrderOnOneHostJob)
{
    CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(QUEUEA)", "Library created");
    CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(QUEUEB)", "Library created");
    RunQueue();

    const std::vector<CommandInfo> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].m_ullID, 1u);
    EXPECT_EQ(records[1].m_ullID, 2u);
    const CString job = CVantrelRPCMgr::GetHostJob(kSystem, 2);
    EXPECT_EQ(job.GetLength(), 26) << job.GetString();
    for (const CommandInfo& record : records)
    {
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.GetString();
        EXPECT_TRUE(record.m_strStatus.Q().startsWith(QLatin1String("Library created (")))
            << record.m_strStatus.GetString();
        EXPECT_TRUE(record.m_strStatus.Q().endsWith(QLatin1String(" seconds)"))) << record.m_strStatus.GetString();
        EXPECT_EQ(record.m_strJob, job);
        EXPECT_EQ(record.m_strCompleted.GetLength(), 19);
    }
    EXPECT_TRUE(LibraryExists("QUEUEA"));
    EXPECT_TRUE(LibraryExists("QUEUEB"));
    // The worker ended with a refresh of the folder, after the rows of both records in order.
    EXPECT_EQ(Window().Ends(), (std::vector<std::pair<WPARAM, LPARAM>>{{0, 0}}));
    ASSERT_TRUE(m_views->m_commands);
    const int first = MessageAt(*m_views->m_commands, WM_VANTREL_RC_STATUS_1, 1);
    const int second = MessageAt(*m_views->m_commands, WM_VANTREL_RC_STATUS_1, 2);
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(MessageAt(*m_views->m_commands, WM_VANTREL_RC_STATUS_3, 0), first);

    // Identifiers are never reused, also after removals.
    CRemoteCommand::RemoveCommandInfoAt(1);
    CRemoteCommand::RemoveCommandInfoAt(0);
    CRemoteCommand::RemoveCommandInfoAt(0);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    CRemoteCommand::AddCommand(kSystem, "DLTLIB LIB(QUEUEA)", "");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_ullID, 3u);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(5).m_ullID, 0u);
}

// One operation takes back exactly the entries it queued, by their ids: another window's entry
// stays, and nothing is taken while the worker runs.
TEST_F(RemoteCommandQueueTest, EntriesAreRemovedByTheirIdsOnlyWhileTheWorkerIsIdle)
{
    const std::uint64_t other = CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(OTHERWIN)", "Library created");
    const std::uint64_t mine1 = CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(MINEA)", "Library created");
    const std::uint64_t mine2 = CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(MINEB)", "Library created");
    ASSERT_NE(other, 0u);
    EXPECT_EQ(mine1, other + 1);
    EXPECT_EQ(mine2, other + 2);

    EXPECT_TRUE(CRemoteCommand::RemoveCommands({mine1, mine2}));
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_ullID, other);

    // While the worker runs (the host holds its first answer back) nothing is removed.
    const std::uint64_t late = CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(MINEC)", "Library created");
    ASSERT_EQ(s_host->Control("delay 1500"), "ok");
    const size_t before = Window().Ends().size();
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(CRemoteCommand::m_bRunning);
    EXPECT_FALSE(CRemoteCommand::RemoveCommands({late}));
    EXPECT_FALSE(CRemoteCommand::ClearQueue());
    ASSERT_TRUE(PumpUntil([&] { return Window().Ends().size() > before; }, 60000));
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2);
    EXPECT_TRUE(LibraryExists("OTHERWIN"));
    EXPECT_TRUE(LibraryExists("MINEC"));
    EXPECT_FALSE(LibraryExists("MINEA"));

    EXPECT_TRUE(CRemoteCommand::ClearQueue());
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// An object checked before a queued command made or removed it is asked about again after the
// command, not answered from the checks' cache: the save dialog checks its save file, then
// queues its creation.
TEST_F(RemoteCommandQueueTest, ObjectChecksMadeBeforeAQueuedCommandAreAskedAgainAfterIt)
{
    CVantrelRPC* session = Session(0);
    ASSERT_TRUE(session);
    EXPECT_FALSE(CheckObject_CHKOBJ(session, "QGPL", "QCHKSAVF", "*FILE", CString(), TRUE));
    CRemoteCommand::AddCommand(kSystem, "QSYS/CRTSAVF FILE(QGPL/QCHKSAVF)", "Save file ready");
    RunQueue();
    ASSERT_TRUE(Records().at(0).m_bSucceeded) << Records().at(0).m_strStatus.GetString();
    EXPECT_TRUE(CheckObject_CHKOBJ(session, "QGPL", "QCHKSAVF", "*FILE", CString(), FALSE));

    CRemoteCommand::AddCommand(kSystem, "QSYS/DLTF FILE(QGPL/QCHKSAVF)", "Deleted");
    RunQueue();
    ASSERT_TRUE(Records().at(1).m_bSucceeded) << Records().at(1).m_strStatus.GetString();
    EXPECT_FALSE(CheckObject_CHKOBJ(session, "QGPL", "QCHKSAVF", "*FILE", CString(), FALSE));
}

TEST_F(RemoteCommandQueueTest, NoRefreshStartEndsWithWParamOneAndNotesOnlyShowTheirText)
{
    CommandInfo note;
    note.m_iKind = COMMAND_KIND_NOTE;
    note.m_strSystem = "Simhost";
    note.m_iSpare = -1;
    note.m_iConnectionKind = -1;
    note.m_strCommand = "ls -l /tmp";
    note.m_strExpectedResult = "Script finished";
    CRemoteCommand::AddCommand(note);
    // A partition's command line is no CL command: it stays unqualified.
    EXPECT_EQ(note.m_strCommand, "ls -l /tmp");
    RunQueue(TRUE);
    EXPECT_EQ(Window().Ends(), (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}}));
    const CommandInfo record = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_EQ(record.m_strStatus, "Script finished");
    EXPECT_TRUE(record.m_strCompleted.IsEmpty());
    EXPECT_TRUE(record.m_bSucceeded);
}

TEST_F(RemoteCommandQueueTest, AnUnreachableFirstSystemFailsOnlyItsOwnEntries)
{
    CRemoteCommand::AddCommand("nosuchsys", "CRTLIB LIB(QUEUEX)", "");
    CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(QUEUEC)", "Library created");
    CRemoteCommand::AddCommand("NOSUCHSYS", "CRTLIB LIB(QUEUEY)", "");
    RunQueue();

    const std::vector<CommandInfo> records = Records();
    ASSERT_EQ(records.size(), 3u);
    for (int i : {0, 2})
    {
        EXPECT_FALSE(records[i].m_bSucceeded);
        EXPECT_TRUE(records[i].m_strStatus.Q().startsWith(QLatin1String("Failed")));
        EXPECT_GE(records[i].m_strStatus.Find("The connection attempt to system Nosuchsys failed!"), 0)
            << records[i].m_strStatus.GetString();
    }
    EXPECT_TRUE(records[1].m_bSucceeded) << records[1].m_strStatus.GetString();
    EXPECT_TRUE(LibraryExists("QUEUEC"));
}

TEST_F(RemoteCommandQueueTest, AFailedCommandShowsItsHostMessagesAndTheLogHidesPasswords)
{
    // The message data of a CPF9898 becomes the whole error text.
    CRemoteCommand::AddCommand(
        kSystem,
        "SNDPGMMSG MSGID(CPF9898) MSGF(QCPFMSG) MSGDTA('Copy ended: MSGDTA(''text'') returned') MSGTYPE(*ESCAPE)", "");
    CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(QUEUED)", "");
    CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(QUEUED)", "");
    CRemoteCommand::AddCommand(kSystem, "CHGUSRPRF USRPRF(TESTUSER) pwd(x) TEXT('mine')", "");
    RunQueue();

    const std::vector<CommandInfo> records = Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_FALSE(records[0].m_bSucceeded);
    EXPECT_EQ(records[0].m_strErrorText, "text");
    EXPECT_TRUE(records[0].m_strStatus.Q().startsWith(QLatin1String("Failed (")));
    EXPECT_TRUE(records[0].m_strStatus.Q().endsWith(QLatin1String(" seconds)text")))
        << records[0].m_strStatus.GetString();
    EXPECT_TRUE(records[1].m_bSucceeded);
    EXPECT_TRUE(records[1].m_strStatus.Q().startsWith(QLatin1String("Done (")));
    // The second CRTLIB fails with the host's own message, ended by a line break.
    EXPECT_FALSE(records[2].m_bSucceeded);
    EXPECT_TRUE(records[2].m_strErrorText.Q().startsWith(QLatin1String("CPF2111")))
        << records[2].m_strErrorText.GetString();
    EXPECT_TRUE(records[2].m_strErrorText.Q().endsWith(QLatin1String("\r\n")));

    const QString log = LogText();
    EXPECT_TRUE(
        log.contains(QLatin1String("AddComand() simhost CHGUSRPRF USRPRF(TESTUSER) pwd(<password>) TEXT('mine')")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("pwd(x)"), Qt::CaseInsensitive));
}

TEST_F(RemoteCommandQueueTest, KeepAliveLeavesTheQueueSessionsAloneWhileTheQueueRuns)
{
    AddAliasSystem("simalias");
    // Thread 2's session of the host exists and is idle.
    CRemoteCommand::AddCommand(kSystem, "CHKOBJ OBJ(QSYS/QGPL) OBJTYPE(*LIB)", "");
    RunQueue();
    ASSERT_TRUE(CRemoteCommand::GetCommandInfoAt(0).m_bSucceeded);

    // While the other system's command runs, the keep-alive sends nothing.
    CRemoteCommand::AddCommand("simalias", "DLYJOB DLY(2)", "");
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandInfoAt(1).m_strStatus == "Running"; }));
    // The other system's session has started its job and runs the delay.
    ASSERT_TRUE(PumpUntil([&] { return CommandRuns("DLYJOB") == 1; }));
    ASSERT_TRUE(CRemoteCommand::m_bRunning);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    CVantrelRPCMgr::KeepAlive(FALSE);
    EXPECT_EQ(CommandRuns("CHKOBJ"), 0);
    ASSERT_TRUE(PumpUntil([&] { return !Window().Ends().empty() && Window().Ends().size() >= 2; }, 60000));
    EXPECT_TRUE(CRemoteCommand::GetCommandInfoAt(1).m_bSucceeded)
        << CRemoteCommand::GetCommandInfoAt(1).m_strStatus.GetString();

    // Once it has ended, the sessions are kept alive again.
    CVantrelRPCMgr::KeepAlive(FALSE);
    EXPECT_GE(CommandRuns("CHKOBJ"), 1);
    CVantrelRPCMgr::DisconnectAll("simalias", TRUE);
}

TEST_F(RemoteCommandQueueTest, StepsOnThePcOpenFilesLinksAndTheFileManager)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    QTemporaryDir folder;
    const QString file = folder.filePath("report.html");
    QFile(file).open(QIODevice::WriteOnly);
    TransferParms parms;
    CRemoteCommand::AddCommand(kSystem, "open " + CString(file), "", COMMAND_KIND_LOCAL, &parms);
    CRemoteCommand::AddCommand(kSystem, "open " + CString(folder.filePath("missing.html")), "", COMMAND_KIND_LOCAL,
                               &parms);
    CRemoteCommand::AddCommand(kSystem, "open https://example.com/page", "", COMMAND_KIND_LOCAL, &parms);
    parms.m_strLocalPath = CString(folder.path());
    CRemoteCommand::AddCommand(kSystem, "explorer /not/this/path", "", COMMAND_KIND_LOCAL, &parms);
    RunQueue();
    SetDocumentOpener(nullptr);

    const std::vector<CommandInfo> records = Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].m_strExpectedResult, "File opened successfully");
    EXPECT_TRUE(records[0].m_strStatus.Q().startsWith(QLatin1String("File opened (")))
        << records[0].m_strStatus.GetString();
    EXPECT_FALSE(records[1].m_bSucceeded);
    EXPECT_TRUE(records[1].m_strStatus.Q().startsWith(QLatin1String("Error: File not found (")));
    EXPECT_TRUE(records[2].m_bSucceeded);
    EXPECT_TRUE(records[3].m_bSucceeded) << records[3].m_strStatus.GetString();
    EXPECT_TRUE(records[3].m_strStatus.Q().startsWith(QLatin1String("Explorer opened successfully (")));
    // The file manager opens the record's own folder, not a path of the command text.
    EXPECT_EQ(opened, (std::vector<CString>{CString(file), "https://example.com/page", CString(folder.path())}));
}

TEST(RemoteCommandQueueTexts, ErrorTextOfTheHostMessages)
{
    struct Case
    {
        std::vector<CString> messages;
        const char* expected;
    };
    const Case cases[] = {
        {{"SQL0443 - Trigger program or external routine detected an error.", "CPF2103 - Library X already exists."},
         "CPF2103 - Library X already exists.\r\n"},
        {{"CPF2103 - first.", "CPF2110 - second."}, "CPF2110 - second.\r\nCPF2103 - first.\r\n"},
        // The walk starts at the last message and stops at a CPF9898.
        {{"CPF0001 - before.", "CPF9898 - Failed: MSGDTA('text') by program.", "CPF2110 - after."}, "text"},
        {{"CPF9898 - Plain failure."}, "CPF9898 - Plain failure."},
        {{"CPF9898 - MSGDTA('no end"}, "CPF9898 - MSGDTA('no end"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRemoteCommandQueue::CollectErrorText(c.messages), c.expected) << c.expected;
}

TEST(RemoteCommandQueueTexts, ExpectedResultsOfTransfers)
{
    struct Case
    {
        const char* command;
        int method;
        int index;
        int count;
        int showWindow;
        const char* expected;
    };
    const Case cases[] = {
        {"get /a /b", 0, 1, 3, 0, "WININET (unsecure) Added to batch download process"},
        {"get /a /b", 0, 2, 3, 0, "WININET (unsecure) Batch download process complete"},
        {"get /a /b", 1, 2, 3, 1,
         "SSL (passive) Batch download process started.  Check the command prompt window for "
         "status."},
        {"get /a /b", 0, 0, 1, 0, "WININET (unsecure) File downloaded successfully"},
        {"put /a /b", 3, 0, 2, 0, "SSH Added to batch upload process"},
        {"put /a /b", 3, 0, 1, 0, "SSH File uploaded successfully"},
        {"open /b", 0, 0, 1, 0, "File opened successfully"},
        {"explorer /b", 0, 0, 1, 0, "Explorer opened successfully"},
        {"mkdir /b", 5, 0, 1, 0, "SSH (pscp) "},
    };
    for (const Case& c : cases)
    {
        TransferParms parms;
        parms.m_iTransferMethod = c.method;
        parms.m_iBatchIndex = c.index;
        parms.m_iBatchCount = c.count;
        parms.m_iShowWindow = c.showWindow;
        EXPECT_EQ(CRemoteCommandQueue::MakeExpectedResult(c.command, parms), c.expected) << c.command;
    }
}

TEST(RemoteCommandQueueTexts, KeptLinesOfAPartitionCommandsOutput)
{
    struct Case
    {
        const char* output;
        std::vector<CString> lines;
    };
    const Case cases[] = {
        {"$ ioslevel\r\n  3.1.4.10  \r\n", {"$ ioslevel", "3.1.4.10"}},
        // Text after the last line end is not used.
        {"first\r\nsecond\r\nno end", {"first", "second"}},
        {"no line end at all", {}},
        {"\r\n   \r\na\r\n\r\na\r\nb\r\n", {"a", "b"}},
        // A repeated prompt line counts each time.
        {"> \r\n>\r\n>\r\nx\r\nx\r\n", {">", ">", ">", "x"}},
        {"a\nb\r\n", {"a\nb"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRemoteCommandQueue::KeptOutputLines(c.output), c.lines) << c.output;
}

namespace
{
// Partition work of the queue through the recording partition helper.
class RemoteCommandPartitionTest : public RemoteCommandQueueTest
{
protected:
    void TearDown() override
    {
        SetConsoleCaptureFolder(CString());
        RemoteCommandQueueTest::TearDown();
    }

    // Queues one entry, runs the queue and gives the entry as it ended.
    CommandInfo RunOne(const CString& command, int kind, const TransferParms* parms = nullptr)
    {
        CRemoteCommand::AddCommand("vios1", command, "Command complete", kind, parms);
        RunQueue();
        return CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1);
    }

    CZebrunRecorder m_recorder;
};
} // namespace

TEST_F(RemoteCommandPartitionTest, TheSecondOutputLineDecidesWhetherACommandFailed)
{
    struct Case
    {
        const char* output;
        bool runs;
        bool succeeds;
        const char* status; // the start of the status
        const char* errorText;
    };
    const Case cases[] = {
        {"$ lsdev -virtual\r\nrksh: lsdev: 0403-006 Execute permission denied.\r\n$\r\n", true, false, "FAILED (",
         "rksh: lsdev: 0403-006 Execute permission denied."},
        {"$ cat /etc/motd\r\ncat: /etc/motd: No such file or directory\r\n", true, false, "FAILED (",
         "cat: /etc/motd: No such file or directory"},
        // A second line that begins with ">" counts as empty, whatever follows.
        {"$ lsdev -virtual\r\n> rksh: continued\r\n", true, true, "Command complete (", ""},
        {"$ ioslevel\r\n3.1.4.10\r\n", true, true, "Command complete (", ""},
        {"$ ioslevel\r\n", true, true, "Command complete (", ""},
        {"\r\n  \r\n", true, false, "Error: Failed to run (", ""},
        {"$ ioslevel\r\nrksh: not ended", true, true, "Command complete (", ""},
        {"", false, false, "Error: Failed to run (", ""},
    };
    int runs = 0;
    for (const Case& c : cases)
    {
        m_recorder.SetRunResult(c.runs, c.output);
        const CommandInfo record = RunOne("lsdev -virtual", COMMAND_KIND_PARTITION);
        ++runs;
        EXPECT_EQ(record.m_bSucceeded, c.succeeds ? 1 : 0) << c.output;
        EXPECT_TRUE(record.m_strStatus.Q().startsWith(QLatin1String(c.status)))
            << c.output << " -> " << record.m_strStatus.GetString();
        if (!c.succeeds && *c.errorText)
        {
            EXPECT_EQ(record.m_strErrorText, c.errorText);
            EXPECT_TRUE(record.m_strStatus.Q().endsWith(QLatin1String(" seconds)") + QLatin1String(c.errorText)))
                << record.m_strStatus.GetString();
        }
    }
    const std::vector<ZebrunCall> calls = m_recorder.Calls();
    ASSERT_EQ(calls.size(), static_cast<size_t>(runs));
    for (const ZebrunCall& call : calls)
    {
        EXPECT_EQ(call.m_strOperation, "RunSSHCommands");
        EXPECT_EQ(call.m_commands, std::vector<CString>{"lsdev -virtual"});
        EXPECT_EQ(call.m_strSystem, "Vios1");
        EXPECT_EQ(call.m_iConnectionKind, -1);
        EXPECT_EQ(call.m_iShowMode, 1);
        EXPECT_EQ(call.m_bReadOutput, TRUE);
        EXPECT_EQ(call.m_bNotepad, FALSE);
        EXPECT_EQ(call.m_iEndMode, 2);
        EXPECT_EQ(call.m_hOwner, Window().GetWindowHandle());
    }
}

TEST_F(RemoteCommandPartitionTest, ConsoleCommandsStoreTheirOutputOnlyWhileACaptureRuns)
{
    m_recorder.SetRunResult(true, "hscroot@hmc:~> lshmc -V\r\nversion= Version: 10\r\n");
    EXPECT_TRUE(RunOne("lshmc -V", COMMAND_KIND_PARTITION_NOTEPAD).m_bSucceeded);
    QTemporaryDir capture;
    SetConsoleCaptureFolder(CString(capture.path() + "/"));
    EXPECT_TRUE(RunOne("lshmc -V", COMMAND_KIND_PARTITION_NOTEPAD).m_bSucceeded);
    // A failed command stores nothing.
    m_recorder.SetRunResult(true, "hscroot@hmc:~> lshmc -V\r\nrksh: lshmc: not found\r\n");
    EXPECT_FALSE(RunOne("lshmc -V", COMMAND_KIND_PARTITION_NOTEPAD).m_bSucceeded);

    const std::vector<ZebrunCall> calls = m_recorder.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].m_strOperation, "RunSSHCommands");
    EXPECT_EQ(calls[0].m_bNotepad, TRUE);
    EXPECT_EQ(calls[1].m_strOperation, "RunSSHCommands");
    EXPECT_EQ(calls[2].m_strOperation, "SplitCommandOutput");
    EXPECT_EQ(calls[2].m_commands, std::vector<CString>{"lshmc -V"});
    EXPECT_EQ(calls[2].m_strOutputFile, calls[1].m_strOutputFile);
    EXPECT_EQ(calls[2].m_strFolder, CString(capture.path() + "/"));
    EXPECT_EQ(calls[3].m_strOperation, "RunSSHCommands");
}

TEST_F(RemoteCommandPartitionTest, APartitionDownloadGoesOverSSHOnly)
{
    TransferParms parms;
    parms.m_iTransferMethod = TRANSFER_SSH;
    parms.m_bTransferOption = 1;
    parms.m_iShowWindow = 1;
    parms.m_strLocalPath = "/tmp/vantrel/errlog.txt";
    parms.m_strRemotePath = "/home/padmin/errlog.txt";
    EXPECT_TRUE(RunOne("get /home/padmin/errlog.txt", COMMAND_KIND_PARTITION, &parms).m_bSucceeded);

    m_recorder.SetTransferResult(false, "scp: /home/padmin/errlog.txt: No such file or directory");
    parms.m_iTransferMethod = TRANSFER_SSH_PSCP;
    parms.m_bTransferOption = 0;
    const CommandInfo failed = RunOne("get /home/padmin/errlog.txt", COMMAND_KIND_PARTITION, &parms);
    EXPECT_FALSE(failed.m_bSucceeded);
    EXPECT_TRUE(
        failed.m_strStatus.Q().startsWith(QLatin1String("scp: /home/padmin/errlog.txt: No such file or directory (")))
        << failed.m_strStatus.GetString();

    for (int method : {TRANSFER_WININET, TRANSFER_SSL_PASSIVE, TRANSFER_DISABLED})
    {
        parms.m_iTransferMethod = method;
        const CommandInfo record = RunOne("get /home/padmin/errlog.txt", COMMAND_KIND_PARTITION, &parms);
        EXPECT_FALSE(record.m_bSucceeded);
        EXPECT_TRUE(record.m_strStatus.Q().startsWith(QStringLiteral("Error: Unexpected FTPMode %1 (").arg(method)))
            << record.m_strStatus.GetString();
    }

    const std::vector<ZebrunCall> calls = m_recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const ZebrunCall& call : calls)
    {
        EXPECT_EQ(call.m_strOperation, "TransferFilesSSH");
        EXPECT_EQ(call.m_localPaths, std::vector<CString>{"/tmp/vantrel/errlog.txt"});
        EXPECT_EQ(call.m_remotePaths, std::vector<CString>{"/home/padmin/errlog.txt"});
        EXPECT_EQ(call.m_strRemotePath, "/home/padmin/errlog.txt");
        EXPECT_TRUE(call.m_bDownload);
        EXPECT_EQ(call.m_iShowWindow, 1);
        EXPECT_EQ(call.m_iShowMode, 1);
    }
    EXPECT_TRUE(calls[0].m_bOption);
    EXPECT_FALSE(calls[1].m_bOption);
}

TEST_F(RemoteCommandQueueTest, WithoutAPartitionLayerPartitionCommandsAreNotAvailable)
{
    CRemoteCommand::AddCommand("vios1", "ioslevel", "", COMMAND_KIND_PARTITION);
    RunQueue();
    const CommandInfo record = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_FALSE(record.m_bSucceeded);
    EXPECT_EQ(record.m_strErrorText, "Not available in this version.");
}
