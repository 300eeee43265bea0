// The dialog scroller on a real window: bars over a virtual size, moves from the bars
// and the wheel that stop at the end, the content moved with them, and a window grown
// past the virtual size that drops the bars.
#include "DialogScroller.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"

#include "CWnd.h"
#include "Screen.h"
#include "WindowScrollBars.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
// A window that hands its scroll, wheel and size messages to its scroller.
class ScrolledHost : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_VSCROLL:
            m_scroller.OnVScroll(LOWORD(wParam), HIWORD(wParam), nullptr);
            return 0;
        case WM_HSCROLL:
            m_scroller.OnHScroll(LOWORD(wParam), HIWORD(wParam), nullptr);
            return 0;
        case WM_MOUSEWHEEL:
            m_scroller.OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), CPoint(lParam));
            return 0;
        case WM_SIZE:
        {
            const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            m_scroller.OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return result;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
    CDialogScroller m_scroller;
};

struct DialogScrollerTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 700), nullptr, 0));
        ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 60), &host, 100));
        host.m_scroller.Attach(&host);
        CVantrelPreferences::SetInt("MouseWheel", 1, FALSE);
    }
    void TearDown() override { host.DestroyWindow(); }
    SCROLLINFO Vertical()
    {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        host.GetScrollInfo(SB_VERT, &info);
        return info;
    }
    int ChildTop()
    {
        CRect rect;
        child.GetWindowRect(&rect);
        host.ScreenToClient(&rect);
        return rect.top;
    }
    QScrollBar* VerticalBar()
    {
        for (QScrollBar* bar : host.GetWidget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical)
                return bar;
        return nullptr;
    }
    void Wheel(int delta)
    {
        QWidget* widget = host.GetWidget();
        const QPointF at(50, 50);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    }
    ScrolledHost host;
    CWnd child;
};

TEST_F(DialogScrollerTest, BarsMovesAndTheWheelStayWithinTheVirtualHeight)
{
    host.m_scroller.SetDisplaySize(0, 1050);
    SCROLLINFO info = Vertical();
    EXPECT_EQ(host.m_scroller.GetPageSize().cy, 700);
    EXPECT_EQ(host.m_scroller.GetPageSize().cx, 0) << "no virtual width: no horizontal scrolling";
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1049);
    EXPECT_EQ(info.nPage, 700u);
    EXPECT_LE(info.nPos, 349);

    // Page down on the bar twice: it stops at 350, the content with it.
    QScrollBar* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(host.m_scroller.GetScrollPos().y, 350);
    EXPECT_EQ(host.GetScrollPos(SB_VERT), 350);
    EXPECT_EQ(ChildTop(), 20 - 350);

    // One wheel notch up with 3 lines a notch: one step of 60 pixels.
    int lines = 3;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    ASSERT_LT(lines, 6);
    Wheel(120);
    EXPECT_EQ(host.m_scroller.GetScrollPos().y, 290);
    EXPECT_EQ(ChildTop(), 20 - 290);

    // A window taller than the virtual height needs no bar and shows the top.
    host.SetWindowPos(nullptr, 0, 0, 500, 1100, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(PumpUntil([&] { return host.m_scroller.GetPageSize().cy == 0; }, 5000));
    EXPECT_EQ(host.m_scroller.GetScrollPos().y, 0);
    EXPECT_EQ(ChildTop(), 20);
    EXPECT_FALSE(bar->isVisible());
}

TEST(DialogScrollerRules, AWindowWithoutTheMarginToSpareGetsItsSizePlusTheMargin)
{
    struct Case
    {
        CSize window;
        CSize desktop;
        CSize display;
    };
    const Case cases[] = {
        {{900, 700}, {1024, 768}, {1050, 850}},
        {{600, 700}, {1024, 768}, {750, 850}},
        {{900, 400}, {1024, 768}, {1050, 550}},
        {{874, 618}, {1024, 768}, {0, 0}},
        {{875, 618}, {1024, 768}, {1025, 768}},
    };
    for (const Case& c : cases)
    {
        const CSize display = CDialogScroller::OversizeDisplaySize(c.window, c.desktop);
        EXPECT_EQ(display.cx, c.display.cx) << c.window.cx << "x" << c.window.cy;
        EXPECT_EQ(display.cy, c.display.cy) << c.window.cx << "x" << c.window.cy;
    }
}

TEST_F(DialogScrollerTest, AnEmptyOrNegativeSizeShowsNoBars)
{
    for (const CSize size : {CSize(0, 0), CSize(-5, -1)})
    {
        host.m_scroller.SetDisplaySize(size.cx, size.cy);
        EXPECT_EQ(host.m_scroller.GetPageSize().cx, 0);
        EXPECT_EQ(host.m_scroller.GetPageSize().cy, 0);
        QScrollBar* bar = VerticalBar();
        EXPECT_TRUE(!bar || !bar->isVisible());
        Wheel(-120);
        EXPECT_EQ(ChildTop(), 20) << "nothing to scroll";
    }
}
} // namespace
