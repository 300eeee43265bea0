// The redraw lock of a list being filled: switched off for its scope, and at the end the
// "redraw ended" message before redraw comes back on; sent on the user-interface thread,
// posted from a worker.
#include "RedrawLock.h"

#include "PumpUntil.h"
#include "TestWindow.h"
#include "WinMessages.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace
{
// The redraw messages the window got, in order: (message, wParam).
std::vector<std::pair<UINT, WPARAM>> RedrawMessages(const TestWindow& window)
{
    std::vector<std::pair<UINT, WPARAM>> messages;
    for (const TestWindow::Received& received : window.Messages())
        if (received.message == WM_SETREDRAW || received.message == CRedrawLock::kRedrawEndedMessage)
            messages.emplace_back(received.message, received.wParam);
    return messages;
}

const std::vector<std::pair<UINT, WPARAM>> kWholeScope = {
    {WM_SETREDRAW, FALSE}, {CRedrawLock::kRedrawEndedMessage, 0}, {WM_SETREDRAW, TRUE}};
} // namespace

TEST(RedrawLock, OnTheUserInterfaceThreadEachStepIsSentAtOnce)
{
    TestWindow window;
    {
        CRedrawLock lock(window.Handle());
        EXPECT_EQ(RedrawMessages(window), (std::vector<std::pair<UINT, WPARAM>>{{WM_SETREDRAW, FALSE}}));
    }
    EXPECT_EQ(RedrawMessages(window), kWholeScope);
}

TEST(RedrawLock, FromAWorkerTheStepsArePostedToTheWindowsThreadInOrder)
{
    TestWindow window;
    const HWND handle = window.Handle();
    std::thread([handle] { CRedrawLock lock(handle); }).join();
    EXPECT_TRUE(RedrawMessages(window).empty()) << "nothing is handled before the window's thread runs";
    ASSERT_TRUE(PumpUntil([&] { return RedrawMessages(window).size() == kWholeScope.size(); }));
    EXPECT_EQ(RedrawMessages(window), kWholeScope);
}
