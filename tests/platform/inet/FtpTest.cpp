// The FTP side of the WinINet layer against a real FTP server on loopback.
#include "FtpServerFixture.h"
#include "KernelObjects.h"
#include "WinInet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>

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

// LIST and NLST with a data connection, in the server's current folder, passive and
// active, their lines ending in LF as ASCII text here does; data commands of other kinds are refused before anything is
// sent.
TEST_F(FtpTest, ListingCommandsReadTheCurrentFolder)
{
    ASSERT_TRUE(QDir().mkpath(Root("listed/sub dir")));
    WriteAll(Root("listed/two  blanks.txt"), QByteArray(3000, 'x'));
    for (const DWORD flags : {INTERNET_FLAG_PASSIVE, DWORD(0)})
    {
        SCOPED_TRACE(flags);
        HINTERNET connection = Connect(flags);
        ASSERT_NE(connection, nullptr) << GetLastError() << " " << LastResponse();
        ASSERT_TRUE(FtpCommand(connection, FALSE, FTP_TRANSFER_TYPE_ASCII, "CWD listed", 0, nullptr));
        const auto read = [&](const char* command)
        {
            HINTERNET data = nullptr;
            std::string text;
            if (!FtpCommand(connection, TRUE, FTP_TRANSFER_TYPE_ASCII, command, 0, &data))
                return "failed " + std::to_string(GetLastError());
            char piece[7];
            DWORD got = 0;
            while (InternetReadFile(data, piece, sizeof piece, &got) && got > 0)
                text.append(piece, got);
            EXPECT_TRUE(InternetCloseHandle(data));
            return text;
        };
        const std::string listing = read("LIST");
        EXPECT_NE(listing.find(" 3000 "), std::string::npos) << listing;
        EXPECT_NE(listing.find(" two  blanks.txt\n"), std::string::npos) << listing;
        EXPECT_EQ(listing.front(), 'd') << "the folder sorts first: " << listing;
        EXPECT_EQ(LastResponse().substr(0, 4), "226 ");
        const std::string names = read("nlst");
        EXPECT_NE(names.find("two  blanks.txt\n"), std::string::npos) << names;
        EXPECT_NE(names.find("sub dir\n"), std::string::npos) << names;

        HINTERNET data = nullptr;
        EXPECT_FALSE(FtpCommand(connection, TRUE, 0, "RETR two  blanks.txt", 0, &data));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(data, nullptr);
        EXPECT_FALSE(FtpCommand(connection, TRUE, 0, "LIST", 0, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_FALSE(FtpCommand(connection, TRUE, 0, "LIST\r\nDELE x", 0, &data));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        // The conversation goes on where it was.
        char folder[64] = {};
        DWORD length = sizeof folder;
        ASSERT_TRUE(FtpGetCurrentDirectory(connection, folder, &length));
        EXPECT_STREQ(folder, "/listed");
        ASSERT_TRUE(InternetCloseHandle(connection));
    }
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

namespace
{
// A scripted FTP peer on loopback, one client: in active mode its first `emptyRetrievals`
// retrievals open the data connection and close it unwritten, yet say 226, as the client
// sees a transfer whose 226 overtook its data; later ones send the file.
class EmptyingFtpPeer
{
public:
    EmptyingFtpPeer(QByteArray file, int emptyRetrievals) : m_file(std::move(file)), m_empty(emptyRetrievals)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~EmptyingFtpPeer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    EmptyingFtpPeer(const EmptyingFtpPeer&) = delete;
    EmptyingFtpPeer& operator=(const EmptyingFtpPeer&) = delete;

    INTERNET_PORT Port() const { return m_port; }
    int Retrievals() const { return m_retrievals; }

private:
    void Serve()
    {
        const int control = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (control < 0)
            return;
        Say(control, "220 Ready.");
        std::string pending;
        char buffer[512];
        ssize_t got;
        while ((got = ::recv(control, buffer, sizeof buffer, 0)) > 0)
        {
            pending.append(buffer, static_cast<size_t>(got));
            for (size_t end; (end = pending.find("\r\n")) != std::string::npos;)
            {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (!Answer(control, line))
                {
                    ::close(control);
                    return;
                }
            }
        }
        ::close(control);
    }
    bool Answer(int control, const std::string& line)
    {
        const std::string verb = line.substr(0, line.find(' '));
        const std::string argument = line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : std::string();
        if (verb == "USER")
            return Say(control, "331 Enter password.");
        if (verb == "PASS")
            return Say(control, "230 Signed on.");
        if (verb == "PWD")
            return Say(control, "257 \"/\" is current.");
        if (verb == "TYPE")
            return Say(control, "200 Type set.");
        if (verb == "EPRT")
        {
            // |1|127.0.0.1|port|
            const size_t last = argument.rfind('|', argument.size() - 2);
            m_dataPort = static_cast<uint16_t>(std::stoi(argument.substr(last + 1)));
            return Say(control, "200 EPRT accepted.");
        }
        if (verb == "PORT")
        {
            const size_t high = argument.rfind(',', argument.rfind(',') - 1);
            const size_t low = argument.rfind(',');
            m_dataPort =
                static_cast<uint16_t>(std::stoi(argument.substr(high + 1)) * 256 + std::stoi(argument.substr(low + 1)));
            return Say(control, "200 PORT accepted.");
        }
        if (verb == "SIZE")
            return Say(control, "213 " + std::to_string(m_file.size()));
        if (verb == "MDTM")
            return Say(control, "550 No time.");
        if (verb == "REST")
            return Say(control, "350 Restarting.");
        if (verb == "RETR")
        {
            Say(control, "150 Sending.");
            const int data = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in client = {};
            client.sin_family = AF_INET;
            client.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            client.sin_port = htons(m_dataPort);
            if (::connect(data, reinterpret_cast<sockaddr*>(&client), sizeof client) == 0)
            {
                if (++m_retrievals > m_empty)
                    (void)!::send(data, m_file.constData(), static_cast<size_t>(m_file.size()), MSG_NOSIGNAL);
                // The end is said once the client has taken the data and closed its side.
                ::shutdown(data, SHUT_WR);
                char rest[64];
                while (::recv(data, rest, sizeof rest, 0) > 0)
                {
                }
            }
            ::close(data);
            return Say(control, "226 Transfer complete.");
        }
        if (verb == "QUIT")
        {
            Say(control, "221 Bye.");
            return false;
        }
        return Say(control, "502 Not here.");
    }
    static bool Say(int control, const std::string& reply)
    {
        const std::string line = reply + "\r\n";
        return ::send(control, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }

    QByteArray m_file;
    int m_empty;
    int m_listener = -1;
    INTERNET_PORT m_port = 0;
    uint16_t m_dataPort = 0;
    std::atomic<int> m_retrievals{0};
    std::thread m_thread;
};
} // namespace

// An active download that comes back empty while the server sizes the file above zero is
// fetched again; one that stays empty is a lost transfer, never a success.
TEST(FtpActiveDownload, AnEmptyResultOfASizedFileIsFetchedAgainAndStaysAFailureWhenItLasts)
{
    const QByteArray file("first\r\nsecond\r\n");
    QTemporaryDir local;
    const std::string target = local.filePath(QStringLiteral("back.txt")).toStdString();
    for (const auto& [empty, succeeds, retrievals] : {std::tuple{1, true, 2}, std::tuple{5, false, 3}})
    {
        SCOPED_TRACE(empty);
        EmptyingFtpPeer peer(file, empty);
        ASSERT_NE(peer.Port(), 0);
        HINTERNET session = InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        HINTERNET connection =
            InternetConnect(session, "127.0.0.1", peer.Port(), "TESTUSER", "x", INTERNET_SERVICE_FTP, 0, 0);
        ASSERT_NE(connection, nullptr) << GetLastError() << " " << LastResponse();
        EXPECT_EQ(FtpGetFile(connection, "/back.txt", target.c_str(), FALSE, FILE_ATTRIBUTE_NORMAL,
                             FTP_TRANSFER_TYPE_ASCII, 0) != FALSE,
                  succeeds)
            << GetLastError();
        if (succeeds)
            EXPECT_EQ(ReadAll(QString::fromStdString(target)), QByteArray("first\nsecond\n"));
        else
            EXPECT_EQ(GetLastError(), ERROR_INTERNET_CONNECTION_ABORTED);
        EXPECT_EQ(peer.Retrievals(), retrievals);
        InternetCloseHandle(connection);
        InternetCloseHandle(session);
    }
}
