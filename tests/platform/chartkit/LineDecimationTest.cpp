// Line decimation: a million points drawn from the min/max tree match the full polyline
// at the full range, zoomed in and below one point a column; the tree is built once and
// reused, each frame reads few values directly, and one change rebuilds one group's tree.
#include "ChartTestSupport.h"
#include "SRGLineDecimator.h"

#include <gmock/gmock.h>

#include <cstdint>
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

// Each extreme is the first of its value in index order: with ties the decimated line
// takes the same points whichever part of the tree a query reads them from.
TEST_F(LineDecimation, TreeQueriesMatchAScanOfTheRange)
{
    constexpr size_t kCount = 100000;
    SRGGroupData walk;
    SRGGroupData gappy;
    SRGGroupData ties;
    SRGGroupData tiesAndNulls;
    for (size_t i = 0; i < kCount; ++i)
    {
        walk.SetValue(i, (*values)[i]);
        gappy.SetValue(i, (*values)[i]);
        // Few distinct values: every block holds equal lowest and highest ones.
        ties.SetValue(i, static_cast<double>((i * 7919) % 5));
        tiesAndNulls.SetValue(i, static_cast<double>((i * 31) % 7));
    }
    for (size_t i = 3; i < kCount; i += 97)
        tiesAndNulls.SetNull(i);
    gappy.SetNull(777);
    const struct
    {
        const char* name;
        SRGGroupData* data;
    } cases[] = {{"random walk", &walk}, {"with a null", &gappy}, {"ties", &ties}, {"ties and nulls", &tiesAndNulls}};
    for (const auto& c : cases)
    {
        SRGGroupData& data = *c.data;
        const SRGLineTree& tree = data.Tree();
        std::mt19937 random(7);
        for (int round = 0; round < 2000; ++round)
        {
            size_t a = random() % kCount;
            size_t b = random() % kCount;
            if (round % 3 == 0)
                b = std::min<size_t>(kCount - 1, a + random() % 600);
            if (a > b)
                std::swap(a, b);
            uint64_t reads = 0;
            const SRGLineTree::Extremes extremes = tree.Query(data.Values(), data.Nulls(), a, b, reads);
            // A plain scan, as SRGLineTree::Scan reads: the first value, then any lower.
            size_t low = SIZE_MAX;
            size_t high = SIZE_MAX;
            for (size_t i = a; i <= b; ++i)
                if (!data.IsNull(i))
                {
                    if (low == SIZE_MAX || data.Value(i) < data.Value(low))
                        low = i;
                    if (high == SIZE_MAX || data.Value(i) > data.Value(high))
                        high = i;
                }
            const std::string what = std::string(c.name) + " " + std::to_string(a) + ".." + std::to_string(b);
            ASSERT_EQ(extremes.minValue, data.Value(low)) << what;
            ASSERT_EQ(extremes.maxValue, data.Value(high)) << what;
            ASSERT_EQ(extremes.minIndex, low) << what;
            ASSERT_EQ(extremes.maxIndex, high) << what;
            ASSERT_LE(reads, 2 * SRGLineTree::kBlock) << what;
            if (data.NullCount() == 0 && a < b)
            {
                const SRGLineTree::Extremes unbroken = tree.QueryUnbroken(data.Values(), a, b, reads);
                ASSERT_EQ(unbroken.minIndex, low) << what << " unbroken";
                ASSERT_EQ(unbroken.maxIndex, high) << what << " unbroken";
                ASSERT_EQ(unbroken.minValue, data.Value(low)) << what << " unbroken";
                ASSERT_EQ(unbroken.maxValue, data.Value(high)) << what << " unbroken";
            }
        }
    }
}

// The decimated points worked out the plain way: every point's column from its own x,
// each column's first, lowest, highest and last non-null point by a scan, a null item
// between two points breaking the run.
struct PlainLine
{
    std::vector<POINT> points;
    std::vector<int> runLengths;
};

PlainLine PlainDecimation(const SRGGroupData& data, const SRGLineLayout& layout)
{
    PlainLine line;
    const double last = static_cast<double>(data.Count() - 1);
    const double indexAtLeft = layout.firstIndex + (layout.plot.left - layout.left) / layout.pixelsPerIndex;
    const double indexAtRight = layout.firstIndex + (layout.plot.right + 1 - layout.left) / layout.pixelsPerIndex;
    const size_t first = static_cast<size_t>(std::max(0.0, std::floor(indexAtLeft) - 1));
    const size_t end = static_cast<size_t>(std::min(last, std::ceil(indexAtRight) + 1));
    auto column = [&](size_t i) { return static_cast<LONG>(std::floor(layout.X(static_cast<double>(i)))); };
    bool open = false;
    size_t previous = 0;
    auto add = [&](size_t i, LONG x)
    {
        if (open && i == previous)
            return;
        if (open && i > previous + 1 && data.AnyNull(previous + 1, i - 1))
            open = false;
        if (!open)
            line.runLengths.push_back(0);
        open = true;
        line.points.push_back(POINT{x, static_cast<LONG>(std::floor(layout.Y(data.Value(i))))});
        ++line.runLengths.back();
        previous = i;
    };
    const bool sparse = layout.pixelsPerIndex > 0.5;
    for (size_t i = first; i <= end;)
    {
        size_t columnEnd = i;
        while (!sparse && columnEnd < end && column(columnEnd + 1) == column(i))
            ++columnEnd;
        std::vector<size_t> kept;
        for (size_t k = i; k <= columnEnd; ++k)
            if (!data.IsNull(k))
                kept.push_back(k);
        if (kept.empty())
            open = false;
        else if (sparse)
            add(kept[0], column(kept[0]));
        else
        {
            size_t low = kept[0];
            size_t high = kept[0];
            for (size_t k : kept)
            {
                low = data.Value(k) < data.Value(low) ? k : low;
                high = data.Value(k) > data.Value(high) ? k : high;
            }
            for (size_t k : {kept.front(), std::min(low, high), std::max(low, high), kept.back()})
                add(k, column(i));
        }
        i = columnEnd + 1;
    }
    return line;
}

TEST_F(LineDecimation, PointsMatchAPlainScanOfEachColumn)
{
    SRGGroupData data;
    const size_t count = 200000;
    for (size_t i = 0; i < count; ++i)
        data.SetValue(i, (*values)[i]);
    SRGGroupData gappy;
    for (size_t i = 0; i < count; ++i)
        gappy.SetValue(i, (*values)[i]);
    // Lone nulls, a run of nulls wider than a column, nulls at a column's ends.
    for (size_t i : {size_t{3}, size_t{517}, size_t{518}, size_t{40000}, size_t{199990}})
        gappy.SetNull(i);
    for (size_t i = 90000; i < 93000; ++i)
        gappy.SetNull(i);
    struct Case
    {
        const char* name;
        double firstIndex;
        double visible; // indexes across the plot
        int left;
    };
    const Case cases[] = {{"whole", 0, count - 1, 40},       {"odd width", 13.25, 177777.5, 37},
                          {"ten percent", 85000, 20000, 55}, {"few a column", 120000.5, 1900, 61},
                          {"sparse", 5000, 700, 40},         {"two a column", 91000, 2399, 40}};
    for (SRGGroupData* group : {&data, &gappy})
        for (const Case& c : cases)
        {
            SRGLineLayout layout;
            layout.plot = CRect(c.left, 10, c.left + 1199, 590);
            layout.left = c.left;
            layout.firstIndex = c.firstIndex;
            layout.pixelsPerIndex = layout.plot.Width() / c.visible;
            layout.bottom = layout.plot.bottom;
            layout.minValue = -600;
            layout.pixelsPerValue = 0.47;
            SRGLineDecimator decimator;
            uint64_t reads = 0;
            decimator.Layout(*group, layout, reads);
            const PlainLine plain = PlainDecimation(*group, layout);
            const std::string name = std::string(c.name) + (group == &gappy ? " with nulls" : "");
            ASSERT_EQ(decimator.Points().size(), plain.points.size()) << name;
            for (size_t k = 0; k < plain.points.size(); ++k)
            {
                ASSERT_EQ(decimator.Points()[k].x, plain.points[k].x) << name << " point " << k;
                ASSERT_EQ(decimator.Points()[k].y, plain.points[k].y) << name << " point " << k;
            }
            ASSERT_EQ(decimator.Runs().size(), plain.runLengths.size()) << name;
            for (size_t r = 0; r < plain.runLengths.size(); ++r)
                EXPECT_EQ(decimator.Runs()[r].count, plain.runLengths[r]) << name << " run " << r;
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
    // At the k-th point and 2 px above and below it: within 3 px after rounding.
    for (int k : {0, 1, 250, 500, 998, 999})
        for (int offset : {0, -2, 2})
        {
            const int index = first + k;
            const CPoint click(static_cast<int>(std::lround(layout.X(index))),
                               static_cast<int>(std::lround(layout.Y((*values)[static_cast<size_t>(index)]))) + offset);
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
            EXPECT_EQ(position.index, nearest) << "k " << k << ", " << offset << " px";
            if (offset == 0)
            {
                EXPECT_LE(std::abs(position.index - index), 1) << "k " << k;
            }
            EXPECT_EQ(position.kind, SRG_HIT_LINE_POINT);
        }
    SRGraphPosition none;
    EXPECT_TRUE(chart.graph.HitTest(CPoint(layout.plot.left + 5, layout.plot.top + 1), none) == false ||
                none.group == 999);
}
} // namespace
