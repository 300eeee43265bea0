#include "CoreTestSupport.h"
#include "Globals.h"
#include "TestWindow.h"
#include "ThreadHelpers.h"
#include "WinApp.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

#include <atomic>
#include <thread>

namespace
{
class ThreadHelpersTest : public CoreTest
{
};

struct Gate
{
    HANDLE release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ~Gate() { CloseHandle(release); }
};

UINT WaitForGate(LPVOID parameter)
{
    WaitForSingleObject(static_cast<Gate*>(parameter)->release, INFINITE);
    return 0;
}

UINT SleepAWhile(LPVOID parameter)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(reinterpret_cast<std::uintptr_t>(parameter))));
    return 0;
}

struct SendJob
{
    HWND target;
    LRESULT answer = 0;
};

UINT SendToWindow(LPVOID parameter)
{
    auto* job = static_cast<SendJob*>(parameter);
    job->answer = SendMessage(job->target, WM_USER + 5, 20, 0);
    return 0;
}

class RecordingApp : public CWinApp
{
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN)
            keys.push_back(message->wParam);
        return FALSE;
    }
    std::vector<WPARAM> keys;
};
} // namespace

TEST_F(ThreadHelpersTest, ReturnsOneWhenTheThreadEnds)
{
    CThreadHandle thread = StartAutoDeleteThread(&SleepAWhile, reinterpret_cast<LPVOID>(std::uintptr_t{150}));
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 10), 1);
    // The handle stays usable after the thread object deleted itself.
    EXPECT_EQ(WaitForSingleObject(thread.Get(), 0), WAIT_OBJECT_0);
}

TEST_F(ThreadHelpersTest, ZeroSecondsTimesOutAfterOneSliceAndANullHandleIsError6)
{
    Gate gate;
    CThreadHandle thread = StartAutoDeleteThread(&WaitForGate, &gate);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 0), 0);
    EXPECT_GE(timer.elapsed(), 95);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(WaitWhileThreadRuns(nullptr, 5), 6);
    SetEvent(gate.release);
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 5), 1);
}

TEST_F(ThreadHelpersTest, AClosingMainWindowEndsTheWaitOnTheUserInterfaceThreadAndOnWorkers)
{
    Gate gate;
    CThreadHandle thread = StartAutoDeleteThread(&WaitForGate, &gate);
    g_bMainWndClosing = true;
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 30), -1);
    int onWorker = 0;
    std::thread([&] { onWorker = WaitWhileThreadRuns(thread.Get(), 30); }).join();
    EXPECT_EQ(onWorker, -1);
    g_bMainWndClosing = false;
    SetEvent(gate.release);
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 5), 1);
}

// The wait pumps the user-interface thread's events throughout, not once per wait: with
// no limit, the thread ends only after eight ticks of a 100 ms timer came during the wait
// (a wait that does not pump never ends it, and the releaser gives up after 60 s); with
// one second the thread outlives the wait, which still saw three ticks (a wait that pumps
// once sees one). A loaded machine that delays the timer only makes the first wait longer.
TEST_F(ThreadHelpersTest, TimersKeepFiringWhileTheUserInterfaceThreadWaits)
{
    for (const int seconds : {-1, 1})
    {
        SCOPED_TRACE(seconds);
        Gate gate;
        CThreadHandle thread = StartAutoDeleteThread(&WaitForGate, &gate);
        std::atomic<int> ticks{0};
        QElapsedTimer clock;
        clock.start();
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(100);
        std::atomic<bool> waitDone{false};
        std::thread releaser(
            [&]
            {
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (!waitDone && std::chrono::steady_clock::now() < giveUp && (seconds > 0 || ticks < 8))
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                SetEvent(gate.release);
            });
        const int result = WaitWhileThreadRuns(thread.Get(), seconds);
        waitDone = true;
        releaser.join();
        timer.stop();
        EXPECT_EQ(result, seconds == 1 ? 0 : 1);
        if (seconds < 0)
            EXPECT_GE(ticks, 8);
        else
        {
            EXPECT_GE(clock.elapsed(), 1000);
            EXPECT_GE(ticks, 3);
        }
        WaitWhileThreadRuns(thread.Get(), 5);
    }
}

TEST_F(ThreadHelpersTest, AThreadThatEndsDuringADispatchedMessageIsSeenRightAfterIt)
{
    Gate gate;
    CThreadHandle thread = StartAutoDeleteThread(&WaitForGate, &gate);
    TestWindow window;
    window.onMessage = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == WM_USER + 1)
        {
            SetEvent(gate.release);
            WaitForSingleObject(thread.Get(), 5000);
        }
        return 0;
    };
    PostMessage(window.Handle(), WM_USER + 1, 0, 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 30), 1);
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(ThreadHelpersTest, AWorkersBlockingSendIsServedWhileTheUserInterfaceThreadWaits)
{
    TestWindow window;
    window.onMessage = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        return message == WM_USER + 5 ? static_cast<LRESULT>(wParam + 1) : 0;
    };
    SendJob job{window.Handle()};
    CThreadHandle thread = StartAutoDeleteThread(&SendToWindow, &job);
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), -1), 1);
    EXPECT_EQ(job.answer, 21);
    EXPECT_EQ(window.Messages().at(0).thread, GetCurrentThreadId());
}

TEST_F(ThreadHelpersTest, KeysDispatchedInsideAWaitPassThePreTranslationHook)
{
    RecordingApp app;
    app.AttachToEventLoop();
    QLineEdit edit;
    edit.show();
    QCoreApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier));
    CThreadHandle thread = StartAutoDeleteThread(&SleepAWhile, reinterpret_cast<LPVOID>(std::uintptr_t{200}));
    EXPECT_EQ(WaitWhileThreadRuns(thread.Get(), 5), 1);
    ASSERT_EQ(app.keys.size(), 1u);
    EXPECT_EQ(app.keys[0], VK_F9);
}

TEST_F(ThreadHelpersTest, PumpHelpers)
{
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_FALSE(PumpWhileWaiting(nullptr));
    EXPECT_TRUE(PumpWhileWaiting(event));
    bool onWorker = false;
    std::thread([&] { onWorker = PumpWhileWaiting(nullptr); }).join();
    EXPECT_TRUE(onWorker);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            SetEvent(event);
    });
    timer.start(20);
    PumpUntilSignaled(event);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(PumpWhileWaiting(event));
    CloseHandle(event);
}

TEST_F(ThreadHelpersTest, IsClosingOrInvalidWindow)
{
    TestWindow window;
    EXPECT_FALSE(IsClosingOrInvalidWindow(window.Handle()));
    EXPECT_TRUE(IsClosingOrInvalidWindow(nullptr));
    g_bAppShuttingDown = true;
    EXPECT_TRUE(IsClosingOrInvalidWindow(window.Handle()));
    g_bAppShuttingDown = false;
    const HWND gone = window.Handle();
    window.Destroy();
    EXPECT_TRUE(IsClosingOrInvalidWindow(gone));
}
