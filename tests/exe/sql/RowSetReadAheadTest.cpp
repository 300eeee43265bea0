#include "RowSetReadAhead.h"

#include "SyncObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

// Fetches run on the worker in the order queued, each holding the lock while it runs; each
// is taken once.
TEST(RowSetReadAhead, FetchesRunOnTheWorkerInTheirOrderUnderTheLockAndAreTakenOnce)
{
    CCriticalSection lock;
    CRowSetReadAhead ahead;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    bool heldElsewhere = true;
    std::promise<void> last;
    for (int i = 0; i < 3; ++i)
        ahead.Start(lock,
                    [&, i]
                    {
                        // Another thread cannot enter the lock meanwhile.
                        std::thread([&] { heldElsewhere = heldElsewhere && lock.TryLock() == FALSE; }).join();
                        order.push_back(i);
                        threads.push_back(std::this_thread::get_id());
                        if (i == 2)
                            last.set_value();
                    });
    last.get_future().wait();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ahead.TakeOldest()) << i;
    EXPECT_FALSE(ahead.TakeOldest());
    EXPECT_EQ(order, std::vector<int>({0, 1, 2}));
    for (const std::thread::id& id : threads)
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(heldElsewhere);
    ASSERT_TRUE(lock.TryLock());
    lock.Unlock();
}

// While the asking thread holds the lock the worker cannot begin: the asking thread runs the
// fetches it waits for itself, and fetches dropped, or left at the end, never run.
TEST(RowSetReadAhead, FetchesTheWorkerCouldNotBeginRunOnTheAskingThreadOrNotAtAll)
{
    CCriticalSection lock;
    CRowSetReadAhead ahead;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    const auto fetch = [&](int i)
    {
        return [&, i]
        {
            ran.push_back(i);
            threads.push_back(std::this_thread::get_id());
        };
    };
    ASSERT_TRUE(lock.TryLock());
    ahead.Start(lock, fetch(0));
    ahead.Start(lock, fetch(1));
    ASSERT_TRUE(ahead.TakeOldest());
    ahead.Settle();
    EXPECT_EQ(ran, std::vector<int>({0, 1}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    // The one that ran is forgotten with the drop.
    EXPECT_TRUE(ahead.Drop());
    EXPECT_FALSE(ahead.TakeOldest());

    ahead.Start(lock, fetch(2));
    ahead.Start(lock, fetch(3));
    EXPECT_FALSE(ahead.Drop());
    EXPECT_FALSE(ahead.TakeOldest());
    {
        CRowSetReadAhead leaving;
        leaving.Start(lock, fetch(4));
    }
    lock.Unlock();
    EXPECT_EQ(ran, std::vector<int>({0, 1}));
}
