// Drawing of the kit's line display with bad input (a NaN gap, a single point, no
// points), the value scale's adjustment, and decimal scale labels.
#include "ChartTestSupport.h"
#include "SRGDecimalScale.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace charttest;

namespace
{
int SeriesPixels(const QImage& image, int fromX, int toX)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x <= toX; ++x)
            count += image.pixel(x, y) == kSeries;
    return count;
}

TEST(ChartDrawing, NaNBreaksTheLineAndLeavesAGap)
{
    LineChart chart(401, 201);
    std::vector<double> values(101);
    for (int i = 0; i <= 100; ++i)
        values[static_cast<size_t>(i)] = i % 2 ? 10.0 : 20.0;
    values[50] = std::numeric_limits<double>::quiet_NaN();
    chart.Fill(values);
    EXPECT_EQ(chart.graph.GetRejectedValueCount(), 1);
    const QImage image = chart.Draw();
    const SRGLineLayout layout = chart.display->LineLayout(0);
    // Nothing between the points on either side of the null item, lines elsewhere.
    const int gapFrom = static_cast<int>(std::floor(layout.X(49))) + 1;
    const int gapTo = static_cast<int>(std::floor(layout.X(51))) - 1;
    ASSERT_LT(gapFrom, gapTo);
    EXPECT_EQ(SeriesPixels(image, gapFrom, gapTo), 0);
    EXPECT_GT(SeriesPixels(image, static_cast<int>(layout.X(10)), static_cast<int>(layout.X(20))), 20);
    EXPECT_GT(SeriesPixels(image, static_cast<int>(layout.X(80)), static_cast<int>(layout.X(90))), 20);
}

TEST(ChartDrawing, OnePointDrawsOneDot)
{
    LineChart chart(201, 101);
    chart.Fill({5.0});
    const QImage image = chart.Draw();
    int count = 0;
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kSeries)
            {
                ++count;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(count, 9); // a dot three pixels across
    EXPECT_EQ(maxX - minX, 2);
    EXPECT_EQ(maxY - minY, 2);
    // The empty range [5, 5] widened to [4, 6]: the dot in the middle.
    EXPECT_EQ(chart.display->GetScaleY().GetMin(), 4.0);
    EXPECT_EQ(chart.display->GetScaleY().GetMax(), 6.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 50.0, 2.0);
}

TEST(ChartDrawing, EmptyGroupDrawsOnlyTheFrame)
{
    LineChart chart(201, 101);
    chart.graph.SetHeader(0, "empty", TRUE);
    const QImage image = chart.Draw();
    const CRect plot = chart.display->GetPlotRect();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const bool frame = ((x == plot.left || x == plot.right) && y >= plot.top && y <= plot.bottom) ||
                               ((y == plot.top || y == plot.bottom) && x >= plot.left && x <= plot.right);
            ASSERT_EQ(image.pixel(x, y), frame ? 0xFF000000u : kBackground) << x << "," << y;
        }
}

TEST(ChartDrawing, AdjustScaleEndsAStepPastTheDataAndKeepsGivenRanges)
{
    struct Case
    {
        std::vector<double> values;
        DWORD style;
        double min;
        double max;
    };
    const Case cases[] = {
        // An empty range widened around its value.
        {{3.0, 3.0}, 0, 2.0, 4.0},
        {{0.0}, 0, -1.0, 1.0},
        // Past the data by a step of a tenth of the span: 90 and 100 under the top, -2 over
        // the bottom, 40 over it too; a low end of 0 stays and positive data starts no lower.
        {{0.0, 90.0}, 0, 0.0, 100.0},
        {{0.0, 100.0}, 0, 0.0, 110.0},
        {{-2.0, 7.0}, 0, -3.0, 8.0},
        {{40.0, 90.0}, 0, 35.0, 95.0},
        {{42.0, 90.0}, 0, 40.0, 95.0},
        {{1.0, 90.0}, 0, 0.0, 100.0},
        {{0.0, 0.37}, 0, 0.0, 0.4},
        // Within a quarter step of the next step's end, one step further.
        {{0.0, 39.8}, 0, 0.0, 45.0},
        {{-39.8, 1.0}, 0, -45.0, 5.0},
        // A given range and a logarithmic scale stay as they are.
        {{10.0, 90.0}, SRG_DS_FIXED_RANGE, 0.0, 80.0},
        {{10.0, 90.0}, SRG_DS_EXTEND_RANGE, 10.0, 80.0},
        {{10.0, 1000.0}, SRG_DS_LOG, 1.0, 3.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.values.back() << " style " << c.style);
        LineChart chart(100, 100);
        for (size_t i = 0; i < c.values.size(); ++i)
            chart.graph.SetValue(static_cast<int>(i), 0, c.values[i]);
        if (c.style & (SRG_DS_FIXED_RANGE | SRG_DS_EXTEND_RANGE))
        {
            chart.display->SetMinRangeY(0);
            chart.display->SetMaxRangeY(80);
        }
        chart.display->ModifyDisplayStyle(0, c.style);
        chart.Draw();
        EXPECT_NEAR(chart.display->GetScaleY().GetMin(), c.min, 1e-12);
        EXPECT_NEAR(chart.display->GetScaleY().GetMax(), c.max, 1e-12);
    }
}

TEST(ChartDrawing, DecimalLabelsDrawTheirTextsLeftOfThePlotWithoutOverlap)
{
    LineChart chart(500, 360);
    chart.display->SetLabelSetting(0x10);
    chart.display->ModifyDisplayStyle(0, SRG_DS_HIDE_INDEX_LABELS);
    chart.Fill({0.0, 80.0});
    chart.display->SetFixedRange(0, 80);
    const QImage image = chart.Draw();
    const CRect plot = chart.display->GetPlotRect();
    SRGraphLabelBlock* block = chart.display->GetValueBlock();
    ASSERT_GE(block->GetLabelCount(), 3);
    EXPECT_EQ(block->GetLabel(0)->GetAnnotation(), CString("0"));
    std::vector<CRect> rects;
    for (int i = 0; i < block->GetLabelCount(); ++i)
    {
        SRGraphLabel* label = block->GetLabel(i);
        const CRect rect = label->GetTextRect();
        EXPECT_LT(rect.right, plot.left) << i;
        for (const CRect& other : rects)
        {
            CRect both;
            EXPECT_FALSE(both.IntersectRect(rect, other)) << i;
        }
        rects.push_back(rect);
    }
    ExpectLabelsAsTextOut(image, block, "decimal labels");
    // The labels from the 300-pixel axis: 0 at the bottom, 80 at the top.
    EXPECT_EQ(block->GetLabel(block->GetLabelCount() - 1)->GetAnnotation(), CString("80"));
}
// Without a format string every label of a scale has one form: the decimals of its step
// and the thousands grouped (never "1.5e+06" beside "500000").
TEST(ChartDrawing, DecimalLabelsOfAScaleShareOneForm)
{
    struct Case
    {
        double minimum, maximum, step;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {0, 3.5e6, 5e5, {"0", "500,000", "1,000,000", "1,500,000", "2,000,000", "2,500,000", "3,000,000", "3,500,000"}},
        {0, 1, 0.25, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {-2000, 1000, 1000, {"-2,000", "-1,000", "0", "1,000"}},
        {0.1, 0.3, 0.1, {"0.1", "0.2", "0.3"}},
        {0, 1e9, 5e8, {"0", "500,000,000", "1,000,000,000"}},
    };
    SRGraph graph;
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    CDC dc(&painter);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.texts.back());
        SRGDecimalScale scale;
        scale.SetParent(&graph);
        scale.SetStartPos(CPoint(100, 350));
        scale.SetEndPos(CPoint(100, 50));
        scale.SetMinValue(c.minimum);
        scale.SetMaxValue(c.maximum);
        scale.SetResolution(c.step);
        scale.MakeLabels(&dc, nullptr);
        std::vector<std::string> texts;
        for (int i = 0; i < scale.GetLabelCount(); ++i)
            texts.push_back(scale.GetLabel(i)->GetAnnotation().ToStdString());
        EXPECT_EQ(texts, std::vector<std::string>(c.texts.begin(), c.texts.end()));
    }
    SRGDecimalScale scale;
    scale.SetFormatString("%.2f");
    EXPECT_EQ(scale.FormatValue(2.0), CString("2.00"));
    EXPECT_EQ(SRGDecimalScale::StepDecimals(0.05), 2);
    EXPECT_EQ(SRGDecimalScale::StepDecimals(20), 0);
}
} // namespace

// Horizontal bars: the index ticks stand up the left edge at the index labels' y and the
// value ticks along the bottom at the value labels' x.
TEST(ChartDrawing, HorizontalBarsDrawEachTickListOnItsLabelsEdge)
{
    LineChart chart(500, 360);
    chart.display->SetChartType(1, 2);
    chart.display->SetLabelSetting(0x10);
    chart.Fill({10.0, 40.0, 80.0, 20.0});
    chart.display->SetFixedRange(0, 80);
    const QImage image = chart.Draw();
    const CRect plot = chart.display->GetPlotRect();
    const int tick = chart.display->GetTickSize();
    const std::vector<int> indexTicks = chart.display->IndexTicks();
    const std::vector<int> valueTicks = chart.display->ValueTicks();
    ASSERT_GE(indexTicks.size(), 2u);
    ASSERT_GE(valueTicks.size(), 2u);
    SRGraphLabelBlock* values = chart.display->GetValueBlock();
    ASSERT_EQ(static_cast<size_t>(values->GetLabelCount()), valueTicks.size());
    for (size_t i = 0; i < valueTicks.size(); ++i)
    {
        const int x = valueTicks[i];
        ASSERT_GE(x, plot.left);
        ASSERT_LE(x, plot.right);
        const CRect text = values->GetLabel(static_cast<int>(i))->GetTextRect();
        EXPECT_LE(text.left, x);
        EXPECT_GE(text.right, x);
        EXPECT_NE(image.pixel(x, plot.bottom + tick), kBackground) << "value tick at " << x;
    }
    for (int y : indexTicks)
    {
        ASSERT_GE(y, plot.top);
        ASSERT_LE(y, plot.bottom);
        EXPECT_NE(image.pixel(plot.left - tick, y), kBackground) << "index tick at " << y;
    }
    // Nothing in the left strip beside the frame but the index ticks.
    for (int y = plot.top + 1; y < plot.bottom; ++y)
    {
        const bool atTick = std::find(indexTicks.begin(), indexTicks.end(), y) != indexTicks.end();
        EXPECT_TRUE(atTick || image.pixel(plot.left - 1, y) == kBackground) << "stray tick at " << y;
    }
}
