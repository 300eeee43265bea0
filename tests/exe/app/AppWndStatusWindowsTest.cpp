// The main window's status, tasks and session windows as real frames: made anew or
// shown, remembered while they are windows, and placed in the MDI tab groups; the tasks
// and session-history windows through registered window classes (doubles here).
#include "AppWndTestSupport.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "ConnectionStatusHost.h"
#include "FrameTestSupport.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "ReportWindowClasses.h"
#include "VantrelChildWnd.h"
#include "VantrelConnectionStatusListView.h"
#include "VantrelPreferences.h"
#include "VantrelRCStatusListView.h"

#include "CMFCTabCtrl.h"
#include "CMenu.h"
#include "CView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// The view of the window-class doubles.
class StatusWindowsTestView : public CView
{
    DECLARE_DYNCREATE(StatusWindowsTestView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(StatusWindowsTestView, CView)

constexpr const char* kStatusWindowsTestClasses[] = {"CVantrelTasksWnd", "CVantrelSessionHistoryWnd"};

class AppWndStatusWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        for (const char* frameClass : kStatusWindowsTestClasses)
        {
            CReportWindowClass windowClass;
            windowClass.makeFrame = [this, frameClass](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
            {
                m_vecRequests.push_back({frameClass, request.iComponentType});
                return new CVantrelChildWnd;
            };
            windowClass.pViewClass = RUNTIME_CLASS(StatusWindowsTestView);
            RegisterReportWindowClass(frameClass, windowClass);
        }
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
    }
    void TearDown() override
    {
        m_window.reset();
        for (const char* frameClass : kStatusWindowsTestClasses)
            RegisterReportWindowClass(frameClass, CReportWindowClass());
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
    }
    CMFCTabCtrl* GroupOf(CWnd* window)
    {
        return window ? m_window->m_wndClientArea.FindTabGroup(window->GetSafeHwnd()) : nullptr;
    }
    size_t Groups() { return m_window->m_wndClientArea.GetMDITabGroups().size(); }

    std::unique_ptr<CVantrelAppWnd> m_window;
    std::vector<std::pair<CString, int>> m_vecRequests;
};
} // namespace

TEST_F(AppWndStatusWindowsTest, EveryConnectionStatusCallMakesANewWindowAndTheLastIsRemembered)
{
    ASSERT_TRUE(m_window->CreateConnStatusView());
    CWnd* first = m_window->GetConnStatusFrame();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(m_window->CreateConnStatusView());
    CWnd* second = m_window->GetConnStatusFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsWindow(first->GetSafeHwnd())) << "the first stays open";
    auto* frame = dynamic_cast<CFrameWnd*>(second);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(dynamic_cast<CVantrelConnectionStatusListView*>(frame->GetActiveView()), nullptr);
    CString title;
    second->GetWindowText(title);
    EXPECT_EQ(title, "Connection Status");
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(second);
    auto* earlier = dynamic_cast<CVantrelMDIChildWndEx*>(first);
    ASSERT_TRUE(child && earlier);
    EXPECT_EQ(child->m_nWindowNumber, earlier->m_nWindowNumber + 1) << "numbered from the one counter";
    EXPECT_EQ(child->m_strPositionKey, "CVantrelConnectionStatusListView");

    // A real close: the pair reads as absent.
    second->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->GetConnStatusFrame(), nullptr);
}

TEST_F(AppWndStatusWindowsTest, TheSQLStatusWindowIsMadeOnceWhileItIsOpen)
{
    ASSERT_TRUE(m_window->CreateDBCommandView());
    CWnd* first = m_window->GetDBCommandFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(m_window->GetDBCommandView(), nullptr);
    EXPECT_TRUE(m_window->CreateDBCommandView());
    EXPECT_EQ(m_window->GetDBCommandFrame(), first) << "no second window";

    // The remote command status window is made anew on every call.
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    CWnd* commands = m_window->GetRCStatusFrame();
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    EXPECT_NE(m_window->GetRCStatusFrame(), commands);
    EXPECT_NE(dynamic_cast<CVantrelRCStatusListView*>(m_window->GetRCStatusView()), nullptr);
}

TEST_F(AppWndStatusWindowsTest, WithOneTabGroupTheCommandStatusViewOpensInASecondHorizontalGroup)
{
    m_window->SetTabbedMDIMode(2);
    ASSERT_TRUE(m_window->m_wndClientArea.IsMDITabbedGroup());
    CVantrelPreferences::SetInt("TabbedMDIMoveRCViews", 0, TRUE);
    ASSERT_TRUE(m_window->CreateConnStatusView());
    CWnd* connections = m_window->GetConnStatusFrame();
    QCoreApplication::processEvents();
    ASSERT_EQ(Groups(), 1u) << "the preference off leaves it where it opened";

    CVantrelPreferences::SetInt("TabbedMDIMoveRCViews", 1, TRUE);
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    QCoreApplication::processEvents();
    CWnd* commands = m_window->GetRCStatusFrame();
    ASSERT_EQ(Groups(), 2u);
    EXPECT_EQ(m_window->m_wndClientArea.GetGroupAlignment(), GROUP_HORZ_ALIGN);
    ASSERT_NE(GroupOf(commands), nullptr);
    EXPECT_NE(GroupOf(commands), GroupOf(connections));
    const CRect upper = m_window->m_wndClientArea.GetGroupRect(GroupOf(connections));
    const CRect lower = m_window->m_wndClientArea.GetGroupRect(GroupOf(commands));
    EXPECT_LE(upper.bottom, lower.top + 8) << "one above the other";

    // With two groups the next status window moves to the next group.
    ASSERT_TRUE(m_window->CreateConnStatusView());
    QCoreApplication::processEvents();
    EXPECT_EQ(Groups(), 2u);
    EXPECT_EQ(GroupOf(m_window->GetConnStatusFrame()), GroupOf(commands));

    // The session history goes to the previous group whatever the preference.
    CVantrelPreferences::SetInt("TabbedMDIMoveRCViews", 0, TRUE);
    CMDIChildWnd* history = m_window->CreateSessionHistory(m_window.get());
    ASSERT_NE(history, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(GroupOf(history), GroupOf(connections));
}

TEST_F(AppWndStatusWindowsTest, TheTasksWindowIsShownWhenOpenAndTakesTheLowestFifthOfOneGroup)
{
    m_window->SetTabbedMDIMode(2);
    CVantrelPreferences::SetInt("TabbedMDIMoveRCViews", 0, TRUE);
    ASSERT_TRUE(m_window->CreateConnStatusView());
    CVantrelPreferences::SetInt("TabbedMDIMoveRCViews", 1, TRUE);
    ASSERT_TRUE(m_window->CreateTasksView(nullptr));
    QCoreApplication::processEvents();
    CWnd* tasks = m_window->GetTasksFrame();
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(m_vecRequests.size(), 1u);
    EXPECT_EQ(m_vecRequests[0].first, "CVantrelTasksWnd");
    CString title;
    tasks->GetWindowText(title);
    EXPECT_EQ(title, "Background Tasks View");
    ASSERT_EQ(Groups(), 2u);
    const CRect upper = m_window->m_wndClientArea.GetGroupRect(m_window->m_wndClientArea.GetMDITabGroups().front());
    const CRect lower = m_window->m_wndClientArea.GetGroupRect(GroupOf(tasks));
    EXPECT_GT(lower.top, upper.top);
    EXPECT_NEAR(lower.Height() * 5, (upper.Height() + lower.Height()), lower.Height() + 10)
        << upper.Height() << " " << lower.Height();

    EXPECT_FALSE(m_window->CreateTasksView(nullptr)) << "shown, not made again";
    EXPECT_EQ(m_window->GetTasksFrame(), tasks);
    EXPECT_EQ(m_vecRequests.size(), 1u);
}

TEST_F(AppWndStatusWindowsTest, TheSessionHistoryNeedsAValidParentAndIsAComponentWindow)
{
    EXPECT_EQ(m_window->CreateSessionHistory(nullptr), nullptr);
    EXPECT_TRUE(m_vecRequests.empty());
    CVantrelPreferences::SetString("SessionAppData", "/tmp/sessions", TRUE);
    CMDIChildWnd* history = m_window->CreateSessionHistory(m_window.get());
    ASSERT_NE(history, nullptr);
    CString title;
    history->GetWindowText(title);
    EXPECT_EQ(title.Right(CString(" - /tmp/sessions").GetLength()), " - /tmp/sessions") << title.ToStdString();
    EXPECT_FALSE(CVantrelAppWnd::HadPreviousCrash());
    ASSERT_EQ(m_vecRequests.size(), 1u);
    EXPECT_EQ(m_vecRequests[0], std::make_pair(CString("CVantrelSessionHistoryWnd"), 20));
    CMDIChildWnd* second = m_window->CreateSessionHistory(m_window.get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, history) << "a new one every time";

    // Without a registered class nothing opens.
    RegisterReportWindowClass("CVantrelSessionHistoryWnd", CReportWindowClass());
    EXPECT_EQ(m_window->CreateSessionHistory(m_window.get()), nullptr);
    EXPECT_EQ(m_window->GetErrorText(), "Can't create Session History view") << "and says so";
}

TEST_F(AppWndStatusWindowsTest, AWorkerAsksTheConnectionStatusHostForTheTasksViewAndGetsItsWindow)
{
    ASSERT_EQ(&GetConnectionStatusHost(), static_cast<IConnectionStatusHost*>(m_window.get()));
    std::atomic<HWND> asked{nullptr};
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            asked = GetConnectionStatusHost().CreateTasksView(TRUE);
            done = true;
        });
    const bool answered = PumpUntil([&] { return done.load(); }, 20000);
    worker.join();
    ASSERT_TRUE(answered);
    ASSERT_NE(asked.load(), nullptr);
    ASSERT_NE(m_window->GetTasksFrame(), nullptr);
    EXPECT_EQ(asked.load(), m_window->GetTasksFrame()->GetSafeHwnd());
    EXPECT_EQ(GetConnectionStatusHost().CreateTasksView(FALSE), asked.load()) << "the same window again";
    EXPECT_EQ(m_vecRequests.size(), 1u);

    // The status view's frame comes and goes through the host.
    GetConnectionStatusHost().SetConnectionStatusFrame(m_window->GetTasksFrame());
    EXPECT_EQ(m_window->GetConnStatusFrame(), m_window->GetTasksFrame());
    GetConnectionStatusHost().SetConnectionStatusFrame(nullptr);
    EXPECT_EQ(m_window->GetConnStatusFrame(), nullptr);
}

TEST_F(AppWndStatusWindowsTest, TheFrestelConnectionsAreOneSplitterWindowOfComponentFourteen)
{
    CReportWindowClass splitter;
    splitter.makeFrame = [this](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        m_vecRequests.push_back({"CVantrelSplitterChildWnd", request.iComponentType});
        return new CVantrelChildWnd;
    };
    splitter.pViewClass = RUNTIME_CLASS(StatusWindowsTestView);
    const CReportWindowClass* registered = FindReportWindowClass("CVantrelSplitterChildWnd");
    const CReportWindowClass kept = registered ? *registered : CReportWindowClass();
    RegisterReportWindowClass("CVantrelSplitterChildWnd", splitter);

    ASSERT_TRUE(m_window->CreateFrestelConnections());
    CWnd* frame = m_window->GetFrestelConnectionsFrame();
    ASSERT_NE(frame, nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Frestel Connections");
    EXPECT_FALSE(m_window->CreateFrestelConnections()) << "the open one is shown";
    EXPECT_EQ(m_window->GetFrestelConnectionsFrame(), frame);
    EXPECT_EQ(m_vecRequests, (std::vector<std::pair<CString, int>>{{"CVantrelSplitterChildWnd", 14}}));
    RegisterReportWindowClass("CVantrelSplitterChildWnd", kept);
}

TEST_F(AppWndStatusWindowsTest, TheViewMenusStatusWindowCommandsOpenAndCloseTheirWindows)
{
    CReportWindowClass splitter;
    splitter.makeFrame = [this](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        m_vecRequests.push_back({"CVantrelSplitterChildWnd", request.iComponentType});
        return new CVantrelChildWnd;
    };
    splitter.pViewClass = RUNTIME_CLASS(StatusWindowsTestView);
    const CReportWindowClass* registered = FindReportWindowClass("CVantrelSplitterChildWnd");
    const CReportWindowClass kept = registered ? *registered : CReportWindowClass();
    RegisterReportWindowClass("CVantrelSplitterChildWnd", splitter);
    const auto command = [this](UINT id) { m_window->SendMessage(WM_COMMAND, id, 0); };
    const auto checked = [this](UINT id)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, id, "Item");
        menu.UpdateCommandUI(m_window.get(), TRUE);
        return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    struct Case
    {
        UINT id;
        CWnd* (CVantrelAppWnd::*frame)() const;
        const char* windowClass;
        bool checks;
    };
    const Case cases[] = {
        {ID_VIEW_FRESTEL_CONNECTIONS, &CVantrelAppWnd::GetFrestelConnectionsFrame, "CVantrelSplitterChildWnd", true},
        {ID_VIEW_CONN_STATUS, &CVantrelAppWnd::GetConnStatusFrame, nullptr, false},
        {ID_VIEW_TASKS, &CVantrelAppWnd::GetTasksFrame, "CVantrelTasksWnd", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_vecRequests.clear();
        ASSERT_EQ(((*m_window).*c.frame)(), nullptr);
        command(c.id);
        CWnd* opened = ((*m_window).*c.frame)();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->IsWindowVisible());
        EXPECT_EQ(checked(c.id), c.checks);
        if (c.windowClass)
        {
            ASSERT_EQ(m_vecRequests.size(), 1u);
            EXPECT_EQ(m_vecRequests[0].first, c.windowClass);
        }
        const HWND handle = opened->GetSafeHwnd();
        command(c.id);
        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(((*m_window).*c.frame)(), nullptr);
        // No tick for a closed window, also where the pair is left as it was.
        EXPECT_FALSE(checked(c.id));
        command(c.id);
        ASSERT_NE(((*m_window).*c.frame)(), nullptr) << "a new window after the closed one";
        EXPECT_TRUE(IsWindow(((*m_window).*c.frame)()->GetSafeHwnd()));
    }

    // The session history: a new window at every command.
    m_vecRequests.clear();
    command(ID_VIEW_SESSION_HISTORY);
    command(ID_VIEW_SESSION_HISTORY);
    EXPECT_EQ(m_vecRequests, (std::vector<std::pair<CString, int>>{{"CVantrelSessionHistoryWnd", 20},
                                                                   {"CVantrelSessionHistoryWnd", 20}}));
    EXPECT_FALSE(m_window->CreateStatusWindow(ID_VIEW_CONNECTIONS)) << "not one of these windows";
    RegisterReportWindowClass("CVantrelSplitterChildWnd", kept);
}
