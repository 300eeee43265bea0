// Many jobs of the daemon's server in-process, each on its own thread and link: files made
// under commitment control, a shared ledger, catalogue reads and open cursors at once.
// Committed work is there whole; rolled-back work, the files with their catalogue rows
// included, is gone whole.
#include "HostStore.h"
#include "NetworkServer.h"
#include "WireRequests.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace
{
#if defined(__SANITIZE_THREAD__)
constexpr int kJobs = 4;
#else
constexpr int kJobs = 16;
#endif
constexpr int kThreadRounds = 4;

TEST(HostLoadThreadsTest, UnitsOfWorkCommitOrRollBackWholeBesideReaders)
{
    QTemporaryDir folder;
    const std::string directory = folder.path().toStdString() + "/host";
    std::string error;
    HostCreateOptions create{directory, "LOADTHR", "TUSER", "tpassword"};
    create.lightHashing = true;
    ASSERT_TRUE(HostStore::Create(create, error)) << error;
    HostStore store;
    ASSERT_TRUE(store.Open(directory, error)) << error;
    NetworkServer server(store, ServeOptions{});
    ASSERT_TRUE(server.Listen(error)) << error;
    std::thread serving([&] { server.Serve(); });

    auto signOn = [&](WireSocket& socket, uint8_t commitMode)
    {
        std::string failure;
        if (!socket.Connect("127.0.0.1", server.Port(), failure))
            return false;
        WireWriter writer;
        writer.PutU8(wire::kSignOn);
        wire::PutSignOn(writer, {"TUSER", "tpassword", 1, "QGPL", commitMode});
        const std::vector<uint8_t> reply = Request(socket, writer.Take());
        return !reply.empty() && reply[0] == wire::kSignedOn;
    };
    {
        WireSocket setup;
        ASSERT_TRUE(signOn(setup, 0));
        for (const char* sql : {"CREATE TABLE QGPL/LEDGER (JOB INTEGER, ROUND INTEGER, AMOUNT INTEGER)",
                                "CREATE TABLE QGPL/SHARED (K INTEGER)",
                                "INSERT INTO QGPL/SHARED VALUES (1), (2), (3), (4), (5), (6), (7), (8)"})
        {
            const std::vector<uint8_t> reply = Request(setup, ExecPayload(1, sql));
            ASSERT_FALSE(reply.empty());
            ASSERT_EQ(reply[0], wire::kResult) << sql << ": " << AnswerText(reply);
        }
    }

    std::mutex faultsLock;
    std::string faults;
    std::vector<std::thread> jobs;
    for (int job = 0; job < kJobs; ++job)
        jobs.emplace_back(
            [&, job]
            {
                auto fault = [&](const std::string& what)
                {
                    std::lock_guard<std::mutex> hold(faultsLock);
                    faults += "job " + std::to_string(job) + ": " + what + "\n";
                };
                WireSocket link;
                if (!signOn(link, 2))
                    return fault("sign-on");
                for (int r = 0; r < kThreadRounds; ++r)
                {
                    const std::string file = "QGPL/T" + std::to_string(job) + "R" + std::to_string(r);
                    const std::string row = std::to_string(job) + ", " + std::to_string(r);
                    // A cursor of the shared file stays open mid-result through the round.
                    const std::vector<uint8_t> opened =
                        Request(link, ExecPayload(9, "SELECT K FROM QGPL/SHARED ORDER BY K"));
                    if (opened.empty() || opened[0] != wire::kResult || Request(link, FetchPayload(9, 2)).empty())
                        fault("cursor: " + AnswerText(opened));
                    for (const std::string& sql :
                         {"CREATE TABLE " + file + " (N INTEGER)", "INSERT INTO " + file + " VALUES (1), (2)",
                          "INSERT INTO QGPL/LEDGER VALUES (" + row + ", 10)",
                          std::string("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'"),
                          std::string(r % 2 == 0 ? "COMMIT" : "ROLLBACK")})
                    {
                        const std::vector<uint8_t> reply = Request(link, ExecPayload(1, sql));
                        if (reply.empty() || reply[0] != wire::kResult)
                            fault(sql + ": " + AnswerText(reply));
                    }
                }
            });
    for (std::thread& job : jobs)
        job.join();
    EXPECT_EQ(faults, "");

    WireSocket check;
    ASSERT_TRUE(signOn(check, 0));
    for (int job = 0; job < kJobs; ++job)
    {
        EXPECT_EQ(FirstValue(check, 1, "SELECT COUNT(*) FROM QGPL/LEDGER WHERE JOB = " + std::to_string(job)),
                  std::to_string((kThreadRounds + 1) / 2))
            << "job " << job;
        for (int r = 0; r < kThreadRounds; ++r)
        {
            const std::string name = "T" + std::to_string(job) + "R" + std::to_string(r);
            const bool kept = r % 2 == 0;
            EXPECT_EQ(FirstValue(check, 1,
                                 "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = '" +
                                     name + "'"),
                      kept ? "1" : "0")
                << name;
            if (kept)
            {
                EXPECT_EQ(FirstValue(check, 1, "SELECT COUNT(*) FROM QGPL/" + name), "2") << name;
            }
        }
    }
    server.Stop();
    serving.join();
}
} // namespace
