#include "ResizeLayout.h"
#include "ResizeControl.h"
#include "UiIds.h"

#include <gtest/gtest.h>

namespace
{
CResizeControl MakeControl(int id, CRect rect, double left, double top, double right, double bottom)
{
    CResizeControl control;
    control.m_nID = id;
    control.m_strClass = "Edit";
    control.m_rectCurrent = rect;
    control.m_rectInitial = rect;
    control.m_dLeft = left;
    control.m_dTop = top;
    control.m_dRight = right;
    control.m_dBottom = bottom;
    return control;
}

ResizeGrid GridAtScale(double scale, double rows = 20, double listRows = 15)
{
    ResizeGrid grid;
    grid.m_dRows = rows;
    grid.m_dListRows = listRows;
    EXPECT_TRUE(ResizeLayout::SetUpGrid(grid, scale));
    return grid;
}
} // namespace

TEST(ResizeLayoutTest, ScaleFromFontSizeAndMode)
{
    struct Case
    {
        int points;
        int mode;
        bool frame;
        int expected;
    };
    const Case cases[] = {
        {9, 0, false, 50}, {9, 1, false, 5},  {12, 1, false, 5}, {13, 1, false, 3}, {9, 2, false, 3},
        {14, 2, false, 3}, {15, 2, false, 2}, {9, 3, false, 2},  {16, 3, false, 2}, {17, 3, false, 1},
        {9, 4, false, 1},  {9, 1, true, 2},   {14, 2, true, 2},  {15, 2, true, 1},  {9, 3, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeLayout::ComputeScale(c.points, c.mode, c.frame, ResizeLayout::kDefaultMinPct,
                                             ResizeLayout::kDefaultCompactPct, ResizeLayout::kDefaultStandardPct),
                  c.expected)
            << c.points << " points, mode " << c.mode << (c.frame ? ", frame" : "");
}

TEST(ResizeLayoutTest, PercentOutsideTwoToNinetyNineIsTheDefault)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"150", 20}, {"1", 20}, {"", 20}, {"abc", 20}, {"2", 2}, {"99", 99}, {"25", 25}, {"100", 20}};
    for (const auto& c : cases)
        EXPECT_EQ(ResizeLayout::ParsePercent(c.text, 20), c.expected) << c.text;
    EXPECT_EQ(ResizeLayout::ComputeScale(9, 1, false, ResizeLayout::ParsePercent("150", 20), 33, 50), 5);
}

TEST(ResizeLayoutTest, PreviousScaleIsTruncatedAndLimited)
{
    EXPECT_EQ(ResizeLayout::PreviousScale(3.7), 3);
    EXPECT_EQ(ResizeLayout::PreviousScale(5), 5);
    EXPECT_EQ(ResizeLayout::PreviousScale(50), 5);
    EXPECT_EQ(ResizeLayout::PreviousScale(-1), 5);
    EXPECT_EQ(ResizeLayout::PreviousScale(0), 0);
}

TEST(ResizeLayoutTest, GridIsScaledAndBreaksFollowTheColumnFraction)
{
    const ResizeGrid grid = GridAtScale(5);
    EXPECT_DOUBLE_EQ(grid.m_dRows, 100);
    EXPECT_DOUBLE_EQ(grid.m_dListRows, 75);
    EXPECT_DOUBLE_EQ(grid.m_dColumns, 10);
    EXPECT_DOUBLE_EQ(grid.m_dRowFraction, 0.01);
    EXPECT_DOUBLE_EQ(grid.m_dColumnFraction, 0.02);
    EXPECT_DOUBLE_EQ(grid.m_dColumnBreak[0], 0.02);
    EXPECT_DOUBLE_EQ(grid.m_dColumnBreak[18], 19 * 0.02);

    ResizeGrid none;
    none.m_dColumns = 0;
    EXPECT_FALSE(ResizeLayout::SetUpGrid(none, 5));
    EXPECT_DOUBLE_EQ(none.m_dRows, 35);
    EXPECT_DOUBLE_EQ(none.m_dColumnBreak[0], 0);
}

TEST(ResizeLayoutTest, ColumnsAndSpansFromBreaks)
{
    const ResizeGrid grid = GridAtScale(1);
    const double* breaks = grid.m_dColumnBreak;
    EXPECT_EQ(ResizeLayout::ColumnOf(0, grid), 0);
    EXPECT_EQ(ResizeLayout::ColumnOf(breaks[2], grid), 3);
    EXPECT_EQ(ResizeLayout::ColumnOf(0.333, grid), -1);

    const struct
    {
        double left;
        double right;
        int expected;
    } cases[] = {
        {0, breaks[2], 3}, // columns 1 … 3
        {breaks[1], breaks[4], 3},
        {0, 0, 1},
        {1, 1, 1},
        {breaks[4], breaks[1], 1}, // reversed: at least one
        {0, 0.333, 1},             // not a break counts as the first column
        {0, 1, 10},                // 1 is break 10 at scale 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeLayout::ColumnSpan(c.left, c.right, grid), c.expected) << c.left << " " << c.right;

    const ResizeGrid fine = GridAtScale(5);
    EXPECT_EQ(ResizeLayout::ColumnSpan(0, 1, fine), 9);
    EXPECT_EQ(ResizeLayout::ColumnSpan(fine.m_dColumnBreak[0], 1, fine), 8);

    ResizeGrid unset;
    EXPECT_EQ(ResizeLayout::ColumnSpan(0, 0.5, unset), 1);
}

TEST(ResizeLayoutTest, RowGivenOrFromTheTopFraction)
{
    const ResizeGrid grid = GridAtScale(1); // 20 rows
    EXPECT_EQ(ResizeLayout::RowOf(0.5, 3, grid), 3);
    EXPECT_EQ(ResizeLayout::RowOf(0.5, -1, grid), 10);
    EXPECT_EQ(ResizeLayout::RowOf(0.129, -1, grid), 2);
}

TEST(ResizeLayoutTest, ClientIsClampedToMaximumThenMinimum)
{
    const struct
    {
        CRect client;
        int minWidth, minHeight, maxWidth, maxHeight;
        CRect expected;
    } cases[] = {
        {CRect(0, 0, 500, 300), 0, 0, 1920, 1080, CRect(0, 0, 500, 300)},
        {CRect(0, 0, 900, 300), 0, 0, 800, 1080, CRect(0, 0, 800, 300)},
        {CRect(0, 0, 200, 100), 300, 150, 800, 600, CRect(0, 0, 300, 150)},
        {CRect(0, 0, 200, 700), 300, 150, 800, 600, CRect(0, 0, 300, 600)},
        {CRect(0, 0, 200, 100), 0, 0, 800, 600, CRect(0, 0, 200, 100)},    // no minimum
        {CRect(0, 0, 900, 100), 1000, 0, 800, 600, CRect(0, 0, 800, 100)}, // the maximum wins
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeLayout::ClampClient(c.client, c.minWidth, c.minHeight, c.maxWidth, c.maxHeight), c.expected);
}

TEST(ResizeLayoutTest, FrameClientIsAtLeast750WideAndAtMostTwiceTheReference)
{
    EXPECT_EQ(ResizeLayout::ClampFrameClient(CRect(0, 0, 600, 150), 925, 200, 9), CRect(0, 0, 750, 200));
    EXPECT_EQ(ResizeLayout::ClampFrameClient(CRect(0, 0, 1000, 300), 925, 200, 9), CRect(0, 0, 1000, 300));
    EXPECT_EQ(ResizeLayout::ClampFrameClient(CRect(0, 0, 3000, 900), 925, 200, 9), CRect(0, 0, 1850, 400));
    EXPECT_EQ(ResizeLayout::ClampFrameClient(CRect(0, 0, 3000, 900), 925, 200, 13), CRect(0, 0, 1942, 420));
}

TEST(ResizeLayoutTest, EdgesMoveByTheirFractionTruncatedTowardZero)
{
    const struct
    {
        double left, top, right, bottom;
        int dx, dy;
        CRect expected;
    } cases[] = {
        {0, 0, 1, 1, 100, 50, CRect(10, 10, 210, 110)},     {0.02, 0, 0.04, 0.01, 100, 100, CRect(12, 10, 114, 61)},
        {0, 0, 0.27, 0, -10, 0, CRect(10, 10, 108, 60)}, // -2.7 moves by -2
        {0.5, 0.5, 0.5, 0.5, 3, 3, CRect(11, 11, 111, 61)}, {1, 1, 1, 1, -7, -9, CRect(3, 1, 103, 51)},
    };
    for (const auto& c : cases)
    {
        CResizeControl control = MakeControl(100, CRect(10, 10, 110, 60), c.left, c.top, c.right, c.bottom);
        EXPECT_TRUE(ResizeLayout::MoveEdges(control, c.dx, c.dy, false));
        EXPECT_EQ(control.m_rectCurrent, c.expected) << c.left << " " << c.right << " dx " << c.dx;
    }
}

TEST(ResizeLayoutTest, UnchangedControlIsNotMovedUnlessForced)
{
    const struct
    {
        int id;
        int option;
        bool restore;
        bool moved;
    } cases[] = {
        {100, 0, false, false},           {IDOK, 0, false, true}, {IDCANCEL, 0, false, true},
        {ID_MESSAGE_BAR, 0, false, true}, {100, 1, false, true},  {100, 0, true, true},
    };
    for (const auto& c : cases)
    {
        CResizeControl control = MakeControl(c.id, CRect(10, 10, 110, 60), 0, 0, 0.01, 0);
        control.m_nOption = c.option;
        EXPECT_EQ(ResizeLayout::MoveEdges(control, 50, 50, c.restore), c.moved) << c.id;
        EXPECT_EQ(control.m_rectCurrent, CRect(10, 10, 110, 60));
    }
}

TEST(ResizeLayoutTest, PlacementLimitsEdgesAnchoredAtOneToTwoPixelsPastTheClient)
{
    const CRect client(0, 0, 400, 300);
    CResizeControl control = MakeControl(100, CRect(10, 20, 450, 320), 0, 0, 1, 1);
    const ResizePlacement placement = ResizeLayout::Place(control, client, false, true);
    EXPECT_EQ(placement.x, 10);
    EXPECT_EQ(placement.y, 20);
    EXPECT_EQ(placement.cx, 392);
    EXPECT_EQ(placement.cy, 282);
    EXPECT_EQ(placement.flags, SWP_NOZORDER | SWP_SHOWWINDOW);

    // Fractions other than exactly 1 keep the computed size.
    CResizeControl partial = MakeControl(100, CRect(10, 20, 450, 320), 0, 0, 0.99, 0.5);
    const ResizePlacement free = ResizeLayout::Place(partial, client, false, false);
    EXPECT_EQ(free.cx, 440);
    EXPECT_EQ(free.cy, 300);
    EXPECT_EQ(free.flags, SWP_NOZORDER);
}

TEST(ResizeLayoutTest, ComboBoxKeepsItsInitialHeight)
{
    CResizeControl combo = MakeControl(100, CRect(10, 10, 110, 30), 0, 0, 1, 1);
    combo.m_strClass = "ComboBox";
    ASSERT_TRUE(ResizeLayout::MoveEdges(combo, 40, 40, false));
    const ResizePlacement placement = ResizeLayout::Place(combo, CRect(0, 0, 400, 300), false, true);
    EXPECT_EQ(placement.cx, 140);
    EXPECT_EQ(placement.cy, 20);
}

TEST(ResizeLayoutTest, RestoringSnapshotRectsTakesSnapshotLeftAndInitialTop)
{
    CResizeControl control = MakeControl(100, CRect(30, 40, 130, 70), 0.1, 0.1, 0.5, 0.2);
    control.m_rectInitial = CRect(10, 12, 90, 32);
    control.m_rectSnapshot = CRect(15, 50, 75, 90);
    const ResizePlacement placement = ResizeLayout::Place(control, CRect(0, 0, 400, 300), true, true);
    EXPECT_EQ(placement.x, 15);
    EXPECT_EQ(placement.y, 12);
    EXPECT_EQ(placement.cx, 60);
    EXPECT_EQ(placement.cy, 20);
    EXPECT_EQ(control.m_rectCurrent, CRect(15, 12, 75, 32));

    // Edges anchored at 1 keep the current size; an empty snapshot changes nothing.
    CResizeControl anchored = MakeControl(100, CRect(30, 40, 130, 70), 0, 0, 1, 1);
    anchored.m_rectInitial = CRect(10, 12, 90, 32);
    anchored.m_rectSnapshot = CRect(15, 50, 75, 90);
    const ResizePlacement kept = ResizeLayout::Place(anchored, CRect(0, 0, 400, 300), true, true);
    EXPECT_EQ(kept.cx, 100);
    EXPECT_EQ(kept.cy, 30);
    CResizeControl noSnapshot = MakeControl(100, CRect(30, 40, 130, 70), 0, 0, 0, 0);
    EXPECT_EQ(ResizeLayout::Place(noSnapshot, CRect(0, 0, 400, 300), true, true).x, 30);
}

TEST(ResizeLayoutTest, ScaleChangeCompensatesTheSizeDelta)
{
    const CRect client(0, 0, 400, 301);
    const struct
    {
        int fontPoints;
        bool firstPending;
        double previous, next;
        int dx, dy;
        bool restore;
    } cases[] = {
        {9, false, 5, 1, 9, 9, true},       // the font of construction: deltas stay, snapshots restored
        {9, true, 5, 1, 9, 9, false},       // ... but not before the first layout
        {12, false, 5, 1, 532, 400, false}, // (400 / 3) × 4, (301 / 3) × 4
        {12, false, 1, 3, -266, -200, false}, {12, false, 3, 3, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        int dx = 9, dy = 9;
        bool restore = !c.restore;
        ResizeLayout::ApplyScaleChange(c.fontPoints, 9, c.firstPending, c.previous, c.next, client, dx, dy, restore);
        EXPECT_EQ(dx, c.dx) << c.fontPoints << " " << c.previous << "->" << c.next;
        EXPECT_EQ(dy, c.dy);
        EXPECT_EQ(restore, c.restore);
    }
}
