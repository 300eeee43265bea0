// Line decimation: a million points drawn from the min/max tree match the full polyline
// at the full range, zoomed in and below one point a column; the tree is built once and
// reused, each frame reads few values directly, and one change rebuilds one group's tree.
#include "ChartTestSupport.h"

#include <gmock/gmock.h>

#include <random>

using namespace charttest;

namespace
{
constexpr int kWidth = 1200;
constexpr int kHeight = 600;
constexpr size_t kPoints = 1000000;

struct LineDecimation : ::testing::Test
{
    static void SetUpTestSuite() { values = new std::vector<double>(RandomWalk(kPoints)); }
    static void TearDownTestSuite()
    {
        delete values;
        values = nullptr;
    }
    static std::vector<double>* values;
};
std::vector<double>* LineDecimation::values = nullptr;

struct Range
{
    const char* name;
    int first;
    int last;
};

TEST_F(LineDecimation, TreeQueriesMatchAScanOfTheRange)
{
    SRGGroupData data;
    for (size_t i = 0; i < 100000; ++i)
        data.SetValue(i, (*values)[i]);
    data.SetNull(777);
    const SRGLineTree& tree = data.Tree();
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round)
    {
        size_t a = random() % 100000;
        size_t b = random() % 100000;
        if (round % 3 == 0)
            b = std::min<size_t>(99999, a + random() % 600);
        if (a > b)
            std::swap(a, b);
        uint64_t reads = 0;
        const SRGLineTree::Extremes extremes = tree.Query(data.Values(), data.Nulls(), a, b, reads);
        double low = 1e300;
        double high = -1e300;
        for (size_t i = a; i <= b; ++i)
            if (!data.IsNull(i))
            {
                low = std::min(low, data.Value(i));
                high = std::max(high, data.Value(i));
            }
        ASSERT_EQ(extremes.minValue, low) << a << ".." << b;
        ASSERT_EQ(extremes.maxValue, high) << a << ".." << b;
        ASSERT_EQ(data.Value(extremes.minIndex), low);
        ASSERT_LE(reads, 2 * SRGLineTree::kBlock);
    }
}

TEST_F(LineDecimation, MatchesTheFullPolylineColumnByColumn)
{
    LineChart chart(kWidth, kHeight);
    chart.Fill(*values);
    const Range ranges[] = {{"full", -1, -1}, {"ten percent", 450000, 550000}, {"0.1 percent", 700000, 701000}};
    for (const Range& range : ranges)
    {
        const QImage drawn = chart.Draw(range.first, range.last);
        const int first = range.first < 0 ? 0 : range.first;
        const int last = range.last < 0 ? static_cast<int>(kPoints) - 1 : range.last;
        const std::vector<double> visible(values->begin() + first, values->begin() + last + 1);
        // The reference lays the visible points out as the display did, index 0 at the left.
        LineChart frame(kWidth, kHeight);
        frame.Fill(visible);
        frame.display->SetFixedRange(chart.display->GetScaleY().GetMin(), chart.display->GetScaleY().GetMax());
        frame.Draw();
        QImage reference = ReferenceLine(frame, visible);
        if (first > 0 || last < static_cast<int>(kPoints) - 1)
        {
            // Neighbours beyond the edges continue the line out of the plot.
            std::vector<double> wider(values->begin() + std::max(0, first - 1),
                                      values->begin() + std::min<int>(kPoints - 1, last + 1) + 1);
            LineChart shifted(kWidth, kHeight);
            shifted.Fill(visible);
            shifted.display->SetFixedRange(chart.display->GetScaleY().GetMin(), chart.display->GetScaleY().GetMax());
            shifted.Draw();
            SRGLineLayout layout = shifted.display->LineLayout(0);
            reference.fill(kBackground);
            QPainter painter(&reference);
            painter.setClipRect(
                QRect(layout.plot.left, layout.plot.top, layout.plot.Width() + 1, layout.plot.Height() + 1));
            painter.setPen(ReferencePen());
            std::vector<QPoint> points;
            const int offset = first > 0 ? 1 : 0;
            for (size_t i = 0; i < wider.size(); ++i)
                points.push_back(DevicePoint(layout, static_cast<double>(i) - offset, wider[i]));
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
        const CRect plot = chart.display->GetPlotRect();
        const auto ours = SeriesColumns(drawn, plot);
        const auto theirs = SeriesColumns(reference, plot);
        ASSERT_EQ(ours.size(), theirs.size());
        int drawnColumns = 0;
        for (size_t c = 0; c < ours.size(); ++c)
        {
            ASSERT_EQ(ours[c].top < 0, theirs[c].top < 0) << range.name << " column " << c;
            if (ours[c].top < 0)
                continue;
            ++drawnColumns;
            EXPECT_LE(std::abs(ours[c].top - theirs[c].top), 1) << range.name << " column " << c;
            EXPECT_LE(std::abs(ours[c].bottom - theirs[c].bottom), 1) << range.name << " column " << c;
        }
        EXPECT_GE(drawnColumns, static_cast<int>(ours.size() * 9 / 10)) << range.name;
        long differing = 0;
        for (int y = plot.top + 1; y < plot.bottom; ++y)
            for (int x = plot.left + 1; x < plot.right; ++x)
                differing += (drawn.pixel(x, y) == kSeries) != (reference.pixel(x, y) == kSeries);
        const long pixels = static_cast<long>(plot.Width() - 1) * (plot.Height() - 1);
        EXPECT_LE(differing, pixels / 1000) << range.name << ": " << differing << " of " << pixels;
    }
}

TEST_F(LineDecimation, BuildsTheTreeOnceAndReadsFewValuesAFrame)
{
    LineChart chart(kWidth, kHeight);
    chart.Fill(*values);
    chart.Fill(*values, 1);
    const int width = chart.width;
    for (int frame = 0; frame < 60; ++frame)
    {
        const int span = std::max(1000, static_cast<int>(kPoints) >> (frame % 10));
        const int room = static_cast<int>(kPoints) - span;
        const int first = room > 0 ? (frame * 7919) % room : 0;
        const uint64_t before = chart.graph.RawReads();
        chart.Draw(first, first + span - 1);
        // Two groups drawn: at most 32 direct reads a column each.
        EXPECT_LE(chart.graph.RawReads() - before, 2u * 32u * static_cast<uint64_t>(width)) << "frame " << frame;
    }
    EXPECT_EQ(chart.graph.TreeBuilds(), 2); // one per group
    chart.graph.SetValue(5, 1, 42.0);
    chart.Draw();
    chart.Draw(0, 50000);
    EXPECT_EQ(chart.graph.GetGroupData(0)->TreeBuilds(), 1);
    EXPECT_EQ(chart.graph.GetGroupData(1)->TreeBuilds(), 2);
}

TEST_F(LineDecimation, LineHitTestsComeFromTheTree)
{
    LineChart chart(kWidth, kHeight);
    chart.Fill(*values);
    const int first = 300000;
    chart.Draw(first, first + 999);
    // One registration for the line and one for the plot, not one per value.
    EXPECT_LE(chart.graph.GetRegistrationCount(), static_cast<size_t>(2 * kWidth));
    EXPECT_LE(chart.graph.GetRegistrationCount(), 4u);
    const SRGLineLayout layout = chart.display->LineLayout(0);
    for (int k : {0, 1, 250, 500, 998, 999})
    {
        const int index = first + k;
        const CPoint click(static_cast<int>(std::lround(layout.X(index))),
                           static_cast<int>(std::lround(layout.Y((*values)[static_cast<size_t>(index)]))));
        // The nearest point to the click, by brute force over every point.
        int nearest = -1;
        double best = 1e300;
        for (int i = 0; i < static_cast<int>(kPoints); ++i)
        {
            const double dx = layout.X(i) - click.x;
            const double dy = layout.Y((*values)[static_cast<size_t>(i)]) - click.y;
            if (dx * dx + dy * dy < best)
            {
                best = dx * dx + dy * dy;
                nearest = i;
            }
        }
        SRGraphPosition position;
        ASSERT_TRUE(chart.graph.HitTest(click, position)) << k;
        EXPECT_EQ(position.group, 0);
        EXPECT_EQ(position.index, nearest) << "k " << k;
        EXPECT_LE(std::abs(position.index - index), 1) << "k " << k;
        EXPECT_EQ(position.kind, SRG_HIT_LINE_POINT);
    }
    SRGraphPosition none;
    EXPECT_TRUE(chart.graph.HitTest(CPoint(layout.plot.left + 5, layout.plot.top + 1), none) == false ||
                none.group == 999);
}
} // namespace
