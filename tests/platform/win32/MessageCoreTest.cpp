#include "MessageCore.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <atomic>
#include <set>
#include <thread>

namespace
{
constexpr UINT kPayloadMessage = WM_USER + 97;
constexpr UINT kPlainMessage = WM_USER + 98;

struct Payload
{
    int value;
};

std::atomic<int> g_disposed{0};
void DisposePayload(LPARAM lParam)
{
    delete reinterpret_cast<Payload*>(lParam);
    ++g_disposed;
}

// Pumps until the condition holds or the time is up.
template <typename Condition> bool PumpUntil(Condition condition, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        platform::PumpEvents(nullptr, 10);
    return condition();
}
} // namespace

TEST(MessageCore, PostFromWorkerReachesTheWindowOnItsThreadAndTheReceiverFreesThePayload)
{
    TestWindow window;
    int received = 0;
    window.onMessage = [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == kPayloadMessage)
        {
            std::unique_ptr<Payload> payload(reinterpret_cast<Payload*>(lParam));
            received = payload->value;
        }
        return 0;
    };
    const HWND hWnd = window.Handle();
    std::thread worker([hWnd] {
        auto* payload = new Payload{42};
        if (!PostMessage(hWnd, kPayloadMessage, 7, reinterpret_cast<LPARAM>(payload)))
            delete payload;
    });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return window.Count(kPayloadMessage) == 1; }));
    EXPECT_EQ(received, 42);
    const auto messages = window.Messages();
    EXPECT_EQ(messages[0].wParam, 7u);
    EXPECT_EQ(messages[0].thread, GetCurrentThreadId());
    EXPECT_TRUE(platform::IsMainThread());
}

TEST(MessageCore, PostToADestroyedWindowFailsAndLeavesThePayloadToTheSender)
{
    TestWindow window;
    const HWND hWnd = window.Handle();
    window.Destroy();
    EXPECT_FALSE(IsWindow(hWnd));
    auto payload = std::make_unique<Payload>(Payload{1});
    EXPECT_FALSE(PostMessage(hWnd, kPayloadMessage, 0, reinterpret_cast<LPARAM>(payload.get())));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(MessageCore, QueuedPayloadOfAWindowThatDiesBeforeDeliveryIsDisposed)
{
    platform::RegisterPayloadDeleter(kPayloadMessage, &DisposePayload);
    g_disposed = 0;
    auto window = std::make_unique<TestWindow>();
    ASSERT_TRUE(PostMessage(window->Handle(), kPayloadMessage, 0, reinterpret_cast<LPARAM>(new Payload{3})));
    window.reset();
    platform::ProcessPendingEvents();
    EXPECT_EQ(g_disposed.load(), 1);
    platform::RegisterPayloadDeleter(kPayloadMessage, nullptr);
}

TEST(MessageCore, SendFromAWorkerBlocksUntilTheOwnerThreadHandledIt)
{
    TestWindow window;
    window.onMessage = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        return message == kPlainMessage ? static_cast<LRESULT>(wParam * 2) : 0;
    };
    const HWND hWnd = window.Handle();
    std::atomic<LRESULT> result{0};
    std::atomic<DWORD> handlerThread{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = SendMessage(hWnd, kPlainMessage, 21, 0);
        done = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(result.load(), 42);
    EXPECT_EQ(window.Messages().at(0).thread, GetCurrentThreadId());
    (void)handlerThread;
}

TEST(MessageCore, SendOnTheOwnerThreadCallsTheWindowDirectly)
{
    TestWindow window;
    window.onMessage = [](UINT, WPARAM wParam, LPARAM) -> LRESULT { return static_cast<LRESULT>(wParam + 1); };
    EXPECT_EQ(SendMessage(window.Handle(), kPlainMessage, 4, 0), 5);
    EXPECT_EQ(window.Count(kPlainMessage), 1);
}

TEST(MessageCore, SendToAWindowDestroyedWhileTheSenderWaitsReturnsZero)
{
    auto window = std::make_unique<TestWindow>();
    const HWND hWnd = window->Handle();
    std::atomic<bool> done{false};
    std::atomic<LRESULT> result{-1};
    std::thread worker([&] {
        result = SendMessage(hWnd, kPlainMessage, 1, 0);
        done = true;
    });
    // The window goes before the user-interface thread serves the send.
    while (!done && window)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window.reset();
    }
    worker.join();
    platform::ProcessPendingEvents();
    EXPECT_EQ(result.load(), 0);
}

TEST(MessageCore, TimersKeepTheirIdsPerWindowUntilKilled)
{
    TestWindow first;
    TestWindow second;
    EXPECT_EQ(SetTimer(first.Handle(), 1033, 10, nullptr), 1033u);
    EXPECT_EQ(SetTimer(second.Handle(), 1033, 10, nullptr), 1033u);
    ASSERT_TRUE(PumpUntil([&] { return first.Count(WM_TIMER) >= 2 && second.Count(WM_TIMER) >= 2; }));
    for (const auto& m : first.Messages())
        EXPECT_EQ(m.wParam, 1033u);
    EXPECT_TRUE(KillTimer(first.Handle(), 1033));
    EXPECT_FALSE(KillTimer(first.Handle(), 1033));
    const int before = first.Count(WM_TIMER);
    const int secondBefore = second.Count(WM_TIMER);
    ASSERT_TRUE(PumpUntil([&] { return second.Count(WM_TIMER) >= secondBefore + 3; }));
    EXPECT_EQ(first.Count(WM_TIMER), before);
}

// As on Windows, WM_TIMER never comes before its elapse, however the timers are batched.
TEST(MessageCore, ATimersFirstTickNeverComesBeforeItsElapse)
{
    TestWindow window;
    for (const UINT elapse : {60u, 140u, 220u, 400u})
    {
        const int before = window.Count(WM_TIMER);
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(SetTimer(window.Handle(), 7, elapse, nullptr), 7u);
        ASSERT_TRUE(PumpUntil([&] { return window.Count(WM_TIMER) > before; }, 10000)) << elapse;
        const qint64 waited = clock.elapsed();
        KillTimer(window.Handle(), 7);
        EXPECT_GE(waited, static_cast<qint64>(elapse)) << elapse;
    }
}

TEST(MessageCore, TimersOfADestroyedWindowStop)
{
    auto window = std::make_unique<TestWindow>();
    SetTimer(window->Handle(), 5, 5, nullptr);
    const HWND hWnd = window->Handle();
    window.reset();
    platform::PumpEvents(nullptr, 50);
    EXPECT_FALSE(KillTimer(hWnd, 5));
    EXPECT_EQ(SetTimer(hWnd, 5, 5, nullptr), 0u);
}

TEST(MessageCore, WindowHandlesAreNeverReused)
{
    std::set<HWND> seen;
    for (int i = 0; i < 200; ++i)
    {
        TestWindow window;
        EXPECT_TRUE(seen.insert(window.Handle()).second);
    }
}

TEST(MessageCore, LookUpsRepeatedOnAThreadFollowDestructionAndNewTargets)
{
    auto window = std::make_unique<TestWindow>();
    const HWND hWnd = window->Handle();
    // Both threads look the window up again and again before it changes.
    std::atomic<bool> destroyed{false};
    std::atomic<bool> seenAlive{false};
    std::atomic<bool> seenGone{false};
    std::thread worker(
        [&]
        {
            while (!destroyed.load())
                if (IsWindow(hWnd))
                    seenAlive = true;
            seenGone = !IsWindow(hWnd);
        });
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(IsWindow(hWnd));
    ASSERT_TRUE(PumpUntil([&] { return seenAlive.load(); }));

    // Another target for the same handle answers at once.
    TestWindow other;
    EXPECT_EQ(platform::GetWindowTarget(hWnd), window.get());
    ASSERT_TRUE(platform::ReplaceWindowTarget(hWnd, &other));
    EXPECT_EQ(platform::GetWindowTarget(hWnd), &other);
    SendMessage(hWnd, kPlainMessage, 0, 0);
    EXPECT_EQ(other.Count(kPlainMessage), 1);
    EXPECT_EQ(window->Count(kPlainMessage), 0);
    ASSERT_TRUE(platform::ReplaceWindowTarget(hWnd, window.get()));

    window.reset();
    destroyed = true;
    worker.join();
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_TRUE(seenGone.load()) << "the worker still took the window for alive";
    EXPECT_EQ(platform::GetWindowTarget(hWnd), nullptr);
    EXPECT_FALSE(PostMessage(hWnd, kPlainMessage, 0, 0));
}

TEST(MessageCore, PumpEventsReturnsAsSoonAsTheHandleIsSignalled)
{
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread setter([event] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SetEvent(event);
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(platform::PumpEvents(event, 5000));
    EXPECT_LT(timer.elapsed(), 2000);
    setter.join();
    CloseHandle(event);
}
