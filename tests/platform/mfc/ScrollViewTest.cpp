// The scroll view: bars shown only where the total size exceeds the client size, the
// client rectangle without them, positions clamped and kept in step with the bars, and
// OnDraw painting in logical coordinates.
#include "CDC.h"
#include "CView.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <gmock/gmock.h>

namespace
{
constexpr COLORREF kMark = RGB(255, 0, 0);
constexpr int kMarkX = 200;
constexpr int kMarkY = 150;

class MarkedScrollView : public CScrollView
{
public:
    int m_nDraws = 0;
    CPoint m_ptOrigin;

    void OnDraw(CDC* dc) override
    {
        ++m_nDraws;
        m_ptOrigin = dc->GetViewportOrg();
        dc->FillSolidRect(kMarkX, kMarkY, 10, 10, kMark);
    }
};

struct ScrollViewTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &top, 1));
    }

    CRect Client() const
    {
        CRect client;
        view.GetClientRect(client);
        return client;
    }

    bool IsMarked(int x, int y)
    {
        const QImage image = view.GetWidget()->grab().toImage();
        return image.pixelColor(x, y) == QColor(255, 0, 0);
    }

    CWnd top;
    MarkedScrollView view;
};

TEST_F(ScrollViewTest, BarsAppearOnlyWhereTheTotalSizeExceedsTheClientSize)
{
    const int barWidth = view.VerticalBar()->sizeHint().width();
    const int barHeight = view.HorizontalBar()->sizeHint().height();
    struct Case
    {
        SIZE total;
        bool horz;
        bool vert;
    };
    const Case cases[] = {
        {{100, 100}, false, false},
        {{300, 200}, false, false}, // exactly the client size
        {{1000, 150}, true, false},
        {{250, 1000}, false, true},
        {{1000, 1000}, true, true},
        // The horizontal bar takes the height the total needed.
        {{1000, 200 - barHeight / 2}, true, true},
        {{300 - barWidth / 2, 1000}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.total.cx << "x" << c.total.cy);
        view.SetScrollSizes(MM_TEXT, c.total);
        EXPECT_EQ(!view.HorizontalBar()->isHidden(), c.horz);
        EXPECT_EQ(!view.VerticalBar()->isHidden(), c.vert);
        const CRect client = Client();
        EXPECT_EQ(client.Width(), 300 - (c.vert ? barWidth : 0));
        EXPECT_EQ(client.Height(), 200 - (c.horz ? barHeight : 0));
    }

    // Growing the view past the total takes the bars away again.
    view.SetScrollSizes(MM_TEXT, SIZE{350, 250});
    EXPECT_FALSE(view.HorizontalBar()->isHidden());
    view.MoveWindow(0, 0, 400, 300);
    EXPECT_TRUE(view.HorizontalBar()->isHidden());
    EXPECT_TRUE(view.VerticalBar()->isHidden());
}

TEST_F(ScrollViewTest, PositionIsClampedAndFollowsTheBarsBothWays)
{
    view.SetScrollSizes(MM_TEXT, SIZE{1000, 800});
    const CRect client = Client();

    view.ScrollToPosition(CPoint(120, 40));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(120, 40));
    EXPECT_EQ(view.HorizontalBar()->value(), 120);
    EXPECT_EQ(view.VerticalBar()->value(), 40);

    const CPoint last(1000 - client.Width(), 800 - client.Height());
    view.ScrollToPosition(CPoint(5000, 5000));
    EXPECT_EQ(view.GetScrollPosition(), last);
    EXPECT_EQ(view.HorizontalBar()->maximum(), last.x);
    view.ScrollToPosition(CPoint(-10, -10));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));

    // The user moving a bar moves the view.
    view.VerticalBar()->setValue(77);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 77));

    // A smaller total pulls the position back inside it.
    view.ScrollToPosition(last);
    view.SetScrollSizes(MM_TEXT, SIZE{500, 800});
    EXPECT_EQ(view.GetScrollPosition().x, 500 - Client().Width());
}

TEST_F(ScrollViewTest, OnDrawPaintsWithTheScrollOffsetApplied)
{
    view.SetScrollSizes(MM_TEXT, SIZE{1000, 1000});
    EXPECT_FALSE(IsMarked(kMarkX + 5, kMarkY - 100 + 5));
    ASSERT_TRUE(IsMarked(kMarkX + 5, kMarkY + 5));
    EXPECT_EQ(view.m_ptOrigin, CPoint(0, 0));

    view.ScrollToPosition(CPoint(150, 100));
    const int draws = view.m_nDraws;
    EXPECT_TRUE(IsMarked(kMarkX - 150 + 5, kMarkY - 100 + 5));
    EXPECT_FALSE(IsMarked(kMarkX + 5, kMarkY + 5));
    EXPECT_GT(view.m_nDraws, draws);
    EXPECT_EQ(view.m_ptOrigin, CPoint(-150, -100));
}
} // namespace
