#include "RowSetReadAhead.h"

#include "SyncObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

// A fetch the worker begins holds the lock while it runs; its result is taken once.
TEST(RowSetReadAhead, AFetchRunsOnTheWorkerUnderItsLockAndItsResultIsTakenOnce)
{
    CCriticalSection lock;
    CRowSetReadAhead ahead;
    std::promise<std::thread::id> running;
    bool heldElsewhere = false;
    ahead.Start(lock,
                [&](SQLULEN& rows)
                {
                    // The worker holds the lock: another thread cannot enter it.
                    std::thread([&] { heldElsewhere = lock.TryLock() == FALSE; }).join();
                    running.set_value(std::this_thread::get_id());
                    rows = 7;
                    return static_cast<SQLRETURN>(SQL_SUCCESS_WITH_INFO);
                });
    EXPECT_NE(running.get_future().get(), std::this_thread::get_id());
    SQLRETURN rc = SQL_ERROR;
    SQLULEN rows = 0;
    ASSERT_TRUE(ahead.Take(rc, rows));
    EXPECT_TRUE(heldElsewhere);
    EXPECT_EQ(rc, SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(rows, 7u);
    // Taken, nothing waits; the lock is free again.
    EXPECT_FALSE(ahead.Take(rc, rows));
    EXPECT_FALSE(ahead.Settle());
    ASSERT_TRUE(lock.TryLock());
    lock.Unlock();
}

// While the asking thread holds the lock the worker cannot begin: the asking thread runs the
// fetch itself, and a fetch dropped or left at the end never runs.
TEST(RowSetReadAhead, AFetchTheWorkerCouldNotBeginRunsOnTheAskingThreadOrNotAtAll)
{
    CCriticalSection lock;
    CRowSetReadAhead ahead;
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    const auto fetch = [&](SQLULEN& rows)
    {
        ++runs;
        ranOn = std::this_thread::get_id();
        rows = 1;
        return static_cast<SQLRETURN>(SQL_SUCCESS);
    };
    ASSERT_TRUE(lock.TryLock());
    ahead.Start(lock, fetch);
    SQLRETURN rc = SQL_ERROR;
    SQLULEN rows = 0;
    ASSERT_TRUE(ahead.Take(rc, rows));
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(rows, 1u);

    ahead.Start(lock, fetch);
    EXPECT_FALSE(ahead.Drop());
    EXPECT_FALSE(ahead.Take(rc, rows));
    {
        CRowSetReadAhead leaving;
        leaving.Start(lock, fetch);
    }
    lock.Unlock();
    EXPECT_EQ(runs.load(), 1);
}

// A result dropped, or left when the next fetch starts, is never taken.
TEST(RowSetReadAhead, ADroppedOrReplacedResultIsNotTaken)
{
    CCriticalSection lock;
    CRowSetReadAhead ahead;
    const auto answering = [](SQLRETURN answer, SQLULEN count)
    {
        return [answer, count](SQLULEN& rows)
        {
            rows = count;
            return answer;
        };
    };
    ahead.Start(lock, answering(SQL_SUCCESS, 3));
    EXPECT_TRUE(ahead.Settle());
    EXPECT_TRUE(ahead.Drop());
    SQLRETURN rc = SQL_ERROR;
    SQLULEN rows = 0;
    EXPECT_FALSE(ahead.Take(rc, rows));

    ahead.Start(lock, answering(SQL_SUCCESS, 3));
    ahead.Start(lock, answering(SQL_NO_DATA, 0));
    ASSERT_TRUE(ahead.Take(rc, rows));
    EXPECT_EQ(rc, SQL_NO_DATA);
    EXPECT_EQ(rows, 0u);
}
