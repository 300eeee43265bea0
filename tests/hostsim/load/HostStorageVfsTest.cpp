// The storage layer that keeps the log index's locks in the process: connections of one
// process still exclude one another's writes, readers go on beside a writer, and many
// writers at once lose nothing.
#include "HostStorageVfs.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QtCore/QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

namespace
{
sqlite3* OpenInProcessLayer(const std::string& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                              HostStorageVfs::kName),
              SQLITE_OK);
    return db;
}

long long RowCount(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

class HostStorageVfsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HostStorageVfs::Register(false));
        m_path = m_folder.path().toStdString() + "/libraries.db";
        sqlite3* db = OpenInProcessLayer(m_path);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE work(n INTEGER, who INTEGER)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    QTemporaryDir m_folder;
    std::string m_path;
};

TEST_F(HostStorageVfsTest, AWriterKeepsOtherWritersOutAndReadersSeeOnlyWhatItCommitted)
{
    sqlite3* writer = OpenInProcessLayer(m_path);
    sqlite3* other = OpenInProcessLayer(m_path);
    sqlite3* reader = OpenInProcessLayer(m_path);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; INSERT INTO work VALUES (1, 0)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
    EXPECT_EQ(RowCount(reader, "SELECT COUNT(*) FROM work"), 0);
    // A read open across the commit keeps its snapshot; a new one sees the row.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(RowCount(reader, "SELECT COUNT(*) FROM work"), 0);
    ASSERT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(RowCount(reader, "SELECT COUNT(*) FROM work"), 0);
    ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(RowCount(reader, "SELECT COUNT(*) FROM work"), 1);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO work VALUES (2, 1); COMMIT", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    EXPECT_EQ(RowCount(writer, "SELECT COUNT(*) FROM work"), 2);
    sqlite3_close(reader);
    sqlite3_close(other);
    sqlite3_close(writer);
}

TEST_F(HostStorageVfsTest, ManyWritersAndCheckpointsAtOnceLoseNothing)
{
    constexpr int kThreads = 8;
    constexpr int kRows = 150;
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t]
            {
                sqlite3* db = OpenInProcessLayer(m_path);
                sqlite3_busy_timeout(db, 20000);
                for (int row = 0; row < kRows; ++row)
                {
                    const std::string sql = "INSERT INTO work VALUES (" + std::to_string(row) + ", " +
                                            std::to_string(t) + ")";
                    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                        ++failures[static_cast<size_t>(t)];
                    if (row % 50 == 0)
                        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                    if (RowCount(db, "SELECT COUNT(*) FROM work") < row + 1)
                        ++failures[static_cast<size_t>(t)];
                }
                sqlite3_close(db);
            });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[static_cast<size_t>(t)], 0) << "writer " << t;
    sqlite3* db = OpenInProcessLayer(m_path);
    EXPECT_EQ(RowCount(db, "SELECT COUNT(*) FROM work"), kThreads * kRows);
    EXPECT_EQ(RowCount(db, "SELECT COUNT(DISTINCT who) FROM work"), kThreads);
    sqlite3_close(db);
}
} // namespace
