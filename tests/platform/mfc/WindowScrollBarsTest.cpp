// A window's own scroll bars: range, page and position as Windows keeps them, shown
// while needed or disabled with SIF_DISABLENOSCROLL, the client rectangle without them,
// and WM_VSCROLL with the track position when the thumb is dragged.
#include "WindowScrollBars.h"
#include "CWnd.h"
#include "PumpUntil.h"

#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include <gmock/gmock.h>

namespace
{
class ScrolledWindow : public CWnd
{
public:
    std::vector<std::pair<UINT, int>> m_vScrolls;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL)
            m_vScrolls.emplace_back(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct WindowScrollBarsTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(
            window.Create(nullptr, "scrolled", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    ScrolledWindow window;
};

TEST_F(WindowScrollBarsTest, InfoIsKeptClampedAndTheClientLeavesTheBarOut)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 95; // beyond the last page: clamped to 90
    ASSERT_TRUE(window.SetScrollInfo(SB_VERT, &info));
    SCROLLINFO read;
    read.fMask = SIF_ALL;
    ASSERT_TRUE(window.GetScrollInfo(SB_VERT, &read));
    EXPECT_EQ(read.nMin, 0);
    EXPECT_EQ(read.nMax, 99);
    EXPECT_EQ(read.nPage, 10u);
    EXPECT_EQ(read.nPos, 90);
    EXPECT_EQ(read.nTrackPos, 90);
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 90);
    CRect client;
    window.GetClientRect(&client);
    EXPECT_LT(client.Width(), 300);
    EXPECT_EQ(client.Height(), 200);

    // A range that fits its page: hidden, or disabled and shown with SIF_DISABLENOSCROLL.
    QScrollBar* bar = window.GetWidget()->findChildren<QScrollBar*>().value(1);
    ASSERT_TRUE(bar);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = 5;
    window.SetScrollInfo(SB_VERT, &info);
    EXPECT_TRUE(bar->isHidden());
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    window.SetScrollInfo(SB_VERT, &info);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_FALSE(bar->isEnabled());
}

TEST_F(WindowScrollBarsTest, DraggingTheThumbSendsTrackPositions)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 999;
    info.nPage = 100;
    window.SetScrollInfo(SB_VERT, &info);
    QScrollBar* bar = nullptr;
    for (QScrollBar* candidate : window.GetWidget()->findChildren<QScrollBar*>())
        if (candidate->orientation() == Qt::Vertical)
            bar = candidate;
    ASSERT_TRUE(bar && bar->isVisible());
    // Drag the thumb from the top part down by a real mouse drag.
    const QPoint from(bar->width() / 2, 25);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(bar, QPoint(from.x(), 90));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(from.x(), 90));
    ASSERT_FALSE(window.m_vScrolls.empty());
    bool tracked = false;
    for (const auto& [code, position] : window.m_vScrolls)
        if (code == SB_THUMBTRACK && position > 0)
            tracked = true;
    EXPECT_TRUE(tracked);
    EXPECT_EQ(window.m_vScrolls.back().first, SB_ENDSCROLL);
    // The position stays until the window sets it.
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 0);
    SCROLLINFO read;
    read.fMask = SIF_TRACKPOS;
    window.GetScrollInfo(SB_VERT, &read);
    EXPECT_GT(read.nTrackPos, 0);
}
} // namespace
