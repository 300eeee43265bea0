// Static splitters: panes by id, ideal sizes, collapsed rows, nesting, and bar drags by
// real mouse events, which a splitter may refuse.
#include "CCreateContext.h"
#include "CDocument.h"
#include "CSplitterWnd.h"
#include "CView.h"
#include "RectPrinter.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
class SplitView : public CView
{
    DECLARE_DYNCREATE(SplitView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(SplitView, CView)

class RefusingSplitter : public CSplitterWndEx
{
public:
    int m_nRefused = 0;
    void StartTracking(int) override { ++m_nRefused; }
};

struct SplitterTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        host.GetWidget()->resize(400, 300);
        QCoreApplication::processEvents();
    }
    void TearDown() override { host.DestroyWindow(); }
    static CRect PaneRect(CSplitterWnd& splitter, int row, int column)
    {
        CRect rect;
        splitter.GetPane(row, column)->GetWindowRect(rect);
        splitter.ScreenToClient(rect);
        return rect;
    }
    static void Drag(CSplitterWnd& splitter, QPoint from, QPoint to)
    {
        QWidget* widget = splitter.GetWidget();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
    CWnd host;
};
} // namespace

TEST_F(SplitterTest, OneByTwoTakesTheIdealWidthAndTheLastColumnTheRest)
{
    CSplitterWndEx splitter;
    ASSERT_TRUE(splitter.CreateStatic(&host, 1, 2));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(SplitView), CSize(150, 100), nullptr));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(SplitView), CSize(100, 100), nullptr));
    EXPECT_FALSE(splitter.CreateView(0, 1, RUNTIME_CLASS(SplitView), CSize(100, 100), nullptr)) << "pane taken";
    EXPECT_EQ(PaneRect(splitter, 0, 0), CRect(0, 0, 150, 300));
    EXPECT_EQ(PaneRect(splitter, 0, 1), CRect(150 + splitter.m_cxSplitterGap, 0, 400, 300));
    EXPECT_EQ(splitter.GetPane(0, 1)->GetDlgCtrlID(), 0xE901);
    EXPECT_EQ(splitter.GetPane(1, 0), nullptr);
    EXPECT_EQ(splitter.HitTest(CPoint(152, 50)), CSplitterWnd::vSplitterBar1);
    EXPECT_EQ(splitter.HitTest(CPoint(100, 50)), CSplitterWnd::noHit);

    // A real drag of the bar moves it.
    Drag(splitter, QPoint(152, 50), QPoint(202, 50));
    EXPECT_EQ(PaneRect(splitter, 0, 0).right, 200);
    EXPECT_FALSE(splitter.IsTracking());
}

TEST_F(SplitterTest, ThreeRowsWithAZeroHighRowCollapsedAndNegativeSizesAsZero)
{
    CSplitterWndEx splitter;
    ASSERT_TRUE(splitter.CreateStatic(&host, 3, 1));
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(splitter.CreateView(row, 0, RUNTIME_CLASS(SplitView), CSize(400, 80), nullptr));
    splitter.SetRowInfo(1, 0, 10);
    splitter.RecalcLayout();
    EXPECT_EQ(PaneRect(splitter, 0, 0), CRect(0, 0, 400, 80));
    EXPECT_FALSE(splitter.GetPane(1, 0)->IsWindowVisible()) << "the 0-high row is collapsed";
    EXPECT_EQ(PaneRect(splitter, 2, 0), CRect(0, 80 + splitter.m_cySplitterGap, 400, 300));
    int current = 0;
    int minimum = 0;
    splitter.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 0);
    splitter.SetRowInfo(0, -40, -3);
    splitter.GetRowInfo(0, current, minimum);
    EXPECT_EQ(minimum, 0);
    splitter.GetRowInfo(7, current, minimum);
    EXPECT_EQ(current, -1) << "out of range";
}

TEST_F(SplitterTest, ARefusedDragLeavesTheBarAndNestedPanesKeepTheirIds)
{
    RefusingSplitter outer;
    ASSERT_TRUE(outer.CreateStatic(&host, 2, 3));
    EXPECT_EQ(outer.IdFromRowCol(1, 2), 0xE912);
    ASSERT_TRUE(outer.CreateView(0, 0, RUNTIME_CLASS(SplitView), CSize(120, 100), nullptr));
    ASSERT_TRUE(outer.CreateView(0, 1, RUNTIME_CLASS(SplitView), CSize(120, 100), nullptr));
    ASSERT_TRUE(outer.CreateView(0, 2, RUNTIME_CLASS(SplitView), CSize(120, 100), nullptr));
    ASSERT_TRUE(outer.CreateView(1, 0, RUNTIME_CLASS(SplitView), CSize(120, 100), nullptr));
    ASSERT_TRUE(outer.CreateView(1, 1, RUNTIME_CLASS(SplitView), CSize(120, 100), nullptr));
    CSplitterWndEx inner;
    ASSERT_TRUE(inner.CreateStatic(&outer, 1, 2, WS_CHILD | WS_VISIBLE, outer.IdFromRowCol(1, 2)));
    ASSERT_TRUE(inner.CreateView(0, 0, RUNTIME_CLASS(SplitView), CSize(40, 100), nullptr));
    ASSERT_TRUE(inner.CreateView(0, 1, RUNTIME_CLASS(SplitView), CSize(40, 100), nullptr));
    outer.RecalcLayout();
    EXPECT_EQ(outer.GetPane(1, 2), &inner);
    EXPECT_EQ(PaneRect(outer, 1, 2).left, 2 * (120 + outer.m_cxSplitterGap));
    EXPECT_EQ(PaneRect(inner, 0, 1).left, 40 + inner.m_cxSplitterGap);

    const CRect before = PaneRect(outer, 0, 0);
    Drag(outer, QPoint(before.right + 2, 20), QPoint(before.right + 60, 20));
    EXPECT_EQ(outer.m_nRefused, 1);
    EXPECT_EQ(PaneRect(outer, 0, 0), before);
}

TEST_F(SplitterTest, AViewMadeInAPaneShowsTheContextsDocument)
{
    CDocument document;
    CCreateContext context;
    context.m_pCurrentDoc = &document;
    CSplitterWndEx splitter;
    ASSERT_TRUE(splitter.CreateStatic(&host, 1, 2));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(SplitView), CSize(150, 100), &context));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(SplitView), CSize(100, 100), nullptr));
    auto* shown = dynamic_cast<CView*>(splitter.GetPane(0, 0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetDocument(), &document);
    POSITION position = document.GetFirstViewPosition();
    EXPECT_EQ(document.GetNextView(position), shown);
    EXPECT_EQ(dynamic_cast<CView*>(splitter.GetPane(0, 1))->GetDocument(), nullptr);
    splitter.DestroyWindow();
    EXPECT_EQ(document.GetFirstViewPosition(), nullptr) << "a destroyed view leaves its document";
}
