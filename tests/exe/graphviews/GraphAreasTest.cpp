#include "GraphViewsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct Areas : ::testing::Test
{
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
};
} // namespace

TEST_F(Areas, AreasFillUnderTheirPolygonAndDropToTheBaseAtNulls)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(14);
    display->SetFixedRange(0, 100);
    // Five points 100 px apart; the middle one null.
    chart.Fill({{50, 50, std::nan(""), 50, 50}});
    chart.GroupColor(0, RGB(0, 128, 0));
    const QImage image = chart.Draw();
    const QRgb green = qRgb(0, 128, 0);
    EXPECT_EQ(image.pixel(50, 150), green);
    EXPECT_EQ(image.pixel(50, 95), kWhite);
    // Around the null the polygon comes down to the bottom.
    EXPECT_EQ(image.pixel(200, 150), kWhite);
    EXPECT_EQ(image.pixel(350, 150), green);
    SRGraphPosition hit;
    ASSERT_TRUE(chart.graph.HitTest(CPoint(100, 100), hit));
    EXPECT_EQ(hit.index, 1);
    EXPECT_FALSE(chart.graph.HitTest(CPoint(200, 200), hit) && hit.index == 2);
}

TEST_F(Areas, MixedSeriesDrawLinesWithMarkersOrBarsByStyle)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetChartType(2, 25);
    display->SetFixedRange(0, 100);
    chart.Fill({{25, 75}, {50, 50}});
    SRGraphStyle line;
    line.SetObjectType(2);
    line.SetFrameKind(4);
    line.SetFrameColor(RGB(200, 0, 0));
    line.SetFrameWidth(1);
    chart.graph.SetStyle(0, 0, -1, -1, &line);
    SRGraphStyle bars;
    bars.SetObjectType(5);
    bars.SetFillKind(2);
    bars.SetFillColor(RGB(0, 0, 200));
    bars.SetFrameKind(0);
    chart.graph.SetStyle(1, 1, -1, -1, &bars);
    const QImage image = chart.Draw();
    // Bars of group 1 from 100 to the bottom at the slot centres 100 and 300.
    EXPECT_EQ(image.pixel(100, 150), qRgb(0, 0, 200));
    EXPECT_EQ(image.pixel(100, 90), kWhite);
    // The line of group 0 from (100, 150) to (300, 50): red at its middle.
    int red = 0;
    for (int y = 95; y <= 105; ++y)
        red += image.pixel(200, y) == qRgb(200, 0, 0);
    EXPECT_GT(red, 0);

    // Frame kind 0: no line at all.
    line.SetFrameKind(0);
    chart.graph.SetStyle(0, 0, -1, -1, &line);
    display->SetPrepared(FALSE);
    const QImage without = chart.Draw();
    red = 0;
    for (int y = 95; y <= 105; ++y)
        red += without.pixel(200, y) == qRgb(200, 0, 0);
    EXPECT_EQ(red, 0);
}

TEST_F(Areas, LinesKeepTheKitsDirectRunsThroughTheProgramsPenChoice)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(1);
    std::vector<double> values(200000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i % 97);
    // Two runs of two or more points and a lone point between two nulls.
    values[1000] = std::nan("");
    values[1002] = std::nan("");
    chart.Fill({values});
    display->SetFixedRange(0, 96);
    SRGraphStyle pen;
    pen.SetFrameKind(4);
    pen.SetFrameWidth(1);
    pen.SetFrameColor(RGB(0, 0, 255));
    chart.graph.SetStyle(0, 0, -1, -1, &pen);
    chart.Draw();
    EXPECT_EQ(display->GetDirectLineCount(), 2);
}

TEST_F(Areas, EachAreaShowsItsOwnGroupsStyleLargestFirst)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetGraphStyle(14);
    display->SetFixedRange(0, 100);
    // Group 0 low and group 1 high: group 1 is drawn first and group 0 stays in front.
    chart.Fill({{30, 30, 30}, {80, 80, 80}});
    chart.GroupColor(0, RGB(200, 0, 0));
    chart.GroupColor(1, RGB(0, 0, 200));
    const QImage image = chart.Draw();
    EXPECT_EQ(image.pixel(200, 200 - 15 * 2), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(200, 200 - 50 * 2), qRgb(0, 0, 200));
    EXPECT_EQ(image.pixel(200, 200 - 90 * 2), kWhite);
}

TEST_F(Areas, AMixedLineTakesEachSegmentsColourFromItsEndAndMarksItsPoints)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetChartType(2, 25);
    display->SetFixedRange(0, 100);
    // Four points at the slot centres 50, 150, 250 and 350, all at y 100.
    chart.Fill({{50, 50, 50, 50}});
    SRGraphStyle red;
    red.SetObjectType(2);
    red.SetFrameKind(4);
    red.SetFrameWidth(1);
    red.SetFrameColor(RGB(200, 0, 0));
    red.SetWidget("SQUARE");
    red.SetWidgetColor(RGB(0, 150, 0));
    red.SetWidgetSize(18);
    chart.graph.SetStyle(0, 0, -1, -1, &red);
    SRGraphStyle blue = red;
    blue.SetFrameColor(RGB(0, 0, 200));
    chart.graph.SetStyle(0, 0, 2, 2, &blue);
    const QImage image = chart.Draw();
    EXPECT_EQ(image.pixel(100, 100), qRgb(200, 0, 0)) << "the segment to index 1";
    EXPECT_EQ(image.pixel(200, 100), qRgb(0, 0, 200)) << "the segment to index 2";
    EXPECT_EQ(image.pixel(300, 100), qRgb(200, 0, 0)) << "the segment to index 3";
    for (int x : {50, 150, 250, 350})
        EXPECT_EQ(image.pixel(x, 104), qRgb(0, 150, 0)) << "the marker at " << x;
    EXPECT_EQ(image.pixel(100, 104), kWhite);
}
