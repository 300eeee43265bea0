// The main window as a real frame: its connection list and the refusals of its close.
#include "AppWndTestSupport.h"
#include "FrameTestSupport.h"

#include "AppLog.h"
#include "ClientAccessInstall.h"
#include "ConfirmPrompt.h"
#include "ConnectionListHost.h"
#include "CoreMessages.h"
#include "Globals.h"
#include "PumpUntil.h"
#include "VantrelConnectionListView.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class AppWndCloseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        m_nConfirms = 0;
        SetConfirmPrompt(
            [this](const ConfirmRequest& request)
            {
                ++m_nConfirms;
                m_strConfirmKey = request.m_strPrefKey;
                return IDOK;
            });
        m_window = std::make_unique<CVantrelAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        SetConfirmPrompt(nullptr);
        g_bMainWndClosing = false;
    }
    static void Close(CWnd& window) { window.GetWidget()->close(); }

    std::unique_ptr<CVantrelAppWnd> m_window;
    int m_nConfirms = 0;
    CString m_strConfirmKey;
};
} // namespace

TEST_F(AppWndCloseTest, ClosingWhileAStatementRunsCancelsItAndStaysUntilItEnded)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    EXPECT_EQ(GetAppWnd(), m_window.get());
    TestChildFrame* running = TestChildFrame::Open(*m_window, "1 Running");
    ASSERT_TRUE(running);
    TestDataManager manager;
    manager.SetRunning(true);
    running->GetTestView()->m_pManager = &manager;

    Close(*m_window);
    ASSERT_TRUE(PumpUntil([&] { return !running->GetTestView()->m_vecPosted.empty(); }));
    EXPECT_EQ(running->GetTestView()->m_vecPosted.front(), WM_VANTREL_CANCEL_SQL);
    EXPECT_TRUE(IsWindow(self));
    EXPECT_FALSE(g_bMainWndClosing);
    EXPECT_EQ(m_window->GetErrorText(), "Can't quit because SQL is running, attempting to cancel.");
    EXPECT_EQ(m_nConfirms, 1);
    EXPECT_EQ(m_strConfirmKey, "ConfirmVantrelShutdown");

    // The statement ended: the second close goes through, so the refusal left the frame unbusy.
    running->GetTestView()->m_pManager = nullptr;
    manager.SetRunning(false);
    Close(*m_window);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_TRUE(g_bMainWndClosing);
    EXPECT_EQ(GetAppWnd(), nullptr);
}

TEST_F(AppWndCloseTest, ABusyFrameOrANoToTheQuestionKeepsTheProgramRunning)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    m_window->SetBusy(TRUE, 0);
    Close(*m_window);
    PumpUntil([&] { return !m_window->GetErrorText().IsEmpty(); });
    EXPECT_EQ(m_window->GetErrorText(), "Interface already in use.CVantrelAppWnd::OnClose");
    EXPECT_TRUE(IsWindow(self));
    m_window->SetBusy(FALSE, 0);

    SetConfirmPrompt([](const ConfirmRequest&) { return IDCANCEL; });
    Close(*m_window);
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(IsWindow(self));
    EXPECT_FALSE(g_bMainWndClosing);
}

TEST_F(AppWndCloseTest, ClosingWhileConnectionsArePrecreatedStaysUntilTheyAre)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const HWND self = m_window->GetSafeHwnd();
    g_bPrecreatingConnections = true;
    Close(*m_window);
    PumpUntil([&] { return !m_window->GetErrorText().IsEmpty(); });
    g_bPrecreatingConnections = false;
    EXPECT_EQ(m_window->GetErrorText(), "Can't quit because GUI is creating additional connections");
    EXPECT_TRUE(IsWindow(self));
    EXPECT_FALSE(g_bMainWndClosing);

    // Once the worker ended, the close goes through: the refusal left the frame unbusy.
    Close(*m_window);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(self); }));
    EXPECT_TRUE(g_bMainWndClosing);
}

TEST_F(AppWndCloseTest, TheWindowHostsTheConnectionListOnceWithTheClientAccessProduct)
{
    ASSERT_TRUE(RegisterClientAccessInstall(QCoreApplication::applicationDirPath() + "/"));
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    EXPECT_EQ(m_window->GetHalvosConnectionsFrame(), nullptr) << "Display(1) opens no list";
    EXPECT_TRUE(m_window->CreateConnections());
    CWnd* frame = m_window->GetHalvosConnectionsFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(dynamic_cast<CVantrelConnectionListView*>(CWnd::FromHandle(m_window->GetConnectionListWindow())));
    EXPECT_EQ(&GetConnectionListHost(), static_cast<IConnectionListHost*>(m_window.get()));
    EXPECT_FALSE(m_window->CreateConnections()) << "an open list is shown, not made again";
    EXPECT_EQ(m_window->GetHalvosConnectionsFrame(), frame);
}
