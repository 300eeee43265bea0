// The host's FTP server through the client's FTP connection: sign-on with the host's
// profiles, transfers both ways into the host's IFS, folders and renames, and no path
// that leaves the IFS.
#include "FtpConnection.h"
#include "HostSimFixture.h"
#include "InternetErrors.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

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
