// The daemon under bad input and its limits, spoken to frame by frame.
#include "ChildProcess.h"
#include "HostSimFixture.h"
#include "WireProtocol.h"
#include "WireSocket.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <arpa/inet.h>
#include <chrono>
#include <memory>
#include <sys/socket.h>
#include <thread>

namespace
{
std::vector<uint8_t> SignOnPayload(const HostSimFixture& host, const std::string& password)
{
    WireWriter writer;
    writer.PutU8(wire::kSignOn);
    wire::SignOnRequest request;
    request.user = host.User();
    request.password = password;
    request.naming = 1;
    request.defaultLibrary = "QGPL";
    wire::PutSignOn(writer, request);
    return writer.Take();
}

// A signed-on raw link, or null.
std::unique_ptr<WireSocket> SignOn(const HostSimFixture& host, uint8_t* replyType = nullptr)
{
    auto socket = std::make_unique<WireSocket>();
    std::string error;
    if (!socket->Connect("127.0.0.1", host.Port(), error))
        return nullptr;
    std::vector<uint8_t> reply;
    if (socket->Send(SignOnPayload(host, host.Password())) != WireStatus::Ok ||
        socket->Receive(reply) != WireStatus::Ok || reply.empty())
        return nullptr;
    if (replyType)
        *replyType = reply[0];
    return reply[0] == wire::kSignedOn ? std::move(socket) : nullptr;
}

std::string DummyValue(WireSocket& socket)
{
    WireWriter writer;
    writer.PutU8(wire::kExecDirect);
    writer.PutU32(1);
    writer.PutText("SELECT * FROM SYSKVD/SYSDUMMY1");
    wire::PutParameters(writer, {});
    std::vector<uint8_t> reply;
    if (socket.Send(writer.Take()) != WireStatus::Ok || socket.Receive(reply) != WireStatus::Ok ||
        reply[0] != wire::kResult)
        return {};
    WireWriter fetch;
    fetch.PutU8(wire::kFetch);
    fetch.PutU32(1);
    fetch.PutI64(0);
    fetch.PutU32(10);
    if (socket.Send(fetch.Take()) != WireStatus::Ok || socket.Receive(reply) != WireStatus::Ok)
        return {};
    WireReader reader(reply);
    if (reader.GetU8() != wire::kRows)
        return {};
    reader.GetI64();
    if (reader.GetU32() != 1 || reader.GetU32() != 1)
        return {};
    return wire::GetValue(reader).bytes;
}

// Writes raw bytes, as a broken client would.
void SendRaw(WireSocket& socket, const std::vector<uint8_t>& bytes)
{
    ::send(socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool ClosedByPeer(WireSocket& socket)
{
    std::vector<uint8_t> reply;
    return socket.Receive(reply) == WireStatus::Closed;
}

HostSimFixture::Options Limits(int jobsPerClient)
{
    HostSimFixture::Options options;
    options.maxJobsPerClient = jobsPerClient;
    options.maxFrameBytes = 65536;
    return options;
}

class HostServerTest : public ::testing::Test
{
protected:
    explicit HostServerTest(int jobsPerClient = 64) : m_host(Limits(jobsPerClient)) {}
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_host.Start(&error)) << error.toStdString();
    }
    HostSimFixture m_host;
};

class HostServerLimitTest : public HostServerTest
{
protected:
    HostServerLimitTest() : HostServerTest(3) {}
};

// Short time-outs and a small cap of links that have not signed on.
class HostServerLinkTest : public ::testing::Test
{
protected:
    HostServerLinkTest() : m_host(Options()) {}
    static HostSimFixture::Options Options()
    {
        HostSimFixture::Options options = Limits(64);
        options.signOnTimeoutMs = 700;
        options.frameTimeoutMs = 700;
        options.maxUnsignedLinks = 4;
        return options;
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_host.Start(&error)) << error.toStdString();
    }
    HostSimFixture m_host;
};

TEST_F(HostServerLinkTest, SilentAndStalledLinksGiveWayToSignedOnClients)
{
    auto healthy = SignOn(m_host);
    ASSERT_TRUE(healthy);
    // More silent links than their cap: none keeps a sign-on out.
    std::vector<std::unique_ptr<WireSocket>> silent;
    for (int i = 0; i < 12; ++i)
    {
        silent.push_back(std::make_unique<WireSocket>());
        std::string error;
        ASSERT_TRUE(silent.back()->Connect("127.0.0.1", m_host.Port(), error));
    }
    auto late = SignOn(m_host);
    ASSERT_TRUE(late) << "a sign-on behind many silent links";
    EXPECT_EQ(DummyValue(*late), "Y");
    // Each silent link is closed: the oldest gave way, the others after the sign-on time-out.
    for (auto& link : silent)
        EXPECT_TRUE(ClosedByPeer(*link));

    // A sign-on frame that never completes, and a begun request frame of a signed-on job.
    WireSocket halfSignOn;
    std::string error;
    ASSERT_TRUE(halfSignOn.Connect("127.0.0.1", m_host.Port(), error));
    SendRaw(halfSignOn, {0, 0, 0, 50, wire::kSignOn, 0, 0});
    auto stalled = SignOn(m_host);
    ASSERT_TRUE(stalled);
    SendRaw(*stalled, {0, 0, 0, 40, wire::kExecDirect, 0});
    EXPECT_TRUE(ClosedByPeer(halfSignOn));
    EXPECT_TRUE(ClosedByPeer(*stalled));
    EXPECT_EQ(DummyValue(*healthy), "Y");
    EXPECT_TRUE(m_host.IsRunning());
}

TEST_F(HostServerTest, BadFramesEndOnlyTheirJob)
{
    auto healthy = SignOn(m_host);
    ASSERT_TRUE(healthy);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    WireWriter forged;
    forged.PutU8(wire::kExecDirect);
    forged.PutU32(1);
    forged.PutText("SELECT 1");
    forged.PutU32(0xFFFFFFF0u); // parameter count far beyond the frame
    const std::vector<uint8_t> forgedFrame = EncodeFrame(forged.Take());
    const Case cases[] = {
        {"over the frame cap", {0x00, 0x10, 0x00, 0x00, 1, 2, 3}},
        {"zero length", {0, 0, 0, 0}},
        {"unknown request", EncodeFrame({0x7F, 1, 2, 3})},
        {"truncated fetch", EncodeFrame({wire::kFetch, 0, 0})},
        {"forged count", forgedFrame},
    };
    for (const Case& c : cases)
    {
        auto victim = SignOn(m_host);
        ASSERT_TRUE(victim) << c.what;
        SendRaw(*victim, c.bytes);
        EXPECT_TRUE(ClosedByPeer(*victim)) << c.what;
        EXPECT_EQ(DummyValue(*healthy), "Y") << "after " << c.what;
    }
    // A truncated sign-on and a link dropped in mid-frame.
    {
        WireSocket half;
        std::string error;
        ASSERT_TRUE(half.Connect("127.0.0.1", m_host.Port(), error));
        SendRaw(half, {0, 0, 0, 50, wire::kSignOn, 0, 0});
        half.Close();
    }
    {
        WireSocket shortSignOn;
        std::string error;
        ASSERT_TRUE(shortSignOn.Connect("127.0.0.1", m_host.Port(), error));
        SendRaw(shortSignOn, EncodeFrame({wire::kSignOn, 0, 0, 0, 9, 'x'}));
        EXPECT_TRUE(ClosedByPeer(shortSignOn));
    }
    EXPECT_EQ(DummyValue(*healthy), "Y");
    EXPECT_TRUE(m_host.IsRunning());
}

TEST_F(HostServerLimitTest, JobsPerClientAreCapped)
{
    std::vector<std::unique_ptr<WireSocket>> jobs;
    for (int i = 0; i < 3; ++i)
    {
        jobs.push_back(SignOn(m_host));
        ASSERT_TRUE(jobs.back()) << i;
    }
    uint8_t replyType = 0;
    EXPECT_FALSE(SignOn(m_host, &replyType));
    EXPECT_EQ(replyType, wire::kError);
    jobs.front().reset();
    // The ended job leaves the count once the daemon has seen the link close.
    bool admitted = false;
    for (int attempt = 0; attempt < 50 && !admitted; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        admitted = SignOn(m_host) != nullptr;
    }
    EXPECT_TRUE(admitted);
    EXPECT_EQ(DummyValue(*jobs.back()), "Y");
}

// A statement just over the host's length, in a frame the daemon takes: the job answers
// SQL0101 and runs its next statement.
TEST(HostServerStatementLimit, AStatementJustOverTheLimitKeepsTheJob)
{
    HostSimFixture host{HostSimFixture::Options()};
    QString failure;
    ASSERT_TRUE(host.Start(&failure)) << failure.toStdString();
    auto socket = SignOn(host);
    ASSERT_TRUE(socket);
    const std::string literal(wire::kMaxStatementBytes, 'x');
    WireWriter writer;
    writer.PutU8(wire::kExecDirect);
    writer.PutU32(1);
    writer.PutText("SELECT '" + literal + "' FROM SYSKVD/SYSDUMMY1");
    wire::PutParameters(writer, {});
    std::vector<uint8_t> reply;
    ASSERT_EQ(socket->Send(writer.Take()), WireStatus::Ok);
    ASSERT_EQ(socket->Receive(reply), WireStatus::Ok);
    WireReader reader(reply);
    ASSERT_EQ(reader.GetU8(), wire::kError);
    const wire::ErrorReply error = wire::GetError(reader);
    EXPECT_EQ(error.sqlState, "54001");
    EXPECT_EQ(error.native, -101);
    EXPECT_EQ(DummyValue(*socket), "Y");
}

TEST_F(HostServerTest, ControlNeedsTheToken)
{
    WireSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Connect("127.0.0.1", m_host.Port(), error));
    WireWriter writer;
    writer.PutU8(wire::kControl);
    writer.PutText("not-the-token");
    writer.PutText("expire " + m_host.User());
    ASSERT_EQ(socket.Send(writer.Take()), WireStatus::Ok);
    EXPECT_TRUE(ClosedByPeer(socket));
    EXPECT_TRUE(SignOn(m_host)) << "the profile was not touched";
}
} // namespace

namespace
{
// --demo-rows takes a positive number only; anything else is a usage error and makes no host.
TEST(HostCreation, DemoRowsMustBeAPositiveNumber)
{
    QTemporaryDir folder;
    QFile password(folder.filePath(QStringLiteral("password")));
    ASSERT_TRUE(password.open(QIODevice::WriteOnly));
    password.write("secret\n");
    password.close();
    for (const char* rows : {"0", "-5", "12x", "", "+3"})
    {
        SCOPED_TRACE(rows);
        const QString directory = folder.filePath(QStringLiteral("host-") + QString::number(qHash(QString(rows))));
        QProcess create;
        create.start(ProgramPath(QStringLiteral("halvos-sim")),
                     {QStringLiteral("--create"), directory, QStringLiteral("--system"), QStringLiteral("S"),
                      QStringLiteral("--user"), QStringLiteral("U"), QStringLiteral("--password-file"),
                      password.fileName(), QStringLiteral("--password-hashing"), QStringLiteral("light"),
                      QStringLiteral("--demo-rows"), QString::fromUtf8(rows)});
        ASSERT_TRUE(create.waitForFinished(60000));
        EXPECT_EQ(create.exitCode(), 2);
        EXPECT_FALSE(QFile::exists(directory + QStringLiteral("/host.state")));
    }
}
} // namespace
