#include "PaneRowWrap.h"

#include <gtest/gtest.h>

namespace
{
// Rows of 20-pixel controls 26 pixels apart from a left margin of 10; a single row's
// lines are one control and a 4-pixel gap apart.
PaneRowItem Item(int left, int right, int row, bool visible = true, bool withNext = false)
{
    const int top = 10 + (row - 1) * 26;
    return {left, top, right, top + 20, row, visible, withNext};
}

struct Moved
{
    int dx;
    int dy;
};

void ExpectMoves(const PaneRowWrapping& wrapping, const std::vector<Moved>& expected)
{
    ASSERT_EQ(wrapping.moves.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(wrapping.moves[i].dx, expected[i].dx) << "item " << i;
        EXPECT_EQ(wrapping.moves[i].dy, expected[i].dy) << "item " << i;
    }
}
} // namespace

TEST(PaneRowWrapTest, RowsThatFitStayAndTheOnesThatDoNotMoveToLinesOfTheirOwn)
{
    struct Case
    {
        const char* name;
        std::vector<PaneRowItem> items;
        int width;
        std::vector<Moved> moves;
        int addedLines;
    };
    const Case cases[] = {
        {"everything fits", {Item(10, 100, 1), Item(110, 300, 1), Item(10, 200, 2)}, 400, {{0, 0}, {0, 0}, {0, 0}}, 0},
        {"the last control of the first row wraps and pushes the second row down",
         {Item(10, 100, 1), Item(110, 300, 1), Item(310, 390, 1), Item(10, 200, 2)},
         350,
         {{0, 0}, {0, 0}, {-300, 26}, {0, 26}},
         1},
        {"a label wraps with its field",
         {Item(10, 200, 1), Item(210, 250, 1, true, true), Item(252, 340, 1)},
         300,
         {{0, 0}, {-200, 24}, {-200, 24}},
         1},
        {"a line takes as many units as fit, then wraps again",
         {Item(10, 100, 1), Item(110, 200, 1), Item(210, 300, 1), Item(310, 400, 1), Item(410, 500, 1)},
         230,
         {{0, 0}, {0, 0}, {-200, 24}, {-200, 24}, {-400, 48}},
         2},
        {"a unit wider than the pane stays first on its line",
         {Item(10, 500, 1), Item(510, 600, 1)},
         200,
         {{0, 0}, {-500, 24}},
         1},
        {"a hidden control takes no room and moves with the control whose place it shares",
         {Item(10, 100, 1), Item(110, 200, 1, false), Item(110, 180, 1), Item(190, 260, 1, false),
          Item(270, 330, 1)},
         280,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {-260, 24}},
         1},
        {"a hidden label glues nothing: the field after it wraps alone",
         {Item(10, 200, 1), Item(210, 240, 1, false, true), Item(250, 290, 1)},
         285,
         {{0, 0}, {0, 0}, {-240, 24}},
         1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const PaneRowWrapping wrapping = PaneRowWrap::Wrap(test.items, test.width);
        ExpectMoves(wrapping, test.moves);
        EXPECT_EQ(wrapping.addedLines, test.addedLines);
    }
}

TEST(PaneRowWrapTest, TheBottomIsTheLowestShownControlOnceMoved)
{
    const std::vector<PaneRowItem> items = {Item(10, 200, 1), Item(210, 300, 1), Item(10, 100, 2),
                                            Item(10, 100, 3, false)};
    EXPECT_EQ(PaneRowWrap::RowPitch(items), 26);
    const PaneRowWrapping fits = PaneRowWrap::Wrap(items, 400);
    EXPECT_EQ(fits.bottom, 56);
    const PaneRowWrapping wrapped = PaneRowWrap::Wrap(items, 250);
    EXPECT_EQ(wrapped.bottom, 82);
    EXPECT_EQ(wrapped.rowGap, 6);
}
