#include "KernelObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace
{
std::atomic<int> g_runs{0};
DWORD CountRun(LPVOID parameter)
{
    ++g_runs;
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(parameter));
}

DWORD ReportThreadId(LPVOID parameter)
{
    *static_cast<DWORD*>(parameter) = GetCurrentThreadId();
    return 0;
}
// A thread-local whose destructor, run after the thread's routine returned and its
// handle was signalled, waits to be released and then notes that the thread went.
std::promise<void> g_releaseTeardown;
std::atomic<bool> g_tornDown{false};
struct TeardownProbe
{
    bool armed = false;
    ~TeardownProbe()
    {
        if (!armed)
            return;
        g_releaseTeardown.get_future().wait();
        g_tornDown = true;
    }
};
thread_local TeardownProbe t_probe;

DWORD ArmTeardownProbe(LPVOID)
{
    t_probe.armed = true;
    return 0;
}
} // namespace

TEST(KernelObjects, AThreadWhoseHandleWasSignalledHasEndedBeforeTheNextThreadStarts)
{
    // Ends that outlive their signal would still be tearing down when the process's
    // exit handlers run.
    HANDLE first = CreateThread(nullptr, 0, &ArmTeardownProbe, nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(first, INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(g_tornDown);
    g_releaseTeardown.set_value();
    HANDLE second = CreateThread(nullptr, 0, &CountRun, nullptr, CREATE_SUSPENDED, nullptr);
    EXPECT_TRUE(g_tornDown);
    TerminateThread(second, 0);
    CloseHandle(second);
    CloseHandle(first);
}

TEST(KernelObjects, AutoResetEventReleasesOneWaitPerSignalManualResetStaysSignalled)
{
    HANDLE autoEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    HANDLE manualEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);
    SetEvent(autoEvent);
    SetEvent(manualEvent);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), WAIT_OBJECT_0);
    ResetEvent(manualEvent);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 10), WAIT_TIMEOUT);
    CloseHandle(autoEvent);
    CloseHandle(manualEvent);
}

TEST(KernelObjects, AThreadHandleOutlivesItsThreadAndADuplicateOutlivesTheOriginal)
{
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, &CountRun, reinterpret_cast<LPVOID>(std::uintptr_t{17}), 0, &id);
    ASSERT_NE(thread, nullptr);
    HANDLE duplicate = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &duplicate, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_NE(duplicate, thread);
    ASSERT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(duplicate, &code));
    EXPECT_EQ(code, 17u);
    EXPECT_EQ(WaitForSingleObject(duplicate, 0), WAIT_OBJECT_0);
    EXPECT_EQ(GetThreadId(duplicate), id);
    EXPECT_TRUE(CloseHandle(duplicate));
    EXPECT_FALSE(CloseHandle(duplicate));
    EXPECT_EQ(WaitForSingleObject(duplicate, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(KernelObjects, ASuspendedThreadRunsOnlyWhenResumedAndNeverWhenTerminatedFirst)
{
    g_runs = 0;
    HANDLE resumed = CreateThread(nullptr, 0, &CountRun, nullptr, CREATE_SUSPENDED, nullptr);
    HANDLE dropped = CreateThread(nullptr, 0, &CountRun, nullptr, CREATE_SUSPENDED, nullptr);
    DWORD code = 0;
    GetExitCodeThread(resumed, &code);
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_TRUE(TerminateThread(dropped, 9));
    EXPECT_EQ(ResumeThread(resumed), 1u);
    EXPECT_EQ(WaitForSingleObject(resumed, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(dropped, 0), WAIT_OBJECT_0);
    EXPECT_FALSE(TerminateThread(resumed, 0));
    GetExitCodeThread(dropped, &code);
    EXPECT_EQ(code, 9u);
    EXPECT_EQ(g_runs.load(), 1);
    CloseHandle(resumed);
    CloseHandle(dropped);
}

TEST(KernelObjects, ThreadIdsAreUniqueAndMatchTheHandle)
{
    std::set<DWORD> ids{GetCurrentThreadId()};
    for (int i = 0; i < 20; ++i)
    {
        DWORD inside = 0;
        DWORD created = 0;
        HANDLE thread = CreateThread(nullptr, 0, &ReportThreadId, &inside, 0, &created);
        WaitForSingleObject(thread, 5000);
        EXPECT_EQ(inside, created);
        EXPECT_TRUE(ids.insert(created).second);
        CloseHandle(thread);
    }
    DWORD plain = 0;
    std::thread([&] { plain = GetCurrentThreadId(); }).join();
    EXPECT_TRUE(ids.insert(plain).second);
}

TEST(KernelObjects, WaitForMultipleObjectsAnyAllAndTimeout)
{
    HANDLE a = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE b = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const HANDLE both[] = {a, b};
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 20), WAIT_TIMEOUT);
    std::thread setter([b] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        SetEvent(b);
    });
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 5000), WAIT_OBJECT_0 + 1);
    setter.join();
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 20), WAIT_TIMEOUT);
    SetEvent(a);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 1000), WAIT_OBJECT_0);
    CloseHandle(a);
    CloseHandle(b);
}
