#include "GraphViewsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr COLORREF kPieColors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};

struct Pies : ::testing::Test
{
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
};
} // namespace

TEST_F(Pies, SlicesShowTheirColourAtTheirMiddleAndDepthBelow)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 400), 400, 400);
    display->SetGraphStyle(13);
    display->SetPieTilt(30);
    display->SetLabelSetting(0);
    chart.Fill({{50}, {30}, {20}});
    for (int g = 0; g < 3; ++g)
        chart.GroupColor(g, kPieColors[g]);
    const QImage image = chart.Draw();
    const double r = 400 * 0.8 * 0.5;
    const double ry = std::sin(30 * 3.1415926 / 180) * r;
    const double d = std::cos(30 * 3.1415926 / 180) * ry * 0.5;
    const int cx = 200;
    const int cy = static_cast<int>(200 - d / 2);
    double start = 0;
    for (int g = 0; g < 3; ++g)
    {
        const double sweep = 6.2831852 * std::vector<double>{0.5, 0.3, 0.2}[g];
        const double mid = start + sweep / 2;
        start += sweep;
        const int x = static_cast<int>(cx + std::cos(mid) * r * 0.6);
        const int y = static_cast<int>(cy + std::sin(mid) * ry * 0.6);
        EXPECT_EQ(image.pixel(x, y), Rgb(kPieColors[g])) << "group " << g;
    }
    // Below the front of the top face (angle 90 degrees, inside the first slice): its side.
    EXPECT_EQ(image.pixel(cx, static_cast<int>(cy + ry + d / 2)), Rgb(kPieColors[0]));
    EXPECT_EQ(image.pixel(cx, static_cast<int>(cy + ry + d + 4)), kWhite);
    SRGraphPosition hit;
    ASSERT_TRUE(chart.graph.HitTest(CPoint(cx - 20, cy - 20), hit));
    EXPECT_EQ(hit.group, 1);
}

TEST_F(Pies, OneItemIsAFullDiscAndANegativeValueTurnsToBars)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 400), 400, 400);
    display->SetGraphStyle(4);
    chart.Fill({{7}});
    chart.GroupColor(0, kPieColors[2]);
    const QImage disc = chart.Draw();
    for (double angle : {0.3, 1.9, 3.5, 5.1})
        EXPECT_EQ(disc.pixel(static_cast<int>(200 + std::cos(angle) * 100), static_cast<int>(200 + std::sin(angle) * 100)),
                  Rgb(kPieColors[2]))
            << angle;

    auto* negative = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart bars(negative, CRect(0, 0, 400, 400), 400, 400);
    negative->SetGraphStyle(13);
    bars.Fill({{-5, 10}});
    bars.GroupColor(0, kPieColors[1]);
    const QImage first = bars.Draw();
    EXPECT_EQ(negative->GetChartMajor(), 2);
    EXPECT_EQ(negative->GetChartSubtype(), 3);
    EXPECT_EQ(first.pixel(300, 150), kWhite) << "nothing in the pass that found the negative value";
    // The next paint draws grouped bars: 10 up from the zero line, -5 down from it.
    const QImage next = bars.Draw();
    EXPECT_EQ(next.pixel(300, 150), Rgb(kPieColors[1]));
    EXPECT_EQ(next.pixel(100, 320), Rgb(kPieColors[1]));
    EXPECT_EQ(next.pixel(100, 150), kWhite);

    auto* zero = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart nothing(zero, CRect(0, 0, 400, 400), 400, 400);
    zero->SetGraphStyle(13);
    nothing.Fill({{0}});
    nothing.GroupColor(0, kPieColors[0]);
    const QImage empty = nothing.Draw();
    EXPECT_EQ(zero->GetChartMajor(), 1) << "a value of 0 is no negative value";
    EXPECT_EQ(empty.pixel(200, 200), kWhite);
}

TEST_F(Pies, LabelsStandAtTheirExplodesDistanceAndSlicesUnderOnePercentHaveNone)
{
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 400), 400, 400);
    display->SetGraphStyle(13);
    display->SetPieTilt(30);
    display->SetLabelSetting(0x10);
    // 69.5 %, 0.5 % (no label), exactly 1 % (a label) and 29 %, exploded 4, 1, 2 and 0.
    const std::vector<double> values = {69.5, 0.5, 1, 29};
    const int explodes[] = {4, 1, 2, 0};
    for (int g = 0; g < 4; ++g)
    {
        chart.graph.SetValue(0, g, values[g]);
        SRGraphStyle style;
        style.SetFillKind(2);
        style.SetFillColor(kPieColors[g % 3]);
        style.SetExplode(explodes[g]);
        style.SetLabelMode(3);
        chart.graph.SetStyle(g, g, -1, -1, &style);
    }
    chart.Draw();
    const std::vector<CVantrelSRGraphDisplay::PieLabelPlace> places = display->PieLabelPlaces();
    ASSERT_EQ(places.size(), 3u);
    const double r = 400 * 0.8 * 0.5;
    const double ry = std::sin(30 * 3.1415926 / 180) * r;
    const double d = std::cos(30 * 3.1415926 / 180) * ry * 0.5;
    const double cy = static_cast<int>(200 - d / 2);
    const double factors[] = {1.3, 1.2, 1.15, 1.1};
    const char* texts[] = {"69.50%", "", "1.00%", "29.00%"};
    double start = 0;
    size_t shown = 0;
    for (int g = 0; g < 4; ++g)
    {
        const double end = start + 6.2831852 * values[g] / 100;
        const double mid = (start + end) / 2;
        start = end;
        if (g == 1)
            continue;
        SCOPED_TRACE(g);
        const CVantrelSRGraphDisplay::PieLabelPlace& place = places[shown++];
        EXPECT_EQ(place.text, texts[g]);
        // Below the centre the label moves down by the depth as well.
        const double y = cy + std::sin(mid) * (factors[g] * ry + 3) + (std::sin(mid) > 0 ? d : 0);
        EXPECT_EQ(place.position.x, static_cast<int>(200 + std::cos(mid) * (factors[g] * r + 3)));
        EXPECT_EQ(place.position.y, static_cast<int>(y));
        EXPECT_EQ(place.sector, static_cast<int>(mid * 180 / 3.1415926 / 45) % 8);
    }
}

TEST(PieLabels, TextFollowsTheLabelMode)
{
    struct Case
    {
        int mode;
        const char* text;
    };
    for (const Case c : {Case{0, ""}, Case{2, "12.500000"}, Case{3, "25.00%"}, Case{5, "CPU"},
                         Case{7, "CPU=12.500000 (25.00%)"}, Case{1, "12.5 (25.00%)"}})
        EXPECT_EQ(CVantrelSRGraphDisplay::PieLabelText(c.mode, "CPU", 12.5, 25), c.text) << c.mode;
}

TEST_F(Pies, LabelsTakeTheDisplaysFontAndTextColour)
{
    // The ink of the labels round a pie of two slices, in the display's font size and colour.
    auto labelInk = [this](int size)
    {
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        DisplayChart chart(display, CRect(0, 0, 400, 400), 400, 400);
        display->SetGraphStyle(4);
        display->SetLabelSetting(0x10);
        display->SetFontSize(size);
        display->SetTextColor(RGB(0, 0, 255));
        chart.Fill({{60}, {40}});
        for (int g = 0; g < 2; ++g)
        {
            SRGraphStyle style;
            style.SetFillKind(2);
            style.SetFillColor(kPieColors[g]);
            style.SetLabelMode(3);
            chart.graph.SetStyle(g, g, -1, -1, &style);
        }
        const QImage image = chart.Draw();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb pixel = image.pixel(x, y);
                ink += qBlue(pixel) > 128 && qRed(pixel) < 100 && qGreen(pixel) < 100;
            }
        return ink;
    };
    const int small = labelInk(8);
    const int large = labelInk(24);
    EXPECT_GT(small, 0);
    EXPECT_GT(large, 2 * small);
}
