#include "Globals.h"
#include "VantrelApp.h"

#include "PlatformLog.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <thread>

namespace
{
HANDLE g_release = nullptr;
UINT WaitForRelease(LPVOID)
{
    WaitForSingleObject(g_release, INFINITE);
    return 0;
}
UINT Quick(LPVOID)
{
    return 0;
}
} // namespace

TEST(StartupThreads, JoinWaitsForEachWorkerWarnsOnTimeOutsAndClosesEveryHandle)
{
    CVantrelApp app;
    EXPECT_EQ(app.GetAppID(), "KVD.Vantrel");
    EXPECT_EQ(app.m_iDockingOption, 1);
    for (CMultiDocTemplate* slot : app.m_pDocTemplates)
        EXPECT_EQ(slot, nullptr);

    std::vector<std::string> debugOutput;
    platform::SetDebugOutputSink([&](const std::string& text) { debugOutput.push_back(text); });
    g_release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const size_t handlesBefore = platform::OpenHandleCount();
    ASSERT_TRUE(app.StartStartupThread(&Quick, nullptr));
    ASSERT_TRUE(app.StartStartupThread(&WaitForRelease, nullptr));
    EXPECT_EQ(g_vecStartupThreads.size(), 2u);

    QElapsedTimer timer;
    timer.start();
    app.JoinStartupThreads(200);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(g_bAppShuttingDown);
    EXPECT_TRUE(g_vecStartupThreads.empty());
    ASSERT_EQ(debugOutput.size(), 1u);
    EXPECT_EQ(debugOutput[0], "Warning: startup thread did not exit in time\n");
    SetEvent(g_release);
    // The late worker's own handle goes when it ends; every kept handle is closed already.
    QElapsedTimer settle;
    settle.start();
    while (platform::OpenHandleCount() > handlesBefore && settle.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(platform::OpenHandleCount(), handlesBefore);
    platform::SetDebugOutputSink(nullptr);
    g_bAppShuttingDown = false;
}
