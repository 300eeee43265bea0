// The host's own statements kept on a job's connection: taken again by their text, reset
// when their scope ends so that no snapshot stays open, re-prepared against the schema as
// it is now, and used by several jobs' threads at once.
#include "HostSql.h"
#include "HostWriteUnit.h"
#include "StatementCache.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
class HostSqlKeptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/hostsql-kept-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        m_path = m_directory + "/libraries.db";
        m_db = Open();
        ASSERT_NE(m_db, nullptr);
        ASSERT_EQ(sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; CREATE TABLE t(k INTEGER, v TEXT);"
                                     "INSERT INTO t VALUES(1, 'one'), (2, 'two');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        HostSql::KeepStatements(m_db, &m_kept);
    }
    void TearDown() override
    {
        HostSql::ForgetStatements(m_db);
        m_kept.Clear();
        EXPECT_EQ(sqlite3_close(m_db), SQLITE_OK) << "a statement outlived its cache";
        std::filesystem::remove_all(m_directory);
    }
    sqlite3* Open() const
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
        {
            sqlite3_close(db);
            return nullptr;
        }
        return db;
    }
    static int Statements(sqlite3* db)
    {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            ++count;
        return count;
    }
    static bool AnyRunning(sqlite3* db)
    {
        for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            if (sqlite3_stmt_busy(s))
                return true;
        return false;
    }

    std::string m_directory;
    std::string m_path;
    sqlite3* m_db = nullptr;
    StatementCache m_kept{8};
};
} // namespace

TEST_F(HostSqlKeptTest, AStatementIsPreparedOnceAndLeavesNoSnapshotOpenWhenItsScopeEnds)
{
    for (int round = 0; round < 3; ++round)
    {
        HostSql rows(m_db, "SELECT v FROM t ORDER BY k");
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.Text(0), "one"); // the second row is left unread
    }
    EXPECT_EQ(Statements(m_db), 1);
    EXPECT_FALSE(AnyRunning(m_db));
    // Another job writes: the next look sees it, and its commit was not held off by a snapshot.
    sqlite3* other = Open();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(HostSqlRunCode(other, "INSERT INTO t VALUES(3, 'three')"), SQLITE_OK);
    EXPECT_EQ(Statements(other), 0) << "a connection that keeps nothing finalizes its statements";
    sqlite3_close(other);
    HostSql count(m_db, "SELECT count(*) FROM t");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 3);
}

TEST_F(HostSqlKeptTest, NestedScopesOfOneTextEachHaveTheirOwnStatement)
{
    std::vector<std::string> pairs;
    HostSql outer(m_db, "SELECT v FROM t ORDER BY k");
    while (outer.Step())
    {
        HostSql inner(m_db, "SELECT v FROM t ORDER BY k");
        while (inner.Step())
            pairs.push_back(outer.Text(0) + "/" + inner.Text(0));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"one/one", "one/two", "two/one", "two/two"}));
}

TEST_F(HostSqlKeptTest, AKeptStatementFollowsTheSchemaAndFailsOnceItsTableIsGone)
{
    {
        HostSql read(m_db, "SELECT * FROM t WHERE k = 2");
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.Text(1), "two");
    }
    ASSERT_EQ(sqlite3_exec(m_db, "DROP TABLE t; CREATE TABLE t(k INTEGER, w TEXT, v TEXT);"
                                 "INSERT INTO t VALUES(2, 'new', 'second');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        HostSql read(m_db, "SELECT * FROM t WHERE k = 2");
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.Text(1), "new");
        EXPECT_EQ(read.Text(2), "second");
    }
    ASSERT_EQ(sqlite3_exec(m_db, "DROP TABLE t", nullptr, nullptr, nullptr), SQLITE_OK);
    HostSql read(m_db, "SELECT * FROM t WHERE k = 2");
    EXPECT_FALSE(read.Step());
    EXPECT_EQ(read.Code() & 0xff, SQLITE_ERROR);
    EXPECT_FALSE(HostSql(m_db, "INSERT INTO t VALUES(1)").Run());
}

TEST_F(HostSqlKeptTest, AWriteUnitOnKeptStatementsCommitsAndABusyLockIsTheCallersToAnswer)
{
    HostLockWait::TakeRefusedRead();
    {
        HostWriteUnit unit(m_db);
        int code = SQLITE_ERROR;
        ASSERT_TRUE(unit.Begin(code));
        ASSERT_TRUE(HostSql(m_db, "INSERT INTO t VALUES(4, 'four')").Run());
        ASSERT_TRUE(unit.Commit(code));
    }
    sqlite3* other = Open();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(HostSqlRunCode(other, "BEGIN IMMEDIATE"), SQLITE_OK);
    {
        const HostLockWait::NoWait quick;
        HostWriteUnit refused(m_db);
        int code = SQLITE_OK;
        EXPECT_FALSE(refused.Begin(code));
        EXPECT_TRUE(HostLockWait::IsBusy(code));
    }
    EXPECT_FALSE(HostLockWait::TakeRefusedRead()) << "a refused lock is no refused read";
    ASSERT_EQ(HostSqlRunCode(other, "ROLLBACK"), SQLITE_OK);
    sqlite3_close(other);
    HostSql count(m_db, "SELECT count(*) FROM t WHERE k = 4");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
    EXPECT_TRUE(sqlite3_get_autocommit(m_db));
}

TEST_F(HostSqlKeptTest, JobsOnTheirOwnThreadsKeepTheirOwnStatements)
{
    constexpr int kJobs = 4;
    constexpr int kRows = 50;
    std::vector<sqlite3*> connections;
    std::vector<StatementCache> caches(kJobs);
    for (int j = 0; j < kJobs; ++j)
    {
        connections.push_back(Open());
        ASSERT_NE(connections.back(), nullptr);
        HostLockWait::Apply(connections.back());
        HostSql::KeepStatements(connections.back(), &caches[static_cast<size_t>(j)]);
    }
    std::vector<int> written(kJobs, 0);
    std::vector<std::thread> jobs;
    for (int j = 0; j < kJobs; ++j)
        jobs.emplace_back(
            [&, j]
            {
                sqlite3* db = connections[static_cast<size_t>(j)];
                for (int r = 0; r < kRows; ++r)
                {
                    HostWriteUnit unit(db);
                    int code = SQLITE_OK;
                    if (!unit.Begin(code))
                        continue;
                    HostSql insert(db, "INSERT INTO t VALUES(?, 'job')");
                    if (insert.Bind(1, int64_t{100 + j}).Run() && unit.Commit(code))
                        ++written[static_cast<size_t>(j)];
                }
            });
    for (std::thread& job : jobs)
        job.join();
    for (int j = 0; j < kJobs; ++j)
    {
        EXPECT_EQ(written[static_cast<size_t>(j)], kRows);
        HostSql::ForgetStatements(connections[static_cast<size_t>(j)]);
        caches[static_cast<size_t>(j)].Clear();
        EXPECT_EQ(sqlite3_close(connections[static_cast<size_t>(j)]), SQLITE_OK);
    }
    HostSql count(m_db, "SELECT count(*) FROM t WHERE v = 'job'");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), kJobs * kRows);
}
