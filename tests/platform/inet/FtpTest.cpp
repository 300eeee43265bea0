// The FTP side of the WinINet layer against a real FTP server on loopback.
#include "FtpServerFixture.h"
#include "KernelObjects.h"
#include "WinInet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

std::string LastResponse(DWORD* code = nullptr)
{
    char buffer[1024] = {};
    DWORD error = 0;
    DWORD length = sizeof buffer;
    InternetGetLastResponseInfo(&error, buffer, &length);
    if (code)
        *code = error;
    return buffer;
}

// One server per suite; each test gets a fresh session and connection.
class FtpServerTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { s_ftp.Stop(); }
    void SetUp() override
    {
        ASSERT_TRUE(s_ftp.Started()) << s_ftp.error;
        m_session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        ASSERT_NE(m_session, nullptr);
    }
    void TearDown() override
    {
        if (m_session)
            InternetCloseHandle(m_session);
    }
    HINTERNET Connect(DWORD flags = INTERNET_FLAG_PASSIVE, const QString& password = QString())
    {
        const std::string user = FtpServerFixture::User().toStdString();
        const std::string secret = (password.isNull() ? s_ftp.server->Password() : password).toStdString();
        return InternetConnect(m_session, "127.0.0.1", s_ftp.server->Port(), user.c_str(), secret.c_str(),
                               INTERNET_SERVICE_FTP, flags, 0);
    }
    static QString Root(const char* name) { return s_ftp.RootPath(QString::fromLatin1(name)); }

    static FtpSuiteServer s_ftp;
    HINTERNET m_session = nullptr;
    QTemporaryDir m_local;
};
FtpSuiteServer FtpServerTest::s_ftp;

class FtpTest : public FtpServerTest
{
protected:
    static void SetUpTestSuite() { s_ftp.Start(false); }
};

class FtpsTest : public FtpServerTest
{
protected:
    static void SetUpTestSuite() { s_ftp.Start(true); }
    void TrustServer()
    {
        std::string file = s_ftp.server->CertificateFile().toStdString();
        ASSERT_TRUE(InternetSetOption(m_session, INTERNET_OPTION_TRUSTED_CERTIFICATES, file.data(),
                                      static_cast<DWORD>(file.size())));
    }
};
} // namespace

TEST_F(FtpTest, CommandsOnTheControlConnection)
{
    HINTERNET connection = Connect();
    ASSERT_NE(connection, nullptr) << GetLastError() << " " << LastResponse();

    char folder[64] = {};
    DWORD length = sizeof folder;
    ASSERT_TRUE(FtpGetCurrentDirectory(connection, folder, &length));
    EXPECT_STREQ(folder, "/");
    EXPECT_EQ(length, 1u);

    ASSERT_TRUE(FtpCreateDirectory(connection, "/made here"));
    EXPECT_TRUE(QDir(Root("made here")).exists());
    EXPECT_TRUE(platform::inet::FtpPathExists(connection, "/made here"));
    ASSERT_TRUE(FtpRemoveDirectory(connection, "made here"));
    EXPECT_FALSE(QDir(Root("made here")).exists());
    EXPECT_FALSE(platform::inet::FtpPathExists(connection, "made here"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    DWORD code = 0;
    EXPECT_TRUE(FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, "NOOP", 0, nullptr));
    EXPECT_EQ(LastResponse(&code).substr(0, 4), "200 ");
    EXPECT_EQ(code, 200u);

    EXPECT_FALSE(FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, "DELE nothing.txt", 0, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_EXTENDED_ERROR);
    EXPECT_EQ(LastResponse(&code).substr(0, 4), "550 ");
    EXPECT_EQ(code, 550u);

    // A second command smuggled behind a line break never reaches the server.
    WriteAll(Root("keep.txt"), "kept");
    EXPECT_FALSE(FtpCommand(connection, FALSE, 0, "NOOP\r\nDELE keep.txt", 0, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(FtpDeleteFile(connection, "x\r\nDELE keep.txt"));
    EXPECT_TRUE(QFile::exists(Root("keep.txt")));
    EXPECT_TRUE(platform::inet::FtpPathExists(connection, "keep.txt"));
    EXPECT_TRUE(FtpDeleteFile(connection, "keep.txt"));
    EXPECT_FALSE(QFile::exists(Root("keep.txt")));

    // Closing the session closes its connection.
    ASSERT_TRUE(InternetCloseHandle(m_session));
    m_session = nullptr;
    EXPECT_FALSE(FtpCommand(connection, FALSE, 0, "NOOP", 0, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(FtpTest, TransfersInBinaryAndAscii)
{
    HINTERNET connection = Connect();
    ASSERT_NE(connection, nullptr) << GetLastError();
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(static_cast<char>(i * 7 % 256));
    binary.append("\r\n\n\r", 4);
    const QString local = m_local.filePath(QStringLiteral("data.bin"));
    WriteAll(local, binary);

    // Absolute paths are the server's own; the name keeps its blank, hash and semicolon.
    ASSERT_TRUE(FtpCreateDirectory(connection, "/sub"));
    const char* remote = "/sub/a #1;type=a.bin";
    ASSERT_TRUE(FtpPutFile(connection, local.toUtf8().constData(), remote, FTP_TRANSFER_TYPE_BINARY, 0))
        << GetLastError() << " " << LastResponse();
    EXPECT_EQ(ReadAll(Root("sub/a #1;type=a.bin")), binary);
    const QString back = m_local.filePath(QStringLiteral("back.bin"));
    ASSERT_TRUE(FtpGetFile(connection, remote, back.toUtf8().constData(), FALSE, FILE_ATTRIBUTE_NORMAL,
                           INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_BINARY, 0));
    EXPECT_EQ(ReadAll(back), binary);
    EXPECT_FALSE(FtpGetFile(connection, remote, back.toUtf8().constData(), TRUE, FILE_ATTRIBUTE_NORMAL,
                            FTP_TRANSFER_TYPE_BINARY, 0));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

    // Text travels with network line ends and lands with the local ones at both sides.
    const QString text = m_local.filePath(QStringLiteral("script.sh"));
    WriteAll(text, "echo one\necho two\n");
    ASSERT_TRUE(FtpPutFile(connection, text.toUtf8().constData(), "script.sh", FTP_TRANSFER_TYPE_ASCII | 0x800, 0));
    EXPECT_EQ(ReadAll(Root("script.sh")), QByteArray("echo one\necho two\n"));
    const QString textBack = m_local.filePath(QStringLiteral("script.txt"));
    ASSERT_TRUE(FtpGetFile(connection, "script.sh", textBack.toUtf8().constData(), FALSE, FILE_ATTRIBUTE_NORMAL,
                           FTP_TRANSFER_TYPE_ASCII, 0));
    EXPECT_EQ(ReadAll(textBack), QByteArray("echo one\necho two\n"));

    // A failed download leaves the local file as it was and tells the server's reason.
    EXPECT_FALSE(FtpGetFile(connection, "/sub/missing.bin", back.toUtf8().constData(), FALSE, FILE_ATTRIBUTE_NORMAL,
                            FTP_TRANSFER_TYPE_BINARY, 0));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_EXTENDED_ERROR);
    EXPECT_EQ(LastResponse().substr(0, 3), "550");
    EXPECT_EQ(ReadAll(back), binary);
    EXPECT_EQ(QDir(m_local.path()).entryList(QDir::Files).size(), 4);

    EXPECT_FALSE(FtpPutFile(connection, m_local.filePath(QStringLiteral("none")).toUtf8().constData(), "none", 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FtpTest, OneControlConnectionServesEveryCall)
{
    const int before = s_ftp.server->ConnectionCount();
    HINTERNET connection = Connect();
    ASSERT_NE(connection, nullptr);
    const QString local = m_local.filePath(QStringLiteral("one.txt"));
    WriteAll(local, "one");
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(FtpPutFile(connection, local.toUtf8().constData(), "one.txt", FTP_TRANSFER_TYPE_BINARY, 0));
        ASSERT_TRUE(FtpCommand(connection, FALSE, 0, "NOOP", 0, nullptr));
        ASSERT_TRUE(FtpGetFile(connection, "one.txt", local.toUtf8().constData(), FALSE, 0, 0, 0));
    }
    EXPECT_EQ(s_ftp.server->ConnectionCount() - before, 1);
}

TEST_F(FtpTest, SignOnFailuresByCause)
{
    EXPECT_EQ(Connect(INTERNET_FLAG_PASSIVE, QStringLiteral("not the password")), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INCORRECT_PASSWORD);
    EXPECT_EQ(LastResponse().substr(0, 3), "530");

    EXPECT_EQ(InternetConnect(m_session, "127.0.0.1", s_ftp.server->Port(), "TESTUSER", "x", INTERNET_SERVICE_FTP,
                              INTERNET_FLAG_PASSIVE, 0),
              nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INCORRECT_USER_NAME);

    // Nobody listens on the port the server had before it stopped.
    FtpServerFixture stopped(FtpServerFixture::Options{m_local.path(), false});
    ASSERT_TRUE(stopped.Start());
    const INTERNET_PORT port = stopped.Port();
    stopped.Stop();
    EXPECT_EQ(
        InternetConnect(m_session, "127.0.0.1", port, "anonymous", "x", INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE, 0),
        nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
}

TEST_F(FtpsTest, SecureTransfersWithTheTrustedCertificate)
{
    TrustServer();
    HINTERNET connection = Connect(INTERNET_FLAG_PASSIVE | INTERNET_FLAG_SECURE);
    ASSERT_NE(connection, nullptr) << GetLastError() << " " << LastResponse();
    const QString local = m_local.filePath(QStringLiteral("secret.bin"));
    WriteAll(local, QByteArray(200000, '\x5A'));
    ASSERT_TRUE(FtpPutFile(connection, local.toUtf8().constData(), "/secret.bin", FTP_TRANSFER_TYPE_BINARY, 0))
        << GetLastError() << " " << LastResponse();
    EXPECT_EQ(ReadAll(Root("secret.bin")), QByteArray(200000, '\x5A'));
    const QString back = m_local.filePath(QStringLiteral("back.bin"));
    ASSERT_TRUE(FtpGetFile(connection, "secret.bin", back.toUtf8().constData(), FALSE, 0, FTP_TRANSFER_TYPE_BINARY, 0));
    EXPECT_EQ(ReadAll(back), QByteArray(200000, '\x5A'));

    // Active data connections: protected where the library can, else refused at once.
    HINTERNET active = Connect(INTERNET_FLAG_SECURE);
    if (platform::inet::IsActiveSecureFtpAvailable())
    {
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(FtpGetFile(active, "secret.bin", back.toUtf8().constData(), FALSE, 0, 0, 0));
    }
    else
    {
        EXPECT_EQ(active, nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_OPERATION);
        EXPECT_NE(LastResponse().find("Active data connections over TLS"), std::string::npos);
    }
}

TEST_F(FtpsTest, UntrustedCertificateAndPlainSignOnAreRefused)
{
    EXPECT_EQ(Connect(INTERNET_FLAG_PASSIVE | INTERNET_FLAG_SECURE), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_CA);

    EXPECT_EQ(Connect(INTERNET_FLAG_PASSIVE), nullptr);
    EXPECT_NE(LastResponse().find("530"), std::string::npos);
}

TEST_F(FtpTest, OpenedFilesStreamInBlocksBothWays)
{
    QByteArray served(300000, '\0');
    for (int i = 0; i < served.size(); ++i)
        served[i] = static_cast<char>(i * 13 % 256);
    WriteAll(Root("stream.bin"), served);
    HINTERNET connection = Connect();
    ASSERT_NE(connection, nullptr);

    // Downloads arrive in the blocks asked for, then 0 bytes at the end.
    HINTERNET file = FtpOpenFile(connection, "/stream.bin", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0);
    ASSERT_NE(file, nullptr) << GetLastError();
    QByteArray received;
    std::vector<char> block(65536);
    DWORD read = 0;
    while (InternetReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read) && read > 0)
        received.append(block.data(), static_cast<int>(read));
    EXPECT_EQ(read, 0u);
    EXPECT_TRUE(received == served);
    EXPECT_TRUE(InternetCloseHandle(file));

    // A read that fails part-way reports the lost link; the connection serves on.
    platform::inet::SetReadFailureAfterBytes(100000);
    file = FtpOpenFile(connection, "/stream.bin", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0);
    ASSERT_NE(file, nullptr);
    long long total = 0;
    BOOL ok = TRUE;
    while ((ok = InternetReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read)) && read > 0)
        total += read;
    platform::inet::SetReadFailureAfterBytes(-1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CONNECTION_RESET);
    EXPECT_EQ(total, 100000);
    InternetCloseHandle(file);

    // An upload is complete once its file is closed.
    file = FtpOpenFile(connection, "/upload.bin", GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0);
    ASSERT_NE(file, nullptr);
    for (int at = 0; at < served.size(); at += 65536)
    {
        const DWORD part = static_cast<DWORD>(std::min(65536, static_cast<int>(served.size()) - at));
        DWORD written = 0;
        ASSERT_TRUE(InternetWriteFile(file, served.constData() + at, part, &written));
        EXPECT_EQ(written, part);
    }
    EXPECT_TRUE(InternetCloseHandle(file));
    EXPECT_TRUE(ReadAll(Root("upload.bin")) == served);
    // A missing file fails when it is read.
    file = FtpOpenFile(connection, "/no-such.bin", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0);
    if (file)
    {
        EXPECT_FALSE(InternetReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read));
        InternetCloseHandle(file);
    }
    InternetCloseHandle(connection);
}
