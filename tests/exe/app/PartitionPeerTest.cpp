// The partition helper against the simulated partitions (LP01 Zebrun, LP02 Linux, VIOS1
// Pellor behind one sshd), through the built SSH console: one-shot runs and kept
// sessions, each command's result in the remote-command queue, the Pellor server's
// restricted shell, the checks of the installed scripts and the console's failures.
#include "CoreTestSupport.h"
#include "PartitionPeerFixture.h"

#include "AppWndTestSupport.h"
#include "DataManagerLink.h"
#include "FolderData.h"
#include "FolderDevices.h"
#include "FolderDQSubRoot.h"
#include "FolderMakers.h"
#include "HelperProcesses.h"
#include "MappingsBuilder.h"
#include "PartitionHelper.h"
#include "PartitionTexts.h"
#include "Partitions.h"
#include "PumpUntil.h"
#include "Quoting.h"
#include "ResourceLibrary.h"
#include "TransferMethods.h"
#include "RemoteCommandQueue.h"
#include "VantrelApp.h"
#include "VantrelAppWnd.h"
#include "Globals.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <QtCore/QTimer>

#include <arpa/inet.h>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The main window with the boxes it was asked to show, as "caption|text".
class BoxWindow : public CVantrelAppWnd
{
public:
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override
    {
        m_boxes.push_back(caption + "|" + text);
        return CVantrelAppWnd::ShowMessageBox(window, text, type, caption, kind, value, flag);
    }
    std::vector<CString> m_boxes;
};

class PartitionPeerTest : public CoreTest
{
protected:
    static void SetUpTestSuite()
    {
        s_peer = std::make_unique<PartitionPeerFixture>();
        QString error;
        if (!s_peer->Start(&error))
        {
            s_skipReason = error.toStdString();
            s_peer.reset();
        }
    }
    static void TearDownTestSuite() { s_peer.reset(); }
    void SetUp() override
    {
        CoreTest::SetUp();
        if (!s_peer)
            GTEST_SKIP() << "no partition peer: " << s_skipReason;
        InstallPartitions();
        SetSystemTypeSource([](const CString& system)
                            { return CVantrelPreferences::GetConnectionString(system, "Type", TRUE); });
        CRemoteCommandQueue::Install().Clear();
        for (const QString& system : s_peer->Systems())
        {
            s_peer->WriteConnectionKeys(system);
            ASSERT_TRUE(s_peer->AllowUserKey(system, true));
        }
        m_window = std::make_unique<BoxWindow>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        CPartitionHelper::EndAllSSHSessions();
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CRemoteCommandQueue::Install().Clear();
        SetSystemTypeSource(nullptr);
        SetZebrunHelperFactory(nullptr);
        CoreTest::TearDown();
    }
    std::unique_ptr<CPartitionHelper> Helper(const char* system)
    {
        return std::make_unique<CPartitionHelper>(m_window->GetSafeHwnd(), system, -1, FALSE);
    }
    static std::vector<CommandInfo> Queued()
    {
        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }
    bool Shown(const CString& box) const
    {
        for (const CString& shown : m_window->m_boxes)
            if (shown == box)
                return true;
        return false;
    }
    static QStringList ConsolePids(const QString& file) { return PartitionPeerFixture::ConsolePids(file); }
    static int ConsolesFor(const QString& file) { return static_cast<int>(ConsolePids(file).size()); }

    static std::unique_ptr<PartitionPeerFixture> s_peer;
    static std::string s_skipReason;
    std::unique_ptr<BoxWindow> m_window;
};
std::unique_ptr<PartitionPeerFixture> PartitionPeerTest::s_peer;
std::string PartitionPeerTest::s_skipReason;
} // namespace

TEST_F(PartitionPeerTest, OneShotAndSessionRunsLeaveEachCommandsOutputAndResult)
{
    const auto helper = Helper("LP01");
    ASSERT_EQ(helper->GetComponentType(), 4);
    CString input;
    CString output;
    ASSERT_TRUE(helper->RunSSHCommands({"echo one", "pwd", "cat /nope"}, input, output, true, true, false, 0, false,
                                       true));
    EXPECT_TRUE(output.Q().endsWith("LP01_0_SSHKeepAliveRunSSHScript.out")) << output.ToStdString();
    EXPECT_EQ(ReadFileIntoString(output, false),
              CString("> echo one\r\none\r\n> pwd\r\n" + PartitionPeerFixture::Home() +
                      "\r\n> cat /nope\r\ncat: /nope: No such file or directory\r\n"));
    std::vector<CommandInfo> records = Queued();
    ASSERT_EQ(records.size(), 3u);
    for (const CommandInfo& record : records)
        EXPECT_EQ(record.m_iKind, COMMAND_KIND_NOTE);
    EXPECT_EQ(records[0].m_strCommand, "> echo one");
    EXPECT_EQ(records[0].m_strErrorText, "one");
    EXPECT_EQ(records[0].m_strExpectedResult.Find("Complete ("), 0);
    EXPECT_EQ(records[2].m_strExpectedResult, "FAILED");
    EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(2).m_strStatus, "FAILED");

    // A kept session: the second script returns only its own output.
    ASSERT_TRUE(helper->EnsureSSHSession("LP01", 0));
    EXPECT_TRUE(CPartitionHelper::IsSSHSessionRunning("lp01", 0));
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("lp01", 1));
    input.Empty();
    output.Empty();
    ASSERT_TRUE(helper->RunSSHCommands({"mkdir -p /tmp/kept", "cd /tmp/kept"}, input, output, true, true, false, 2,
                                       false, false));
    EXPECT_TRUE(output.Q().endsWith("LP01_0_SSHKeepAlive.out"));
    ASSERT_TRUE(helper->RunSSHCommands({"pwd"}, input, output, true, true, false, 2, false, false));
    EXPECT_EQ(ReadFileIntoString(output, false), "> pwd\r\n/tmp/kept\r\n") << "the session keeps its directory";
    EXPECT_FALSE(QFile::exists(GetAppDataDir().Q() + "/LP01_0_SSHKeepAlive.txt"));

    const QString sessionFile = GetAppDataDir().Q() + "/LP01_0_SSHKeepAlive.txt";
    EXPECT_EQ(ConsolesFor(sessionFile), 1);
    helper->CloseSSHConnection();
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
    EXPECT_TRUE(PumpUntil([&] { return ConsolesFor(sessionFile) == 0; }, 10000)) << "no console is left";
}

// A system typed in another case finds the session the first spelling opened, and a wait on a
// session that ends before taking the script ends with the session's error.
TEST_F(PartitionPeerTest, ASessionIsOneWhateverTheCaseAndItsEndEndsTheWait)
{
    const auto upper = Helper("LP01");
    ASSERT_TRUE(upper->EnsureSSHSession("LP01", 0));
    const QString sessionFile = GetAppDataDir().Q() + "/LP01_0_SSHKeepAlive.txt";
    ASSERT_EQ(ConsolesFor(sessionFile), 1);
    // Were the wait to hang, the session's end would end it: the test fails instead.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { EndHelperProcess(CPartitionHelper::SessionKey("LP01", 0)); });
    guard.start(30000);
    const auto lower = Helper("lp01");
    CString input;
    CString output;
    ASSERT_TRUE(lower->RunSSHCommands({"echo same"}, input, output, true, true, false, 2, false, false));
    EXPECT_EQ(ReadFileIntoString(output, false), "> echo same\r\nsame\r\n");
    EXPECT_EQ(ConsolesFor(sessionFile), 1) << "no second session";
    EXPECT_EQ(ConsolesFor(GetAppDataDir().Q() + "/lp01_0_SSHKeepAlive.txt"), 0);
    guard.stop();

    // The console stops, then dies while the script waits for it.
    const QStringList pids = ConsolePids(sessionFile);
    ASSERT_EQ(pids.size(), 1);
    const pid_t console = static_cast<pid_t>(pids[0].toInt());
    ASSERT_EQ(kill(console, SIGSTOP), 0);
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [console] { kill(console, SIGKILL); });
    end.start(200);
    m_window->m_boxes.clear();
    EXPECT_FALSE(lower->RunSSHCommands({"echo lost"}, input, output, true, true, false, 2, false, false));
    EXPECT_TRUE(Shown("SSH Error|The SSH session with system lp01 ended before it ran the script.\r\nSee " +
                      GetTempDir() + "/SSHConsole.log"))
        << ::testing::PrintToString(m_window->m_boxes);
    EXPECT_FALSE(QFile::exists(sessionFile)) << "the script is not left for a later session";
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
}

TEST_F(PartitionPeerTest, APellorServerTakesOnlyItsAdministratorsCommands)
{
    const auto vios = Helper("VIOS1");
    ASSERT_EQ(vios->GetComponentType(), 10);
    EXPECT_EQ(vios->CheckPellorLevel(), "3.1.4.10");
    EXPECT_EQ(vios->m_strPellorLevel, "3.1.4.10");

    CString result;
    ASSERT_TRUE(vios->RunSSHCommand("ls", &result, true, true, false));
    EXPECT_EQ(result, "rksh: ls:  not found.");
    ASSERT_TRUE(vios->RunSSHCommand("cat /PROBLEM.INFO", &result, true, true, true));
    EXPECT_EQ(result.Find("System: VIOS1"), 0) << result.ToStdString();
    const std::vector<CommandInfo> records = Queued();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[1].m_strCommand, "> ls");
    EXPECT_EQ(records[1].m_strExpectedResult, "FAILED");

    // Names that would change a command reach the file system as they are.
    const CString name = "it's $(x) a;b";
    const CString path = PartitionPeerFixture::Home() + "/" + name;
    ASSERT_TRUE(vios->RunSSHCommand("mkdir " + ShellWord(path), nullptr, false, false, true));
    EXPECT_TRUE(QFileInfo(s_peer->LocalPath("VIOS1", path.Q())).isDir());
    const auto lp01 = Helper("LP01");
    ASSERT_TRUE(lp01->RunSSHCommand("mkdir " + ShellWord(path), nullptr, false, false, false));
    EXPECT_TRUE(QFileInfo(s_peer->LocalPath("LP01", path.Q())).isDir());
    EXPECT_EQ(QDir(s_peer->LocalPath("LP01", PartitionPeerFixture::Home())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{name.Q()});

    // A line break would start another line of the script: refused, nothing run.
    const int before = CRemoteCommand::GetCommandCount();
    EXPECT_FALSE(lp01->RunSSHCommand("echo a\nrm -r ~", nullptr, false, false, false));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), before);

    // Not a Pellor server: nothing is run.
    EXPECT_EQ(lp01->CheckPellorLevel(), "");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), before);
}

TEST_F(PartitionPeerTest, TheChecksReadWhatIsInstalled)
{
    const auto lp01 = Helper("LP01");
    EXPECT_EQ(lp01->CheckServerBuild(), "") << "no scripts yet";
    EXPECT_EQ(CPartitionHelper(nullptr, "TOVK1", 3, FALSE).CheckServerBuild(), "31");

    // The built package unpacked on the partition as the install does.
    QFile package(QCoreApplication::applicationDirPath() + "/ServerUpdates/Zebrun/vantrel.tar");
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray bytes = package.readAll();
    for (const char* system : {"LP01", "LP02"})
    {
        ASSERT_TRUE(s_peer->WriteFile(system, PartitionPeerFixture::Home() + "/vantrel.tar", bytes));
        const auto helper = Helper(system);
        CString input;
        CString output;
        ASSERT_TRUE(helper->RunSSHCommands({"mkdir -p '/tmp/vantrel/'", "cd '/tmp/vantrel/'; tar xvf ~/vantrel.tar"},
                                           input, output, true, true, false, 2, true, true));
        ASSERT_TRUE(s_peer->Exists(system, "/tmp/vantrel/getovelkver.sh"))
            << ReadFileIntoString(output, false).ToStdString();
    }
    EXPECT_EQ(lp01->CheckServerBuild(), "31");
    EXPECT_EQ(lp01->m_strServerBuildDate, "2026-12-01 00:00:00");

    CString level;
    EXPECT_FALSE(lp01->CheckOvelkLevel(&level));
    EXPECT_EQ(level.Trim(), "Not installed");
    EXPECT_TRUE(lp01->CreateProblemInfo("/tmp")) << "nothing to copy is no failure";
    EXPECT_FALSE(s_peer->Exists("LP01", "/tmp/PROBLEM.INFO"));

    const auto lp02 = Helper("LP02");
    EXPECT_TRUE(lp02->CheckOvelkLevel(&level));
    EXPECT_EQ(level.Trim(), "Ovelk 5.2.1");
    EXPECT_TRUE(lp02->CreateProblemInfo("/tmp"));
    EXPECT_EQ(s_peer->ReadFile("LP02", "/tmp/PROBLEM.INFO"), s_peer->ReadFile("LP02", "/PROBLEM.INFO"));
    EXPECT_FALSE(lp02->FileExistsFTP("/tmp/PROBLEM.INFO")) << "no plain FTP connection";
}

TEST_F(PartitionPeerTest, AFailedSessionStartTellsTheConsolesReason)
{
    const CString logHint = "\r\nSee " + GetTempDir() + "/SSHConsole.log";
    for (const PartitionPeerFixture::SessionFailure& c : s_peer->SessionFailures("LP01"))
    {
        s_peer->WriteConnectionKeys("LP01");
        s_peer->AllowUserKey("LP01", true);
        c.arrange();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        m_window->m_boxes.clear();
        const auto helper = Helper("LP01");
        EXPECT_FALSE(helper->EnsureSSHSession("LP01", 0)) << c.text;
        EXPECT_TRUE(Shown("SSH Error|" + CString(c.text) + logHint)) << c.text;
        EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
    }
}

TEST_F(PartitionPeerTest, ASilentPortEndsTheSessionStartAfterThirtySeconds)
{
    // A port that takes connections and never says a word.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    CVantrelPreferences::SetConnectionString("LP01", "SSHPort", CString::Formatted("%d", ntohs(address.sin_port)),
                                             TRUE);
    const auto helper = Helper("LP01");
    EXPECT_FALSE(helper->EnsureSSHSession("LP01", 0));
    EXPECT_TRUE(Shown("KVD Vantrel for Halvos|An error occurred while attempting to establish a SSH session with system LP01"));
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
    EXPECT_TRUE(PumpUntil([] { return ConsolesFor(GetAppDataDir().Q() + "/LP01_0_SSHKeepAlive.txt") == 0; }, 10000));
    close(silent);
}

TEST_F(PartitionPeerTest, OutputWithoutItsEchoesBecomesFolderRows)
{
    const auto vios = Helper("VIOS1");
    // Wrapped for the root shell, the echoes are cut out as they were sent.
    EXPECT_EQ(vios->RunScriptToBuildFile({"echo p1,Running", "cat /nope"}),
              "p1,Running\r\ncat: /nope: No such file or directory\r\n");

    const auto lp01 = Helper("LP01");
    std::vector<CFolderData*> rows;
    ASSERT_TRUE(lp01->BuildFolderDataRows({"echo lp1,Running,7", "echo lp2,Not Activated"}, nullptr, 5, rows, false,
                                          true));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetValue(0), "lp1");
    EXPECT_EQ(rows[0]->GetValue(2), "7");
    EXPECT_EQ(rows[1]->GetValue(1), "Not Activated");
    for (CFolderData* row : rows)
        delete row;

    // Queued for each system; the worker runs them in its own session.
    EXPECT_TRUE(lp01->RunCommandsOnSystems({"LP01", "LP02"}, {"mkdir -p /tmp/both"}, 30000));
    EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000));
    EXPECT_TRUE(s_peer->Exists("LP01", "/tmp/both"));
    EXPECT_TRUE(s_peer->Exists("LP02", "/tmp/both"));
}

TEST_F(PartitionPeerTest, TheKeyToolPutsAHostUsersKeyOnTheConsoleAndAnswersItsFailures)
{
    CMappingsBuilder builder(m_window.get(), CString());
    int code = -1;
    ASSERT_TRUE(builder.RunAndLog(CMappingsBuilder::KeyToolProgram() + " version", &code, CString(), CString()));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(builder.m_process.m_strOutput.Trim(), "9010300");

    const CString key = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHhvc3R1c2Vya2V5Zm9ydGVzdHM QSECOFR@HALV1";
    const CString user(SshServerFixture::User());
    const CString connection = " -P " + CString::Formatted("%d", s_peer->Port("TOVK1")) + " -hostkey " +
                               CString(s_peer->HostKeyFingerprint()) + " -address 127.0.0.1 -i \"" +
                               CString(s_peer->UserKeyFile()) + "\"";
    const auto install = [&](const CString& options, const CString& withKey)
    {
        int exit = -99;
        const CString command = CMappingsBuilder::KeyToolProgram() + options + " TOVK1 " + user + " \"" + withKey + "\"";
        EXPECT_TRUE(builder.RunAndLog(command, &exit, command, "not-a-real-secret\n"));
        return exit;
    };
    const auto keys = [&]
    {
        QFile file(s_peer->StateFolder() + "/TOVK1/authorized_keys");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    s_peer->ClearCommandLog("TOVK1");
    EXPECT_EQ(install(connection, key), 0);
    EXPECT_TRUE(keys().contains(key.Q().toUtf8())) << keys().constData();
    // The sign-on's own key stays.
    EXPECT_EQ(keys().count('\n'), 2) << keys().constData();
    const QStringList log = s_peer->CommandLog("TOVK1");
    ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], "mkauthkeys -r \"" + key.Q() + "\"");
    EXPECT_EQ(log[1], "mkauthkeys -a \"" + key.Q() + "\"");
    // Installed again, the key is still there once.
    EXPECT_EQ(install(connection, key), 0);
    EXPECT_EQ(keys().count("AAAAC3NzaC1lZDI1NTE5AAAAIHhvc3R1c2Vya2V5Zm9ydGVzdHM"), 1);

    struct Case
    {
        const char* what;
        CString options;
        CString key;
        int exit;
    };
    const CString noPin = " -P " + CString::Formatted("%d", s_peer->Port("TOVK1")) + " -address 127.0.0.1";
    const CString otherPin = " -P " + CString::Formatted("%d", s_peer->Port("TOVK1")) +
                             " -hostkey SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA -address 127.0.0.1";
    const Case cases[] = {
        {"a key that is no key line", connection, "ssh-rsa AAAAB3NzaC1yc2EAAAADAQAB x;rm", 1},
        {"a key of another type", connection, "ssh-dss AAAAB3NzaC1kc3MAAACBAPxyz", 1},
        {"no pinned host key", noPin, key, 2},
        {"another host key", otherPin, key, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(install(c.options, c.key), c.exit) << c.what;
    ASSERT_TRUE(s_peer->AllowUserKey("TOVK1", false));
    EXPECT_EQ(install(connection, key), 3) << "a refused sign-on";

    QFile toolLog(GetTempDir().Q() + "/ViVaroZuvi.log");
    ASSERT_TRUE(toolLog.open(QIODevice::ReadOnly));
    EXPECT_FALSE(toolLog.readAll().contains("not-a-real-secret"));
    EXPECT_FALSE(builder.m_strRunLog.Q().contains("not-a-real-secret"));
}

namespace
{
// The program's exit ends what the process holds: a suite of its own.
class ProgramExitTest : public PartitionPeerTest
{
};
} // namespace

// The program's exit ends every console it kept signed on, of every system and session.
TEST_F(ProgramExitTest, LeavesNoConsoleRunning)
{
    const auto lp01 = Helper("LP01");
    ASSERT_TRUE(lp01->EnsureSSHSession("LP01", 0));
    const auto vios = Helper("VIOS1");
    ASSERT_TRUE(vios->EnsureSSHSession("VIOS1", 1));
    const QStringList files = {GetAppDataDir().Q() + "/LP01_0_SSHKeepAlive.txt",
                               GetAppDataDir().Q() + "/VIOS1_1_SSHKeepAlive.txt"};
    for (const QString& file : files)
        ASSERT_EQ(ConsolesFor(file), 1) << file.toStdString();

    // As the program ends once its main window is gone.
    ProgramTestApp().ExitInstance();
    g_bAppShuttingDown = false;
    // The exit unloads the resource library; the suites after this one open windows from it.
    QString error;
    EXPECT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 1));
    for (const QString& file : files)
        EXPECT_TRUE(PumpUntil([&] { return ConsolesFor(file) == 0; }, 10000)) << file.toStdString();
}


namespace
{
// A root of code "ZR" for the system, as the partition window makes it.
std::unique_ptr<CFolder> PartitionRoot(const char* system, int componentType, const char* connectionType)
{
    FolderMakeArgs args;
    args.system = system;
    args.componentType = componentType;
    std::unique_ptr<CFolder> root(CFolderMakers::Make(FolderRole::ComponentRoot, "ZR", args));
    // The window's document names the connection's type.
    if (root)
        root->EditDocument().SetSystem(system, connectionType);
    return root;
}

// As the tree builds a folder: its children then count as loaded.
BOOL Built(CFolder& folder)
{
    const BOOL built = folder.BuildList();
    folder.m_bChildrenLoaded = TRUE;
    return built;
}

QStringList RowValues(const CFolder& folder, int column)
{
    QStringList values;
    for (int i = 0; i < folder.GetChildCount(); ++i)
        values << folder.GetChild(i)->GetValue(column).Q();
    return values;
}
} // namespace

TEST_F(PartitionPeerTest, DeviceFoldersListThePartitionsDisksAndAdaptersAndTheirViews)
{
    const std::unique_ptr<CFolder> vios = PartitionRoot("VIOS1", 10, "Pellor");
    ASSERT_TRUE(vios);
    CFolderDQSubRoot volumes(vios.get(), 514, CString(), "VIOS1", false, 1, false);
    ASSERT_EQ(volumes.GetValue(0), "Physical volumes");
    ASSERT_TRUE(Built(volumes));
    EXPECT_EQ(RowValues(volumes, 0), QStringList({"hdisk0", "hdisk1", "hdisk2", "hdisk3", "hdisk4", "hdisk5",
                                                  "hdisk6", "hdisk7"}));
    // The description keeps its ";"; the defined disk is not in the size table.
    EXPECT_EQ(RowValues(volumes, 1).mid(0, 4), QStringList({"SAS RAID 0 Disk Array", "SAS RAID 0 Disk Array",
                                                            "MPIO FC 2145; multipath", "MPIO FC 2145"}));
    EXPECT_EQ(RowValues(volumes, 2).mid(0, 3), QStringList({"00f9c1a86b4c2e01", "00f9c1a86b4c2e02", "00f6db0a8c5b4e21"}));
    EXPECT_EQ(RowValues(volumes, 2).last(), "");
    EXPECT_EQ(RowValues(volumes, 3).join("|").toStdString(), "136.73|279|50|50|50|50|100|");
    EXPECT_EQ(RowValues(volumes, 4).mid(6), QStringList({"Available", "Defined"}));
    EXPECT_EQ(volumes.GetChild(0)->GetValue(6), "U78D3.001.WZS04FK-P1-C14-T1-L8-L0");

    // A disk lists its own lspv lines, then its views; the Pellor has a Paths view.
    auto* disk = dynamic_cast<CFolderPV*>(volumes.GetChild(2));
    ASSERT_TRUE(disk);
    ASSERT_TRUE(Built(*disk));
    QStringList values = RowValues(*disk, 0);
    ASSERT_GE(values.size(), 7);
    EXPECT_TRUE(values[0].startsWith("PHYSICAL VOLUME:    hdisk2")) << values[0].toStdString();
    EXPECT_EQ(values.mid(values.size() - 6),
              QStringList({"Physical partitions", "Logical volumes", "Logical volume mapping", "Device attributes",
                           "Configuration (VPD)", "Paths"}));
    struct View
    {
        int index; // from the end of the disk's children
        const char* first;
    };
    for (const View& view : {View{1, "status  name    parent connection"}, View{3, "size_in_mb"},
                             View{5, "0516-320 : Physical volume hdisk2 is not assigned to"}})
    {
        CFolder* folder = disk->GetChild(disk->GetChildCount() - view.index);
        ASSERT_TRUE(Built(*folder));
        const QStringList lines = RowValues(*folder, 0);
        EXPECT_TRUE(lines.join("\n").contains(view.first)) << lines.join("\n").toStdString();
        EXPECT_FALSE(lines.join("\n").contains("> ")) << "an echo left in the rows";
    }

    // Shared ethernet adapters and their attributes in three columns.
    CFolderDQSubRoot adapters(vios.get(), 516, CString(), "VIOS1", false, 4, false);
    ASSERT_TRUE(Built(adapters));
    EXPECT_EQ(RowValues(adapters, 0), QStringList({"ent6", "ent7"}));
    EXPECT_EQ(RowValues(adapters, 1), QStringList({"Shared Ethernet Adapter", "Shared Ethernet Adapter"}));
    EXPECT_EQ(RowValues(adapters, 2), QStringList({"Available", "Available"}));
    CFolder* sea = adapters.GetChild(0);
    ASSERT_TRUE(Built(*sea));
    EXPECT_EQ(RowValues(*sea, 0), QStringList({"ha_mode", "pvid", "pvid_adapter", "real_adapter", "virt_adapters"}));
    EXPECT_EQ(RowValues(*sea, 1), QStringList({"disabled", "1", "ent4", "ent0", "ent4"}));
    EXPECT_EQ(sea->GetChild(3)->GetValue(2), "Physical adapter associated with the SEA");

    // A virtual fibre channel's NPIV mapping, the echoes of the wrapped command cut out.
    CFolderPFC physical(vios.get(), "fcs0 vfchost1 LP02 c050760a1b2c0004\n");
    physical.SetValue(0, "fcs0");
    ASSERT_TRUE(Built(physical));
    ASSERT_EQ(physical.GetChildCount(), 1);
    CFolder* channel = physical.GetChild(0);
    EXPECT_EQ(channel->GetValue(1), "LP02");
    ASSERT_TRUE(Built(*channel));
    values = RowValues(*channel, 0);
    ASSERT_GE(values.size(), 3);
    EXPECT_TRUE(values[0].startsWith("Name ")) << values.join("\n").toStdString();
    EXPECT_TRUE(values[2].startsWith("vfchost1 ")) << values[2].toStdString();
    EXPECT_FALSE(values.join("\n").contains("oem_setup_env"));

    // A Unix partition: disks without ids or sizes, no Paths view, no adapters.
    const std::unique_ptr<CFolder> lp01 = PartitionRoot("LP01", 4, "Zebrun");
    CFolderDQSubRoot unixVolumes(lp01.get(), 514, CString(), "LP01", false, 1, false);
    ASSERT_TRUE(Built(unixVolumes));
    EXPECT_EQ(RowValues(unixVolumes, 0), QStringList({"hdisk0", "hdisk1"}));
    EXPECT_EQ(RowValues(unixVolumes, 2), QStringList({"", ""}));
    EXPECT_EQ(RowValues(unixVolumes, 3), QStringList({"", ""}));
    CFolder* unixDisk = unixVolumes.GetChild(0);
    ASSERT_TRUE(Built(*unixDisk));
    EXPECT_EQ(unixDisk->GetChild(unixDisk->GetChildCount() - 1)->GetValue(0), "Configuration (VPD)");
    CFolderDQSubRoot unixAdapters(lp01.get(), 516, CString(), "LP01", false, 4, false);
    ASSERT_TRUE(Built(unixAdapters));
    EXPECT_EQ(unixAdapters.GetChildCount(), 0);
}

namespace
{
// Waits until the queue's worker has run every record.
bool QueueRan()
{
    return PumpUntil(
        []
        {
            if (CRemoteCommand::m_bRunning)
                return false;
            for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
                if (CRemoteCommand::GetCommandInfoAt(i).m_strStatus == "Waiting")
                    return false;
            return true;
        },
        120000);
}

QStringList Captions(const CFolder& folder)
{
    QStringList rows;
    for (int i = 0; i < folder.GetChildCount(); ++i)
        rows << folder.GetChild(i)->GetValue(0).Q() + "=" + folder.GetChild(i)->GetValue(1).Q();
    return rows;
}
} // namespace

TEST_F(PartitionPeerTest, TheConfigurationSummaryIsBuiltOnThePartitionFetchedByTheQueueAndKeptLocally)
{
    ASSERT_TRUE(s_peer->InstallServerScripts("LP01"));
    s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH_PSCP);
    const CString local = GetAppDataDir() + "/LP01_zkmsyscfg0.nmon";
    QFile::remove(local.Q());
    const auto helper = std::make_unique<CPartitionHelper>(m_window->GetSafeHwnd(), "LP01", 4, FALSE);

    // Asked afresh, the build is only queued: nothing is there yet.
    EXPECT_EQ(helper->BuildConfigSummary(true), "");
    std::vector<CString> commands;
    for (const CommandInfo& record : Queued())
        commands.push_back(record.m_strCommand);
    EXPECT_EQ(commands, (std::vector<CString>{"rm /tmp/vantrel/LP01_zkmsyscfg0.nmon",
                                              "/tmp/vantrel/buildcfgsummary.sh LP01_zkmsyscfg0.nmon",
                                              "get /tmp/vantrel/LP01_zkmsyscfg0.nmon " + local}));
    ASSERT_TRUE(QueueRan());
    for (const CommandInfo& record : Queued())
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": "
                                         << record.m_strStatus.ToStdString();

    ASSERT_TRUE(QFile::exists(local.Q())) << Queued().back().m_strStatus.ToStdString();
    // Then the local copy answers, in CR LF lines, without asking the partition again.
    s_peer->ClearCommandLog("LP01");
    const CString text = helper->GetConfigurationSummary(FALSE);
    EXPECT_EQ(text.Q().toUtf8(),
              s_peer->ReadFile("LP01", "/tmp/vantrel/LP01_zkmsyscfg0.nmon").replace("\n", "\r\n"));
    EXPECT_TRUE(text.Q().contains("AAA,host,LP01\r\n"));
    EXPECT_TRUE(text.Q().contains("BBBL,02,lparname,LP01\r\n"));
    EXPECT_TRUE(s_peer->CommandLog("LP01").isEmpty());

    // The configuration folders parse it: a Unix partition's summary by the AAA markers, its
    // four children, and the LPAR configuration by its BBBL lines.
    const std::unique_ptr<CFolder> root = PartitionRoot("LP01", 4, "Zebrun");
    ASSERT_TRUE(root);
    CFolderDQSubRoot summary(root.get(), 605, CString(), CString(), false, -1, false);
    ASSERT_TRUE(Built(summary));
    EXPECT_EQ(Captions(summary).mid(0, 5),
              QStringList({"nmon Version=TOPAS-NMON", "Host Name=LP01", "OS Information=AIX,7.3,7300-01-02-2320",
                           "CPUs=8,4", "Disks=2"}));
    ASSERT_EQ(summary.GetChildCount(), 9);
    EXPECT_EQ(RowValues(summary, 0).mid(5),
              QStringList({"LPAR configuration", "NPIV", "Physical volumes", "SEA"}));
    CFolder* lpar = summary.GetChild(5);
    ASSERT_TRUE(Built(*lpar));
    const QStringList lparRows = Captions(*lpar);
    ASSERT_EQ(lparRows.size(), 21) << lparRows.join("\n").toStdString();
    EXPECT_EQ(lparRows.first(), "LPAR number=3");
    EXPECT_EQ(lparRows[1], "LPAR name=LP01");
    EXPECT_EQ(lparRows[2], "CPU in sys=16");
    EXPECT_EQ(lparRows.last(), "LPAR Flags=LPARed DRable SMT Shared Capped PoolAuth");
    EXPECT_TRUE(s_peer->CommandLog("LP01").isEmpty()) << "the folders read the local copy";

    // With the transfers disabled nothing is asked and the user is told.
    s_peer->WriteConnectionKeys("LP01", TRANSFER_DISABLED);
    EXPECT_EQ(helper->BuildConfigSummary(true), "");
    EXPECT_TRUE(Shown("FTP use disabled to LP01|FTP use has been disabled to this system within Vantrel.  Edit the "
                      "connection and set the Transfer Method to another in order to use this feature."));
    EXPECT_TRUE(QFile::exists(local.Q())) << "the kept copy stays";
}

TEST_F(PartitionPeerTest, APellorsFibreChannelListIsItsScriptsLinesSortedAndKeptLocally)
{
    ASSERT_TRUE(s_peer->InstallServerScripts("VIOS1"));
    QFile::remove(GetAppDataDir().Q() + "/PELLOR_VIOS1_npivcfg.out");
    const auto helper = std::make_unique<CPartitionHelper>(m_window->GetSafeHwnd(), "VIOS1", 10, FALSE);
    s_peer->ClearCommandLog("VIOS1");
    const CString text = helper->GetNPIVConfiguration(false);
    EXPECT_EQ(CString(text).Trim().Q().split(QRegularExpression("\r?\n")),
              QStringList({"fcs0 vfchost1 LP02 c050760a1b2c0004", "fcs0 vfchost2 LP01 c050760a1b2c0006",
                           "fcs1 vfchost0 LP01 c050760a1b2c0002"}))
        << text.ToStdString();
    EXPECT_FALSE(text.Q().contains("oem_setup_env"));
    const qsizetype sent = s_peer->CommandLog("VIOS1").size();
    EXPECT_GT(sent, 0);
    // A second call answers from the local copy.
    EXPECT_EQ(helper->GetFibreChannelConfig(FALSE), text);
    EXPECT_EQ(s_peer->CommandLog("VIOS1").size(), sent);

    // The NPIV folder's physical ports and their virtual channels.
    const std::unique_ptr<CFolder> vios = PartitionRoot("VIOS1", 10, "Pellor");
    ASSERT_TRUE(vios);
    CFolderDQSubRoot npiv(vios.get(), 513, CString(), "VIOS1", false, 2, false);
    ASSERT_TRUE(Built(npiv));
    EXPECT_EQ(Captions(npiv), QStringList({"fcs0=2", "fcs1=1"}));
    CFolder* port = npiv.GetChild(0);
    ASSERT_TRUE(Built(*port));
    EXPECT_EQ(RowValues(*port, 0), QStringList({"vfchost1", "vfchost2"}));
    EXPECT_EQ(RowValues(*port, 1), QStringList({"LP02", "LP01"}));

    // Without a connection record nothing is asked.
    const auto stranger = std::make_unique<CPartitionHelper>(m_window->GetSafeHwnd(), "NOSUCH", 10, FALSE);
    EXPECT_EQ(stranger->GetNPIVConfiguration(true), "");
    EXPECT_EQ(stranger->BuildConfigSummary(true), "");
}

TEST_F(PartitionPeerTest, AConsolesManagedSystemsAndPartitionsAreItsAnswerOrTheLastOneSaved)
{
    CPartitionHelper console(m_window->GetSafeHwnd(), "TOVK1", 3, FALSE);
    QDir(console.GetTovkDir().Q()).removeRecursively();
    const auto unreachable = [&](bool down)
    {
        CPartitionHelper::EndAllSSHSessions();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        s_peer->AllowUserKey("TOVK1", !down);
    };
    // Nothing saved and no answer: the list stays as it was.
    unreachable(true);
    console.m_vecManagedSystems = {"KEPT"};
    console.GetManagedSystems(false);
    EXPECT_EQ(console.m_vecManagedSystems, std::vector<CString>{"KEPT"});

    unreachable(false);
    console.GetManagedSystems(false);
    EXPECT_EQ(console.m_vecManagedSystems, (std::vector<CString>{"SYS1", "SYS2"}));
    console.GetManagedSystems(true);
    EXPECT_EQ(console.m_vecManagedSystems,
              (std::vector<CString>{"SYS1, Operating", "SYS2, Standby", "SYS3, Power Off"}));
    std::vector<KeyValueRecord> partitions;
    EXPECT_FALSE(console.GetPartitions("SYS1", nullptr));
    ASSERT_TRUE(console.GetPartitions("SYS1", &partitions));
    ASSERT_EQ(partitions.size(), 3u);
    EXPECT_EQ(partitions[0]["NAME"], "HALV1");
    EXPECT_EQ(partitions[2]["LPAR_ENV"], "pellorserver");
    EXPECT_EQ(partitions[2]["VIRTUAL_SERIAL_ADAPTERS"], "0/server/1/any//any/1,1/server/1/any//any/1")
        << "a quoted value keeps its commas";

    // The console gone, the saved answers stand.
    unreachable(true);
    s_peer->ClearCommandLog("TOVK1");
    console.GetManagedSystems(false);
    EXPECT_EQ(console.m_vecManagedSystems, (std::vector<CString>{"SYS1", "SYS2"}));
    ASSERT_TRUE(console.GetPartitions("SYS1", &partitions));
    EXPECT_EQ(partitions.size(), 3u);
    EXPECT_TRUE(s_peer->CommandLog("TOVK1").isEmpty());
    // Names given are taken as they are, without asking.
    EXPECT_TRUE(console.SetManagedSystems("SYS-X, SYS-Y", true));
    EXPECT_EQ(console.m_vecManagedSystems, (std::vector<CString>{"SYS-X", "SYS-Y"}));
    unreachable(false);

    // A console text file without its prompt, or the line of its marker.
    ASSERT_TRUE(WriteStringToFile(console.GetTovkDir() + "lstovk -v.txt", "  Version: 10\nRelease: 3\n> ", false));
    EXPECT_EQ(console.ReadTovkTextFile("lstovk -v", CString()), "Version: 10\r\nRelease: 3");
    EXPECT_EQ(console.ReadTovkTextFile("lstovk -v", "Version:"), "Version: 10");
    EXPECT_EQ(console.ReadTovkTextFile("lstovk -v", "Release:"), "Release: 3");
    EXPECT_EQ(console.ReadTovkTextFile("lstovk -v", "Service Pack:"), "Version: 10\r\nRelease: 3");
    EXPECT_EQ(console.ReadTovkTextFile("missing", CString()), "");
}
