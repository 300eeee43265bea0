// The daemon keeps the storage's log-index locks inside its process. Another process that
// opens a host's libraries database beside it (a tool, a test) still takes part in the
// locking: it waits for a job's open unit, the job waits for its write and ends in the host's
// lock time-out, and its read keeps its snapshot while jobs write and checkpoint.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace
{
std::string SingleValue(SQLHDBC dbc, const std::string& sql)
{
    const OdbcRows rows = FetchRows(dbc, sql);
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "no single value";
}

// A connection of this process through the system's own file layer, the way a tool opens it.
struct Outside
{
    sqlite3* db = nullptr;
    Outside(const std::string& path, int busyMs)
    {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, "unix");
        sqlite3_busy_timeout(db, busyMs);
        // The host's text ordering stands in for the structure check, which orders nothing.
        sqlite3_create_collation(db, "HOSTTEXT", SQLITE_UTF8, nullptr,
                                 [](void*, int a, const void* x, int b, const void* y)
                                 {
                                     const int common = std::memcmp(x, y, static_cast<size_t>(std::min(a, b)));
                                     return common ? common : a - b;
                                 });
    }
    ~Outside() { sqlite3_close(db); }
    int Run(const std::string& sql) const { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    std::string Value(const std::string& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        std::string value = "no value";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            value += std::string(": ") + sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return value;
    }
};

class HostStorageProcessesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        std::string error;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                                  {"CREATE TABLE QGPL/BESIDE (WHO VARCHAR(10), N INTEGER, PAD VARCHAR(2000))"}, error))
            << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    static std::string Libraries() { return s_host->HostDirectory().toStdString() + "/libraries.db"; }
    static std::string UnderCommitment()
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";CMT=0");
        return at == std::string::npos ? text : text.replace(at, 6, ";CMT=2");
    }
    // Each test's rows have numbers of their own: the host's text columns order by its own rules.
    static std::string Count(int n) { return "SELECT COUNT(*) FROM QGPL/BESIDE WHERE N = " + std::to_string(n); }
    static std::string OutsideCount(int n)
    {
        return "SELECT COUNT(*) FROM \"QGPL/BESIDE\" WHERE N = " + std::to_string(n);
    }
    static HostSimFixture* s_host;
};

HostSimFixture* HostStorageProcessesTest::s_host = nullptr;

TEST_F(HostStorageProcessesTest, AnotherProcessWaitsForAJobsOpenUnitAndWritesOnceItCommits)
{
    OdbcConnection job;
    ASSERT_TRUE(SQL_SUCCEEDED(job.Connect(UnderCommitment()))) << job.Diag().text;
    {
        OdbcStatement held(job.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(held.Exec("INSERT INTO QGPL/BESIDE (WHO, N) VALUES ('JOB', 11)")))
            << held.Diag().text;
    }
    const std::string write = "INSERT INTO \"QGPL/BESIDE\" (WHO, N) VALUES ('OUTSIDE', 12)";
    {
        Outside outside(Libraries(), 300);
        // It reads beside the job's open unit and sees nothing of it.
        EXPECT_EQ(outside.Value(OutsideCount(11)), "0");
        EXPECT_EQ(outside.Run(write), SQLITE_BUSY) << sqlite3_errmsg(outside.db);
    }
    ASSERT_EQ(SQLEndTran(SQL_HANDLE_DBC, job.dbc, SQL_COMMIT), SQL_SUCCESS);
    Outside outside(Libraries(), 10000);
    ASSERT_EQ(outside.Run(write), SQLITE_OK) << sqlite3_errmsg(outside.db);
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(SingleValue(reader.dbc, Count(11)), "1");
    EXPECT_EQ(SingleValue(reader.dbc, Count(12)), "1");
}

TEST_F(HostStorageProcessesTest, AJobWaitsForAnotherProcesssWriteAndEndsInTheLockTimeOut)
{
    ASSERT_EQ(s_host->Control("lockwait 1000"), "ok");
    Outside outside(Libraries(), 10000);
    ASSERT_EQ(outside.Run("BEGIN IMMEDIATE; INSERT INTO \"QGPL/BESIDE\" (WHO, N) VALUES ('HOLDER', 21)"), SQLITE_OK)
        << sqlite3_errmsg(outside.db);
    OdbcConnection job;
    ASSERT_TRUE(SQL_SUCCEEDED(job.Connect(s_host->DefaultConnectionString())));
    const std::string insert = "INSERT INTO QGPL/BESIDE (WHO, N) VALUES ('WAITER', 22)";
    {
        OdbcStatement refused(job.dbc);
        EXPECT_FALSE(SQL_SUCCEEDED(refused.Exec(insert)));
        EXPECT_EQ(refused.Diag().state, "57033") << refused.Diag().text;
    }
    EXPECT_EQ(SingleValue(job.dbc, Count(22)), "0");
    EXPECT_EQ(SingleValue(job.dbc, Count(21)), "0");
    ASSERT_EQ(outside.Run("COMMIT"), SQLITE_OK) << sqlite3_errmsg(outside.db);
    OdbcStatement done(job.dbc);
    EXPECT_TRUE(SQL_SUCCEEDED(done.Exec(insert))) << done.Diag().text;
    EXPECT_EQ(SingleValue(job.dbc, Count(22)), "1");
    EXPECT_EQ(SingleValue(job.dbc, Count(21)), "1");
    ASSERT_EQ(s_host->Control("lockwait 30000"), "ok");
}

// The jobs' commits fill the log past the checkpoint's mark: the checkpoint and the log's
// restart must leave alone the pages the other process's open read still reads.
TEST_F(HostStorageProcessesTest, AnotherProcesssReadKeepsItsSnapshotWhileJobsWriteAndCheckpoint)
{
    Outside outside(Libraries(), 10000);
    // The file itself holds every page the read will see: a checkpoint's copy over one of
    // them would show.
    ASSERT_EQ(outside.Run("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK) << sqlite3_errmsg(outside.db);
    // The read starts on the schema alone: the table's pages are first read after the jobs' work.
    ASSERT_EQ(outside.Run("BEGIN"), SQLITE_OK);
    ASSERT_EQ(outside.Value("SELECT COUNT(*) > 0 FROM sqlite_master"), "1");
    const std::string before = "SELECT COUNT(*) || '/' || COALESCE(SUM(N), 0) FROM \"QGPL/BESIDE\"";

    s_host->Control("lockstats reset");
    OdbcConnection job;
    ASSERT_TRUE(SQL_SUCCEEDED(job.Connect(s_host->DefaultConnectionString())));
    const std::string seen = SingleValue(job.dbc, "SELECT COUNT(*) FROM QGPL/BESIDE") + "/" +
                             SingleValue(job.dbc, "SELECT COALESCE(SUM(N), 0) FROM QGPL/BESIDE");
    const std::string pad(1900, 'p');
    constexpr int kRows = 1500;
    for (int row = 0; row < kRows; ++row)
    {
        OdbcStatement insert(job.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(insert.Exec("INSERT INTO QGPL/BESIDE (WHO, N, PAD) VALUES ('MANY', 3, '" + pad +
                                              "')")))
            << insert.Diag().text;
    }
    long long checkpoints = 0;
    const std::string figures = s_host->Control("lockstats");
    const size_t at = figures.find("checkpoints ");
    ASSERT_NE(at, std::string::npos) << figures;
    ASSERT_EQ(std::sscanf(figures.c_str() + at, "checkpoints %lld", &checkpoints), 1) << figures;
    EXPECT_GT(checkpoints, 0) << figures;

    EXPECT_EQ(outside.Value(before), seen) << "the open read lost its snapshot";
    EXPECT_EQ(outside.Value(OutsideCount(3)), "0");
    ASSERT_EQ(outside.Run("COMMIT"), SQLITE_OK);
    EXPECT_EQ(outside.Value(OutsideCount(3)), std::to_string(kRows));
    EXPECT_EQ(outside.Value("PRAGMA quick_check"), "ok");
    EXPECT_EQ(SingleValue(job.dbc, Count(3)), std::to_string(kRows));
}

// The jobs keep the log's read marks to themselves only while no other process has the
// index open: a reader of another process reads while a job writes on and on, beside another
// job's open read, so that the daemon's jobs never all let go of the index at once.
TEST_F(HostStorageProcessesTest, AnotherProcesssReadsGoOnWhileAJobWritesWithoutPause)
{
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(UnderCommitment()))) << reader.Diag().text;
    ASSERT_NE(SingleValue(reader.dbc, Count(4)), "no single value");
    OdbcConnection job;
    ASSERT_TRUE(SQL_SUCCEEDED(job.Connect(s_host->DefaultConnectionString())));
    constexpr int kRows = 600;
    std::atomic<bool> writing{true};
    std::atomic<int> failed{0};
    std::thread writer(
        [&]
        {
            for (int row = 0; row < kRows; ++row)
            {
                OdbcStatement insert(job.dbc);
                if (!SQL_SUCCEEDED(insert.Exec("INSERT INTO QGPL/BESIDE (WHO, N) VALUES ('STREAM', 4)")))
                    ++failed;
            }
            writing = false;
        });
    Outside outside(Libraries(), 10000);
    int readsWhileWriting = 0;
    long long last = 0;
    std::string refused;
    while (writing && refused.empty())
    {
        const std::string counted = outside.Value(OutsideCount(4));
        if (counted.find("no value") != std::string::npos)
            refused = counted;
        else
        {
            const long long now = std::stoll(counted);
            EXPECT_GE(now, last) << "a later read saw fewer rows";
            last = now;
            readsWhileWriting += writing ? 1 : 0;
        }
    }
    writer.join();
    EXPECT_EQ(SQLEndTran(SQL_HANDLE_DBC, reader.dbc, SQL_COMMIT), SQL_SUCCESS);
    EXPECT_EQ(refused, "");
    EXPECT_EQ(failed, 0);
    EXPECT_GE(readsWhileWriting, 3) << "the reads waited for the writes to end";
    EXPECT_EQ(outside.Value(OutsideCount(4)), std::to_string(kRows));
}
} // namespace
