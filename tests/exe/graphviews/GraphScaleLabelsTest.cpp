// The scale labels of a program display standing alone (classic, horizontal and Gantt
// charts, two passes that make room on the plot's edges) and the zoom states the drawing
// pass stores, each drawn offscreen into an image.
#include "GraphViewsTestSupport.h"

#include "ChartTestSupport.h"

#include "SRGDateScale.h"
#include "SRGDecimalScale.h"
#include "SRGGroupScale.h"
#include "SRGIndexScale.h"
#include "SRGLogScale.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>

namespace
{
constexpr int kWidth = 500;
constexpr int kHeight = 300;

// A display with its labels on, laid out on the whole image.
struct LabelledChart
{
    LabelledChart(int major, int subtype, DWORD flags = 0)
        : display(new CVantrelSRGraphDisplay(&definition, nullptr)),
          chart(display, CRect(0, 0, kWidth, kHeight), kWidth, kHeight)
    {
        display->ModifyDisplayStyle(SRG_DS_NO_ADJUST | SRG_DS_NO_AXIS, flags);
        display->SetDisplayRect(CRect(0, 0, kWidth, kHeight));
        display->SetChartType(major, subtype);
        display->SetLabelSetting(0x10);
        display->SetFontSize(14);
    }
    CRect Plot() const { return display->GetPlotRect(); }
    SRGraphLabelBlock* Index() const { return display->GetIndexBlock(); }
    SRGraphLabelBlock* Value() const { return display->GetValueBlock(); }

    CVantrelGraphDefinition definition;
    CVantrelSRGraphDisplay* display;
    DisplayChart chart;
};

template <class Scale>
bool Is(const SRGraphLabelBlock* block)
{
    return block && typeid(*block) == typeid(Scale);
}
} // namespace

TEST(GraphScaleLabels, ClassicLabelsStandOnTheirMajorsSideAndMakeRoomOnThePlot)
{
    struct Case
    {
        const char* name;
        int major;
        DWORD flags;
        bool valuesRight;
        const std::type_info& valueKind;
        int colourSet;
    };
    const Case cases[] = {
        {"bars, values on the left", 1, 0, false, typeid(SRGDecimalScale), 144},
        {"major 12, values on the right", 12, 0, true, typeid(SRGDecimalScale), 144},
        {"major 19, dates on the right", 19, 0, true, typeid(SRGDateScale), 144},
        {"logarithmic, second colour set", 1, SRG_DS_LOG | SRG_DS_SECOND_VALUE_COLORS, false, typeid(SRGLogScale), 160},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LabelledChart labelled(c.major, 3, c.flags);
        labelled.chart.Fill({{10, 40, 80, 20}, {30, 60, 5, 70}});
        labelled.chart.Draw();
        const CRect plot = labelled.Plot();
        SRGraphLabelBlock* index = labelled.Index();
        SRGraphLabelBlock* value = labelled.Value();
        ASSERT_TRUE(Is<SRGIndexScale>(index));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(typeid(*value), c.valueKind);
        EXPECT_GT(index->GetLabelCount(), 0);
        EXPECT_GT(value->GetLabelCount(), 0);
        EXPECT_EQ(value->GetStyle()->GetColorSet(), c.colourSet);
        EXPECT_EQ(index->GetStyle()->GetColorSet(), 144);
        // Index labels below the plot, value labels beside it on their side, none over it.
        const CRect indexes = index->GetBlockRect();
        const CRect values = value->GetBlockRect();
        EXPECT_GE(indexes.top, plot.bottom);
        EXPECT_LE(indexes.bottom, kHeight);
        if (c.valuesRight)
        {
            EXPECT_GE(values.left, plot.right);
            EXPECT_LE(values.right, kWidth);
        }
        else
        {
            EXPECT_LE(values.right, plot.left);
            EXPECT_GE(values.left, 0);
        }
        CRect both;
        EXPECT_FALSE(both.IntersectRect(values, plot));
        EXPECT_FALSE(both.IntersectRect(indexes, plot));
    }
}

TEST(GraphScaleLabels, EachScaleLabelsCropEqualsItsTextDrawnAlone)
{
    struct Case
    {
        const char* name;
        int major;
        int subtype;
    };
    const Case cases[] = {{"bars", 1, 3}, {"horizontal bars", 1, 2}, {"values on the right", 12, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LabelledChart labelled(c.major, c.subtype);
        labelled.chart.Fill({{10, 40, 80, 20, 55, 65}, {30, 60, 5, 70, 15, 25}});
        const QImage image = labelled.chart.Draw();
        charttest::ExpectLabelsAsTextOut(image, labelled.Index(), "index labels");
        charttest::ExpectLabelsAsTextOut(image, labelled.Value(), "value labels");
    }
}

TEST(GraphScaleLabels, DepthMajorsShiftTheValueAxisAndOrientationIsKeptOnlyWhenAsked)
{
    {
        SCOPED_TRACE("major 13: values on the right, moved by the depth");
        LabelledChart labelled(13, 3);
        labelled.chart.Fill({{10, 40, 80, 20}});
        labelled.chart.Draw();
        const int depth = static_cast<int>(labelled.display->GetDepth() * labelled.chart.xPrinterRatio);
        EXPECT_GT(depth, 0);
        const CRect plot = labelled.Plot();
        SRGraphLabelBlock* value = labelled.Value();
        EXPECT_EQ(value->GetStartPos(), CPoint(plot.right + depth, plot.bottom - depth));
        EXPECT_EQ(value->GetEndPos(), CPoint(plot.right + depth, plot.top - depth));
        EXPECT_EQ(value->GetLabelSide(), 1);
        EXPECT_EQ(labelled.Index()->GetEndPos(), CPoint(plot.right - depth, plot.bottom)) << "a shorter index axis";
    }
    for (const bool keep : {false, true})
    {
        SCOPED_TRACE(keep ? "kept" : "set");
        LabelledChart labelled(1, 1, keep ? SRG_DS_KEEP_ORIENTATION : 0);
        labelled.Index()->SetSector(5);
        labelled.chart.Fill({{10, 40, 80, 20}});
        labelled.chart.Draw();
        SRGraphLabelBlock* index = labelled.Index();
        EXPECT_EQ((index->GetStyle()->GetFlags() & 0x80000000u) != 0, !keep);
        EXPECT_EQ(index->GetSector(), keep ? 5 : 2);
        EXPECT_TRUE(index->GetNodeAdjust()) << "line labels stand at the points";
    }
}

TEST(GraphScaleLabels, WithoutRoomMadeOrDataTheClassicPlotKeepsItsSize)
{
    {
        SCOPED_TRACE("no rectangle adjustment");
        LabelledChart labelled(1, 3);
        labelled.display->ModifyDisplayStyle(0, SRG_DS_NO_ADJUST);
        labelled.display->SetPlotRect(CRect(60, 20, 460, 250));
        labelled.chart.Fill({{10, 40, 80, 20}});
        labelled.chart.Draw();
        EXPECT_EQ(labelled.Plot(), CRect(60, 20, 460, 250));
        EXPECT_GT(labelled.Value()->GetLabelCount(), 0) << "drawn at the unadjusted edges";
        EXPECT_LE(labelled.Value()->GetBlockRect().right, 60);
    }
    {
        SCOPED_TRACE("no data");
        LabelledChart labelled(1, 3);
        labelled.display->ModifyDisplayStyle(SRG_DS_NO_AXIS, 0);
        const QImage image = labelled.chart.Draw();
        EXPECT_TRUE(!labelled.Value() || labelled.Value()->GetLabelCount() == 0);
        EXPECT_TRUE(!labelled.Index() || labelled.Index()->GetLabelCount() == 0);
        // The frame alone: its corners dark, the plot's middle and the margins white.
        const CRect plot = labelled.Plot();
        EXPECT_NE(image.pixel(plot.left, plot.top), kWhite);
        EXPECT_NE(image.pixel(plot.right, plot.bottom), kWhite);
        int ink = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ink += image.pixel(x, y) != kWhite && !(x == plot.left || x == plot.right || y == plot.top ||
                                                         y == plot.bottom);
        EXPECT_EQ(ink, 0);
    }
}

TEST(GraphScaleLabels, HorizontalChartsPutIndexesLeftAndValuesAlongTheBottom)
{
    LabelledChart labelled(1, 2);
    labelled.display->SetResolutionX(20);
    labelled.chart.Fill({{10, 40, 80, 20}, {90, 60, 20, 30}});
    labelled.chart.Draw();
    const CRect plot = labelled.Plot();
    SRGraphLabelBlock* index = labelled.Index();
    SRGraphLabelBlock* value = labelled.Value();
    ASSERT_TRUE(Is<SRGIndexScale>(index));
    ASSERT_TRUE(Is<SRGDecimalScale>(value));
    EXPECT_LE(index->GetBlockRect().right, plot.left);
    EXPECT_GE(value->GetBlockRect().top, plot.bottom);
    EXPECT_EQ(value->GetMinValue(), labelled.display->ValueScale().GetMin());
    EXPECT_EQ(value->GetMaxValue(), labelled.display->ValueScale().GetMax());
    EXPECT_EQ(value->GetResolution(), 20) << "the display's X resolution";
    EXPECT_EQ(value->GetTickSize(), labelled.display->GetTickSize() * 5 / 4);
    EXPECT_EQ(index->GetTickSize(), labelled.display->GetTickSize() * 5 / 4);
}

TEST(GraphScaleLabels, GanttRowsTakeTheGroupFontAndTimesTheProgramsDateScale)
{
    LabelledChart labelled(1, 30);
    labelled.definition.m_strGraphType = "GANTT";
    // Two rows, each a start and an end time in days.
    const double day = 46000;
    labelled.chart.Fill({{day + 0.1}, {day + 0.3}, {day + 0.2}, {day + 0.6}});
    labelled.display->SetGanttRange(day, day + 1);
    labelled.chart.Draw();
    const CRect plot = labelled.Plot();
    SRGraphLabelBlock* rows = labelled.Index();
    SRGraphLabelBlock* times = labelled.Value();
    ASSERT_TRUE(Is<SRGGroupScale>(rows));
    ASSERT_TRUE(Is<CVantrelSRDateScale>(times));
    EXPECT_EQ(rows->GetFontSize(), labelled.display->GetGroupLabelFontSize());
    EXPECT_EQ(times->GetFontSize(), 14);
    EXPECT_EQ(rows->GetSector(), 4);
    EXPECT_GT(times->GetLabelCount(), 1);
    EXPECT_LE(rows->GetBlockRect().right, plot.left);
    EXPECT_GE(times->GetBlockRect().top, plot.bottom);
    EXPECT_EQ(times->GetMinValue(), day);
    EXPECT_EQ(times->GetMaxValue(), day + 1);
}

TEST(GraphScaleLabels, ThePassStoresTheDrawnScalesAsZoomStatesAndDropsAZoomWhoseMarkIsUp)
{
    struct Case
    {
        const char* name;
        BOOL markUp;
        CRect plot;
    };
    for (const Case& c : {Case{"mark up", TRUE, CRect(0, 0, 400, 200)}, Case{"mark down", FALSE, CRect(0, 0, 400, 200)},
                          Case{"plot one pixel wide", TRUE, CRect(10, 0, 11, 200)}})
    {
        SCOPED_TRACE(c.name);
        CVantrelGraphDefinition definition;
        auto* display = new CVantrelSRGraphDisplay(&definition, nullptr);
        DisplayChart chart(display, c.plot);
        chart.Fill({{0, 20, 80, 40}});
        display->SetGraphStyle(3);
        display->SetZoomScaleY(CScale(5, 45));
        display->SetUnZoomY(c.markUp);
        chart.Draw();
        EXPECT_EQ(display->GetZoomStateY(), CScale(5, 45)) << "the scale drawn";
        if (c.markUp)
        {
            EXPECT_TRUE(display->GetZoomScaleY().IsEmpty());
            EXPECT_EQ(display->GetZoomScaleY().GetMin(), 0);
            EXPECT_EQ(display->GetZoomScaleY().GetMax(), 0);
            chart.Draw();
            EXPECT_EQ(display->GetZoomStateY(), display->ValueScale()) << "the next pass draws the data's scale";
            EXPECT_NE(display->ValueScale(), CScale(5, 45));
        }
        else
            EXPECT_EQ(display->GetZoomScaleY(), CScale(5, 45)) << "a zoom stays while its mark is down";
    }
}

namespace
{
// The order in which a pass draws a Gantt chart's labels and bars.
class RecordingGantt : public CVantrelSRGraphDisplay
{
public:
    using CVantrelSRGraphDisplay::CVantrelSRGraphDisplay;
    void DrawStrataLabels() override
    {
        steps += 'L';
        CVantrelSRGraphDisplay::DrawStrataLabels();
    }
    void DrawGanttData() override
    {
        steps += 'B';
        CVantrelSRGraphDisplay::DrawGanttData();
    }
    std::string steps;
};
} // namespace

TEST(GraphScaleLabels, AGanttChartDrawsItsLabelsAgainOverItsBars)
{
    CVantrelGraphDefinition definition;
    definition.m_strGraphType = "GANTT";
    auto* display = new RecordingGantt(&definition, nullptr);
    DisplayChart chart(display, CRect(0, 0, kWidth, kHeight), kWidth, kHeight);
    display->ModifyDisplayStyle(SRG_DS_NO_ADJUST | SRG_DS_NO_AXIS, 0);
    display->SetDisplayRect(CRect(0, 0, kWidth, kHeight));
    display->SetChartType(25, 30);
    display->SetLabelSetting(0x10);
    const double day = 46000;
    chart.Fill({{day + 0.1}, {day + 0.3}});
    display->SetGanttRange(day, day + 1);
    chart.Draw();
    EXPECT_EQ(display->steps, "LBL");
    display->steps.clear();
    display->ModifyDisplayStyle(0, SRG_DS_NO_AXIS);
    chart.Draw();
    EXPECT_EQ(display->steps, "B") << "no labels without the axis";
}

namespace
{
// The tick marks of an edge stand where its labels' ticks are laid out: the left edge's at
// y, the bottom edge's at x; an edge's ink outside the frame is its ticks and its labels.
struct EdgeTicks
{
    std::vector<int> left;
    std::vector<int> bottom;
};

EdgeTicks TicksByEdge(const LabelledChart& labelled, bool horizontal)
{
    CVantrelSRGraphDisplay* display = labelled.display;
    if (horizontal)
        return {display->IndexTicks(), display->ValueTicks()};
    return {display->ValueTicks(), display->IndexTicks()};
}
} // namespace

TEST(GraphScaleLabels, TicksStandOnTheirLabelsEdgeAndValuesAll0DrawTicksWithoutLabels)
{
    struct Case
    {
        const char* name;
        int subtype;
        std::vector<double> values;
        bool labels;
    };
    const Case cases[] = {
        {"classic bars", 3, {10, 40, 80, 20}, true},
        {"horizontal bars", 2, {10, 40, 80, 20}, true},
        {"classic bars, values all 0", 3, {0, 0, 0, 0}, false},
        {"horizontal bars, values all 0", 2, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LabelledChart labelled(1, c.subtype);
        // Room around the plot where labels would stand.
        labelled.display->ModifyDisplayStyle(0, SRG_DS_NO_ADJUST);
        labelled.display->SetPlotRect(CRect(60, 20, 460, 250));
        labelled.chart.Fill({c.values});
        const QImage image = labelled.chart.Draw();
        const CRect plot = labelled.Plot();
        ASSERT_EQ(plot, CRect(60, 20, 460, 250));
        EXPECT_NE(image.pixel(plot.left, plot.top), kWhite);
        EXPECT_NE(image.pixel(plot.right, plot.bottom), kWhite);
        const EdgeTicks ticks = TicksByEdge(labelled, c.subtype == 2);
        ASSERT_GE(ticks.left.size(), 2u);
        ASSERT_GE(ticks.bottom.size(), 2u);
        const int tick = labelled.display->GetTickSize();
        for (int y : ticks.left)
        {
            ASSERT_GE(y, plot.top);
            ASSERT_LE(y, plot.bottom);
            for (int x = plot.left - tick; x < plot.left; ++x)
                EXPECT_NE(image.pixel(x, y), kWhite) << "left tick at " << y;
        }
        for (int x : ticks.bottom)
        {
            ASSERT_GE(x, plot.left);
            ASSERT_LE(x, plot.right);
            for (int y = plot.bottom + 1; y <= plot.bottom + tick; ++y)
                EXPECT_NE(image.pixel(x, y), kWhite) << "bottom tick at " << x;
        }
        // Ink in the tick strips is ticks only; beyond them it is label text, drawn only
        // when a value is not 0.
        auto onTick = [&](int x, int y)
        {
            const auto has = [](const std::vector<int>& list, int v)
            { return std::find(list.begin(), list.end(), v) != list.end(); };
            return (x >= plot.left - tick && x < plot.left && has(ticks.left, y)) ||
                   (y > plot.bottom && y <= plot.bottom + tick && has(ticks.bottom, x));
        };
        int stray = 0;
        int text = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                if (image.pixel(x, y) == kWhite ||
                    (x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom))
                    continue;
                const bool inStrip = (x >= plot.left - tick && x < plot.left && y >= plot.top && y <= plot.bottom) ||
                                     (y > plot.bottom && y <= plot.bottom + tick && x >= plot.left && x <= plot.right);
                if (inStrip)
                    stray += !onTick(x, y);
                else
                    ++text;
            }
        EXPECT_EQ(stray, 0);
        if (c.labels)
            EXPECT_GT(text, 0);
        else
            EXPECT_EQ(text, 0);
    }
}
