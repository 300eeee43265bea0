// The move a scroll request code asks for: steps, the ends, the thumb, and the range
// that holds them, also when the range is shorter than a page.
#include "ScrollCodes.h"
#include "WindowScrollBars.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ScrollCodesTest, EachCodeGivesItsTargetWithinTheRange)
{
    struct Case
    {
        const char* name;
        UINT code;
        ScrollBarRange range;
        std::optional<int> track;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"line back", SB_LINEUP, {50, 0, 100}, std::nullopt, 45},
        {"line forward", SB_LINEDOWN, {50, 0, 100}, std::nullopt, 55},
        {"page back below the start", SB_PAGEUP, {10, 0, 100}, std::nullopt, 0},
        {"page forward past the end", SB_PAGEDOWN, {90, 0, 100}, std::nullopt, 100},
        {"top", SB_TOP, {50, 3, 100}, std::nullopt, 3},
        {"bottom", SB_BOTTOM, {50, 3, 100}, std::nullopt, 100},
        {"thumb with its position", SB_THUMBTRACK, {50, 0, 100}, 70, 70},
        {"thumb beyond the end", SB_THUMBPOSITION, {50, 0, 100}, 140, 100},
        {"thumb without a position moves nothing", SB_THUMBTRACK, {50, 0, 100}, std::nullopt, std::nullopt},
        {"end of scroll moves nothing", SB_ENDSCROLL, {50, 0, 100}, 70, std::nullopt},
        // A window shorter than its page: the start wins.
        {"range below its start", SB_PAGEDOWN, {0, 0, -40}, std::nullopt, 0},
        {"no overflow at the limits", SB_PAGEDOWN, {2147483600, 0, 2147483647}, std::nullopt, 2147483647},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int page = c.code == SB_PAGEDOWN && c.range.value > 1000 ? 1000 : 20;
        EXPECT_EQ(ScrollCodeTarget(c.code, c.range, 5, page, c.track), c.expected);
    }
    EXPECT_EQ(ScrollCodeStep(SB_PAGEUP, 5, 20), -20);
    EXPECT_EQ(ScrollCodeStep(SB_TOP, 5, 20), std::nullopt) << "the ends are no step";
}
