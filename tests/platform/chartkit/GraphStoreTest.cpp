// The graph store: values with null items, headers, styles over ranges, summaries, hit
// regions, positions, storage per point and the components it owns.
#include "ChartTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace charttest;

namespace
{
TEST(GraphStore, BadValuesAndOutOfRangeItemsReadAsNull)
{
    SRGraph graph;
    EXPECT_TRUE(graph.SetValue(0, 0, 1.5));
    EXPECT_FALSE(graph.SetValue(1, 0, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(graph.SetValue(2, 0, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(graph.SetValue(3, 0, -std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(graph.SetValue(6, 0, 4.0));
    EXPECT_EQ(graph.GetRejectedValueCount(), 3);
    EXPECT_EQ(graph.GetPointCount(0), 7);
    struct Case
    {
        int index;
        int group;
        bool null;
        double value;
    };
    const Case cases[] = {{0, 0, false, 1.5}, {1, 0, true, 0}, {2, 0, true, 0},  {4, 0, true, 0},
                          {6, 0, false, 4.0}, {7, 0, true, 0}, {-1, 0, true, 0}, {0, 5, true, 0}};
    for (const Case& c : cases)
    {
        bool null = false;
        EXPECT_EQ(graph.GetValue(c.index, c.group, &null), c.value) << c.index << "," << c.group;
        EXPECT_EQ(null, c.null) << c.index << "," << c.group;
    }
    EXPECT_EQ(graph.GetItemStyle(0, 5), nullptr);
    EXPECT_EQ(graph.GetGroupSummary(0), 5.5);
    EXPECT_EQ(graph.GetGroupSummary(9), 0.0);
}

TEST(GraphStore, HeadersStylesAnnotationsAndSums)
{
    SRGraph graph;
    for (int i = 0; i < 4; ++i)
    {
        graph.SetValue(i, 0, i + 1.0);
        graph.SetValue(i, 1, 10.0);
    }
    graph.SetHeader(1, "Second", TRUE);
    EXPECT_EQ(graph.GetHeader(1), CString("Second"));
    SRGraphStyle red;
    red.SetFillKind(2);
    red.SetFillColor(RGB(255, 0, 0));
    graph.SetStyle(0, 1, -1, -1, &red, TRUE);
    SRGraphStyle blue;
    blue.SetFillKind(2);
    blue.SetFillColor(RGB(0, 0, 255));
    graph.SetStyle(1, 1, 2, 3, &blue, TRUE);
    EXPECT_EQ(graph.GetItemStyle(0, 1)->GetFillColor(), RGB(255, 0, 0)); // the group's
    EXPECT_EQ(graph.GetItemStyle(2, 1)->GetFillColor(), RGB(0, 0, 255)); // its own
    EXPECT_EQ(graph.GetItemStyle(3, 0)->GetFillColor(), RGB(255, 0, 0));
    graph.SetAnnotation(2, 0, "   Monday  ");
    EXPECT_EQ(graph.GetLabelText(2, 0), CString("   Monday  "));
    EXPECT_EQ(graph.GetScopeSum(SRGScope{1, 2, -1, -1}), 2.0 + 3.0 + 20.0);
    EXPECT_EQ(graph.GetIndexCount(), 4);
}

TEST(GraphStore, TenMillionPointsTakeAtMostTwentyFourBytesAPoint)
{
    constexpr int kCount = 10000000;
    SRGraph graph;
    for (int i = 0; i < kCount; ++i)
        graph.SetValue(i, 0, std::sin(i * 0.001) * 100.0);
    graph.GetGroupData(0)->Tree();
    const double perPoint = static_cast<double>(graph.GetStorageBytes()) / kCount;
    RecordProperty("bytes_per_point", std::to_string(perPoint));
    EXPECT_LE(perPoint, 24.0);
}

TEST(GraphStore, HitTestGivesTheLastRegisteredRegion)
{
    SRGraph graph;
    graph.RegisterRect(0, 1, CRect(10, 10, 50, 50), nullptr);
    graph.RegisterRect(2, 3, CRect(30, 30, 70, 70), nullptr);
    const POINT triangle[] = {{100, 100}, {160, 100}, {100, 160}};
    graph.RegisterPolygon(4, 5, triangle, 3, nullptr);
    struct Case
    {
        CPoint at;
        bool hit;
        int group;
        int index;
    };
    const Case cases[] = {{{20, 20}, true, 0, 1},   {{40, 40}, true, 2, 3},      {{60, 60}, true, 2, 3},
                          {{115, 115}, true, 4, 5}, {{150, 150}, false, -1, -1}, {{5, 5}, false, -1, -1}};
    for (const Case& c : cases)
    {
        SRGraphPosition position;
        EXPECT_EQ(graph.HitTest(c.at, position), c.hit) << c.at.x;
        EXPECT_EQ(position.group, c.group) << c.at.x;
        EXPECT_EQ(position.index, c.index) << c.at.x;
    }
    graph.SetHitRegistration(FALSE);
    graph.RegisterRect(9, 9, CRect(0, 0, 200, 200), nullptr);
    SRGraphPosition position;
    EXPECT_TRUE(graph.HitTest(CPoint(20, 20), position));
    EXPECT_EQ(position.group, 0);
}

// A plot area (999, 999) registered after the items of a display below it, as a second
// display's, answers only where none of those items lies.
TEST(GraphStore, APlotAreaRegisteredLaterLeavesTheItemsBelowItHittable)
{
    SRGraph graph;
    graph.RegisterRect(999, 999, CRect(0, 0, 200, 200), nullptr);
    graph.RegisterRect(0, 4, CRect(20, 100, 40, 200), nullptr);
    graph.RegisterRect(999, 999, CRect(0, 0, 200, 200), nullptr);
    graph.RegisterRect(1, 7, CRect(30, 140, 34, 144), nullptr);
    struct Case
    {
        CPoint at;
        int group;
        int index;
    };
    const Case cases[] = {{{25, 150}, 0, 4}, {{32, 142}, 1, 7}, {{100, 50}, 999, 999}, {{39, 101}, 0, 4}};
    for (const Case& c : cases)
    {
        SRGraphPosition position;
        EXPECT_TRUE(graph.HitTest(c.at, position)) << c.at.x;
        EXPECT_EQ(position.group, c.group) << c.at.x;
        EXPECT_EQ(position.index, c.index) << c.at.x;
    }
    SRGraphPosition outside;
    EXPECT_FALSE(graph.HitTest(CPoint(250, 50), outside));
}

TEST(GraphStore, DisplaysAreOwnedAndTheirGdiObjectsFreed)
{
    const size_t before = platform::GdiObjectCount();
    {
        LineChart chart(300, 200);
        chart.Fill(RandomWalk(500));
        chart.Draw();
        auto* second = new SRGraphDisplay;
        chart.graph.AddComponent(second);
        EXPECT_EQ(chart.graph.GetComponent(1, SRG_KIND_DISPLAY), second);
        EXPECT_EQ(chart.graph.GetComponentPosition(second, SRG_KIND_DISPLAY), 1);
        chart.Draw();
        chart.graph.DeleteComponentsOfKind(SRG_KIND_DISPLAY);
        EXPECT_TRUE(chart.graph.GetComponentList().empty());
        EXPECT_EQ(platform::GdiObjectCount(), before);
    }
    EXPECT_EQ(platform::GdiObjectCount(), before);
}

TEST(GraphStore, PositionCarriesIndexAndAxisValues)
{
    LineChart chart(401, 201);
    std::vector<double> values;
    for (int i = 0; i <= 100; ++i)
        values.push_back(i);
    chart.Fill(values);
    chart.Draw();
    const CRect plot = chart.display->GetPlotRect();
    std::unique_ptr<SRGraphPosition> position(
        chart.graph.GetPosition(CPoint(plot.left + plot.Width() / 2, plot.top + 3)));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->component, chart.display);
    EXPECT_EQ(position->index, 50);
    EXPECT_TRUE(position->hasAxisValues);
    EXPECT_NEAR(position->xValue, 50.0, 0.5);
}
} // namespace
