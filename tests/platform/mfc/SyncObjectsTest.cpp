#include "SyncObjects.h"
#include "WinThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(SyncObjects, CriticalSectionIsRecursiveForItsOwnerAndBusyForOthers)
{
    CCriticalSection section;
    ASSERT_TRUE(section.TryLock());
    EXPECT_TRUE(section.TryLock());
    bool other = true;
    std::thread([&] { other = section.TryLock(); }).join();
    EXPECT_FALSE(other);
    section.Unlock();
    section.Unlock();
    std::thread([&] {
        other = section.TryLock();
        if (other)
            section.Unlock();
    }).join();
    EXPECT_TRUE(other);
}

TEST(SyncObjects, SingleLockReleasesOnDestruction)
{
    CCriticalSection section;
    {
        CSingleLock lock(&section, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    bool free = false;
    std::thread([&] {
        free = section.TryLock();
        if (free)
            section.Unlock();
    }).join();
    EXPECT_TRUE(free);
}

namespace
{
std::atomic<int> g_ran{0};
UINT Work(LPVOID) { return static_cast<UINT>(++g_ran); }
} // namespace

TEST(SyncObjects, AutoDeletingWorkerThreadRunsOnce)
{
    g_ran = 0;
    CWinThread* thread = AfxBeginThread(&Work, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    HANDLE handle = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread->m_hThread, GetCurrentProcess(), &handle, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    thread->ResumeThread();
    EXPECT_EQ(WaitForSingleObject(handle, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(g_ran.load(), 1);
    CloseHandle(handle);
}
