// The save-file transfer's choices and judgements, and the secure copy started for real:
// its password never on the command line nor left on disk, its output masked.
#include "LoopbackPorts.h"
#include "SaveFileTransfer.h"
#include "ScpSink.h"
#include "SshServerFixture.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <set>
#include <thread>

namespace
{
TEST(SaveFileTransferTest, MethodsPortsAndPathsChooseTheRoute)
{
    const std::pair<const char*, SaveFileRoute> methods[] = {
        {"WININET (unsecure)", SaveFileRoute::WinInet}, {"SSL (passive)", SaveFileRoute::FtpsHelper},
        {"SSL (active)", SaveFileRoute::FtpsHelper},    {"SSH (PSCP.exe)", SaveFileRoute::Pscp},
        {"SSH (SCP.exe)", SaveFileRoute::Scp},          {"DISABLED", SaveFileRoute::FtpsHelper},
        {"ssh (scp.exe)", SaveFileRoute::FtpsHelper},   {"", SaveFileRoute::FtpsHelper}};
    for (const auto& [method, route] : methods)
        EXPECT_EQ(SaveFileRouteOf(method), route) << method;
    EXPECT_TRUE(IsActiveFtpMethod("SSL (active)"));
    EXPECT_FALSE(IsActiveFtpMethod("DISABLED"));

    const std::pair<const char*, int> ports[] = {{"0", 0}, {"65535", 65535}, {"abc", 0}, {"65536", 0},
                                                 {"-21", 0}, {" 2222 ", 2222}, {"", 0}};
    for (const auto& [text, port] : ports)
        EXPECT_EQ(TransferPortNumber(text), port) << text;

    EXPECT_EQ(SaveFileRemotePath(SaveFileRoute::Pscp, "QZKMINSTBA", "QZKMINSTBA"),
              CString("/qsys.lib/QZKMINSTBA.lib/QZKMINSTBA.file"));
    EXPECT_EQ(SaveFileRemotePath(SaveFileRoute::Scp, "qzkminstba", "Qzkminstba"),
              CString("/QSYS.LIB/QZKMINSTBA.LIB/QZKMINSTBA.FILE"));
    EXPECT_EQ(SaveFileRemotePath(SaveFileRoute::FtpsHelper, "QGPL", "FTPTEST"), CString("/QSYS.LIB/QGPL.LIB/FTPTEST.SAVF"));
    EXPECT_EQ(SaveFileRemotePath(SaveFileRoute::WinInet, "QGPL", "FTPTEST"), CString("/QSYS.LIB/QGPL.LIB/FTPTEST.savf"));
}

TEST(SaveFileTransferTest, OutputsAndNamesAreJudgedAsTheRoutesSay)
{
    const std::pair<const char*, bool> pscp[] = {
        {"", false},
        {"BAV7R5.savf | 12 kB | 12.0 kB/s | ETA: 00:00:00 | 100%", false},
        {"The server's host key is not cached in the registry.\r\nConnection abandoned.", true},
        {"The server's host key is not cached in the registry.\r\nBAV7R5.savf | 100%", false},
        {"The server's host key is not cached in the registry.", true},
        {"'pscp' is not recognized as an internal or external command", true},
        {"FATAL ERROR: Network error: Connection refused", false}};
    for (const auto& [output, failed] : pscp)
        EXPECT_EQ(PscpOutputFailed(output), failed) << output;

    EXPECT_TRUE(HelperOutputFailed(""));
    EXPECT_TRUE(HelperOutputFailed("1,BAV7R5.savf sent\nException: 550 refused\nERROR=550"));
    EXPECT_TRUE(HelperOutputFailed("xxException"));
    EXPECT_FALSE(HelperOutputFailed("1,BAV7R5.savf,/QSYS.LIB/QGPL.LIB/X.SAVF,1 done"));
    EXPECT_FALSE(HelperOutputFailed(CString(QString(1 << 20, QLatin1Char('x')))));

    EXPECT_EQ(MaskPassword("user pw1 and pw1", "pw1"), CString("user <password> and <password>"));
    EXPECT_EQ(MaskPassword("nothing", ""), CString("nothing"));

    const std::pair<const char*, bool> names[] = {{"QZKMINSTBA", true}, {"SIMHOST", true}, {"A B", false},
                                                 {"QGPL'", false},     {"Q\"X", false},   {"QSYS/X", false},
                                                 {"ELEVENCHARS", false}, {"", false},    {"-oProxy", false}};
    for (const auto& [name, valid] : names)
        EXPECT_EQ(IsTransferObjectName(name), valid) << name;
}

class SaveFileTransferRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
        QFile file(m_dir.filePath(QStringLiteral("BAV7R5.savf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        file.close();
        m_request.system = "xferhost";
        m_request.localFile = "BAV7R5.savf";
        m_request.library = "QZKMINSTBA";
        m_request.saveFile = "QZKMINSTBA";
        m_request.threadNumber = 2;
        m_request.user = "ANONYMOUS";
        m_request.password = "s3cret-pw";
        m_request.installFrom = 0; // from the temporary folder: no image digest
        m_request.portText = CString::Formatted("%d", static_cast<int>(FreeLoopbackPort()));
        QFile::copy(file.fileName(), GetTempDir().Q() + QStringLiteral("/BAV7R5.savf"));
    }
    void TearDown() override
    {
        QFile::remove(GetTempDir().Q() + QStringLiteral("/BAV7R5.savf"));
        g_strLogFilePath.Set(CString());
    }
    QTemporaryDir m_dir;
    SaveFileTransferRequest m_request;
};

TEST_F(SaveFileTransferRunTest, PscpRefusedByThePeerFailsWithItsOutputAndLeavesNoPasswordBehind)
{
    m_request.method = "SSH (PSCP.exe)";
    m_request.puttyDir = CString(m_dir.path());
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.Left(22), CString("Transfer failed with: "));
    EXPECT_GT(result.text.GetLength(), 22);
    EXPECT_EQ(result.caption, CString("SSH transfer failed"));
    const QString stem = GetTempDir().Q() + QStringLiteral("/RunPSCPxferhost2");
    EXPECT_FALSE(QFile::exists(stem + QStringLiteral(".pw")));
    QFile output(stem + QStringLiteral(".out"));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_FALSE(output.readAll().isEmpty());
    EXPECT_EQ(result.text.Find("s3cret-pw"), -1);
}

TEST_F(SaveFileTransferRunTest, ScpToAPortNobodyListensOnFailsAsNoConnection)
{
    m_request.method = "SSH (SCP.exe)";
    CString removed;
    m_request.runHostCommand = [&removed](const CString& command) { removed = command; };
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.Left(45), CString("Unable to establish SSH connection to system "));
    EXPECT_EQ(result.caption, CString("SSH connection failed"));
    EXPECT_EQ(removed, CString("QSH CMD('rm /QSYS.LIB/QZKMINSTBA.LIB/QZKMINSTBA.FILE')"));
}

TEST_F(SaveFileTransferRunTest, FtpRoutesWithoutAServerFailWithTheirTexts)
{
    m_request.method = "WININET (unsecure)";
    SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text, CString("FATAL ERROR:  FTP connection attempt failed..."));
    EXPECT_EQ(result.caption, CString("FTP connection failed"));

    m_request.method = "SSL (passive)";
    result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.Left(50), CString("Unable to perform file transfer using the command "));
    EXPECT_EQ(result.text.Find("s3cret-pw"), -1);
    const CString input = GetTempDir() + "/VantrelFTPIn_xferhost_" + m_request.portText + "_QZKMINSTBA_QZKMINSTBA.txt";
    QFile file(input.Q());
    if (file.exists())
    {
        // The helper read and removed it; when it could not start, the line is left.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ("1," + GetTempDir() + "/BAV7R5.savf,/QSYS.LIB/QZKMINSTBA.LIB/QZKMINSTBA.SAVF,1\r\n")
                                      .ToUtf8());
    }
    EXPECT_EQ(result.outputFile,
              GetTempDir() + "/VantrelFTPOut_xferhost_" + m_request.portText + "_QZKMINSTBA_QZKMINSTBA.txt");
}

// The test form's message box for each route's failure: its caption and icon.
TEST_F(SaveFileTransferRunTest, EachRoutesFailureCarriesItsCaptionAndIcon)
{
    constexpr UINT kWarning = 0x30;
    constexpr UINT kError = 0x10;
    struct Case
    {
        const char* what;
        const char* method;
        const char* puttyDir; // "": this test's folder
        const char* localFile;
        const char* caption;
        UINT icon;
    };
    const Case cases[] = {
        {"pscp cannot start", "SSH (PSCP.exe)", "/nonexistent/putty", "BAV7R5.savf", "SSH connection failed", kWarning},
        {"pscp's output", "SSH (PSCP.exe)", "", "BAV7R5.savf", "SSH transfer failed", kWarning},
        {"scp", "SSH (SCP.exe)", "", "BAV7R5.savf", "SSH connection failed", kWarning},
        {"helper's input file", "SSL (passive)", "", "/tmp/a,b/FTPTEST.SAVF", "FTP connection failed", kError},
        {"helper's output", "SSL (passive)", "", "BAV7R5.savf", "", 0},
        {"no FTP connection", "WININET (unsecure)", "", "BAV7R5.savf", "FTP connection failed", kError},
    };
    m_request.runHostCommand = [](const CString&) {};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_request.method = c.method;
        m_request.puttyDir = *c.puttyDir ? CString(c.puttyDir) : CString(m_dir.path());
        m_request.localFile = c.localFile;
        const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.caption, CString(c.caption)) << result.text.ToStdString();
        EXPECT_EQ(result.icon, c.icon);
    }
}

TEST_F(SaveFileTransferRunTest, ALocalPathThatWouldSplitTheHelpersLineIsRefused)
{
    m_request.method = "SSL (passive)";
    m_request.localFile = "/tmp/a,/QSYS.LIB/QGPL.LIB/OTHER.SAVF,1/FTPTEST.SAVF";
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.Left(32), CString("Unable to create FTP input file "));
    EXPECT_EQ(result.caption, CString("FTP connection failed"));
}

TEST_F(SaveFileTransferRunTest, BadNamesAreRefusedBeforeAnythingRuns)
{
    m_request.method = "SSH (SCP.exe)";
    bool ran = false;
    m_request.runHostCommand = [&ran](const CString&) { ran = true; };
    for (const char* library : {"QZKM INST", "QGPL')", "QSYS/QGPL", "TOOLONGNAME1", "-oX=Y"})
    {
        m_request.library = library;
        const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
        EXPECT_FALSE(result.ok) << library;
        EXPECT_EQ(result.text, "Unable to transfer the save file: '" + CString(library) + "' is not a valid name");
    }
    m_request.library = "QZKMINSTBA";
    m_request.user = "-oProxy";
    EXPECT_EQ(TransferSaveFileByMethod(m_request).text,
              CString("Unable to transfer the save file: '-oProxy' is not a valid name"));
    EXPECT_FALSE(ran);
}

// Every command line of a running pscp, read from /proc while the transfer lasts.
// Only the lines of this case's own copies count: other test processes may run pscp too,
// so a line must name the case's port ("-P <port> ").
class PscpCommandLines
{
public:
    explicit PscpCommandLines(const CString& port)
        : m_mark(QByteArray("-P ") + port.ToStdString().c_str() + ' '),
          m_watch(
              [this]
              {
                  while (!m_done)
                      for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
                      {
                          QFile file(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
                          if (!pid.front().isDigit() || !file.open(QIODevice::ReadOnly))
                              continue;
                          const QByteArray line = file.readAll().replace('\0', ' ');
                          if ((line.startsWith("pscp ") || line.contains("/pscp ")) && line.contains(m_mark))
                              m_lines.insert(line);
                      }
              })
    {
    }
    std::set<QByteArray> Stop()
    {
        m_done = true;
        m_watch.join();
        return m_lines;
    }

private:
    const QByteArray m_mark;
    std::atomic<bool> m_done{false};
    std::set<QByteArray> m_lines;
    std::thread m_watch;
};

// The secure copies against a real SSH server on loopback that knows no password.
class SaveFileTransferSshTest : public SaveFileTransferRunTest
{
protected:
    static void SetUpTestSuite()
    {
        // A second port plays the host's SSH service: its copies land below a folder that
        // stands for the host's IFS.
        s_root = new QTemporaryDir;
        s_server = StartSuiteScpPeer(s_root->path(), s_root->filePath(QStringLiteral("ifs")), s_peerPort);
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
        delete s_root;
        s_root = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_server, nullptr);
        SaveFileTransferRunTest::SetUp();
        m_request.system = "localhost";
        m_request.user = CString(SshServerFixture::User());
        m_request.portText = CString::Formatted("%d", static_cast<int>(s_server->Port()));
        // A save file of this suite's own name: the other suites of the program, run at the
        // same time, put theirs in the same temporary folder and take them away again.
        m_request.localFile = "BASSH5.savf";
        QFile::remove(SshSaveFile());
        ASSERT_TRUE(QFile::copy(m_dir.filePath(QStringLiteral("BAV7R5.savf")), SshSaveFile()));
    }
    static QString SshSaveFile() { return GetTempDir().Q() + QStringLiteral("/BASSH5.savf"); }
    void TearDown() override
    {
        QFile::remove(SshSaveFile());
        CVantrelPreferences::SetConnectionString("localhost", "SSHHostKey", CString());
        CVantrelPreferences::SetConnectionString("localhost", "SSHKeyFile", CString());
        SaveFileTransferRunTest::TearDown();
    }
    static inline SshServerFixture* s_server = nullptr;
    static inline QTemporaryDir* s_root = nullptr;
    static inline uint16_t s_peerPort = 0;
};

TEST_F(SaveFileTransferSshTest, PscpByThePeersKeyCarriesTheSaveFileToItsLibrary)
{
    m_request.method = "SSH (PSCP.exe)";
    m_request.portText = CString::Formatted("%d", static_cast<int>(s_peerPort));
    CVantrelPreferences::SetConnectionString("localhost", "SSHHostKey", CString(s_server->HostKeyFingerprint()));
    CVantrelPreferences::SetConnectionString("localhost", "SSHKeyFile", CString(s_server->UserKeyFile()));
    const QString library = s_root->filePath(QStringLiteral("ifs/QSYS.LIB/QZKMINSTBA.LIB"));
    ASSERT_TRUE(QDir().mkpath(library));
    PscpCommandLines watch(m_request.portText);
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    const std::set<QByteArray> lines = watch.Stop();
    EXPECT_TRUE(result.ok) << result.text.ToStdString();
    QFile arrived(library + QStringLiteral("/QZKMINSTBA.SAVF"));
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly)) << result.text.ToStdString();
    EXPECT_EQ(arrived.readAll(), QByteArray("bytes"));
    // By key: no password file is written or named.
    for (const QByteArray& line : lines)
        EXPECT_FALSE(line.contains("-pwfile")) << line.toStdString();
    EXPECT_FALSE(QFile::exists(GetTempDir().Q() + QStringLiteral("/RunPSCPlocalhost2.pw")));
}

TEST_F(SaveFileTransferSshTest, ScpToAServerWhoseHostKeyIsNotKnownFailsWithTheSshText)
{
    m_request.method = "SSH (SCP.exe)";
    m_request.runHostCommand = [](const CString&) {};
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text.Left(58), CString("Unable to establish SSH connection to system localhost\r\n\r\n"));
    EXPECT_NE(result.text.Find("Host key verification failed."), -1) << result.text.ToStdString();
    EXPECT_EQ(result.caption, CString("SSH connection failed"));
}

// OpenSSH's scp by the user's key, the peer's host key known or not: a known one carries
// the save file over SFTP to its library's ".FILE" path, an unknown one moves nothing.
TEST_F(SaveFileTransferSshTest, ScpByTheUsersKeyCarriesTheSaveFileOnlyToAKnownPeer)
{
    const QString library = s_root->filePath(QStringLiteral("ifs/QSYS.LIB/QZKMINSTBA.LIB"));
    ASSERT_TRUE(QDir().mkpath(library));
    const QString arrived = library + QStringLiteral("/QZKMINSTBA.FILE");
    for (const bool known : {false, true})
    {
        SCOPED_TRACE(known ? "known peer" : "unknown peer");
        QFile::remove(arrived);
        ASSERT_TRUE(WriteScpClient(m_dir.path(), *s_server, s_peerPort, known));
        m_request.method = "SSH (SCP.exe)";
        m_request.portText = CString::Formatted("%d", static_cast<int>(s_peerPort));
        m_request.puttyDir = CString(m_dir.path());
        m_request.sshKeyFile = CString(s_server->OpenSshUserKeyFile()) + ".pub";
        CString removed;
        m_request.runHostCommand = [&removed](const CString& command) { removed = command; };
        const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
        EXPECT_EQ(removed, CString("QSH CMD('rm /QSYS.LIB/QZKMINSTBA.LIB/QZKMINSTBA.FILE')"));
        QFile file(arrived);
        if (known)
        {
            EXPECT_TRUE(result.ok) << result.text.ToStdString();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << result.text.ToStdString();
            EXPECT_EQ(file.readAll(), QByteArray("bytes"));
        }
        else
        {
            EXPECT_FALSE(result.ok);
            EXPECT_NE(result.text.Find("Host key verification failed."), -1) << result.text.ToStdString();
            EXPECT_FALSE(file.exists());
        }
    }
}

TEST_F(SaveFileTransferSshTest, PscpByPasswordKeepsItOffTheCommandLineAndFailsWithThePeersRefusal)
{
    m_request.method = "SSH (PSCP.exe)";
    // The server's own key is pinned: only its refusal of the password is left.
    CVantrelPreferences::SetConnectionString("localhost", "SSHHostKey", CString(s_server->HostKeyFingerprint()));
    PscpCommandLines watch(m_request.portText);
    const SaveFileTransferResult result = TransferSaveFileByMethod(m_request);
    const std::set<QByteArray> lines = watch.Stop();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.caption, CString("SSH transfer failed"));
    EXPECT_EQ(result.text.Left(22), CString("Transfer failed with: "));
    EXPECT_NE(result.text.Find("ccess denied"), -1) << result.text.ToStdString();
    EXPECT_EQ(result.text.Find("s3cret-pw"), -1);
    ASSERT_FALSE(lines.empty());
    for (const QByteArray& line : lines)
    {
        EXPECT_TRUE(line.contains("-pwfile ")) << line.toStdString();
        EXPECT_FALSE(line.contains("s3cret-pw")) << line.toStdString();
    }
    EXPECT_FALSE(QFile::exists(GetTempDir().Q() + QStringLiteral("/RunPSCPlocalhost2.pw")));
}
} // namespace
