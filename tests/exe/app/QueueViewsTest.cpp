// The main window as the queues' status views reach it, over a simulated host at release
// 7.1: queued commands run and show in the frame the main window makes, a closed frame is
// forgotten and made again, and the active-jobs command explains the release it needs.
#include "CoreTestSupport.h"
#include "HostSimFixture.h"
#include "ScriptedPrompt.h"

#include "AppLog.h"
#include "AppWndTestSupport.h"
#include "ClientAccessInstall.h"
#include "ConnectionsIds.h"
#include "HostLayer.h"
#include "HostNames.h"
#include "ListRowMouse.h"
#include "PumpUntil.h"
#include "QueueViewLink.h"
#include "Registry.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "SignonPrompt.h"
#include "SystemCache.h"
#include "VantrelAppWnd.h"
#include "VantrelDBCommandView.h"
#include "VantrelPreferences.h"
#include "VantrelRCStatusListView.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

namespace
{
class QueueViewsTest : public CoreTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = QStringLiteral("V7R1M0");
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
        const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, "simhost") + "\\Communication";
        WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
        WriteRegDword(path.c_str(), "Database Server Port", s_host->Port());
        CVantrelPreferences::SetConnectionDWORD("simhost", "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString("simhost", "User ID", "TESTUSER", FALSE);
        CSystemCache::Cleanup();
        InstallHostLayer();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        for (int i = 0; i < 4; ++i)
            m_prompt.m_answers.push_back({IDOK, "TESTUSER", CString(s_host->Password())});
        RegisterSignonPrompt(&m_prompt);
        CRemoteCommandQueue::Install().Clear();
        m_window = std::make_unique<CVantrelAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        m_window->StoreSignon("simhost", "TESTUSER", CString(s_host->Password()));
    }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        if (HANDLE thread = CRemoteDBCommand::GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        QCoreApplication::processEvents();
        CVantrelRPCMgr::DisconnectAll("simhost", TRUE);
        m_window.reset();
        EXPECT_EQ(GetQueueViewLink(), nullptr) << "the main window's link goes with it";
        RegisterSignonPrompt(nullptr);
        CRemoteCommandQueue::Install().Clear();
        CVantrelAppWnd::RemoveAllConnectionInfo();
        CoreTest::TearDown();
    }
    CVantrelRCStatusListView* View()
    {
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetRemoteCmdStatusFrame()));
        return frame ? dynamic_cast<CVantrelRCStatusListView*>(frame->GetActiveView()) : nullptr;
    }
    static CString Cell(CVirtualListView* view, int row, int column)
    {
        return view->GetListCtrl().GetItemText(row, column);
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }

    static HostSimFixture* s_host;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CVantrelAppWnd> m_window;
};
HostSimFixture* QueueViewsTest::s_host = nullptr;
} // namespace

TEST_F(QueueViewsTest, QueuedCommandsRunInTheFrameTheMainWindowMakesAndRemembers)
{
    ASSERT_EQ(GetQueueViewLink(), m_window.get());
    EXPECT_EQ(m_window->GetRemoteCmdStatusFrame(), nullptr);
    EXPECT_FALSE(m_window->RefreshRemoteCmdStatusView()) << "no view yet";
    for (const char* library : {"QVIEW1", "QVIEW2"})
        CRemoteCommand::AddCommand("simhost", CString("CRTLIB LIB(") + library + ")", "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
    CVantrelRCStatusListView* view = View();
    ASSERT_NE(view, nullptr) << "the queue's start made the view";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 2 &&
                   Cell(view, 1, CVantrelCommandStatusView::kStatus).Find("Completed successfully") == 0;
        },
        60000))
        << Cell(view, 1, CVantrelCommandStatusView::kStatus).ToStdString();
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kStatus).Find("Completed successfully"), 0);
    const CString job = Cell(view, 0, CVantrelCommandStatusView::kJob);
    EXPECT_EQ(job.GetLength(), 26);
    EXPECT_EQ(Cell(view, 1, CVantrelCommandStatusView::kJob), job) << "one host job runs both";
    EXPECT_TRUE(m_window->RefreshRemoteCmdStatusView());

    // A real close: the main window forgets the frame and makes a new one on request.
    const HWND first = m_window->GetRemoteCmdStatusFrame();
    CWnd::FromHandle(first)->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(m_window->GetRemoteCmdStatusFrame(), nullptr);
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(m_window->GetRemoteCmdStatusFrame(), first);
    EXPECT_EQ(view->GetListCtrl().GetItemCount(), 2) << "the records stay in the queue";
}

// A command with a password runs on the host through the main window's queue; its row in
// the view the queue's start made shows the password masked, whatever the host answered.
TEST_F(QueueViewsTest, ACommandsPasswordIsMaskedInTheMainWindowsStatusView)
{
    CRemoteCommand::AddCommand("simhost", "CHGUSRPRF USRPRF(TESTUSER) PASSWORD('s3cret') TEXT('x')",
                               "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
    CVantrelRCStatusListView* view = View();
    ASSERT_NE(view, nullptr) << "the queue's start made the view";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1 &&
                   Cell(view, 0, CVantrelCommandStatusView::kStatus) != "Waiting";
        },
        60000));
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kCommand),
              "CHGUSRPRF USRPRF(TESTUSER) PASSWORD(<password>) TEXT('x')");
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kStatus).Find("s3cret"), -1);
}

TEST_F(QueueViewsTest, ActiveJobsOnAHostBelow72ShowTheReleaseMessage)
{
    CRemoteCommand::AddCommand("simhost", "DSPLIB LIB(QGPL)", "Completed successfully");
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    CVantrelRCStatusListView* view = View();
    ASSERT_NE(view, nullptr);
    ListRowMouse::ClickRow(view->GetListCtrl(), 0);
    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_QUEUE_ACTIVE_JOBS);
    EXPECT_TRUE(Shown("Sorry this feature requires Halvos 7.2+"));
    EXPECT_EQ(GetServerVRMBySystem("simhost"), "710") << "the host's own release said no";
}

TEST_F(QueueViewsTest, AClosedSQLStatusWindowIsMadeAgainWhenAStatementIsQueued)
{
    ASSERT_TRUE(m_window->CreateDBCommandView());
    const HWND first = m_window->GetDBCommandViewFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(m_window->CreateDBCommandView());
    EXPECT_EQ(m_window->GetDBCommandViewFrame(), first) << "no second window while it is open";

    // A real close, then a queued statement: the queue has the main window make a new one.
    CWnd::FromHandle(first)->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(m_window->GetDBCommandViewFrame(), nullptr);
    CRemoteDBCommand::AddCommand("simhost", "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CRemoteDBCommand::StartThread();
    const HWND second = m_window->GetDBCommandViewFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(second));
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CVantrelDBCommandView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteDBCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1 &&
                   Cell(view, 0, CVantrelCommandStatusView::kStatus).Find("Completed successfully") == 0;
        },
        60000))
        << Cell(view, 0, CVantrelCommandStatusView::kStatus).ToStdString();
    CRemoteDBCommand::Clear();
}
