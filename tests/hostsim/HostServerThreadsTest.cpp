// The daemon's server in-process, with several clients on their own threads: statements,
// fetches, a cancel beside a delayed answer and jobs ended while they run.
#include "HostStore.h"
#include "NetworkServer.h"
#include "WireRequests.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
TEST(HostServerThreadsTest, ClientsOnThreadsCancelsAndEndedJobs)
{
    QTemporaryDir folder;
    const std::string directory = folder.path().toStdString() + "/host";
    std::string error;
    // Light hashing: the test is about threads, and four full-cost sign-ons at once are
    // slow under the thread sanitizer on a loaded machine.
    HostCreateOptions create{directory, "THREADS", "TUSER", "tpassword"};
    create.lightHashing = true;
    ASSERT_TRUE(HostStore::Create(create, error)) << error;
    HostStore store;
    ASSERT_TRUE(store.Open(directory, error)) << error;
    ServeOptions options;
    options.controlToken = "token";
    NetworkServer server(store, options);
    ASSERT_TRUE(server.Listen(error)) << error;
    std::thread serving([&] { server.Serve(); });

    // Empty when signed on, else what the link answered.
    auto signOnFailure = [&](WireSocket& socket) -> std::string
    {
        std::string failure;
        if (!socket.Connect("127.0.0.1", server.Port(), failure))
            return "connect: " + failure;
        WireWriter writer;
        writer.PutU8(wire::kSignOn);
        wire::PutSignOn(writer, {"TUSER", "tpassword", 1, "QGPL", 0, 0});
        const std::vector<uint8_t> reply = Request(socket, writer.Take());
        return !reply.empty() && reply[0] == wire::kSignedOn ? std::string() : AnswerText(reply);
    };
    auto signOn = [&](WireSocket& socket) { return signOnFailure(socket).empty(); };

    std::atomic<int> answered{0};
    std::mutex stopsLock;
    std::string stops; // why a client gave up, so a failure under load says where
    auto stop = [&](int client, const std::string& why)
    {
        std::lock_guard<std::mutex> hold(stopsLock);
        stops += "client " + std::to_string(client) + ": " + why + "\n";
    };
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c)
        clients.emplace_back(
            [&, c]
            {
                WireSocket socket;
                if (const std::string failure = signOnFailure(socket); !failure.empty())
                    return stop(c, "sign-on: " + failure);
                for (int round = 0; round < 10; ++round)
                {
                    std::vector<uint8_t> reply = Request(socket, ExecPayload(1, "SELECT * FROM SYSKVD/SYSDUMMY1"));
                    if (reply.empty() || reply[0] != wire::kResult)
                        return stop(c, "statement: " + AnswerText(reply));
                    WireWriter fetch;
                    fetch.PutU8(wire::kFetch);
                    fetch.PutU32(1);
                    fetch.PutI64(0);
                    fetch.PutU32(10);
                    reply = Request(socket, fetch.Take());
                    if (!reply.empty() && reply[0] == wire::kRows)
                        ++answered;
                    else
                        stop(c, "fetch: " + AnswerText(reply));
                }
            });

    // The delay is taken by the next statement of any job, so the clients finish first.
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(answered.load(), 40) << stops;

    // A delayed statement and its cancel from a second thread.
    WireSocket delayed;
    ASSERT_TRUE(signOn(delayed));
    ASSERT_EQ(server.Control("delay 30000"), "ok");
    std::vector<uint8_t> delayedReply;
    std::thread waiting(
        [&]
        {
            delayedReply.clear();
            if (delayed.Send(ExecPayload(2, "SELECT * FROM SYSKVD/SYSDUMMY1")) == WireStatus::Ok)
                delayed.Receive(delayedReply);
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    WireWriter cancel;
    cancel.PutU8(wire::kCancel);
    cancel.PutU32(1); // the first request after the sign-on
    ASSERT_EQ(delayed.Send(cancel.Take()), WireStatus::Ok);
    waiting.join();
    ASSERT_FALSE(delayedReply.empty());
    WireReader reader(delayedReply);
    EXPECT_EQ(reader.GetU8(), wire::kError);
    EXPECT_EQ(wire::GetError(reader).sqlState, "HY008");

    // Ended jobs: the next request finds the link gone.
    WireSocket ended;
    ASSERT_TRUE(signOn(ended));
    EXPECT_EQ(server.Control("endjob *ALL"), "ok");
    EXPECT_TRUE(Request(ended, ExecPayload(3, "SELECT 1")).empty());

    server.Stop();
    serving.join();
}
} // namespace
