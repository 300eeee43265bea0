#include "GraphViewsTestSupport.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr COLORREF kColors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};

// Columns of a row that hold the colour.
std::vector<int> ColumnsOf(const QImage& image, int y, QRgb color)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == color)
            columns.push_back(x);
    return columns;
}

struct Bars : ::testing::Test
{
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
};
} // namespace

TEST_F(Bars, GroupedBarsFillTheirRectangleOnAFixedRange)
{
    struct Case
    {
        double minimum, maximum;
        std::vector<std::vector<double>> values;
    };
    const Case cases[] = {
        {0, 100, {{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 5, 55}}},
        // Maximum below 0: the bars hang from the plot top.
        {-100, -10, {{-20, -30, -40, -50}, {-60, -70, -80, -90}, {-15, -25, -35, -45}}},
    };
    for (const Case& c : cases)
    {
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        DisplayChart chart(display, CRect(10, 10, 370, 190));
        display->SetGraphStyle(3);
        display->SetFixedRange(c.minimum, c.maximum);
        chart.Fill(c.values);
        for (int g = 0; g < 3; ++g)
            chart.GroupColor(g, kColors[g]);
        const QImage image = chart.Draw();
        const CRect plot = display->GetPlotRect();
        const double slot = plot.Width() / 4.0;
        const double bar = plot.Width() / 12.0 / 1.1;
        const double perUnit = plot.Height() / (c.maximum - c.minimum);
        const double base = c.maximum > 0 ? plot.bottom - (0 - c.minimum) * perUnit : plot.top;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
            {
                SCOPED_TRACE(testing::Message() << "max " << c.maximum << " index " << i << " group " << j);
                const int left = static_cast<int>(i * slot + slot / 2 - 3 * bar / 2 + j * bar + plot.left);
                const int right = static_cast<int>(left + bar);
                const int top = static_cast<int>(plot.bottom - (c.values[j][i] - c.minimum) * perUnit + 0.5);
                const int bottom = static_cast<int>(base + 0.5);
                const int x = (left + right) / 2;
                const int upper = std::min(top, bottom);
                const int lower = std::max(top, bottom);
                EXPECT_EQ(image.pixel(x, upper), Rgb(kColors[j]));
                EXPECT_EQ(image.pixel(x, lower - 1), Rgb(kColors[j]));
                EXPECT_NE(image.pixel(x, upper - 1), Rgb(kColors[j]));
                EXPECT_EQ(image.pixel(left, (upper + lower) / 2), Rgb(kColors[j]));
            }
    }
}

TEST_F(Bars, StrataBarsChangeColourAtEachValue)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(37);
    display->SetFixedRange(0, 100);
    // Group 1 below group 0; ties keep group order.
    chart.Fill({{60}, {30}, {90}});
    for (int g = 0; g < 3; ++g)
        chart.GroupColor(g, kColors[g]);
    const QImage image = chart.Draw();
    const int x = 200;
    auto y = [](double value) { return static_cast<int>(200 - value * 2 + 0.5); };
    EXPECT_EQ(image.pixel(x, y(30) + 1), Rgb(kColors[1]));
    EXPECT_EQ(image.pixel(x, y(30) - 1), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(x, y(60) + 1), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(x, y(60) - 1), Rgb(kColors[2]));
    EXPECT_EQ(image.pixel(x, y(90) + 1), Rgb(kColors[2]));
    EXPECT_EQ(image.pixel(x, y(90) - 2), kWhite);

    // Two groups of one value: group order decides, the second's band has no height.
    auto* tied = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart same(tied, CRect(0, 0, 400, 200));
    tied->SetGraphStyle(37);
    tied->SetFixedRange(0, 100);
    same.Fill({{40}, {40}, {40}});
    for (int g = 0; g < 3; ++g)
        same.GroupColor(g, kColors[g]);
    const QImage ties = same.Draw();
    EXPECT_EQ(ties.pixel(x, y(20)), Rgb(kColors[0]));
    EXPECT_EQ(ties.pixel(x, y(40) + 1), Rgb(kColors[0]));
    EXPECT_EQ(ties.pixel(x, y(40) - 2), kWhite);
}

TEST_F(Bars, HorizontalStrataStartAtTheBottom)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(38);
    display->SetFixedRange(0, 100);
    chart.Fill({{50, 0}});
    chart.GroupColor(0, kColors[0]);
    const QImage image = chart.Draw();
    // Index 0 in the lower half, up to the value's column.
    EXPECT_EQ(image.pixel(100, 150), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(100, 50), kWhite);
    EXPECT_EQ(image.pixel(202, 150), kWhite);
}

TEST_F(Bars, StackedEvenBarsDrawBreaksTablePositionsAndSituations)
{
    CVantrelPreferences::SetInt("SituationsPerBar", 2, TRUE, HKEY_CURRENT_USER, CString());
    data.m_bSituations = TRUE;
    view.m_bShown = TRUE;
    view.m_iFirst = 1;
    view.m_iLast = 3;
    CSituationRecord situation;
    situation.m_strID = "CS1";
    situation.m_strName = "flag";
    situation.m_strColor = "255, 128, 0";
    data.m_intervalEnds[2] = "2026-01-05-10.15.00.000000";
    for (bool hide : {false, true})
    {
        SCOPED_TRACE(hide ? "breaks hidden" : "breaks shown");
        definition.m_bHideTimeBreaks = hide;
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        ASSERT_EQ(display->GetSituationsPerBar(), 2);
        // Slots of 22 px, bars of 20 px: 1..21, 23..43, 45..65, 67..87.
        DisplayChart chart(display, CRect(0, 0, 88, 200));
        display->SetGraphStyle(11);
        display->SetFixedRange(0, 100);
        chart.Fill({{10, 10, 10, 10}, {10, 10, 10, 10}});
        chart.GroupColor(0, kColors[0]);
        chart.GroupColor(1, kColors[1]);
        display->AddTimeBreak(0);
        display->AddSituation("2026-01-05-10.15.00.000000", situation);
        const QImage image = chart.Draw();
        const int y = 50;
        const auto breakColumns = ColumnsOf(image, 1, qRgb(0, 0, 0));
        if (hide)
            EXPECT_TRUE(breakColumns.empty());
        else
            EXPECT_EQ(breakColumns, std::vector<int>{22});
        // Table position 1 (first record 1): bar 1's left + 1.
        EXPECT_EQ(ColumnsOf(image, y, qRgb(0, 0, 192)), (std::vector<int>{24, 68}));
        // The situation of bar 2 (row 2 + 0 + 1 - 1): W = 23 halved to 11.
        const auto mark = ColumnsOf(image, y, qRgb(255, 128, 0));
        ASSERT_FALSE(mark.empty());
        EXPECT_EQ(mark.front(), 45);
        EXPECT_EQ(mark.back() - mark.front() + 1, 11);
        SRGraphPosition hit;
        ASSERT_TRUE(chart.graph.HitTest(CPoint(55, 20), hit)) << chart.graph.GetRegistrationCount();
        EXPECT_EQ(hit.group, 2);
        EXPECT_EQ(hit.index, 2);
    }
    CVantrelPreferences::SetInt("SituationsPerBar", 1, TRUE, HKEY_CURRENT_USER, CString());
}

TEST_F(Bars, NegativeValueOnAStackAboveZeroDrawsNothing)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(11);
    display->SetFixedRange(0, 100);
    chart.Fill({{50}, {-20}, {25}});
    for (int g = 0; g < 3; ++g)
        chart.GroupColor(g, kColors[g]);
    const QImage image = chart.Draw();
    EXPECT_TRUE(ColumnsOf(image, 150, Rgb(kColors[1])).empty());
    // The third group stacks straight on the first: 50..75.
    EXPECT_EQ(image.pixel(200, 100 - 2), Rgb(kColors[2]));
    EXPECT_EQ(image.pixel(200, 100 + 2), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(200, 50 + 2), Rgb(kColors[2]));
    EXPECT_EQ(image.pixel(200, 50 - 2), kWhite);
}

TEST_F(Bars, VariableWidthFollowsTheIntervals)
{
    data.m_bVarWidths = TRUE;
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(11);
    display->SetFixedRange(0, 100);
    // 10, 20 and 10 minutes; the third starts 5 minutes inside the second.
    display->AddInterval("2026-01-05-10.00.00.000000", 600000000);
    display->AddInterval("2026-01-05-10.10.00.000000", 1200000000);
    display->AddInterval("2026-01-05-10.25.00.000000", 600000000);
    chart.Fill({{50, 50, 50}});
    chart.GroupColor(0, kColors[0]);
    const QImage image = chart.Draw();
    EXPECT_EQ(display->GetSpan(), 35LL * 60 * 1000000);
    const auto columns = ColumnsOf(image, 150, Rgb(kColors[0]));
    ASSERT_FALSE(columns.empty());
    // 35 minutes over 400 px: ends at 114 and 342; the third starts at 343.
    const int first = 0;
    const int firstEnd = static_cast<int>(10.0 / 35 * 400);
    const int secondEnd = static_cast<int>(30.0 / 35 * 400);
    EXPECT_EQ(columns.front(), first);
    EXPECT_EQ(image.pixel(firstEnd + 1, 150), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(secondEnd + 1, 150), Rgb(kColors[0]));
    EXPECT_EQ(display->GetSkippedIndexCount(), 0);
}

TEST_F(Bars, IndexesOutsideTheIntervalsAreSkipped)
{
    data.m_bVarWidths = TRUE;
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(11);
    display->SetFixedRange(0, 100);
    display->AddInterval("2026-01-05-10.00.00.000000", 600000000);
    display->AddInterval("2026-01-05-10.10.00.000000", 600000000);
    chart.Fill({{50, 50, 50, 50}});
    chart.GroupColor(0, kColors[0]);
    chart.Draw();
    // The span needs the last index's interval: nothing is drawn, nothing throws.
    EXPECT_GT(display->GetSkippedIndexCount(), 0);
}

TEST_F(Bars, GanttSegmentsEndAtTheirTimesAndSwapHalvesWhenReversed)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetChartType(25, 30);
    display->SetGanttRange(0, 100);
    // One row: start 25, end 75; a second row reversed: start 80, end 20.
    chart.Fill({{25}, {75}, {80}, {20}});
    for (int g = 0; g < 4; ++g)
        chart.GroupColor(g, kColors[g % 3]);
    const QImage image = chart.Draw();
    // Row 0 at the bottom half.
    EXPECT_EQ(image.pixel(101, 150), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(99, 150), kWhite);
    EXPECT_EQ(image.pixel(299, 150), Rgb(kColors[0]));
    EXPECT_EQ(image.pixel(301, 150), kWhite);
    SRGraphPosition hit;
    ASSERT_TRUE(chart.graph.HitTest(CPoint(120, 150), hit));
    EXPECT_EQ(hit.group, 0);
    ASSERT_TRUE(chart.graph.HitTest(CPoint(280, 150), hit));
    EXPECT_EQ(hit.group, 1);
    ASSERT_TRUE(chart.graph.HitTest(CPoint(100, 50), hit));
    EXPECT_EQ(hit.group, 3);
    ASSERT_TRUE(chart.graph.HitTest(CPoint(300, 50), hit));
    EXPECT_EQ(hit.group, 2);

    // One row over the whole range fills the plot, but for the bar's tenth of air.
    auto* single = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart one(single, CRect(0, 0, 400, 200));
    single->SetChartType(25, 30);
    single->SetGanttRange(0, 100);
    one.Fill({{0}, {100}});
    one.GroupColor(0, kColors[1]);
    const QImage full = one.Draw();
    const int barHeight = static_cast<int>(200 / 1.1);
    const int top = static_cast<int>(200 - 100 - barHeight / 2.0);
    for (int x : {1, 200, 398})
    {
        EXPECT_EQ(full.pixel(x, top + 1), Rgb(kColors[1])) << x;
        EXPECT_EQ(full.pixel(x, top + barHeight - 1), Rgb(kColors[1])) << x;
        EXPECT_EQ(full.pixel(x, top - 2), kWhite) << x;
    }
    // Graph style 30 names the same Gantt bars.
    auto* styled = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart thirty(styled, CRect(0, 0, 400, 200));
    styled->SetGraphStyle(30);
    styled->SetGanttRange(0, 100);
    thirty.Fill({{0}, {100}});
    thirty.GroupColor(0, kColors[1]);
    EXPECT_TRUE(thirty.Draw() == full);
}

TEST_F(Bars, KitDispatchReachesThePiesFallbackAndTheDepthVariants)
{
    struct Case
    {
        int major, subtype;
        bool depthFace;
    };
    for (const Case c : {Case{2, 3, false}, Case{11, 3, true}})
    {
        SCOPED_TRACE(c.major);
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        DisplayChart chart(display, CRect(0, 20, 380, 200));
        display->SetChartType(c.major, c.subtype);
        display->SetFixedRange(0, 100);
        chart.Fill({{50}});
        chart.GroupColor(0, kColors[0]);
        const QImage image = chart.Draw();
        EXPECT_EQ(image.pixel(150, 170), Rgb(kColors[0]));
        // The top face lies over the front face (its top at 110 without depth, 115 with).
        EXPECT_EQ(image.pixel(150, 108) == Rgb(kColors[0]), c.depthFace);
    }
}

TEST_F(Bars, StackedScalesHoldThePartialSums)
{
    struct Case
    {
        std::vector<std::vector<double>> values;
        bool fixed;
        double minimum, maximum;
    };
    const Case cases[] = {
        // The lowest stack of 10 shows: the scale starts at zero. The sums' extremes end a
        // step of a tenth of the span inside the scale: 65 under 70, -60 and 40 inside -70, 50.
        {{{10, 20}, {30, 40}, {5, 5}}, false, 0, 70},
        {{{10, -20}, {30, -40}}, false, -70, 50},
        {{{10, 20}, {30, 40}}, true, 0, 100},
    };
    for (const Case& c : cases)
    {
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        DisplayChart chart(display);
        display->SetGraphStyle(11);
        if (c.fixed)
            display->SetFixedRange(0, 100);
        chart.Fill(c.values);
        chart.Draw();
        EXPECT_EQ(display->GetScaleY().GetMin(), c.minimum);
        EXPECT_EQ(display->GetScaleY().GetMax(), c.maximum);
    }
}

TEST_F(Bars, AutomaticScalesOfBarsAndAreasStartAtZeroWhileLinesStartAStepBelowTheirData)
{
    struct Case
    {
        int subtype;
        double minimum;
        double maximum;
    };
    // Vertical and horizontal bars, area, strata; a line starts at the step below its lowest
    // point. The tallest value stays under the top: a step (a tenth of the span, 1-2-5) above it.
    for (const Case c : {Case{3, 0, 100}, Case{2, 0, 100}, Case{14, 0, 100}, Case{37, 0, 100}, Case{1, 35, 95}})
    {
        SCOPED_TRACE(c.subtype);
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        DisplayChart chart(display);
        display->SetChartType(1, c.subtype);
        chart.Fill({{40, 90, 60}});
        chart.Draw();
        EXPECT_EQ(display->GetScaleY().GetMin(), c.minimum);
        EXPECT_EQ(display->GetScaleY().GetMax(), c.maximum);
    }
}

TEST(CsvBars, WithoutADataManagerTheRowIsTheIndexAndFrameKindFourIsSolid)
{
    CVantrelGraphDefinition definition;
    TestLabelHost view;
    auto* display = new CVantrelSRGraphDisplay(&definition, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(38);
    display->SetFixedRange(0, 100);
    chart.Fill({{50, 60, 70, 80}});
    SRGraphStyle style;
    style.SetFillKind(2);
    style.SetFillColor(RGB(0, 0, 200));
    style.SetFrameKind(4);
    style.SetFrameColor(RGB(0, 150, 0));
    style.SetFrameWidth(1);
    chart.graph.SetStyle(0, 0, -1, -1, &style);
    const QImage image = chart.Draw();
    // The last bar drawn is index 3, at the top: its row is 3, not counted from the bottom.
    EXPECT_EQ(display->GetDrawRow(), 3);
    // Index 3 runs to 80 at x 320: its right end is framed in the solid green pen.
    int green = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 318; x <= 321; ++x)
            green += image.pixel(x, y) == qRgb(0, 150, 0);
    EXPECT_GT(green, 20);
    EXPECT_EQ(image.pixel(310, 25), qRgb(0, 0, 200));
}

TEST_F(Bars, ContrastSituationMarksAreHatchedUnlessHatchingsAreInUse)
{
    CVantrelPreferences::SetInt("SituationsPerBar", 1, TRUE, HKEY_CURRENT_USER, CString());
    data.m_bSituations = TRUE;
    CSituationRecord situation;
    situation.m_strID = "CS1";
    situation.m_strName = "flag";
    situation.m_strColor = "255, 128, 0";
    data.m_intervalEnds[0] = "2026-01-05-10.15.00.000000";
    struct Case
    {
        int contrast, hatchings;
        bool hatched;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}})
    {
        SCOPED_TRACE(testing::Message() << "contrast " << c.contrast << " hatchings " << c.hatchings);
        CVantrelPreferences::SetInt("ContrastSituations", c.contrast, TRUE, HKEY_CURRENT_USER, CString());
        CVantrelPreferences::SetInt("UseHatchings", c.hatchings, TRUE, HKEY_CURRENT_USER, CString());
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        // One bar from x 1 to 37: its mark 39 px wide round x 20, above the bar's top at 180.
        DisplayChart chart(display, CRect(0, 0, 40, 200));
        display->SetGraphStyle(11);
        display->SetFixedRange(0, 100);
        chart.Fill({{10}});
        chart.GroupColor(0, kColors[0]);
        display->AddSituation("2026-01-05-10.15.00.000000", situation);
        const QImage image = chart.Draw();
        int marked = 0;
        for (int x = 4; x < 36; ++x)
            marked += image.pixel(x, 50) == qRgb(255, 128, 0);
        if (c.hatched)
        {
            EXPECT_GT(marked, 0);
            EXPECT_LT(marked, 32 / 2);
        }
        else
            EXPECT_EQ(marked, 32);
    }
    CVantrelPreferences::SetInt("ContrastSituations", 0, TRUE, HKEY_CURRENT_USER, CString());
    CVantrelPreferences::SetInt("UseHatchings", 0, TRUE, HKEY_CURRENT_USER, CString());
}
