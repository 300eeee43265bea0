// The rich tooltip's description: wrapping into pieces, bold headings and the sizes
// it reports, over a measure of 7 pixels a character (8 in bold) and 14 a line.
#include "TipDescriptionLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
TipTextMeasure FixedMeasure()
{
    TipTextMeasure measure;
    measure.plain = [](const CString& text) { return CSize(7 * text.GetLength(), 14); };
    measure.bold = [](const CString& text) { return CSize(8 * text.GetLength(), 15); };
    return measure;
}

std::vector<std::string> Texts(const std::vector<CString>& lines)
{
    std::vector<std::string> texts;
    for (const CString& line : lines)
        texts.push_back(line.ToStdString());
    return texts;
}

const CPoint kMargin(6, 4);
} // namespace

TEST(TipLayoutTest, WrappingCutsAtReturnsBlanksAndBreaks)
{
    using ::testing::ElementsAre;
    struct Case
    {
        const char* name;
        const char* text;
        int per;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"blanks",
         "alpha beta gamma delta epsilon zeta eta theta iota kappa",
         19,
         {"alpha beta gamma", "delta epsilon", "zeta eta theta", "iota kappa"}},
        {"carriage return", "first part\r\nsecond part", 40, {"first part", "second part"}},
        {"empty lines are dropped", "one\n\ntwo", 4, {"one", "two"}},
        {"a long word is cut whole", "abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {"a blank at the start moves on by one", "ab cd", 3, {"ab", "cd"}},
        {"a break before the last blank becomes two blanks", "one\ntwo three four", 12, {"one  two", "three four"}},
        {"nothing to wrap", "", 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(WrapTipDescription(c.text, c.per)), c.lines) << c.name;
}

TEST(TipLayoutTest, ChunkCountNeverDividesByZero)
{
    EXPECT_EQ(TipChunkCount(350, 200, 100), 4) << "the maximum width is narrower than the widest line";
    EXPECT_EQ(TipChunkCount(350, 100, 300), 4) << "the widest line is narrower";
    EXPECT_EQ(TipChunkCount(100, 50, 0), 3) << "no maximum width: the widest line alone";
    EXPECT_EQ(TipChunkCount(100, 0, 300), 1) << "lines of no width";
    EXPECT_EQ(TipChunkCount(0, 0, 0), 1);

    TipTextMeasure nothing;
    nothing.plain = [](const CString&) { return CSize(0, 0); };
    nothing.bold = nothing.plain;
    const TipDescriptionLayout layout = LayoutTipDescription("a\nb\nc", nothing, 0, kMargin, false);
    EXPECT_TRUE(layout.wrapped);
    EXPECT_EQ(Texts(layout.lines), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TipLayoutTest, ShortDescriptionStaysOneLine)
{
    const TipDescriptionLayout alone = LayoutTipDescription("Short tip", FixedMeasure(), 300, kMargin, false);
    ASSERT_EQ(alone.runs.size(), 1u);
    EXPECT_FALSE(alone.wrapped);
    EXPECT_EQ(alone.runs[0].x, 6);
    EXPECT_EQ(alone.runs[0].y, 4);
    EXPECT_EQ(alone.width, 63 + 30) << "an empty label adds 30";
    EXPECT_EQ(alone.bottom, 4 + 14 + 4);

    const TipDescriptionLayout labelled = LayoutTipDescription("Short tip", FixedMeasure(), 300, kMargin, true);
    EXPECT_EQ(labelled.runs[0].y, 4 + 14 + 6) << "below the label line";
    EXPECT_EQ(labelled.width, 63);
}

TEST(TipLayoutTest, MarkedLinesGetABoldHeadingUpToTheirFirstColon)
{
    // 52 characters against a widest line of 33: two chunks, the two lines stay.
    const TipDescriptionLayout layout = LayoutTipDescription("Problem: disk full\nResolution: add a unit of storage",
                                                             FixedMeasure(), 300, kMargin, false);
    ASSERT_TRUE(layout.wrapped);
    ASSERT_EQ(layout.runs.size(), 4u);
    EXPECT_EQ(layout.runs[0].text, "Problem:");
    EXPECT_TRUE(layout.runs[0].bold);
    EXPECT_EQ(layout.runs[1].text, " disk full");
    EXPECT_FALSE(layout.runs[1].bold);
    EXPECT_EQ(layout.runs[1].x, 6 + 8 * 8) << "directly after the bold heading";
    EXPECT_EQ(layout.runs[2].text, "Resolution:");
    EXPECT_EQ(layout.runs[2].y, 4 + 14);
    EXPECT_EQ(layout.runs[3].x, 6 + 8 * 11);
    EXPECT_EQ(layout.width, 231 + 10) << "heading lines do not widen the tip";
    EXPECT_EQ(layout.bottom, 4 + 2 * 14 + 14);

    const TipDescriptionLayout time =
        LayoutTipDescription("At 10:30 TIP: restart the job\nsecond", FixedMeasure(), 300, kMargin, false);
    ASSERT_GE(time.runs.size(), 2u);
    EXPECT_EQ(time.runs[0].text, "At 10:") << "the first colon of the line ends the heading";
    EXPECT_TRUE(time.runs[0].bold);
    EXPECT_EQ(time.runs[1].text, "30 TIP: restart the job");
}

TEST(TipLayoutTest, LongDescriptionWrapsToTheMaximumWidth)
{
    const CString text = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
    // 392 pixels at most 100 wide: four chunks of 56 / 4 + 5 = 19 characters.
    const TipDescriptionLayout layout = LayoutTipDescription(text, FixedMeasure(), 100, kMargin, true);
    ASSERT_TRUE(layout.wrapped);
    EXPECT_EQ(Texts(layout.lines),
              (std::vector<std::string>{"alpha beta gamma", "delta epsilon", "zeta eta theta", "iota kappa"}));
    EXPECT_EQ(layout.runs.front().y, 4 + 14 + 6);
    EXPECT_EQ(layout.width, 16 * 7 + 10) << "the widest piece is wider than the maximum";
}

TEST(TipLayoutTest, HeadingMarkers)
{
    for (const char* line : {"X1: time", "Y1: rate", "Y2: waits", "TIP: sort", "SELECTED: 3 rows", "Problem: slow",
                             "Resolution: index", "Performance situation(s) detected: 2"})
        EXPECT_FALSE(TipHeadingOf(line).IsEmpty()) << line;
    EXPECT_TRUE(TipHeadingOf("Time: 10:30").IsEmpty()) << "a colon alone is no heading";
    EXPECT_TRUE(TipHeadingOf("tip: lower case").IsEmpty());
}
