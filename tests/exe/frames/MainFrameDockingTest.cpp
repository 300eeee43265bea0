// The main frame's docking manager: panes laid out around the MDI client, auto-hide at
// the top edge only, the pane menu of a right click, and the frame list.
#include "FrameTestSupport.h"
#include "PopupChooser.h"

#include "CDockablePane.h"
#include "CDockingManager.h"
#include "CMDIClientWnd.h"
#include "CMFCAutoHideBar.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr UINT kLeftPaneId = 0xE700;
constexpr UINT kTopPaneId = 0xE701;

struct MainFrameDockingTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        frame = MakeFrame(1);
        ASSERT_TRUE(frame);
        // As a subclass's panes are made: docking on every edge, then the panes.
        frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(
            top.Create("Find", frame.get(), CRect(0, 0, 400, 90), TRUE, kTopPaneId, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        ASSERT_TRUE(left.Create("Systems", frame.get(), CRect(0, 0, 180, 400), TRUE, kLeftPaneId,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        for (CDockablePane* pane : {&top, &left})
        {
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame->DockPane(pane);
        }
        // A real resize lays the frame out again.
        frame->GetWidget()->resize(1000, 720);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        FrameTest::TearDown();
    }
    CRect RectOf(CWnd& window) { return ClientRectOf(window, *frame); }
    // A right click on the window, as Qt delivers it.
    static void RightClick(CWnd& window, QPoint at)
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.GetWidget()->mapToGlobal(at));
        QCoreApplication::sendEvent(window.GetWidget(), &click);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TestMainFrame> frame;
    CDockablePane top;
    CDockablePane left;
};
} // namespace

TEST_F(MainFrameDockingTest, TheDockingManagerLaysThePanesOutAroundTheClientArea)
{
    CDockingManager* manager = frame->GetDockingManager();
    ASSERT_EQ(manager, &frame->m_dockManager);
    EXPECT_EQ(manager->GetDockSiteFrameWnd(), frame.get());
    EXPECT_EQ(frame->m_Impl.GetDockingManager(), manager);
    EXPECT_EQ(CDockingManager::GetDockingMode(), DT_SMART);
    std::vector<CControlBar*> panes;
    manager->GetPaneList(panes);
    EXPECT_EQ(panes, (std::vector<CControlBar*>{&top, &left}));

    const CRect message = RectOf(frame->GetMsgBar());
    const CRect status = RectOf(frame->GetStatusBar());
    const CRect topRect = RectOf(top);
    const CRect leftRect = RectOf(left);
    const CRect mdi = RectOf(*frame->GetMDIClientWnd());
    EXPECT_EQ(topRect.top, message.bottom) << "below the frame's own bars";
    EXPECT_EQ(topRect.Height(), 90);
    EXPECT_GE(leftRect.top, topRect.bottom);
    EXPECT_EQ(leftRect.bottom, status.top);
    EXPECT_EQ(leftRect.Width(), 180);
    EXPECT_EQ(mdi, manager->GetClientAreaBounds());
    EXPECT_GT(mdi.left, leftRect.right) << "the divider lies between";
    EXPECT_GT(mdi.top, topRect.bottom);
    EXPECT_EQ(mdi.bottom, status.top);

    // Hiding a pane gives its room to the client area.
    left.ShowPane(FALSE, FALSE, FALSE);
    EXPECT_EQ(RectOf(*frame->GetMDIClientWnd()).left, 0);
}

TEST_F(MainFrameDockingTest, PanesAutoHideAtTheTopEdgeOnly)
{
    EXPECT_TRUE(left.GetPinButtonRect().IsRectEmpty()) << "no pin where the frame allows no strip";
    left.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT);
    EXPECT_FALSE(left.IsAutoHideMode());
    EXPECT_EQ(frame->GetAutoHideBar(CBRS_ALIGN_LEFT, FALSE), nullptr);

    const CRect pin = top.GetPinButtonRect();
    ASSERT_FALSE(pin.IsRectEmpty());
    QTest::mouseClick(top.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(pin.CenterPoint().x, pin.CenterPoint().y));
    EXPECT_TRUE(top.IsAutoHideMode());
    CMFCAutoHideBar* strip = frame->GetAutoHideBar(CBRS_ALIGN_TOP, FALSE);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(RectOf(*strip).top, RectOf(frame->GetMsgBar()).bottom);
    EXPECT_EQ(RectOf(*strip).Height(), CMFCAutoHideBar::kStripExtent);
    EXPECT_EQ(RectOf(*frame->GetMDIClientWnd()).top, RectOf(*strip).bottom) << "the pane's room goes to the client";
}

TEST_F(MainFrameDockingTest, ARightClickOnAPaneShowsThePaneMenuAndTheChoiceShowsOrHidesThePane)
{
    PopupItemStates states;
    ChooseFromNextPopup(kTopPaneId, &states);
    RightClick(left, QPoint(40, 60));
    EXPECT_EQ(frame->m_nToolbarMenuAsked, 1);
    EXPECT_EQ(states.checked, (std::map<UINT, bool>{{kLeftPaneId, true}, {kTopPaneId, true}}));
    EXPECT_EQ(states.enabled, (std::map<UINT, bool>{{kLeftPaneId, true}, {kTopPaneId, true}}));
    EXPECT_FALSE(top.IsPaneShown());
    EXPECT_EQ(RectOf(left).top, RectOf(frame->GetMsgBar()).bottom) << "the frame laid itself out again";

    states = PopupItemStates();
    ChooseFromNextPopup(kTopPaneId, &states);
    RightClick(frame->GetToolBar(), QPoint(5, 5));
    EXPECT_FALSE(states.checked[kTopPaneId]);
    EXPECT_TRUE(top.IsPaneShown());

    // An auto-hidden pane counts as shown; choosing it takes it off its strip, hidden.
    top.SetAutoHideMode(TRUE, CBRS_ALIGN_TOP);
    ASSERT_TRUE(top.IsAutoHideMode());
    ChooseFromNextPopup(kTopPaneId);
    RightClick(left, QPoint(40, 60));
    EXPECT_FALSE(top.IsAutoHideMode());
    EXPECT_FALSE(top.IsPaneShown());
}

TEST_F(MainFrameDockingTest, NoPaneMenuWhereTheFrameRefusesItOrOverTheClientArea)
{
    const struct
    {
        const char* name;
        bool refuse;
        CWnd* window;
        int asked;
    } cases[] = {{"refused", true, &left, 1}, {"client area", false, frame->GetMDIClientWnd(), 0}};
    for (const auto& c : cases)
    {
        frame->m_bRefusePaneMenu = c.refuse;
        frame->m_nToolbarMenuAsked = 0;
        PopupItemStates states;
        ChooseFromNextPopup(kLeftPaneId, &states);
        RightClick(*c.window, QPoint(40, 60));
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->m_nToolbarMenuAsked, c.asked) << c.name;
        EXPECT_TRUE(states.checked.empty()) << c.name << ": no menu showed";
        EXPECT_TRUE(left.IsPaneShown()) << c.name;
    }
}

TEST_F(MainFrameDockingTest, TheFrameIsInTheFrameListUntilItsWindowGoes)
{
    const auto listed = [&]
    {
        const auto& frames = CFrameImpl::GetFrameList();
        return std::count(frames.begin(), frames.end(), frame.get());
    };
    EXPECT_EQ(listed(), 1);
    frame->DestroyWindow();
    EXPECT_EQ(listed(), 0);
}
