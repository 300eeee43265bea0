// Commits that find the write-ahead log long have it checkpointed by the daemon's thread,
// beside them: the log is reused from its start instead of growing with every commit, and
// no committed row is lost on the way.
#include "HostCheckpointer.h"
#include "HostWriteUnit.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace
{
constexpr int kRounds = 8;
constexpr int kRowsPerRound = 1200; // a page each: past the log length that asks for a checkpoint

int64_t CountRows(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM work", -1, &statement, nullptr);
    const int64_t rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return rows;
}
} // namespace

TEST(HostCheckpointerTest, LongLogsAreCheckpointedAndReusedWithEveryRowKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/libraries.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE work(n INTEGER, fill BLOB)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    HostLockWait::Apply(db);
    const long long runsBefore = HostCheckpointer::Runs();
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO work VALUES (?1, zeroblob(3000))", -1, &insert, nullptr), SQLITE_OK);
    uintmax_t firstRoundLog = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        HostWriteUnit unit(db);
        int code = SQLITE_OK;
        ASSERT_TRUE(unit.Begin(code)) << code;
        for (int row = 0; row < kRowsPerRound; ++row)
        {
            sqlite3_bind_int(insert, 1, round * kRowsPerRound + row);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        ASSERT_TRUE(unit.Commit(code)) << code;
        ASSERT_TRUE(HostCheckpointer::WaitIdle(30000));
        if (round == 0)
            firstRoundLog = std::filesystem::file_size(path + "-wal");
    }
    sqlite3_finalize(insert);
    EXPECT_GE(HostCheckpointer::Runs() - runsBefore, 1);
    // Without checkpoints the log would hold every round's pages: eight times the first's.
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), 3 * firstRoundLog);
    EXPECT_EQ(CountRows(db), kRounds * kRowsPerRound);
    sqlite3_close(db);

    // The rows are in the database itself, not only in a log a reader must replay.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(CountRows(reader), kRounds * kRowsPerRound);
    sqlite3_close(reader);
}
