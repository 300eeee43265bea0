// The host's FTP server through the client's FTP connection: sign-on with the host's
// profiles, transfers both ways into the host's IFS, folders and renames, and no path
// that leaves the IFS; over TLS, an upload whose client drops its data connection without
// the TLS close.
#include "FtpConnection.h"
#include "HostSimFixture.h"
#include "InternetErrors.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
class HostFtpServerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning() && s_host->FtpPort() != 0);
        ASSERT_TRUE(m_local.isValid());
    }

    static std::unique_ptr<FtpConnection> Connect(const std::string& password, bool passive = true)
    {
        FtpConnection::Settings settings;
        settings.host = "127.0.0.1";
        settings.port = s_host->FtpPort();
        settings.user = s_host->User();
        settings.password = password;
        settings.passive = passive;
        settings.connectTimeoutMs = 10000;
        settings.receiveTimeoutMs = 20000;
        return std::make_unique<FtpConnection>(settings);
    }
    static QString Ifs(const QString& name) { return s_host->IfsDirectory() + QStringLiteral("/") + name; }
    QString Local(const char* name) const { return m_local.filePath(QString::fromLatin1(name)); }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static DWORD Put(FtpConnection& ftp, const QString& local, const std::string& remote, bool binary)
    {
        std::FILE* file = std::fopen(local.toLocal8Bit().constData(), "rb");
        if (!file)
            return ERROR_FILE_NOT_FOUND;
        const DWORD rc = ftp.Upload(file, remote, binary);
        std::fclose(file);
        return rc;
    }
    static DWORD Get(FtpConnection& ftp, const std::string& remote, const QString& local, bool binary)
    {
        std::FILE* file = std::fopen(local.toLocal8Bit().constData(), "wb");
        if (!file)
            return ERROR_FILE_NOT_FOUND;
        const DWORD rc = ftp.Download(remote, file, binary);
        std::fclose(file);
        return rc;
    }
    static std::vector<FtpConnection::Reply> Commands(FtpConnection& ftp, const std::vector<std::string>& commands)
    {
        std::vector<FtpConnection::Reply> replies;
        EXPECT_EQ(ftp.SendCommands(commands, replies), 0u);
        return replies;
    }

    static HostSimFixture* s_host;
    QTemporaryDir m_local;
};
HostSimFixture* HostFtpServerTest::s_host = nullptr;
} // namespace

TEST_F(HostFtpServerTest, SignsOnWithTheHostsProfileOnly)
{
    EXPECT_EQ(Connect(s_host->Password())->SignOn(), 0u);

    const auto wrong = Connect(s_host->Password() + "x");
    EXPECT_EQ(wrong->SignOn(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_PASSWORD));
    EXPECT_EQ(wrong->LastReply().code, 530);

    // A profile the host has disabled signs on nowhere, FTP included.
    ASSERT_FALSE(s_host->Control("disable " + s_host->User()).empty());
    const auto disabled = Connect(s_host->Password());
    EXPECT_NE(disabled->SignOn(), 0u);
    EXPECT_EQ(disabled->LastReply().code, 530);
    ASSERT_FALSE(s_host->Control("enable " + s_host->User()).empty());
    EXPECT_EQ(Connect(s_host->Password())->SignOn(), 0u);
}

// Two hosts, each on its own loopback address, share one FTP port number: each address
// reaches its own host's profiles and IFS, and its passive replies name that address.
TEST_F(HostFtpServerTest, TwoHostsShareOnePortEachOnItsOwnAddressWithItsOwnProfilesAndIfs)
{
    // The second host's settings replace the process's ODBC ones; the suite's come back.
    const QByteArray odbcSysIni = qgetenv("ODBCSYSINI");
    const QByteArray odbcIni = qgetenv("ODBCINI");
    HostSimFixture::Options options;
    options.systemName = QStringLiteral("simftp2");
    options.ftpServer = true;
    options.address = QStringLiteral("127.0.0.2");
    options.ftpPort = s_host->FtpPort();
    HostSimFixture second(options);
    QString error;
    const bool started = second.Start(&error);
    qputenv("ODBCSYSINI", odbcSysIni);
    qputenv("ODBCINI", odbcIni);
    ASSERT_TRUE(started) << error.toStdString();
    ASSERT_EQ(second.FtpPort(), s_host->FtpPort());
    ASSERT_NE(second.Password(), s_host->Password());

    struct Side
    {
        const HostSimFixture* host;
        const char* address;
        const HostSimFixture* other;
    };
    for (const Side& side : {Side{s_host, "127.0.0.1", &second}, Side{&second, "127.0.0.2", s_host}})
    {
        SCOPED_TRACE(side.address);
        FtpConnection::Settings settings;
        settings.host = side.address;
        settings.port = side.host->FtpPort();
        settings.user = side.host->User();
        settings.password = side.other->Password();
        settings.connectTimeoutMs = 10000;
        settings.receiveTimeoutMs = 20000;
        FtpConnection refused(settings);
        EXPECT_EQ(refused.SignOn(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_PASSWORD)) << "the other host's password";
        settings.password = side.host->Password();
        FtpConnection ftp(settings);
        ASSERT_EQ(ftp.SignOn(), 0u);
        const QByteArray mark = QByteArray("sent to ") + side.address;
        Write(Local("mark.txt"), mark);
        EXPECT_EQ(Put(ftp, Local("mark.txt"), "/mark.txt", true), 0u);
        const auto replies = Commands(ftp, {"PASV"});
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code, 227);
        EXPECT_NE(replies[0].text.find("(" + QString::fromLatin1(side.address).replace('.', ',').toStdString() + ","),
                  std::string::npos)
            << replies[0].text;
    }
    EXPECT_EQ(Read(Ifs(QStringLiteral("mark.txt"))), QByteArray("sent to 127.0.0.1"));
    EXPECT_EQ(Read(second.IfsDirectory() + QStringLiteral("/mark.txt")), QByteArray("sent to 127.0.0.2"));
    QFile::remove(Ifs(QStringLiteral("mark.txt")));
}

TEST_F(HostFtpServerTest, FilesGoBothWaysIntoTheIfsInImageAndAsciiPassiveAndActive)
{
    const QByteArray binary("\x00\x01line\r\nnext\n\xff", 15);
    const QByteArray text("first\r\nsecond\r\n");
    Write(Local("binary.bin"), binary);
    Write(Local("text.txt"), text);
    ASSERT_TRUE(QDir().mkpath(Ifs(QStringLiteral("tmp"))));
    for (const bool passive : {true, false})
    {
        SCOPED_TRACE(passive ? "passive" : "active");
        const auto ftp = Connect(s_host->Password(), passive);
        ASSERT_EQ(Put(*ftp, Local("binary.bin"), "/tmp/binary.bin", true), 0u);
        EXPECT_EQ(Read(Ifs(QStringLiteral("tmp/binary.bin"))), binary);
        ASSERT_EQ(Get(*ftp, "/tmp/binary.bin", Local("back.bin"), true), 0u);
        EXPECT_EQ(Read(Local("back.bin")), binary);

        // ASCII: the wire carries CR LF; the host and this client keep LF.
        ASSERT_EQ(Put(*ftp, Local("text.txt"), "/tmp/text.txt", false), 0u);
        EXPECT_EQ(Read(Ifs(QStringLiteral("tmp/text.txt"))), QByteArray("first\nsecond\n"));
        ASSERT_EQ(Get(*ftp, "/tmp/text.txt", Local("back.txt"), false), 0u);
        EXPECT_EQ(Read(Local("back.txt")), QByteArray("first\nsecond\n"));
    }
    const auto ftp = Connect(s_host->Password());
    EXPECT_EQ(Get(*ftp, "/tmp/none.txt", Local("none.txt"), true), static_cast<DWORD>(ERROR_INTERNET_EXTENDED_ERROR));
    EXPECT_EQ(ftp->LastReply().code, 550);
}

TEST_F(HostFtpServerTest, FoldersRenamesAndDeletesChangeTheIfs)
{
    const auto ftp = Connect(s_host->Password());
    Write(Ifs(QStringLiteral("old.txt")), "x");
    const auto replies = Commands(*ftp, {"MKD /made", "CWD made", "PWD", "CDUP", "PWD", "RNFR old.txt", "RNTO made/new.txt",
                                         "SIZE /made/new.txt", "DELE /made/new.txt", "RMD /made", "RNTO x", "TYPE E"});
    ASSERT_EQ(replies.size(), 12u);
    EXPECT_EQ(replies[0].code, 257);
    EXPECT_EQ(replies[1].code, 250);
    EXPECT_EQ(replies[2].text, "257 \"/made\" is current directory.");
    EXPECT_EQ(replies[4].text, "257 \"/\" is current directory.");
    EXPECT_EQ(replies[5].code, 350);
    EXPECT_EQ(replies[6].code, 250);
    EXPECT_EQ(replies[7].text, "213 1");
    EXPECT_EQ(replies[8].code, 250);
    EXPECT_EQ(replies[9].code, 250);
    EXPECT_EQ(replies[10].code, 503) << "RNTO without RNFR";
    EXPECT_EQ(replies[11].code, 504);
    EXPECT_FALSE(QFile::exists(Ifs(QStringLiteral("old.txt"))));
    EXPECT_FALSE(QDir(Ifs(QStringLiteral("made"))).exists());
}

TEST_F(HostFtpServerTest, NoPathLinkOrDataAddressLeavesTheIfs)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    Write(outside.filePath(QStringLiteral("secret.txt")), "secret");
    ASSERT_TRUE(QFile::link(outside.path(), Ifs(QStringLiteral("escape"))));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("planted.txt")), Ifs(QStringLiteral("dangling"))));
    const QString up = QDir(s_host->IfsDirectory()).relativeFilePath(outside.filePath(QStringLiteral("secret.txt")));

    const auto ftp = Connect(s_host->Password());
    struct Case
    {
        std::string path;
        const char* why;
    };
    for (const Case& each : {Case{up.toStdString(), "dot-dot past the root"},
                             Case{"/../../../../.." + outside.filePath(QStringLiteral("secret.txt")).toStdString(),
                                  "absolute dot-dot"},
                             Case{"/escape/secret.txt", "a link out of the IFS"}})
    {
        SCOPED_TRACE(each.why);
        EXPECT_NE(Get(*ftp, each.path, Local("got.txt"), true), 0u);
        EXPECT_NE(Read(Local("got.txt")), QByteArray("secret"));
    }
    Write(Local("payload.txt"), "payload");
    EXPECT_NE(Put(*ftp, Local("payload.txt"), "/dangling", true), 0u) << "a dangling link out of the IFS";
    EXPECT_NE(Put(*ftp, Local("payload.txt"), "/escape/payload.txt", true), 0u);
    EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("planted.txt"))));
    EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("payload.txt"))));

    // The server opens data connections only back to its own client.
    const auto replies = Commands(*ftp, {"PORT 10,1,2,3,200,10", "EPRT |1|10.1.2.3|51210|", "CWD /escape"});
    EXPECT_EQ(replies[0].code, 501);
    EXPECT_EQ(replies[1].code, 501);
    EXPECT_EQ(replies[2].code, 550);
    QFile::remove(Ifs(QStringLiteral("escape")));
    QFile::remove(Ifs(QStringLiteral("dangling")));
}

namespace
{
// One connection of a client of the test's own, plain until Secure.
class RawLink
{
public:
    RawLink(uint16_t port) : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            Drop();
    }
    ~RawLink() { Drop(); }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    bool Secure(SSL_CTX* context)
    {
        m_tls = m_fd >= 0 ? SSL_new(context) : nullptr;
        return m_tls && SSL_set_fd(m_tls, m_fd) == 1 && SSL_connect(m_tls) == 1;
    }
    bool Write(const std::string& bytes)
    {
        const ssize_t sent = m_tls ? SSL_write(m_tls, bytes.data(), static_cast<int>(bytes.size()))
                                   : ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent == static_cast<ssize_t>(bytes.size());
    }
    // The next complete reply's last line; "" when the connection ended first.
    std::string Reply()
    {
        std::string line;
        for (char c = 0;;)
        {
            const ssize_t got = m_tls ? SSL_read(m_tls, &c, 1) : ::recv(m_fd, &c, 1, 0);
            if (got != 1)
                return std::string();
            if (c != '\n')
            {
                line += c;
                continue;
            }
            if (line.size() >= 4 && line[3] == ' ')
                return line;
            line.clear();
        }
    }
    std::string Command(const std::string& command) { return Write(command + "\r\n") ? Reply() : std::string(); }
    // True when the peer sent something (or ended) within the time.
    bool Readable(int ms) const
    {
        pollfd wait{m_fd, POLLIN, 0};
        return ::poll(&wait, 1, ms) > 0;
    }
    // Everything up to the peer's end.
    std::string ReadToEnd()
    {
        std::string bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0;)
            bytes.append(buffer, static_cast<size_t>(got));
        return bytes;
    }
    explicit RawLink(int fd) : m_fd(fd) {}
    // Ends the sending side with no TLS close, then waits for the peer's end.
    void EndWithoutTlsClose()
    {
        ::shutdown(m_fd, SHUT_WR);
        char buffer[4096];
        while (::recv(m_fd, buffer, sizeof buffer, 0) > 0)
        {
        }
        Drop();
    }
    void Drop()
    {
        if (m_tls)
            SSL_free(m_tls);
        m_tls = nullptr;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    SSL* m_tls = nullptr;
};

class HostFtpTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.ftpServer = true;
        options.ftpTls = true;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning() && s_host->FtpPort() != 0);
        ASSERT_TRUE(m_context);
        SSL_CTX_set_verify(m_context.get(), SSL_VERIFY_PEER, nullptr);
        ASSERT_EQ(SSL_CTX_load_verify_locations(m_context.get(), s_host->FtpCertificateFile().toLocal8Bit().constData(),
                                                nullptr),
                  1);
    }

    static HostSimFixture* s_host;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context{SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
};
HostSimFixture* HostFtpTlsTest::s_host = nullptr;
} // namespace

TEST_F(HostFtpTlsTest, AnUploadWhoseClientDropsTheDataConnectionWithoutItsTlsCloseIsStoredWhole)
{
    RawLink control(s_host->FtpPort());
    ASSERT_EQ(control.Reply().substr(0, 3), "220");
    ASSERT_EQ(control.Command("AUTH TLS").substr(0, 3), "234");
    ASSERT_TRUE(control.Secure(m_context.get()));
    ASSERT_EQ(control.Command("USER " + s_host->User()).substr(0, 3), "331");
    ASSERT_EQ(control.Command("PASS " + s_host->Password()).substr(0, 3), "230");
    for (const char* command : {"PBSZ 0", "PROT P", "TYPE I"})
        ASSERT_EQ(control.Command(command).substr(0, 3), "200") << command;
    const std::string passive = control.Command("EPSV");
    ASSERT_EQ(passive.substr(0, 3), "229") << passive;
    const size_t bar = passive.find("|||");
    ASSERT_NE(bar, std::string::npos) << passive;
    RawLink data(static_cast<uint16_t>(std::stoi(passive.substr(bar + 3))));
    ASSERT_TRUE(control.Write("STOR /cut.savf\r\n"));
    ASSERT_EQ(control.Reply().substr(0, 3), "150");
    ASSERT_TRUE(data.Secure(m_context.get()));
    const std::string bytes(70000, 'x');
    ASSERT_TRUE(data.Write(bytes));
    data.EndWithoutTlsClose();

    EXPECT_EQ(control.Reply().substr(0, 3), "226");
    QFile stored(s_host->IfsDirectory() + QStringLiteral("/cut.savf"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll().toStdString(), bytes);
}

// A client that takes the data connection late still gets the data before the transfer's
// reply: the reply waits until the client has read the data and closed its side.
TEST_F(HostFtpServerTest, AnActiveDownloadsReplyComesOnlyAfterTheClientClosedTheDataConnection)
{
    Write(Ifs(QStringLiteral("late.txt")), "late data");
    RawLink control(s_host->FtpPort());
    ASSERT_EQ(control.Reply().substr(0, 3), "220");
    ASSERT_EQ(control.Command("USER " + s_host->User()).substr(0, 3), "331");
    ASSERT_EQ(control.Command("PASS " + s_host->Password()).substr(0, 3), "230");
    ASSERT_EQ(control.Command("TYPE I").substr(0, 3), "200");

    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    RawLink listening(listener);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    ASSERT_EQ(control.Command("PORT 127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256))
                  .substr(0, 3),
              "200");
    ASSERT_EQ(control.Command("RETR /late.txt").substr(0, 3), "150");
    // The server has connected and sent by now; the data connection is taken only after a
    // look at the control connection, as a slow client does.
    EXPECT_FALSE(control.Readable(300)) << "a reply before the data connection was taken";
    RawLink data(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    EXPECT_EQ(data.ReadToEnd(), "late data");
    EXPECT_FALSE(control.Readable(300)) << "a reply before the client closed the data connection";
    data.Drop();
    EXPECT_EQ(control.Reply().substr(0, 3), "226");
    QFile::remove(Ifs(QStringLiteral("late.txt")));
}
