// The installer's window, message and wait helpers on real windows and threads.
#include "InstallerTestFiles.h"
#include "globals.h"

#include "CWnd.h"
#include "InstallerMessages.h"
#include "KernelObjects.h"
#include "Processes.h"
#include "RecordingInstallerLinks.h"
#include "TestWindow.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace
{
class InstallerHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("helpers.log"))));
    }
    void TearDown() override { g_strLogFilePath.Set(CString()); }
    QTemporaryDir m_dir;
};

TEST_F(InstallerHelpersTest, MessageBoxesLogInsteadOfAsking)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, nullptr, "gone", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    gone.DestroyWindow();

    // No main window: nothing is logged.
    EXPECT_EQ(MsgBox(&window, "before the main window", MB_YESNO), IDOK);
    {
        TestWindow mainWindow;
        RecordingInstallMainWindow main(mainWindow.Handle());
        struct Case
        {
            CWnd* window;
            const char* text;
            UINT style;
            int level;
            int result;
        };
        const Case cases[] = {
            {nullptr, "no window", 0, 0, 0},           {&gone, "destroyed window", 0, 0, 0},
            {&window, "", MB_YESNO, 0, IDOK},          {&window, "Continue the install?", MB_YESNO, 0, IDOK},
            {&window, "only information", 0, 1, IDOK}, {&window, "a warning", MB_ICONWARNING, 2, IDOK},
        };
        for (const Case& c : cases)
            EXPECT_EQ(MsgBox(c.window, c.text, c.style, "caption", c.level), c.result) << c.text;
    }
    const QByteArray log = ReadDebugLog();
    EXPECT_EQ(log.count('\n'), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(" ERROR Continue the install?\r\n"));
    EXPECT_TRUE(log.contains(" ERROR a warning\r\n"));
    window.DestroyWindow();
}

TEST_F(InstallerHelpersTest, WorkerTextsReachTheWindowOrTheMainWindow)
{
    TestWindow target;
    TestWindow mainWindow;
    std::vector<CString> boxes;
    std::vector<std::pair<CString, int>> bars;
    auto record = [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        if (message == WM_INSTALLER_POSTED_MSGBOX)
        {
            auto* box = reinterpret_cast<PostedMsgBox*>(lParam);
            EXPECT_EQ(box->style, 64u);
            EXPECT_EQ(box->caption, CString("KVD Vantrel for Halvos"));
            boxes.push_back(box->text);
            delete box;
        }
        if (message == WM_INSTALLER_MESSAGE_BAR_TEXT)
        {
            auto* bar = reinterpret_cast<MessageBarText*>(lParam);
            bars.emplace_back(bar->text, bar->kind);
            delete bar;
        }
        return 0;
    };
    target.onMessage = record;
    mainWindow.onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INSTALLER_POSTED_MSGBOX || message == WM_INSTALLER_MESSAGE_BAR_TEXT)
            record(message, wParam, lParam);
        return LRESULT(0);
    };
    TestWindow closed;
    const HWND closedHandle = closed.Handle();
    closed.Destroy();

    std::thread worker(
        [&]
        {
            PostMsgBox("to the window", target.Handle());
            SendMessageBarText("bar text", target.Handle(), 2);
        });
    // The send blocks the worker until the text was handled here.
    while (bars.empty())
        platform::PumpEvents(nullptr, 10);
    worker.join();
    {
        RecordingInstallMainWindow main(mainWindow.Handle());
        std::thread second(
            [&]
            {
                PostMsgBox("to the main window", closedHandle);
                SendMessageBarText("main bar", closedHandle, 1);
            });
        while (bars.size() < 2)
            platform::PumpEvents(nullptr, 10);
        second.join();
        platform::ProcessPendingEvents();
    }
    EXPECT_EQ(boxes, (std::vector<CString>{"to the window", "to the main window"}));
    EXPECT_EQ(bars, (std::vector<std::pair<CString, int>>{{"bar text", 2}, {"main bar", 1}}));

    // A main window whose handle has gone takes nothing.
    RecordingInstallMainWindow goneMain(closedHandle);
    PostMsgBox("dropped", closedHandle);
    SendMessageBarText("dropped", closedHandle);
    platform::ProcessPendingEvents();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(bars.size(), 2u);
    EXPECT_TRUE(IsClosingOrInvalidWindow(closedHandle));
    EXPECT_TRUE(IsClosingOrInvalidWindow(nullptr));
    EXPECT_FALSE(IsClosingOrInvalidWindow(target.Handle()));
}

TEST_F(InstallerHelpersTest, WaitsForWorkersOnAndOffTheUserInterfaceThread)
{
    HANDLE signalled = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE later = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(WaitForHandleWithTimeout(signalled, 5), 1);
    EXPECT_LT(timer.elapsed(), 500);

    timer.restart();
    EXPECT_EQ(WaitForHandleWithTimeout(never, 1), 0);
    EXPECT_GE(timer.elapsed(), 990);
    EXPECT_LT(timer.elapsed(), 3000);

    // Signalled by a worker while this thread pumps; a timer of this thread still runs.
    TestWindow window;
    SetTimer(window.Handle(), 7, 10, nullptr);
    std::thread worker(
        [later]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            SetEvent(later);
        });
    EXPECT_EQ(WaitForHandleWithTimeout(later, 10), 1);
    worker.join();
    KillTimer(window.Handle(), 7);
    EXPECT_GT(window.Count(WM_TIMER), 0);

    // Off the user-interface thread the wait sleeps in slices.
    int offThread = -9;
    std::thread waiter([&] { offThread = WaitForHandleWithTimeout(signalled, 1); });
    waiter.join();
    EXPECT_EQ(offThread, 1);
    EXPECT_EQ(WaitForHandleWithTimeout(nullptr, 1), 6);
    EXPECT_FALSE(PumpWhileWaiting(nullptr));
    EXPECT_TRUE(PumpWhileWaiting(never));
    EXPECT_FALSE(PumpWhileWaiting(signalled));
    BOOL workerPump = TRUE;
    std::thread pumper([&] { workerPump = PumpWhileWaiting(never); });
    pumper.join();
    EXPECT_FALSE(workerPump);
    for (HANDLE h : {signalled, never, later})
        CloseHandle(h);
}

TEST_F(InstallerHelpersTest, RunsProgramsWithArgumentListsOnly)
{
    DWORD exitCode = 0;
    EXPECT_FALSE(RunProcess("no-such-program-here", {}, "", SW_HIDE, &exitCode, nullptr, TRUE));
    EXPECT_EQ(exitCode, 2u);

    const QString marker = m_dir.filePath(QStringLiteral("made-by-a-shell"));
    exitCode = 0;
    ASSERT_TRUE(RunProcess("sh", {"-c", "exit 7", CString("x; touch ") + CString(marker)}, CString(m_dir.path()),
                           SW_HIDE, &exitCode, nullptr, TRUE));
    EXPECT_EQ(exitCode, 7u);
    ASSERT_TRUE(
        RunProcess("printf", {"%s", CString("; touch ") + CString(marker)}, "", SW_HIDE, &exitCode, nullptr, TRUE));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(QFile::exists(marker));

    // Without wait the handle is the caller's, and the exit code is left alone.
    PROCESS_INFORMATION information;
    exitCode = 12345;
    ASSERT_TRUE(RunProcess("sh", {"-c", "exit 3"}, "", SW_HIDE, &exitCode, &information, FALSE));
    EXPECT_EQ(exitCode, 12345u);
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &code));
    EXPECT_EQ(code, 3u);
    CloseHandle(information.hProcess);
}

// Closing is set for good, so this suite comes last in its process.
TEST(InstallerWaitClosing, AWaitEndsOnceTheInstallerCloses)
{
    HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    int result = 0;
    QElapsedTimer timer;
    std::thread waiter(
        [&]
        {
            timer.start();
            result = WaitForHandleWithTimeout(never, 30);
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CVantrelSetupApp::WaitForStartupThreads();
    waiter.join();
    EXPECT_EQ(result, -1);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(IsClosingOrInvalidWindow(reinterpret_cast<HWND>(1)));
    CloseHandle(never);
}
} // namespace
