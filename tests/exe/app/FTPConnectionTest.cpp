// The main window's file-transfer test and the transfer session it keeps, against a
// real FTP server on loopback, with a scripted sign-on dialog.
#include "CoreTestSupport.h"
#include "FtpServerFixture.h"
#include "ScriptedPrompt.h"

#include "AppLog.h"
#include "ErrorDialogHook.h"
#include "ErrorTexts.h"
#include "TransferMethods.h"
#include "AppWndTestSupport.h"
#include "VantrelAppWnd.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace
{
const char* const kSystem = "ftphost";

struct ShownDialog
{
    CString system;
    CString message;
    CString details;
};

class FTPConnectionTest : public CoreTest
{
protected:
    static void TearDownTestSuite() { s_ftp.Stop(); }
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(s_ftp.Started()) << s_ftp.error;
        CVantrelLog::SetDebugLog(true);
        RegisterSignonPrompt(&m_prompt);
        SetErrorDialog(
            [this](const CString& system, const CString& message, const CString& details) {
                m_dialogs.push_back({system, message, details});
            });
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        Configure("WININET (unsecure)", s_ftp.server->Port());
        CVantrelPreferences::SetConnectionString(kSystem, "IP Address", "127.0.0.1", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "User ID", FtpServerFixture::User(), FALSE);
    }
    void TearDown() override
    {
        m_window.reset();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        SetErrorDialog(nullptr);
        RegisterSignonPrompt(nullptr);
        CoreTest::TearDown();
    }
    static void Configure(const CString& method, int port)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method, FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%d", port), FALSE);
    }
    void AnswerWithPassword(const CString& password = CString())
    {
        m_prompt.m_answers.push_back(
            {IDOK, CString(), password.IsEmpty() ? CString(s_ftp.server->Password()) : password});
    }
    ConnectionInfoPtr Test(BOOL quiet, DWORD& error, CString& details, int method = -1)
    {
        return m_window->IsFTPConnectionAvailable(kSystem, FALSE, &error, details, method, quiet, FALSE);
    }
    static QByteArray ServerFile(const char* name)
    {
        QFile file(s_ftp.RootPath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static FtpSuiteServer s_ftp;
    ScriptedPrompt m_prompt;
    std::vector<ShownDialog> m_dialogs;
    std::unique_ptr<CVantrelAppWnd> m_window;
    QTemporaryDir m_local;
};
FtpSuiteServer FTPConnectionTest::s_ftp;

class PlainFTPConnectionTest : public FTPConnectionTest
{
protected:
    static void SetUpTestSuite() { s_ftp.Start(false); }
};

class SecureFTPConnectionTest : public FTPConnectionTest
{
protected:
    static void SetUpTestSuite() { s_ftp.Start(true); }
};
} // namespace

TEST_F(PlainFTPConnectionTest, SignOnOnceThenReuseTheSession)
{
    DWORD error = 99;
    CString details;
    AnswerWithPassword();
    const ConnectionInfoPtr record = Test(FALSE, error, details);
    ASSERT_TRUE(record) << details.GetString();
    EXPECT_EQ(error, 0u);
    ASSERT_EQ(m_prompt.m_shown.size(), 1u);
    EXPECT_EQ(m_prompt.m_shown[0].m_strUserID, FtpServerFixture::User());
    ASSERT_TRUE(record->m_pTransferSession);
    EXPECT_TRUE(record->m_pTransferSession->IsCreatedYet(TRANSFER_WININET));
    EXPECT_EQ(record->m_pTransferSession->GetPort(), s_ftp.server->Port());

    // A quiet test of a live session costs one look at the server and no sign-on.
    const int connections = s_ftp.server->ConnectionCount();
    details.Empty();
    EXPECT_EQ(Test(TRUE, error, details), record);
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(details, "FtpGetCurrentDirectory() OK\r\n");
    EXPECT_EQ(s_ftp.server->ConnectionCount(), connections);
    EXPECT_EQ(m_prompt.m_shown.size(), 1u);

    // The session carries the uploads of the system and reads its text files back.
    const QString local = m_local.filePath(QStringLiteral("qzkmvrm.txt"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("19 2024-05-01\n");
    file.close();
    ASSERT_TRUE(FtpPutFile(record->m_pTransferSession->GetConnection(), local.toUtf8().constData(), "/qzkmvrm.txt",
                           FTP_TRANSFER_TYPE_ASCII | INTERNET_FLAG_RESYNCHRONIZE, 0));
    EXPECT_EQ(ServerFile("qzkmvrm.txt"), QByteArray("19 2024-05-01\n"));
    EXPECT_EQ(record->m_pTransferSession->ReadRemoteTextFile("/qzkmvrm.txt"), "19 2024-05-01\n");
    EXPECT_EQ(record->m_pTransferSession->ReadRemoteTextFile("/missing.txt"), "");
    CVantrelLog::LogFlushTimer();
    EXPECT_TRUE(
        LogText().contains("ftphost - FTPTransfer::RunCommand - WININET ReadRemoteTextFile ERROR /missing.txt"));
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(PlainFTPConnectionTest, MethodAndSignOnRefusals)
{
    DWORD error = 0;
    CString details;
    EXPECT_FALSE(m_window->IsFTPConnectionAvailable("  ", FALSE, &error, details, -1, FALSE, FALSE));
    EXPECT_EQ(error, 70003u);
    Configure("DISABLED", s_ftp.server->Port());
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, 70000u);
    EXPECT_TRUE(m_prompt.m_shown.empty());

    Configure("WININET (unsecure)", s_ftp.server->Port());
    m_prompt.m_answers.push_back({IDCANCEL, CString(), CString()});
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, 70001u);
    m_prompt.m_answers.push_back({IDOK, CString(), "   "});
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, 70002u);
    // A quiet test cannot ask: no password is a cancelled sign-on.
    CVantrelAppWnd::RemoveAllConnectionInfo();
    EXPECT_FALSE(Test(TRUE, error, details));
    EXPECT_EQ(error, 70001u);
    EXPECT_EQ(m_prompt.m_shown.size(), 2u);
    EXPECT_TRUE(details.IsEmpty());
    EXPECT_TRUE(m_dialogs.empty());

    // The SSH methods are taken as available without a test, quiet or not, and no
    // password is asked for: the copy programs sign on for each transfer.
    const size_t asked = m_prompt.m_shown.size();
    for (const char* method : {"SSH", "SSH (pscp)"})
        for (const BOOL quiet : {TRUE, FALSE})
        {
            Configure(method, 1);
            details.Empty();
            error = 99;
            const ConnectionInfoPtr record = Test(quiet, error, details);
            ASSERT_TRUE(record) << method;
            EXPECT_EQ(error, 0u);
            const int number = CString(method) == "SSH" ? TRANSFER_SSH : TRANSFER_SSH_PSCP;
            ASSERT_TRUE(record->m_pTransferSession);
            EXPECT_TRUE(record->m_pTransferSession->IsCreatedYet(number)) << method;
        }
    EXPECT_EQ(m_prompt.m_shown.size(), asked);
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(PlainFTPConnectionTest, FailedSignOnsExplainThemselves)
{
    DWORD error = 0;
    CString details;
    AnswerWithPassword("wrong");
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, ERROR_INTERNET_INCORRECT_PASSWORD);
    const CString server =
        "  An ftp connection to the server ftphost could not be established with user anonymous.\r\n";
    EXPECT_EQ(details, server +
                           "    WININET error code 12014 returned which has multiple possible reasons:\r\n"
                           "    1.  In some environments this may indicate that a firewall is blocking the connection "
                           "(such as the KVD Tarn GSX firewall.)\r\n"
                           "    2.  The server may not be accepting unsecure FTP connections.\r\n"
                           "    3.  The password to the server is incorrect.");
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].message, "Unable to establish FTP connection");
    EXPECT_EQ(m_dialogs[0].details, details);
    EXPECT_EQ(m_prompt.m_cleared, std::vector<CString>{"ftphost/anonymous"});
    // The password is asked for again next time, and then it works.
    AnswerWithPassword();
    details.Empty();
    EXPECT_TRUE(Test(FALSE, error, details)) << details.GetString();
    EXPECT_EQ(m_prompt.m_shown.size(), 2u);

    // Nobody listens on the port of a server that stopped.
    FtpServerFixture stopped(FtpServerFixture::Options{m_local.path(), false});
    ASSERT_TRUE(stopped.Start());
    const int port = stopped.Port();
    stopped.Stop();
    Configure("WININET (unsecure)", port);
    CVantrelAppWnd::RemoveAllConnectionInfo();
    AnswerWithPassword();
    details.Empty();
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, ERROR_INTERNET_CANNOT_CONNECT);
    SetLastError(ERROR_INTERNET_CANNOT_CONNECT);
    EXPECT_EQ(details, server + CString::Formatted("    InternetConnect API failed using port %d\r\n", port) +
                           GetLastErrorText());
    ASSERT_EQ(m_dialogs.size(), 2u);
    EXPECT_EQ(m_dialogs[1].details, details);
}

TEST_F(SecureFTPConnectionTest, SecureSessionsTrustTheSystemsCertificate)
{
    Configure("SSL (passive)", s_ftp.server->Port());
    DWORD error = 0;
    CString details;
    // A quiet test cannot ask for the missing password.
    EXPECT_FALSE(Test(TRUE, error, details));
    EXPECT_EQ(error, 1u);
    EXPECT_TRUE(m_prompt.m_shown.empty());

    AnswerWithPassword();
    EXPECT_FALSE(Test(FALSE, error, details));
    EXPECT_EQ(error, ERROR_INTERNET_INVALID_CA);
    EXPECT_TRUE(details.Q().contains(
        QStringLiteral("  Attempting to establish an ftp connection to the server ftphost port %1 with user anonymous "
                       "(ssl=1, passive=1)...")
            .arg(s_ftp.server->Port())));

    CVantrelPreferences::SetConnectionString(kSystem, "SSLTrustedCertificates", s_ftp.server->CertificateFile(), FALSE);
    details.Empty();
    const ConnectionInfoPtr record = Test(FALSE, error, details);
    ASSERT_TRUE(record) << details.GetString();
    EXPECT_EQ(error, 0u);
    CFTPTransfer& session = *record->m_pTransferSession;
    EXPECT_TRUE(session.IsCreatedYet(TRANSFER_SSL_PASSIVE));
    const QString local = m_local.filePath(QStringLiteral("scripts.sh"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("echo ok\n");
    file.close();
    ASSERT_TRUE(session.PutFile(CString(local), "scripts.sh", FALSE));
    EXPECT_EQ(ServerFile("scripts.sh"), QByteArray("echo ok\n"));
    EXPECT_EQ(session.ReadRemoteTextFile("scripts.sh"), "echo ok\n");

    // Active data connections over TLS, where the library can protect them.
    CVantrelAppWnd::RemoveAllConnectionInfo();
    Configure("SSL (active)", s_ftp.server->Port());
    AnswerWithPassword();
    details.Empty();
    const ConnectionInfoPtr active = Test(FALSE, error, details);
    if (platform::inet::IsActiveSecureFtpAvailable())
    {
        ASSERT_TRUE(active) << details.GetString();
        EXPECT_EQ(active->m_pTransferSession->ReadRemoteTextFile("scripts.sh"), "echo ok\n");
    }
    else
    {
        EXPECT_FALSE(active);
        EXPECT_EQ(error, ERROR_INTERNET_INVALID_OPERATION);
        EXPECT_TRUE(details.Q().contains(QStringLiteral("Active data connections over TLS are not available")));
    }
}
