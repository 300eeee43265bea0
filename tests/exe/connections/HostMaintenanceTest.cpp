// The connection list's host maintenance commands, chosen from its context menu over
// real right clicks, against two simulated hosts (6.1 and 6.0). The queue records what
// the commands add; the tests then run the recorded commands in order on a session of
// the host, as the queue's worker will, and look at what the host kept.
#include "ConnectionTestSupport.h"

#include "ConnectionsIds.h"
#include "HostApi.h"
#include "HostLayer.h"
#include "HostMaintenance.h"
#include "HostSimFixture.h"
#include "HostSimSignOn.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "RecordingCommandQueue.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelConnectionListView.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/stat.h>

namespace
{
// Row 0 is the 6.1 host, row 1 the 6.0 one.
HostSimFixture* g_newHost = nullptr;
HostSimFixture* g_oldHost = nullptr;

HostSimFixture* MaintenanceHost(CString system)
{
    system.MakeLower();
    if (system == "sysnew")
        return g_newHost;
    if (system == "sysold")
        return g_oldHost;
    return nullptr;
}

class HostMaintenanceTest : public ConnectionViewTest
{
protected:
    static void SetUpTestSuite()
    {
        ConnectionViewTest::SetUpTestSuite();
        HostSimFixture::Options options;
        options.systemName = "sysnew";
        options.release = "V6R1M0";
        StartSuiteHost(g_newHost, options);
        options.systemName = "sysold";
        options.release = "V6R0M9";
        StartSuiteHost(g_oldHost, options);
        InstallHostLayer();
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(g_newHost);
        StopSuiteHost(g_oldHost);
    }
    void SetUp() override
    {
        ConnectionViewTest::SetUp();
        ASSERT_TRUE(g_newHost && g_newHost->IsRunning() && g_oldHost && g_oldHost->IsRunning());
        for (HostSimFixture* host : {g_newHost, g_oldHost})
        {
            const std::string name = host->Settings().systemName.toStdString();
            AddSystem(name.c_str(), 0, {{"IP Address", "127.0.0.1"}}, {{"Database Server Port", host->Port()}});
            // The profile of the tests is its hosts' security officer.
            ASSERT_EQ(host->Control("special " + host->User() + " *SECADM *IOSYSCFG"), "ok");
        }
        m_app.m_signOn = [](SignonParms* parms)
        {
            HostSimFixture* host = MaintenanceHost(parms->m_strSystem);
            return host ? SignOnAsHostUser(*host, parms) : FALSE;
        };
        ASSERT_TRUE(m_home.isValid());
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
        // The suite's host as new: the profile's own home directory, and none made.
        ASSERT_EQ(RunOnHost("Sysnew", "CHGUSRPRF USRPRF(" + CString(g_newHost->User()) + ") HOMEDIR(*USRPRF)"), 0);
        ASSERT_TRUE(QDir(Ifs(g_newHost, "/home/" + g_newHost->Settings().user)).removeRecursively());
        CVantrelRPCMgr::DisconnectAll(CString(), TRUE);
        CRemoteCommand::SetQueue(&m_queue);
        CreateList();
        ASSERT_EQ(m_pList->GetListCtrl().GetItemCount(), 2);
        ASSERT_EQ(Cell(0, 0), "Sysnew");
        ASSERT_EQ(Cell(1, 0), "Sysold");
    }
    void TearDown() override
    {
        CRemoteCommand::SetQueue(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        qputenv("HOME", m_savedHome);
        ClearObjectCheckCache(FALSE);
        CVantrelRPCMgr::DisconnectAll(CString(), TRUE);
        ConnectionViewTest::TearDown();
    }
    // The recorded commands of a system, in order.
    std::vector<CString> Recorded(const CString& system) const
    {
        std::vector<CString> commands;
        for (const CommandInfo& info : m_queue.GetCommands())
            if (info.m_strSystem == system)
                commands.push_back(info.m_strCommand);
        return commands;
    }
    // Runs the recorded commands in order on one session of the host (the queue's thread);
    // "" when each ran, else the first failure's command and host message.
    std::string RunRecorded(const CString& system)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, m_app.GetSafeHwnd(), error, 2);
        if (!session)
            return "no session: " + error.ToStdString();
        for (const CommandInfo& info : m_queue.GetCommands())
            if (info.m_strSystem == system && session->RunCommand(system, info.m_strCommand) != 0)
                return info.m_strCommand.ToStdString() + ": " + session->GetHostMessageText(0).ToStdString();
        return "";
    }
    // A host command outside the list, on a session of its own.
    int RunOnHost(const CString& system, const CString& command)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, m_app.GetSafeHwnd(), error, 3);
        return session ? session->RunCommand(system, command) : -1;
    }
    bool Shown(const std::string& part) const
    {
        for (const std::string& text : m_app.m_vecMessages)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
    static QString Ifs(HostSimFixture* host, const QString& path) { return host->IfsDirectory() + path; }

    CRecordingCommandQueue m_queue;
    QTemporaryDir m_home;
    QByteArray m_savedHome;
};

QByteArray MaintenanceFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t MaintenanceMode(const QString& path)
{
    struct stat info
    {
    };
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}
} // namespace

TEST_F(HostMaintenanceTest, KeySetUpWithoutAKeyFileMakesThePairAndInstallsItsKey)
{
    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_SETUP_SSH_KEYS);
    ASSERT_EQ(m_app.m_vecQuestions.size(), 1u);
    EXPECT_EQ(m_app.m_vecQuestions[0].rfind(
                  "The default SSH key file \"" + m_home.path().toStdString() + "/.ssh/id_rsa.pub\" was not found.", 0),
              0u)
        << m_app.m_vecQuestions[0];
    const QString publicKey = m_home.filePath(".ssh/id_rsa.pub");
    ASSERT_TRUE(QFileInfo::exists(m_home.filePath(".ssh/id_rsa")));
    ASSERT_TRUE(QFileInfo::exists(publicKey));
    const QByteArray key = MaintenanceFileBytes(publicKey).trimmed();
    ASSERT_TRUE(key.startsWith("ssh-rsa ")) << key.toStdString();

    const std::vector<CString> commands = Recorded("Sysnew");
    ASSERT_EQ(commands.size(), 15u) << "a new home directory and its .ssh folder are made";
    EXPECT_EQ(commands[1], "QSH CMD('mkdir ''/home/TESTUSER/''')");
    EXPECT_EQ(commands[7], "CHGUSRPRF USRPRF(TESTUSER) HOMEDIR('/home/TESTUSER/')");
    for (const CommandInfo& info : m_queue.GetCommands())
        EXPECT_EQ(info.m_strExpectedResult, "Done") << info.m_strCommand.ToStdString();
    EXPECT_EQ(m_queue.GetStartRequests().size(), 1u);

    ASSERT_EQ(RunRecorded("Sysnew"), "");
    const QString keys = Ifs(g_newHost, "/home/TESTUSER/.ssh/authorized_keys");
    EXPECT_EQ(MaintenanceFileBytes(keys), key + "\n");
    EXPECT_EQ(MaintenanceMode(keys), 0600u);
    EXPECT_EQ(MaintenanceMode(Ifs(g_newHost, "/home/TESTUSER/.ssh")), 0700u);
    EXPECT_EQ(g_newHost->Control("profile TESTUSER"), "home /home/TESTUSER/");
}

TEST_F(HostMaintenanceTest, AnExistingHomeGetsNoMkdirAndAnOddKeyFileOneWellFormedCommand)
{
    QDir().mkpath(m_home.filePath(".ssh"));
    QFile file(m_home.filePath(".ssh/id_rsa.pub"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ssh-rsa AAAAB3Nza O'Brien's key\r\nsecond ')line\n");
    file.close();
    QDir().mkpath(Ifs(g_newHost, "/home/TESTUSER"));
    // An existing file is replaced.
    QDir().mkpath(Ifs(g_newHost, "/home/TESTUSER/.ssh"));
    QFile old(Ifs(g_newHost, "/home/TESTUSER/.ssh/authorized_keys"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ssh-rsa OLDKEY\n");
    old.close();

    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_SETUP_SSH_KEYS);
    ASSERT_EQ(m_app.m_vecQuestions.size(), 1u);
    EXPECT_EQ(m_app.m_vecQuestions[0].rfind("An SSH key file \"", 0), 0u);
    EXPECT_FALSE(QFileInfo::exists(m_home.filePath(".ssh/id_rsa"))) << "no new pair";
    const std::vector<CString> commands = Recorded("Sysnew");
    ASSERT_EQ(commands.size(), 13u);
    int lineCommands = 0;
    for (const CString& command : commands)
    {
        EXPECT_EQ(command.Find("mkdir"), -1) << command.ToStdString();
        EXPECT_EQ(command.FindOneOf("\r\n"), -1) << command.ToStdString();
        if (command.Find("ENVVAR(LINE) VALUE(") >= 0)
        {
            ++lineCommands;
            EXPECT_EQ(command, "ADDENVVAR ENVVAR(LINE) VALUE('ssh-rsa AAAAB3Nza O''Brien''s key second '')line') "
                               "REPLACE(*YES)");
        }
    }
    EXPECT_EQ(lineCommands, 1);
    ASSERT_EQ(RunRecorded("Sysnew"), "");
    EXPECT_EQ(MaintenanceFileBytes(Ifs(g_newHost, "/home/TESTUSER/.ssh/authorized_keys")),
              QByteArray("ssh-rsa AAAAB3Nza O'Brien's key second ')line\n"));
}

TEST_F(HostMaintenanceTest, AUserThatIsNoProfileNameReachesNoCommand)
{
    m_app.GetConnectionInfo("Sysnew")->m_strUserID = "X; rm -rf /";
    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_SETUP_SSH_KEYS);
    EXPECT_TRUE(m_queue.GetCommands().empty());
    EXPECT_TRUE(Shown("Sysnew: the user ID \"X; RM -RF /\" is not a valid user profile name"))
        << m_app.m_vecMessages.size();

    struct Case
    {
        const char* user;
        bool valid;
    };
    for (const Case& c : {Case{"TESTUSER", true}, Case{"$A_1#@", true}, Case{"ABCDEFGHIJ", true},
                          Case{"ABCDEFGHIJK", false}, Case{"1ABC", false}, Case{"_ABC", false}, Case{"A.B", false},
                          Case{"A B", false}, Case{"A'B", false}, Case{"", false}, Case{"abc", false}})
        EXPECT_EQ(IsHostProfileName(c.user), c.valid) << c.user;
}

TEST_F(HostMaintenanceTest, TheSSHDaemonStartsAndEndsOnlyFromSixOne)
{
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    ChooseOnRow(0, ID_CONNECTION_START_SSHD);
    ASSERT_EQ(m_app.m_vecQuestions,
              std::vector<std::string>{"This option will START the SSHD server on the selected system(s).  Continue?"});
    ASSERT_EQ(m_queue.GetCommands().size(), 1u) << "6.0 gets no command";
    EXPECT_EQ(m_queue.GetCommands()[0].m_strSystem, "Sysnew");
    EXPECT_EQ(m_queue.GetCommands()[0].m_strCommand, "QSYS/STRTCPSVR *SSHD");
    EXPECT_EQ(m_queue.GetCommands()[0].m_strExpectedResult, "STRTCPSVR command issued");
    ASSERT_EQ(RunRecorded("Sysnew"), "");
    EXPECT_EQ(g_newHost->Control("tcpserver *SSHD"), "active");
    EXPECT_EQ(g_oldHost->Control("tcpserver *SSHD"), "inactive");

    CRecordingCommandQueue ending;
    CRemoteCommand::SetQueue(&ending);
    ChooseOnRow(0, ID_CONNECTION_END_SSHD);
    CRemoteCommand::SetQueue(&m_queue);
    ASSERT_EQ(ending.GetCommands().size(), 1u);
    EXPECT_EQ(ending.GetCommands()[0].m_strCommand, "QSYS/ENDTCPSVR *SSHD");
    EXPECT_EQ(RunOnHost("Sysnew", ending.GetCommands()[0].m_strCommand), 0);
    EXPECT_EQ(g_newHost->Control("tcpserver *SSHD"), "inactive");

    // Without the configuration authority the host refuses.
    ASSERT_EQ(g_newHost->Control("special TESTUSER *SECADM"), "ok");
    EXPECT_NE(RunOnHost("Sysnew", "QSYS/STRTCPSVR *SSHD"), 0);
    EXPECT_EQ(g_newHost->Control("tcpserver *SSHD"), "inactive");
}

TEST_F(HostMaintenanceTest, UninstallStopsAtTheSystemWithoutTheProgramAndStartsNothing)
{
    // The suite's hosts get their server library back from a save file when the case ends.
    for (const char* system : {"Sysnew", "Sysold"})
    {
        ASSERT_EQ(RunOnHost(system, "CRTSAVF FILE(QGPL/KEEPGUI)"), 0);
        ASSERT_EQ(RunOnHost(system, "SAVLIB LIB(QZKMGUI) DEV(*SAVF) SAVF(QGPL/KEEPGUI)"), 0);
    }
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  for (const char* system : {"Sysnew", "Sysold"})
                  {
                      RunOnHost(system, "DLTLIB LIB(QZKMGUI)");
                      EXPECT_EQ(RunOnHost(system, "RSTLIB SAVLIB(QZKMGUI) DEV(*SAVF) SAVF(QGPL/KEEPGUI)"), 0);
                      EXPECT_EQ(RunOnHost(system, "DLTF FILE(QGPL/KEEPGUI)"), 0);
                  }
              }};
    ASSERT_EQ(RunOnHost("Sysold", "DLTLIB LIB(QZKMGUI)"), 0);
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    ChooseOnRow(0, ID_CONNECTION_UNINSTALL);
    EXPECT_EQ(m_app.m_vecQuestions.size(), 1u);
    EXPECT_EQ(Recorded("Sysnew"),
              (std::vector<CString>{"CRTDUPOBJ OBJ(QZKMUNINST) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(QTEMP)",
                                    "QSYS/RMVLIBLE QZKMGUI", "CALL PGM(QTEMP/QZKMUNINST)"}));
    EXPECT_TRUE(Recorded("Sysold").empty());
    EXPECT_TRUE(Shown("The required uninstall program QZKMUNINST was not found in library QZKMGUI on partition "
                      "Sysold."));
    EXPECT_TRUE(m_queue.GetStartRequests().empty());
    EXPECT_EQ(m_app.m_nActiveListsForgotten, 1);

    // Run as queued, the copy in QTEMP takes the server library away.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection("Sysnew", m_app.GetSafeHwnd(), error, 2);
    ASSERT_NE(session, nullptr);
    const std::vector<CString> commands = Recorded("Sysnew");
    EXPECT_EQ(session->RunCommand("Sysnew", commands[0]), 0) << session->GetHostMessageText(0).ToStdString();
    session->RunCommand("Sysnew", commands[1]);
    EXPECT_EQ(session->RunCommand("Sysnew", commands[2]), 0) << session->GetHostMessageText(0).ToStdString();
    EXPECT_NE(session->RunCommand("Sysnew", "CHKOBJ OBJ(QSYS/QZKMGUI) OBJTYPE(*LIB)"), 0);
}

TEST_F(HostMaintenanceTest, ClearingTheRoutinesDeletesTheirProgramsByGenericName)
{
    ASSERT_EQ(RunOnHost("Sysnew", "CRTDUPOBJ OBJ(QZKMCHKPTF) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(QZKMGUI) "
                                  "NEWOBJ(QZKMVK01)"),
              0);
    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_CLEAR_ROUTINES);
    const std::vector<CommandInfo> commands = m_queue.GetCommands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].m_strCommand, "QSYS/DLTPGM PGM(QZKMGUI/QZKMVK*)");
    EXPECT_EQ(commands[0].m_strExpectedResult, "Vorsker stored procedures removed");
    EXPECT_EQ(commands[4].m_strCommand, "QSYS/DLTPGM PGM(QZKMGUI/QZKMQX*)");
    EXPECT_EQ(m_queue.GetStartRequests().size(), 1u);

    EXPECT_EQ(RunOnHost("Sysnew", commands[0].m_strCommand), 0);
    EXPECT_NE(RunOnHost("Sysnew", "CHKOBJ OBJ(QZKMGUI/QZKMVK01) OBJTYPE(*PGM)"), 0) << "the copy is gone";
    // Nothing of that name: the host says no object was deleted; its own programs stay.
    EXPECT_NE(RunOnHost("Sysnew", commands[1].m_strCommand), 0);
    EXPECT_NE(RunOnHost("Sysnew", "DLTPGM PGM(QZKMGUI/QZKMCHK*)"), 0);
    EXPECT_EQ(RunOnHost("Sysnew", "CHKOBJ OBJ(QZKMGUI/QZKMCHKPTF) OBJTYPE(*PGM)"), 0);
}

namespace
{
// Creates the routines of every component but the one that fails.
class MaintenanceRoutines : public IStoredProcedureMgr
{
public:
    explicit MaintenanceRoutines(std::vector<CString>* created) : m_created(created) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutines(const CString& pattern) override
    {
        m_created->push_back(pattern);
        return pattern != "QZKMQX%";
    }

private:
    std::vector<CString>* m_created;
};
} // namespace

TEST_F(HostMaintenanceTest, LoadingTheRoutinesNamesOnlyTheComponentThatFailed)
{
    std::vector<CString> created;
    SetStoredProcedureMgrFactory(
        [&created](const StoredProcedureMgrRequest& request)
        {
            EXPECT_EQ(request.system, "SYSNEW");
            return std::make_unique<MaintenanceRoutines>(&created);
        });
    ClickRow(0);
    ChooseOnRow(0, ID_CONNECTION_LOAD_ROUTINES);
    EXPECT_EQ(m_app.m_vecQuestions.size(), 1u);
    EXPECT_EQ(created, (std::vector<CString>{"QZKMCS%", "QZKMVK%", "QZKMQX%", "QZKMGV%"}));
    EXPECT_TRUE(Shown("Errors occurred while creating the stored procedures for Quexil"));
    EXPECT_FALSE(Shown("Errors occurred while creating the stored procedures for Zyvanth"));
    EXPECT_FALSE(Shown("loaded successfully"));
    EXPECT_TRUE(m_queue.GetCommands().empty());
}

TEST_F(HostMaintenanceTest, TheHostKeepsVariablesPerJobAndChangesProfilesOnlyWithAuthority)
{
    struct Case
    {
        const char* command;
        bool succeeds;
    };
    const Case cases[] = {
        {"ADDENVVAR ENVVAR(TWICE) VALUE('a')", true},
        {"ADDENVVAR ENVVAR(TWICE) VALUE('b')", false}, // REPLACE(*NO) keeps the first
        {"ADDENVVAR ENVVAR(TWICE) VALUE('b') REPLACE(*YES)", true},
        {"ADDENVVAR ENVVAR(TWICE) VALUE('b') LEVEL(*SYS)", false},
        {"RMVENVVAR ENVVAR(TWICE)", true},
        {"RMVENVVAR ENVVAR(TWICE)", false},
        {"CHGUSRPRF USRPRF(NOBODY) HOMEDIR('/home/x/')", false},
        {"CHGUSRPRF USRPRF(TESTUSER) HOMEDIR('relative')", false},
        {"CHGUSRPRF USRPRF(TESTUSER) HOMEDIR('/home/kept/')", true},
        {"CHGUSRPRF USRPRF(TESTUSER) PASSWORD(Secret9x)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunOnHost("Sysnew", c.command) == 0, c.succeeds) << c.command;
    EXPECT_EQ(g_newHost->Control("profile TESTUSER"), "home /home/kept/");
    ASSERT_EQ(g_newHost->Control("special TESTUSER"), "ok");
    EXPECT_NE(RunOnHost("Sysnew", "CHGUSRPRF USRPRF(TESTUSER) HOMEDIR(*USRPRF)"), 0) << "no *SECADM";
    EXPECT_EQ(g_newHost->Control("profile TESTUSER"), "home /home/kept/");
}
