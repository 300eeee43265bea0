// The main window's host connection gate: the sign-on on a worker while the caller pumps.
#include "ClientAccessInstall.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"
#include "MessageRouting.h"
#include "ThreadHelpers.h"
#include "AppWndTestSupport.h"
#include "FakeClock.h"
#include "HostSignon.h"
#include "PumpUntil.h"
#include "VantrelAppWnd.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// A main window whose sign-on takes the time the test gives and records its texts.
class GateAppWnd : public CVantrelAppWnd
{
public:
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override
    {
        return SetError(text, 0, 0, 0, FALSE, FALSE);
    }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        if (!platform::IsMainThread())
            ++m_iForeignCalls;
        std::lock_guard<std::mutex> guard(m_textMutex);
        m_texts.push_back(text);
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    BOOL CreateNewConnection(SignonParms* parms) override
    {
        ++m_iSignons;
        ConnectionInfoPtr info = GetConnectionInfo(parms->m_strSystem);
        // As the real sign-on: a system the user canceled fails at once.
        if (info->m_bCanceled)
            return FALSE;
        std::this_thread::sleep_for(std::chrono::milliseconds(m_iSignonMs));
        ++m_iSignonsEnded;
        if (!m_bSignonWorks)
            return FALSE;
        info->m_strUserID = "tester";
        info->m_strPassword = "pw";
        parms->m_hSystem = 42;
        return TRUE;
    }
    BOOL OpenRemoteCommandSession(const CString& system, const CString&, const CString&, FKLHANDLE object) override
    {
        m_sessions.push_back({system, object});
        return m_bSessionWorks;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_CONNECTING)
            m_progress.push_back({wParam, lParam});
        return CVantrelAppWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<CString> Texts()
    {
        std::lock_guard<std::mutex> guard(m_textMutex);
        return m_texts;
    }

    int m_iSignonMs = 0;
    bool m_bSignonWorks = true;
    bool m_bSessionWorks = true;
    std::atomic<int> m_iSignons{0};
    std::atomic<int> m_iSignonsEnded{0};
    std::vector<std::pair<CString, FKLHANDLE>> m_sessions;
    std::atomic<int> m_iForeignCalls{0};
    std::vector<std::pair<WPARAM, LPARAM>> m_progress;
    std::mutex m_textMutex;
    std::vector<CString> m_texts;
};

void Pump(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
        platform::PumpEvents(nullptr, 20);
}

class ConnectionChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RegisterClientAccessInstall(CString(std::getenv("VANTREL_TEST_ROOT"))));
        ASSERT_TRUE(OpenTestAppWnd(m_app));
        SetSystemTypeSource([](const CString& system) { return system.CompareNoCase("SYS1") == 0 ? "Halvos" : ""; });
    }
    void TearDown() override
    {
        SetSystemTypeSource(nullptr);
        CVantrelAppWnd::RemoveAllConnectionInfo();
    }
    GateAppWnd m_app;
};

TEST_F(ConnectionChecksTest, SignOnRunsOnAWorkerWhileTheCallerPumps)
{
    m_app.m_iSignonMs = 1000;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    CString user;
    CString password;
    EXPECT_TRUE(m_app.CheckConnectionForWindow(&m_app, " SYS1 ", user, password, TRUE, TRUE, 7));
    EXPECT_GE(ticks, 10);
    EXPECT_EQ(user, "TESTER");
    EXPECT_EQ(password, "pw");
    Pump(100);
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {{1, 7}, {0, 7}};
    EXPECT_EQ(m_app.m_progress, expected);

    EXPECT_NE(m_app.GetConnectionInfo("sys1")->m_hSignonThread, nullptr) << "the record keeps its worker's handle";
    // The system's remote command session on the signed-on object.
    const std::vector<std::pair<CString, FKLHANDLE>> sessions = {{"sys1", 42}};
    EXPECT_EQ(m_app.m_sessions, sessions);

    // Signed on: the next check takes the connection as it is.
    EXPECT_TRUE(m_app.CheckConnection("sys1"));
    EXPECT_EQ(m_app.m_iSignons, 1);
}

TEST_F(ConnectionChecksTest, NoRemoteCommandSessionFailsTheCheckAndDropsTheRecord)
{
    m_app.m_bSessionWorks = false;
    const ConnectionInfoPtr before = m_app.GetConnectionInfo("sys1");
    CString user;
    CString password;
    EXPECT_FALSE(m_app.CheckConnectionForWindow(&m_app, "SYS1", user, password, TRUE, TRUE, 3));
    Pump(100);
    ASSERT_FALSE(m_app.Texts().empty());
    EXPECT_EQ(m_app.Texts().back(), "sys1 - No connection - IsConnectionAvailable returned false");
    EXPECT_NE(m_app.GetConnectionInfo("sys1"), before) << "a new record after the drop";
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {{1, 3}, {0, 3}};
    EXPECT_EQ(m_app.m_progress, expected);
}

TEST_F(ConnectionChecksTest, ATimedOutSignOnIsNoCancel)
{
    {
        // The wait's clock runs at once; the sign-on takes real time.
        FakeClock clock;
        m_app.m_iSignonMs = 300;
        CString user;
        CString password;
        EXPECT_FALSE(m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "SYS1", user,
                                                 password, FALSE, FALSE, -1));
        EXPECT_EQ(m_app.m_iSignonsEnded, 0) << "the check gave up before the sign-on ended";
        EXPECT_FALSE(m_app.GetConnectionInfo("sys1")->m_bCanceled);
    }
    // The abandoned worker still ends into its own request.
    ASSERT_TRUE(PumpUntil([&] { return m_app.m_iSignonsEnded == 1; }));
    m_app.m_iSignonMs = 0;
    CString user;
    CString password;
    EXPECT_TRUE(m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "SYS1", user, password,
                                            FALSE, FALSE, -1));
    EXPECT_EQ(user, "TESTER");
    EXPECT_EQ(m_app.m_iSignons, 2);
}

TEST_F(ConnectionChecksTest, RefusalsSayWhy)
{
    CString user;
    CString password;
    EXPECT_FALSE(m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "  ", user, password, FALSE, FALSE, -1));
    EXPECT_FALSE(m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "PART1", user, password, FALSE, FALSE, -1));
    m_app.m_bSignonWorks = false;
    EXPECT_FALSE(m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "SYS1", user, password, FALSE, FALSE, -1));
    EXPECT_FALSE(m_app.GetConnectionInfo("sys1")->m_bCanceled) << "only the user's Cancel marks the system";
    EXPECT_FALSE(m_app.IsConnectionAvailable(nullptr, m_app.GetWindowHandle(), "SYS1", user, password, FALSE, FALSE, -1));
    Pump(100);
    const std::vector<CString> expected = {
        "No connection - system provided is blank",
        "PART1 - No connection - system provided is not in the Halvos Connections View",
        "sys1 - No connection - CreateNewConnection failed (AppWnd pParams->sysHandle is 0)"};
    EXPECT_EQ(m_app.Texts(), expected);
    EXPECT_EQ(m_app.m_iSignons, 1);
}

TEST_F(ConnectionChecksTest, WorkersAreAnsweredWithoutTouchingAWindow)
{
    m_app.m_iSignonMs = 200;
    std::atomic<int> fromWindowCheck{-1};
    std::atomic<int> fromGate{-1};
    CString user;
    CString password;
    std::thread worker([&] {
        CString workerUser;
        CString workerPassword;
        fromWindowCheck = m_app.CheckConnectionForWindow(&m_app, "SYS1", workerUser, workerPassword, TRUE, TRUE, -1);
        fromGate = m_app.IsConnectionAvailable(m_app.GetWindowHandle(), m_app.GetWindowHandle(), "SYS1", workerUser, workerPassword, FALSE,
                                               FALSE, -1);
        user = workerUser;
    });
    while (fromGate < 0)
        Pump(20);
    worker.join();
    Pump(100);
    EXPECT_EQ(fromWindowCheck, FALSE);
    EXPECT_EQ(fromGate, TRUE);
    EXPECT_EQ(user, "TESTER");
    EXPECT_EQ(m_app.m_iForeignCalls, 0);
    ASSERT_FALSE(m_app.Texts().empty());
    EXPECT_EQ(m_app.Texts().front(), "Can't create or get connection from a worker thread.  Contact Vantrel support");
}
} // namespace

namespace
{
// A check that clears the record's canceled flag while a sign-on sets it: both under the
// record lock, which the ThreadSanitizer stage shows.
TEST_F(ConnectionChecksTest, ClearingTheCanceledFlagTakesTheRecordLock)
{
    CString user;
    CString password;
    ASSERT_TRUE(m_app.CheckConnectionForWindow(&m_app, "SYS1", user, password, TRUE, TRUE, 7));
    ConnectionInfoPtr info = m_app.GetConnectionInfo("sys1");
    std::atomic<bool> done{false};
    std::thread canceler(
        [&]
        {
            while (!done)
                CHostSignon::SetCanceled(*info, true);
        });
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(m_app.CheckConnectionForWindow(&m_app, "SYS1", user, password, TRUE, TRUE, 7));
    done = true;
    canceler.join();
    EXPECT_TRUE(m_app.CheckConnectionForWindow(&m_app, "SYS1", user, password, TRUE, TRUE, 7));
    CString remembered;
    CHostSignon::ReadSignon(*info, remembered, password); // a locked read orders the flag's last write
    EXPECT_EQ(info->m_bCanceled, 0);
}
} // namespace
