// The main frame's window steps through real events: floating panes hide while the
// application is inactive, closing a floating pane's frame destroys its pane, a frame
// starts where the main frame was closed, and its bars and panes go before its MDI
// children, the pane dividers after the panes.
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"

#include "CDockablePane.h"
#include "CDockingManager.h"
#include "CPaneDivider.h"
#include "CPaneFrameWnd.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
constexpr UINT kStepsPaneId = 0xE710;

// A pane that notes, as its window goes, which of the watched windows still exist.
class WindowStepsPane : public CDockablePane
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
        {
            m_bDestroyed = true;
            for (HWND watched : m_vecWatched)
                m_vecAliveAtDestroy.push_back(IsWindow(watched) != FALSE);
        }
        return CDockablePane::WindowProc(message, wParam, lParam);
    }
    std::vector<HWND> m_vecWatched;
    std::vector<bool> m_vecAliveAtDestroy;
    bool m_bDestroyed = false;
};

struct MainFrameWindowStepsTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        frame = MakeFrame(1);
        ASSERT_TRUE(frame);
        frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Systems", frame.get(), CRect(0, 0, 180, 400), TRUE, kStepsPaneId,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        pane.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockPane(&pane);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        FrameTest::TearDown();
    }
    // Another application takes the activation (no window of the program is active), or
    // the frame takes it back.
    void SetApplicationActive(bool active)
    {
        QCoreApplication::processEvents();
        if (active)
            frame->GetWidget()->activateWindow();
        else
            QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TestMainFrame> frame;
    WindowStepsPane pane;
};
} // namespace

TEST_F(MainFrameWindowStepsTest, FloatingPanesHideWhileTheApplicationIsInactive)
{
    SetApplicationActive(true);
    ASSERT_TRUE(pane.FloatPane(CRect(300, 200, 500, 420)));
    CPaneFrameWnd* miniFrame = pane.GetParentMiniFrame();
    ASSERT_NE(miniFrame, nullptr);
    EXPECT_TRUE(miniFrame->IsWindowVisible());
    EXPECT_TRUE(pane.IsPaneShown());

    SetApplicationActive(false);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_FALSE(miniFrame->IsWindowVisible());
    SetApplicationActive(true);
    EXPECT_TRUE(miniFrame->IsWindowVisible());
    EXPECT_TRUE(pane.IsPaneShown());

    // A pane the user hid stays hidden when the application comes back.
    pane.ShowPane(FALSE, FALSE, FALSE);
    SetApplicationActive(false);
    SetApplicationActive(true);
    EXPECT_FALSE(miniFrame->IsWindowVisible());
}

TEST_F(MainFrameWindowStepsTest, ClosingAFloatingPanesFrameDestroysThePaneAndTheFrame)
{
    ASSERT_TRUE(pane.FloatPane(CRect(300, 200, 500, 420)));
    CPaneFrameWnd* miniFrame = pane.GetParentMiniFrame();
    ASSERT_NE(miniFrame, nullptr);
    const HWND miniHandle = miniFrame->GetSafeHwnd();
    CRect paneRect;
    pane.GetWindowRect(&paneRect);
    EXPECT_EQ(paneRect.Width(), 200);

    miniFrame->GetWidget()->close();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(pane.m_bDestroyed);
    EXPECT_EQ(pane.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(IsWindow(miniHandle));
    std::vector<CControlBar*> panes;
    frame->m_dockManager.GetPaneList(panes);
    EXPECT_EQ(std::count(panes.begin(), panes.end(), &pane), 0);
}

TEST_F(MainFrameWindowStepsTest, DockingBackLeavesNoFloatingFrame)
{
    ASSERT_TRUE(pane.FloatPane(CRect(300, 200, 500, 420)));
    const HWND miniHandle = pane.GetParentMiniFrame()->GetSafeHwnd();
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.GetParentMiniFrame(), nullptr);
    EXPECT_FALSE(IsWindow(miniHandle));
    EXPECT_EQ(pane.GetParent(), frame.get());
    EXPECT_TRUE(pane.IsWindowVisible());
}

TEST_F(MainFrameWindowStepsTest, BarsAndPanesGoBeforeTheChildrenAndTheDividersAfterThePanes)
{
    TestChildFrame* child = TestChildFrame::Open(*frame, "Report 1");
    ASSERT_NE(child, nullptr);
    CPaneDivider* divider = frame->GetPaneDivider(&pane);
    ASSERT_NE(divider, nullptr);
    pane.m_vecWatched = {child->GetSafeHwnd(), divider->GetSafeHwnd(), frame->GetSafeHwnd()};
    frame->DestroyWindow();
    ASSERT_TRUE(pane.m_bDestroyed);
    EXPECT_EQ(pane.m_vecAliveAtDestroy, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(IsWindow(pane.m_vecWatched[0]));
    EXPECT_FALSE(IsWindow(pane.m_vecWatched[1]));
}

TEST_F(MainFrameWindowStepsTest, AFrameStartsWhereTheMainFrameWasClosed)
{
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    app->WriteProfileString("Workspace", nullptr, nullptr);
    app->m_pMainWnd = frame.get();
    frame->MoveWindow(120, 80, 820, 560);
    QCoreApplication::processEvents();
    frame->GetWidget()->close();
    QCoreApplication::processEvents();
    app->m_pMainWnd = nullptr;
    ASSERT_FALSE(frame->GetSafeHwnd());

    const auto startRect = []
    {
        TestMainFrame next(1);
        CRect rect;
        if (next.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW))
            next.GetWindowRect(&rect);
        return rect;
    };
    EXPECT_EQ(startRect(), CRect(120, 80, 940, 640));

    // A rectangle off the desktop, or a damaged entry, leaves the default position.
    const CRect fresh = [&]
    {
        app->WriteProfileString("Workspace", nullptr, nullptr);
        return startRect();
    }();
    for (const char* text : {"1,5000,5000,5800,5600", "1,120,80,x,640", "1,120,80,940"})
    {
        app->WriteProfileString("Workspace", "WindowPlacement", text);
        EXPECT_EQ(startRect(), fresh) << text;
    }
    app->WriteProfileString("Workspace", nullptr, nullptr);
}
