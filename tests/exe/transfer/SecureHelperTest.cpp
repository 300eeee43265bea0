// The secure transfers of the transfer engine through the helper program against a real
// FTP server over explicit TLS (vsftpd): the kept helper of the connection check, the
// transfer helpers, the texts of success and failure, and the end of the kept helper.
#include "EngineTestAppWnd.h"
#include "FTPTransferEngine.h"
#include "FtpServerFixture.h"
#include "HelperProcesses.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "SecureFtpHelper.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "WinInet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace
{
// The parent of a process, from /proc/<pid>/stat ("pid (name) state ppid ..."); 0 when unknown.
qint64 ParentOf(const QString& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

// The command lines of the helper programs this test process started that still run, read
// from /proc; the helpers of other tests running beside it are not this test's.
std::vector<QByteArray> HelperCommandLines()
{
    std::vector<QByteArray> lines;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs))
    {
        if (ParentOf(pid) != QCoreApplication::applicationPid())
            continue;
        QFile file("/proc/" + pid + "/cmdline");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = file.readAll();
        if (line.contains("VantrelFTPHelper"))
            lines.push_back(line);
    }
    return lines;
}

class SecureHelperTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSuite::SetUpTestSuite();
        s_root = std::make_unique<QTemporaryDir>();
        s_ftp = std::make_unique<FtpServerFixture>(FtpServerFixture::Options{s_root->path(), true});
        QString error;
        s_started = s_ftp->Start(&error);
        s_error = error.toStdString();
    }
    static void TearDownTestSuite()
    {
        SecureFtpHelper::EndAllFTPHelpers();
        s_ftp.reset();
        s_root.reset();
        HostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(s_started) << s_error;
        m_window = std::make_unique<EngineTestAppWnd>(*s_host);
        CFTPTransferEngine::Install();
        SetSetting("FTPMethod", "SSL (passive)");
        SetSetting("FTPPort", CString::Formatted("%u", s_ftp->Port()));
        SetSetting("SSLTrustedCertificates", CString(s_ftp->CertificateFile()));
        SetSetting("IP Address", "127.0.0.1");
        SetSetting("SSLProtocol", "Tls12");
        const ConnectionInfoPtr record = m_window->GetConnectionInfo(kSystem);
        record->m_strUserID = CString(FtpServerFixture::User());
        record->m_strPassword = CString(s_ftp->Password());
        record->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
        ASSERT_TRUE(m_local.isValid());
    }
    void TearDown() override
    {
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
    }
    static void SetSetting(const char* name, const CString& value)
    {
        CVantrelPreferences::SetConnectionString(kSystem, name, value, FALSE);
    }
    CFTPTransfer& Transfer() { return *m_window->GetConnectionInfo(kSystem)->m_pTransferSession; }
    int Run(const CString& verb, const CString& local, const CString& remote, CString& status, bool binary = true)
    {
        CommandInfo info;
        info.m_strSystem = kSystem;
        info.m_strStatus = "Running";
        info.m_strCommand = verb + " " + local + " " + remote;
        info.m_strLocalPath = local;
        info.m_strRemotePath = remote;
        Transfer().m_dwTransferFlags =
            INTERNET_FLAG_RELOAD | (binary ? FTP_TRANSFER_TYPE_BINARY : FTP_TRANSFER_TYPE_ASCII);
        const int result = Transfer().RunCommand(&info);
        status = info.m_strStatus;
        return result;
    }
    CString Masked(const CString& status) const
    {
        QString text = status.Q();
        text.replace(QRegularExpression("\\(\\d+ ms\\)"), "(<n> ms)");
        text.replace(m_local.path(), "<local>");
        return CString(text);
    }

    static std::unique_ptr<QTemporaryDir> s_root;
    static std::unique_ptr<FtpServerFixture> s_ftp;
    static bool s_started;
    static std::string s_error;
    QTemporaryDir m_local;
};
std::unique_ptr<QTemporaryDir> SecureHelperTest::s_root;
std::unique_ptr<FtpServerFixture> SecureHelperTest::s_ftp;
bool SecureHelperTest::s_started = false;
std::string SecureHelperTest::s_error;

// An upload and a download through the helper: the first transfer's check leaves one
// helper signed on, which the second transfer reuses without a check of its own; no
// helper's command line holds the password; ending the system's helpers ends it.
TEST_F(SecureHelperTest, TransfersGoThroughTheHelperAndTheKeptCheckIsReused)
{
    const QByteArray bytes("secure\x00\x01\xff bytes\r\n", 17);
    {
        QFile file(m_local.filePath("up file.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const int connections = s_ftp->ConnectionCount();
    CString status;
    ASSERT_EQ(Run("put", CString(m_local.filePath("up file.bin")), "/up file.bin", status), 0) << status.GetString();
    EXPECT_EQ(Masked(status), "simhost -  FTPTransfer::RunCommand - SSL put OK - <local>/up file.bin to /up file.bin "
                              "(<n> ms)");
    EXPECT_TRUE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem)));
    const int afterFirst = s_ftp->ConnectionCount();
    EXPECT_EQ(afterFirst - connections, 2) << "the check's kept helper and the transfer's";

    ASSERT_EQ(Run("get", CString(m_local.filePath("down.bin")), "/up file.bin", status), 0) << status.GetString();
    EXPECT_EQ(Masked(status), "simhost - FTPTransfer::RunCommand - SSL get OK - /up file.bin to <local>/down.bin "
                              "(<n> ms)");
    QFile down(m_local.filePath("down.bin"));
    ASSERT_TRUE(down.open(QIODevice::ReadOnly));
    EXPECT_EQ(down.readAll(), bytes);
    EXPECT_EQ(s_ftp->ConnectionCount() - afterFirst, 1) << "no second check";

    const std::vector<QByteArray> running = HelperCommandLines();
    ASSERT_FALSE(running.empty());
    for (const QByteArray& line : running)
        EXPECT_FALSE(line.contains(s_ftp->Password().toUtf8()));

    SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
    EXPECT_FALSE(IsHelperProcessRunning(SecureFtpHelper::HelperKey(kSystem)));
    EXPECT_TRUE(PumpUntil([] { return HelperCommandLines().empty(); }, 10000));
}

// Failures keep -1 and say why: a missing remote file (the helper's Exception line, no
// local file), a path the input file cannot carry, SSL 3.0 asked for.
TEST_F(SecureHelperTest, FailuresSayWhyAndLeaveNoFile)
{
    struct Case
    {
        const char* name;
        const char* protocol;
        CString remote;
        CString statusPart;
    };
    const std::vector<Case> cases = {
        {"missing remote file", "Tls12", "/none.bin", "Exception: download of /none.bin"},
        {"a comma in the path", "Tls12", "/a,b.bin", "holds a comma or a line break"},
        {"SSL 3.0", "Ssl3", "/none.bin", "Exception: protocol bits 48"},
        {"SSL 2.0", "Ssl2", "/none.bin", "Exception: protocol bits 12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        SetSetting("SSLProtocol", c.protocol);
        CString status;
        EXPECT_EQ(Run("get", CString(m_local.filePath("got.bin")), c.remote, status), -1);
        EXPECT_EQ(status.Find("simhost - FTPTransfer::RunCommand - SSL get ERROR"), 0) << status.GetString();
        EXPECT_GE(status.Find(c.statusPart), 0) << status.GetString();
        EXPECT_EQ(status.Find(CString(s_ftp->Password())), -1);
        EXPECT_FALSE(QFileInfo::exists(m_local.filePath("got.bin")));
    }
}
// A download whose link is lost after its first megabyte leaves no file at its target,
// and the status says why.
TEST_F(SecureHelperTest, ADownloadCutAfterAMegabyteLeavesNoFileAndSaysWhy)
{
    QByteArray bytes(1536 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    {
        QFile file(s_root->filePath("big.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    qputenv("VANTREL_READ_FAILURE_AFTER_BYTES", "1048576");
    CString status;
    const int result = Run("get", CString(m_local.filePath("big.bin")), "/big.bin", status);
    qunsetenv("VANTREL_READ_FAILURE_AFTER_BYTES");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(status.Find("simhost - FTPTransfer::RunCommand - SSL get ERROR"), 0) << status.GetString();
    EXPECT_GE(status.Find("The connection with the server has been reset."), 0) << status.GetString();
    EXPECT_TRUE(QDir(m_local.path()).entryList(QDir::Files).isEmpty()) << "nor a part of it";

    // Whole, the same file arrives.
    ASSERT_EQ(Run("get", CString(m_local.filePath("big.bin")), "/big.bin", status), 0) << status.GetString();
    QFile got(m_local.filePath("big.bin"));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_TRUE(got.readAll() == bytes);
}

// The test of an existing secure session uploads a file of its own and deletes it again;
// without a session it tests nothing. A remote text read goes through a helper too.
TEST_F(SecureHelperTest, ConnectionTestAndTextReadUseTheHelper)
{
    CString details;
    DWORD code = 99;
    EXPECT_FALSE(Transfer().CheckConnection(TRANSFER_SSL_PASSIVE, details, code));
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(details, "IsCreatedYet == false for mode 1\r\n");

    {
        QFile file(s_root->filePath("notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first line\r\nsecond line\r\n");
    }
    // Read as text: the line ends arrive as the workstation's.
    EXPECT_EQ(Transfer().ReadRemoteTextFile("/notes.txt"), "first line\nsecond line\n");
    ASSERT_TRUE(Transfer().IsCreatedYet(TRANSFER_SSL_PASSIVE));

    const int connections = s_ftp->ConnectionCount();
    details.Empty();
    EXPECT_TRUE(Transfer().CheckConnection(TRANSFER_SSL_PASSIVE, details, code)) << details.GetString();
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(details, CString::Formatted("Attempting to establish a FTP connection to system simhost on port %u\r\n",
                                          s_ftp->Port()));
    EXPECT_EQ(s_ftp->ConnectionCount() - connections, 1);
    EXPECT_TRUE(QDir(s_root->path()).entryList({"VantrelFTPConnectionTest_*"}, QDir::Files).isEmpty());
}
// The host's own FTP server with explicit TLS: one sign-on and one file system serve the
// plain and the secure methods (active data connections where the FTP library protects
// them), each transfer through the helper for the secure ones.
class HostTlsTransferTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        options.ftpTls = true;
        StartHost(options);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        m_window = std::make_unique<EngineTestAppWnd>(*s_host);
        CFTPTransferEngine::Install();
        for (const auto& [name, value] :
             {std::pair<const char*, CString>{"FTPPort", CString::Formatted("%u", s_host->FtpPort())},
              {"SSLTrustedCertificates", CString(s_host->FtpCertificateFile())},
              {"IP Address", "127.0.0.1"},
              {"SSLProtocol", "Tls12"}})
            CVantrelPreferences::SetConnectionString(kSystem, name, value, FALSE);
        ASSERT_TRUE(m_local.isValid());
    }
    void TearDown() override
    {
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        CFTPTransferEngine::Uninstall();
        HostSuite::TearDown();
    }
    int Run(const CString& verb, const CString& local, const CString& remote, CString& status)
    {
        CommandInfo info;
        info.m_strSystem = kSystem;
        info.m_strStatus = "Running";
        info.m_strCommand = verb + " " + local + " " + remote;
        info.m_strLocalPath = local;
        info.m_strRemotePath = remote;
        CFTPTransfer& transfer = *m_window->GetConnectionInfo(kSystem)->m_pTransferSession;
        transfer.m_dwTransferFlags = INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_BINARY;
        const int result = transfer.RunCommand(&info);
        status = info.m_strStatus;
        return result;
    }
    QTemporaryDir m_local;
};

TEST_F(HostTlsTransferTest, PlainAndSecureMethodsShareTheHostsServer)
{
    std::vector<CString> methods = {"WININET (unsecure)", "SSL (passive)"};
    if (platform::inet::IsActiveSecureFtpAvailable())
        methods.push_back("SSL (active)");
    const QByteArray bytes("save file \x00\x01\xff\r\n", 15);
    {
        QFile file(m_local.filePath("src.savf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const CString& method : methods)
    {
        SCOPED_TRACE(method.GetString());
        SecureFtpHelper::EndFTPHelpersOfSystem(kSystem);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method, FALSE);
        m_window->GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
        const CString kind = method.Find("SSL") == 0 ? "SSL" : "WININET";
        // Blanks, quotes, "#", ";", "$" and non-ASCII letters go through every method as they stand.
        const CString remote = CString(QStringLiteral("/tmp/up it's \"#;$ Grüße ")) + kind +
                               CString::Formatted("%d.savf", method.GetLength());
        CString status;
        ASSERT_EQ(Run("put", CString(m_local.filePath("src.savf")), remote, status), 0) << status.GetString();
        EXPECT_GE(status.Find(kind + " put OK"), 0) << status.GetString();
        QFile stored(s_host->IfsDirectory() + remote.Q());
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), bytes);
        const CString back = CString(m_local.filePath(QStringLiteral("back $; Grüße.savf")));
        QFile::remove(back.Q());
        ASSERT_EQ(Run("get", back, remote, status), 0) << status.GetString();
        QFile got(back.Q());
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_EQ(got.readAll(), bytes);
    }
}
} // namespace
