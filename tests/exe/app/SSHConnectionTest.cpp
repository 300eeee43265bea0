// The main window's SSH connection test through the built SSH console helper, against a
// real sshd on loopback whose host key the system's settings pin.
#include "CoreTestSupport.h"
#include "ScriptedPrompt.h"
#include "SshServerFixture.h"

#include "AppWndTestSupport.h"
#include "CoreMessages.h"
#include "ErrorDialogHook.h"
#include "HelperProcesses.h"
#include "LoopbackPorts.h"
#include "Processes.h"
#include "PumpUntil.h"
#include "VantrelAppWnd.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace
{
const char* const kSshSystem = "localhost";
const char* const kQuestion = "Do you want to open the log file?";

// A sign-on dialog that runs a step of the test before it answers.
class SteppedPrompt : public ScriptedPrompt
{
public:
    int Run(SignonPrompt& prompt) override
    {
        if (m_beforeAnswer)
            m_beforeAnswer(m_shown.size());
        return ScriptedPrompt::Run(prompt);
    }
    std::function<void(size_t)> m_beforeAnswer;
};

class SSHConnectionTest : public CoreTest
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<SshServerFixture>();
        QString error;
        if (!s_server->Start(&error))
        {
            s_skipReason = error.toStdString();
            s_server.reset();
        }
    }
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override
    {
        CoreTest::SetUp();
        if (!s_server)
            GTEST_SKIP() << "no sshd for the SSH console tests: " << s_skipReason;
        ASSERT_TRUE(s_server->AllowUserKey(true));
        RegisterSignonPrompt(&m_prompt);
        SetErrorDialog([this](const CString&, const CString& message, const CString&)
                       { m_dialogs.push_back(message); });
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        Pin(s_server->Port(), s_server->HostKeyFingerprint());
        CVantrelPreferences::SetConnectionString(kSshSystem, "User ID", SshServerFixture::User(), FALSE);
        Record()->m_strSSHKeyFile = s_server->UserKeyFile();
        // Every log question is answered No by the text that follows it.
        m_answerNo.setInterval(20);
        QObject::connect(&m_answerNo, &QTimer::timeout,
                         [this]
                         {
                             if (m_window->GetMsgBar().GetMessageText().Q().endsWith(QLatin1String(kQuestion)))
                                 m_window->SetError("answered", 1, 0, 0, FALSE, FALSE);
                         });
        m_answerNo.start();
    }
    void TearDown() override
    {
        m_answerNo.stop();
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetErrorDialog(nullptr);
        RegisterSignonPrompt(nullptr);
        CoreTest::TearDown();
    }
    static void Pin(int port, const QString& fingerprint)
    {
        CVantrelPreferences::SetConnectionString(kSshSystem, "SSHPort", CString::Formatted("%d", port), FALSE);
        CVantrelPreferences::SetConnectionString(kSshSystem, "SSHHostKey", fingerprint, FALSE);
    }
    ConnectionInfoPtr Record() { return m_window->GetConnectionInfo(kSshSystem); }
    int Questions() const
    {
        int count = 0;
        for (const CString& text : m_window->GetMessageBarTexts())
            count += text.Q().endsWith(QLatin1String(kQuestion)) ? 1 : 0;
        return count;
    }
    static QByteArray TempFile(const char* name)
    {
        QFile file(CVantrelPaths::JoinPath(GetTempDir(), name).Q());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static std::unique_ptr<SshServerFixture> s_server;
    static std::string s_skipReason;
    SteppedPrompt m_prompt;
    std::vector<CString> m_dialogs;
    std::unique_ptr<CVantrelAppWnd> m_window;
    QTimer m_answerNo;
};
std::unique_ptr<SshServerFixture> SSHConnectionTest::s_server;
std::string SSHConnectionTest::s_skipReason;
} // namespace

TEST_F(SSHConnectionTest, ASignOnTheHostTakesVerifiesTheSystemOnce)
{
    m_window->StoreSignon(kSshSystem, SshServerFixture::User(), "known password");
    CString details;
    const ConnectionInfoPtr record = m_window->IsSSHConnectionAvailable(kSshSystem, details, TRUE);
    ASSERT_TRUE(record) << details.GetString() << TempFile("SSHConsole.log").constData();
    EXPECT_TRUE(record->m_bTransferVerified);
    EXPECT_TRUE(m_prompt.m_shown.empty());
    EXPECT_EQ(TempFile("SSHConnectionTest.txt"), QByteArray("SEND \"<<ENDSCRIPT>>\";\n"));
    EXPECT_EQ(TempFile("SSHConnectionTest.out"), QByteArray()) << "a script of only the end line has no output";
    EXPECT_TRUE(TempFile("SSHConsole.log").contains("script ended"));
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSshSystem, "User ID", FALSE), SshServerFixture::User());

    // A verified system costs nothing: even a host that no longer takes the key passes.
    ASSERT_TRUE(s_server->AllowUserKey(false));
    EXPECT_EQ(m_window->IsSSHConnectionAvailable(kSshSystem, details, TRUE), record);
}

TEST_F(SSHConnectionTest, ARefusedSignOnAsksAgainUntilTheHostTakesIt)
{
    // The host refuses every password; it takes the key once the second password is typed.
    ASSERT_TRUE(s_server->AllowUserKey(false));
    m_window->StoreSignon(kSshSystem, SshServerFixture::User(), "first wrong");
    m_prompt.m_answers.push_back({IDOK, CString(), "second wrong"});
    m_prompt.m_answers.push_back({IDOK, CString(), "the right one"});
    m_prompt.m_beforeAnswer = [](size_t shownBefore)
    {
        if (shownBefore == 1)
            s_server->AllowUserKey(true);
    };
    CString details;
    const ConnectionInfoPtr record = m_window->IsSSHConnectionAvailable(kSshSystem, details, FALSE);
    ASSERT_TRUE(record) << details.GetString();
    EXPECT_TRUE(record->m_bTransferVerified);
    ASSERT_EQ(m_prompt.m_shown.size(), 2u) << "the dialog after each refusal";
    for (const SignonPrompt& shown : m_prompt.m_shown)
    {
        EXPECT_TRUE(shown.m_strPassword.IsEmpty());
        EXPECT_TRUE(shown.m_bIgnoreSaved);
        EXPECT_EQ(shown.m_strUserID, SshServerFixture::User());
    }
    EXPECT_EQ(m_prompt.m_cleared.size(), 2u);
    EXPECT_EQ(Questions(), 2);
    EXPECT_EQ(record->m_strPassword, "the right one");

    // A quiet test gives up after the first refusal and asks nothing.
    CVantrelAppWnd::RemoveAllConnectionInfo();
    Record()->m_strSSHKeyFile = s_server->UserKeyFile();
    ASSERT_TRUE(s_server->AllowUserKey(false));
    m_window->StoreSignon(kSshSystem, SshServerFixture::User(), "wrong");
    m_window->ClearMessageBarTexts();
    details.Empty();
    EXPECT_FALSE(m_window->IsSSHConnectionAvailable(kSshSystem, details, TRUE));
    EXPECT_EQ(details,
              "The user id/password was incorrect when using SSH to connect to system localhost.  rc=3\r\n\r\n");
    EXPECT_EQ(m_prompt.m_shown.size(), 2u);
    EXPECT_EQ(Questions(), 0);
    EXPECT_FALSE(Record()->m_bTransferVerified);
}

TEST_F(SSHConnectionTest, UnreachableAndOtherFailuresEndTheTest)
{
    m_window->StoreSignon(kSshSystem, SshServerFixture::User(), "password");
    struct Case
    {
        int port;
        QString fingerprint;
        const char* details;
    };
    const Case cases[] = {
        {FreeLoopbackPort(), s_server->HostKeyFingerprint(),
         "Unable to connect using SSH to system localhost.  rc=6  No ssh server may exist or there may be proxy server "
         "or firewall blocking access to it.\r\n\r\n"},
        // A host key other than the pinned one.
        {s_server->Port(), QStringLiteral("SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
         "Unable to connect using SSH to system localhost.  rc=6  No ssh server may exist or there may be proxy server "
         "or firewall blocking access to it.\r\n\r\n"},
        // No pin at all.
        {s_server->Port(), QString(),
         "Unable to connect using SSH to system localhost.  rc=6  No ssh server may exist or there may be proxy server "
         "or firewall blocking access to it.\r\n\r\n"},
    };
    for (const Case& test : cases)
    {
        Pin(test.port, test.fingerprint);
        CString details;
        EXPECT_FALSE(m_window->IsSSHConnectionAvailable(kSshSystem, details, FALSE));
        EXPECT_EQ(details, test.details);
        EXPECT_FALSE(Record()->m_bTransferVerified);
    }
    EXPECT_EQ(Questions(), 3);
    EXPECT_TRUE(m_prompt.m_shown.empty());
}

TEST_F(SSHConnectionTest, ThePasswordReachesPlinkIntactAndNoCommandLineShowsIt)
{
    // A plink of the test's own, first on PATH, keeps what reached it and waits for a go.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString seen = bin.filePath(QStringLiteral("seen"));
    const QString go = bin.filePath(QStringLiteral("go"));
    QFile plink(bin.filePath(QStringLiteral("plink")));
    ASSERT_TRUE(plink.open(QIODevice::WriteOnly));
    plink.write(QStringLiteral("#!/bin/sh\n"
                               "for a in \"$@\"; do [ \"$a\" = /dev/fd/3 ] && cat /dev/fd/3 > '%1.tmp'; done\n"
                               "mv '%1.tmp' '%1'\n"
                               "while [ ! -e '%2' ]; do sleep 0.02; done\n"
                               "exec sh\n")
                    .arg(seen, go)
                    .toUtf8());
    plink.close();
    plink.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);

    for (const char* password : {"two words", "quo\"te's", "$HOME$(id)", "-pw leading dash"})
    {
        QFile::remove(seen);
        QFile::remove(go);
        CVantrelAppWnd::RemoveAllConnectionInfo();
        m_window->StoreSignon(kSshSystem, SshServerFixture::User(), password);
        std::atomic<bool> done{false};
        ConnectionInfoPtr record;
        CString details;
        std::thread worker(
            [&]
            {
                record = m_window->IsSSHConnectionAvailable(kSshSystem, details, TRUE);
                done = true;
            });
        EXPECT_TRUE(PumpUntil([&] { return QFile::exists(seen) || done; }));
        // While the helper and plink run, no process's command line holds the password.
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
        {
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (commandLine.open(QIODevice::ReadOnly))
            {
                EXPECT_FALSE(commandLine.readAll().contains(password)) << "process " << pid.toStdString();
            }
        }
        QFile(go).open(QIODevice::WriteOnly);
        EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
        worker.join();
        EXPECT_TRUE(record) << details.GetString();
        QFile received(seen);
        ASSERT_TRUE(received.open(QIODevice::ReadOnly));
        EXPECT_EQ(received.readAll(), QByteArray(password) + '\n');
    }
    qputenv("PATH", path);
}

namespace
{
class KeptHelperTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CoreTest::TearDown();
    }
    std::unique_ptr<CVantrelAppWnd> m_window;
};
} // namespace

TEST_F(KeptHelperTest, AConsoleKeptRunningForTheSystemPassesWithoutATest)
{
    CString details;
    // Quiet and without a password nothing can be tried: no record comes back.
    EXPECT_EQ(m_window->IsSSHConnectionAvailable("PartSys ", details, TRUE), nullptr);

    PROCESS_INFORMATION process;
    ASSERT_TRUE(CreateProcess("/bin/sleep", {"60"}, 0, nullptr, nullptr, &process));
    KeepHelperProcess("partsys_0", process.hProcess);
    EXPECT_TRUE(IsHelperProcessRunning("PARTSYS_0"));
    EXPECT_FALSE(IsHelperProcessRunning("partsys_1"));
    const ConnectionInfoPtr record = m_window->IsSSHConnectionAvailable("PartSys ", details, TRUE);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->m_bTransferVerified) << "a kept console is no verified transfer";

    ASSERT_TRUE(TerminateProcess(process.hProcess, 1));
    EXPECT_TRUE(PumpUntil([] { return !IsHelperProcessRunning("partsys_0"); }));
    EXPECT_EQ(m_window->IsSSHConnectionAvailable("PartSys ", details, TRUE), nullptr);
    KeepHelperProcess("partsys_0", nullptr);
}
