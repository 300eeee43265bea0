// Jobs that misbehave beside others: one dies inside its unit of work, one holds the write
// lock and sleeps, one profile opens 64 jobs at once. The others go on, and nothing is
// lost or half done.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"
#include "WireRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <semaphore>
#include <thread>
#include <vector>

namespace
{
std::string Value(SQLHDBC dbc, const std::string& sql)
{
    const OdbcRows rows = FetchRows(dbc, sql);
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "no single value";
}

class HostLoadBadInputTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        std::string error;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                                  {"CREATE TABLE QGPL/HELD (WHO VARCHAR(10), N INTEGER)"}, error))
            << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    static std::string UnderCommitment()
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";CMT=0");
        return at == std::string::npos ? text : text.replace(at, 6, ";CMT=2");
    }
    static HostSimFixture* s_host;
};

HostSimFixture* HostLoadBadInputTest::s_host = nullptr;

TEST_F(HostLoadBadInputTest, AClientThatDiesInsideItsUnitLeavesNothingAndFreesTheLock)
{
    {
        WireSocket dying;
        std::string error;
        ASSERT_TRUE(dying.Connect("127.0.0.1", s_host->Port(), error)) << error;
        WireWriter signOn;
        signOn.PutU8(wire::kSignOn);
        wire::SignOnRequest request{s_host->User(), s_host->Password(), 1, "QGPL", 2};
        wire::PutSignOn(signOn, request);
        std::vector<uint8_t> reply = Request(dying, signOn.Take());
        ASSERT_FALSE(reply.empty());
        ASSERT_EQ(reply[0], wire::kSignedOn);
        WireWriter insert;
        insert.PutU8(wire::kExecDirect);
        insert.PutU32(1);
        insert.PutText("INSERT INTO QGPL/HELD VALUES ('DEAD', 1), ('DEAD', 2)");
        wire::PutParameters(insert, {});
        reply = Request(dying, insert.Take());
        ASSERT_FALSE(reply.empty());
        ASSERT_EQ(reply[0], wire::kResult);
    } // the link closes without a commit or an end: the client is gone

    // Another job's write waits for the dead one's lock, which ends with its job.
    OdbcConnection other;
    ASSERT_TRUE(SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString())));
    OdbcStatement write(other.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(write.Exec("INSERT INTO QGPL/HELD VALUES ('ALIVE', 1)"))) << write.Diag().text;
    EXPECT_EQ(Value(other.dbc, "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'DEAD'"), "0");
    EXPECT_EQ(Value(other.dbc, "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'ALIVE'"), "1");
}

TEST_F(HostLoadBadInputTest, ASleeperHoldingTheLockMakesWritersTimeOutWithNothingDone)
{
    ASSERT_EQ(s_host->Control("lockwait 1500"), "ok");
    OdbcConnection sleeper;
    ASSERT_TRUE(SQL_SUCCEEDED(sleeper.Connect(UnderCommitment()))) << sleeper.Diag().text;
    {
        OdbcStatement held(sleeper.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(held.Exec("INSERT INTO QGPL/HELD VALUES ('SLEEPER', 1)"))) << held.Diag().text;
    }
    // The sleeper's unit stays open. Writers of every kind wait for it and end in the
    // host's time-out; a reader goes on.
    struct Case
    {
        const char* sql;
        const char* gone; // a count that must be 0 afterwards
    };
    const Case cases[] = {
        {"INSERT INTO QGPL/HELD VALUES ('WAITER', 1)", "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'WAITER'"},
        {"CREATE TABLE QGPL/NEVER (N INTEGER)",
         "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'NEVER'"},
        {"CALL QSYS/QCMDEXC('CRTLIB LIB(NEVERLIB)', 0000000020.00000)",
         "SELECT COUNT(*) FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'NEVERLIB'"},
    };
    std::vector<std::string> states(std::size(cases));
    s_host->Control("lockstats reset");
    std::vector<std::thread> waiters;
    for (size_t c = 0; c < std::size(cases); ++c)
        waiters.emplace_back(
            [&, c]
            {
                OdbcConnection waiter;
                if (!SQL_SUCCEEDED(waiter.Connect(s_host->DefaultConnectionString())))
                    return;
                OdbcStatement statement(waiter.dbc);
                states[c] = SQL_SUCCEEDED(statement.Exec(cases[c].sql)) ? "done" : statement.Diag().state;
            });
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(Value(reader.dbc, "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'SLEEPER'"), "0");
    for (std::thread& waiter : waiters)
        waiter.join();
    // The daemon counts each writer's wait for the lock it did not get: the wait time each.
    long long units = 0;
    long long waitUs = 0;
    const std::string figures = s_host->Control("lockstats");
    ASSERT_EQ(std::sscanf(figures.c_str(), "units %lld wait_us %lld", &units, &waitUs), 2) << figures;
    EXPECT_GE(units, static_cast<long long>(std::size(cases))) << figures;
    EXPECT_GE(waitUs, static_cast<long long>(std::size(cases)) * 1'400'000) << figures;
    for (size_t c = 0; c < std::size(cases); ++c)
    {
        EXPECT_EQ(states[c], "57033") << cases[c].sql;
        EXPECT_EQ(Value(reader.dbc, cases[c].gone), "0") << cases[c].sql;
    }

    // The sleeper wakes and commits: its work is whole, and the writers get through.
    EXPECT_EQ(SQLEndTran(SQL_HANDLE_DBC, sleeper.dbc, SQL_COMMIT), SQL_SUCCESS);
    EXPECT_EQ(Value(reader.dbc, "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'SLEEPER'"), "1");
    std::string error;
    EXPECT_TRUE(RunStatements(s_host->DefaultConnectionString(), {cases[0].sql, cases[1].sql}, error)) << error;
    ASSERT_EQ(s_host->Control("lockwait 30000"), "ok");
}

TEST_F(HostLoadBadInputTest, AProfileOpeningSixtyFourJobsAtOnceLeavesTheOthersWorking)
{
    ASSERT_EQ(s_host->Control("addprofile GREEDY " + s_host->User()), "ok");
    std::string greedy = s_host->DefaultConnectionString();
    const std::string uid = "UID=" + s_host->User() + ";";
    greedy.replace(greedy.find(uid), uid.size(), "UID=GREEDY;");
    // One more than the profile may have: the host refuses that one sign-on only.
    std::vector<std::unique_ptr<OdbcConnection>> jobs(65);
    std::vector<int> connected(jobs.size(), 0);
    std::vector<std::thread> threads;
    // At most half the host's links that wait to sign on at once: on a loaded machine more
    // links could wait their first request than the host keeps, and it closes the oldest.
    std::counting_semaphore<16> signingOn(16);
    for (size_t j = 0; j < jobs.size(); ++j)
        threads.emplace_back(
            [&, j]
            {
                signingOn.acquire();
                jobs[j] = std::make_unique<OdbcConnection>();
                connected[j] = SQL_SUCCEEDED(jobs[j]->Connect(greedy)) ? 1 : 0;
                signingOn.release();
            });
    // Meanwhile another profile's job works as ever.
    OdbcConnection other;
    const bool otherConnected = SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString()));
    OdbcStatement insert(other.dbc);
    const bool inserted = otherConnected && SQL_SUCCEEDED(insert.Exec("INSERT INTO QGPL/HELD VALUES ('OTHER', 1)"));
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(otherConnected) << other.Diag().text;
    EXPECT_TRUE(inserted) << insert.Diag().text;
    int count = 0;
    for (int one : connected)
        count += one;
    EXPECT_EQ(count, 64);
    EXPECT_EQ(Value(other.dbc, "SELECT COUNT(*) FROM QGPL/HELD WHERE WHO = 'OTHER'"), "1");
}
} // namespace
