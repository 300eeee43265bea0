#include "CDC.h"
#include "ImageMatch.h"
#include "SRGDecimalScale.h"
#include "SRGIndexScale.h"
#include "SRGraph.h"
#include "VantrelPreferences.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>

namespace
{
// A compound of the kit or of the program with one line display, labels and a Y title.
struct Frame
{
    explicit Frame(SRGCompoundDisplay* made) : compound(made)
    {
        auto* display = new SRGraphDisplay;
        compound->SetDisplayA(display);
        compound->SetYLabelA(new SRGDecimalScale);
        compound->SetXLabelA(new SRGIndexScale);
        title = new SRGraphLabel;
        title->SetAnnotation("Seconds");
        compound->GetYAxisA()->AddTitle(title);
        graph.AddComponent(compound);
        for (int i = 0; i < 20; ++i)
            graph.SetValue(i, 0, i);
        display->SetFixedRange(0, 20);
    }
    QImage Draw()
    {
        QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 1000, 600));
        return image;
    }
    SRGraph graph;
    SRGCompoundDisplay* compound;
    SRGraphLabel* title = nullptr;
};

// A label drawn alone where it stands, cropped to its ink.
QImage LabelAlone(SRGraphLabel* label)
{
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    QPainter painter(&image);
    CDC dc(&painter);
    label->Draw(&dc, nullptr);
    painter.end();
    return CropToInk(image);
}

CVantrelSRGraphCompoundDisplay* WithMargin(int margin)
{
    CVantrelPreferences::SetInt("TitleMargin", margin, TRUE);
    return new CVantrelSRGraphCompoundDisplay;
}
} // namespace

TEST(GraphCompoundDisplay, TitleMarginMovesThePlotTowardsTheWindow)
{
    const CRect window(0, 0, 1000, 600);
    const CRect moved =
        CVantrelSRGraphCompoundDisplay::MarginPlot(CRect(100, 40, 900, 500), window, 80, false, 0, 0, 0);
    EXPECT_EQ(moved.top, 32);
    EXPECT_EQ(moved.left, 80);
    EXPECT_EQ(moved.bottom, 516);
    EXPECT_EQ(moved.right, 920);
    EXPECT_EQ(CVantrelSRGraphCompoundDisplay::MarginPlot(CRect(100, 40, 900, 500), window, 100, false, 0, 0, 0),
              CRect(100, 40, 900, 500));

    // Drawn: the kit's plot, then the margin's share of the spare room only (the kit's
    // plot leaves none on the sides with labels and titles); the display and the axes follow.
    Frame kit(new SRGCompoundDisplay);
    kit.Draw();
    Frame program(WithMargin(80));
    program.Draw();
    const CRect laidOut = kit.compound->GetPlotRect();
    CRect expected = CVantrelSRGraphCompoundDisplay::MarginPlot(laidOut, window, 80, false, 0, 0, 0);
    expected.left = std::max(expected.left, laidOut.left);
    expected.top = std::max(expected.top, laidOut.top);
    expected.right = std::min(expected.right, laidOut.right);
    expected.bottom = std::min(expected.bottom, laidOut.bottom);
    EXPECT_EQ(program.compound->GetPlotRect(), expected);
    // The upright Y title stands clear of every value label; the X title inside the window.
    const CRect yTitle = program.title->GetTextRect();
    EXPECT_GT(yTitle.Height(), yTitle.Width()) << "upright";
    SRGraphLabelBlock* values = program.compound->GetYAxisA()->GetLabelBlock();
    ASSERT_GT(values->GetLabelCount(), 2);
    for (int i = 0; i < values->GetLabelCount(); ++i)
    {
        CRect both;
        EXPECT_FALSE(both.IntersectRect(yTitle, values->GetLabel(i)->GetTextRect())) << i;
    }
    EXPECT_EQ(program.compound->GetDisplayA()->GetDrawRect(), expected);
    EXPECT_EQ(program.compound->GetYAxisA()->GetStart(), CPoint(expected.left, expected.bottom));
    EXPECT_EQ(program.title->GetTextPosition(), CPoint(0, expected.bottom / 2));
    CVantrelPreferences::SetInt("TitleMargin", 80, TRUE);
}

TEST(GraphCompoundDisplay, MarginOf100KeepsThePlotAndPutsTitlesOnItsEdges)
{
    struct Case
    {
        int margin;
        bool onPlot;
    };
    for (const Case c : {Case{100, true}, Case{101, false}})
    {
        SCOPED_TRACE(c.margin);
        Frame kit(new SRGCompoundDisplay);
        kit.Draw();
        Frame program(WithMargin(c.margin));
        program.Draw();
        const CRect plot = program.compound->GetPlotRect();
        EXPECT_EQ(plot, kit.compound->GetPlotRect());
        EXPECT_EQ(program.title->GetTextPosition().x, c.onPlot ? plot.left : 0);
        EXPECT_EQ(program.title->GetLabelStandard(), 1);
    }
    CVantrelPreferences::SetInt("TitleMargin", 80, TRUE);
}

TEST(GraphCompoundDisplay, AxesDrawEachScaleOnceAndTheDisplayKeepsTheLaidOutPlot)
{
    // The display keeps its own label settings: inside the compound the axes carry them.
    for (const bool program : {false, true})
    {
        SCOPED_TRACE(program ? "program" : "kit");
        Frame frame(program ? WithMargin(80) : new SRGCompoundDisplay);
        // Index texts of their own ("Mon 1" ...), values the index's thousands.
        for (int i = 0; i < 20; ++i)
        {
            frame.graph.SetValue(i, 0, i * 1000.0);
            frame.graph.SetAnnotation(i, 0, CString(QString("Mon %1").arg(i + 1)));
        }
        frame.compound->GetDisplayA()->SetFixedRange(0, 20000);
        const QImage image = frame.Draw();
        const CRect plot = frame.compound->GetPlotRect();
        CRect inside = plot;
        inside.DeflateRect(1, 1);
        EXPECT_EQ(frame.compound->GetDisplayA()->GetPlotRect(), inside);

        // No label of the two axes stands twice in the picture, and most stand once (a
        // title may cover one; texts that are part of another label's text are left out:
        // their glyphs stand in it too).
        std::vector<SRGraphLabel*> labels;
        for (SRGAxisManager* axis : {frame.compound->GetYAxisA(), frame.compound->GetXAxisA()})
            for (int a = 0; a < axis->GetLabelBlock()->GetLabelCount(); ++a)
                labels.push_back(axis->GetLabelBlock()->GetLabel(a));
        int once = 0;
        for (SRGraphLabel* label : labels)
        {
            const CString text = label->GetAnnotation();
            const bool inOther = std::any_of(labels.begin(), labels.end(), [&](SRGraphLabel* other)
                                             { return other != label && other->GetAnnotation().Find(text) >= 0; });
            if (inOther || text.IsEmpty())
                continue;
            const QImage alone = LabelAlone(label);
            ASSERT_FALSE(alone.isNull()) << text.ToStdString();
            const int matches = CountInkMatches(image, alone);
            EXPECT_LE(matches, 1) << text.ToStdString();
            once += matches == 1 ? 1 : 0;
        }
        EXPECT_GE(once, 8);

        // The value axis's ticks stand at its labels on the plot's left edge.
        const std::vector<int>& ticks = frame.compound->GetTickList(2);
        ASSERT_FALSE(ticks.empty());
        for (int y : ticks)
            EXPECT_NE(image.pixel(inside.left - 2, y) & 0xFFFFFF, 0xFFFFFFu) << y;
        CVantrelPreferences::SetInt("TitleMargin", 80, TRUE);
    }
}

TEST(GraphCompoundDisplay, TitlesStandBesideTheLabelsOrCentredOnThePlot)
{
    struct Case
    {
        const char* what;
        DWORD style;
        BOOL centred;
        const char* title;
    };
    const Case cases[] = {{"beside the labels", SRG_CS_TITLES_BESIDE_LABELS, FALSE, "Seconds"},
                          {"centred", 0, TRUE, "Seconds"},
                          {"centred, longer than the plot", 0, TRUE, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Frame frame(WithMargin(80));
        auto* compound = static_cast<CVantrelSRGraphCompoundDisplay*>(frame.compound);
        compound->SetCompoundStyle(c.style);
        compound->SetStateFlag(c.centred);
        frame.title->SetAnnotation(c.title ? CString(c.title) : CString(QString(400, QChar('W'))));
        auto* xTitle = new SRGraphLabel;
        xTitle->SetAnnotation("Interval");
        compound->GetXAxisA()->AddTitle(xTitle);
        frame.Draw();
        const CRect plot = compound->GetPlotRect();
        const CPoint y = frame.title->GetTextPosition();
        const CPoint x = xTitle->GetTextPosition();
        if (c.style)
        {
            EXPECT_EQ(y, CPoint(plot.left - compound->GetYAxisA()->GetLabelWidth(), plot.top + plot.Height() / 2));
            EXPECT_EQ(x, CPoint(plot.left + plot.Width() / 2, plot.bottom + compound->GetXAxisA()->GetLabelHeight()));
            EXPECT_EQ(frame.title->GetLabelPosition(), 6);
            EXPECT_EQ(xTitle->GetLabelPosition(), 2);
        }
        else
        {
            EXPECT_EQ(y.y, c.title ? plot.top + plot.Height() / 2 : plot.bottom / 2);
            EXPECT_EQ(x.x, plot.left + plot.Width() / 2);
        }
        EXPECT_EQ(frame.title->GetLabelStandard(), 1);
    }
    CVantrelPreferences::SetInt("TitleMargin", 80, TRUE);
}

// A Gantt chart as the graph data builds it: rows of start and end times, the chart's time
// range given to the display and to the date axis below.
TEST(GraphCompoundDisplay, AGanttsTimeAxisSpansTheChartsTimeRangeFromTheFirstPaint)
{
    const double day = 46000;
    CVantrelGraphDefinition definition;
    definition.m_strGraphType = "GANTT";
    SRGraph graph;
    auto* compound = new CVantrelSRGraphCompoundDisplay;
    auto* display = new CVantrelSRGraphDisplay(&definition, nullptr);
    display->SetChartType(25, 30);
    compound->SetDisplayA(display);
    auto* rows = new SRGIndexScale;
    compound->SetYLabelA(rows);
    auto* times = new CVantrelSRDateScale;
    times->SetDateRange(day, day + 0.5);
    compound->SetXLabelA(times);
    graph.AddComponent(compound);
    for (int row = 0; row < 3; ++row)
    {
        graph.SetValue(0, 2 * row, day + 0.1 * row + 0.05);
        graph.SetValue(0, 2 * row + 1, day + 0.1 * row + 0.2);
    }
    display->SetGanttRange(day, day + 0.5);
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    {
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 1000, 600));
    }
    EXPECT_DOUBLE_EQ(times->GetMinValue(), day);
    EXPECT_DOUBLE_EQ(times->GetMaxValue(), day + 0.5);
    ASSERT_GT(times->GetLabelCount(), 1);
    // The last label stands at the plot's right, where the range's end is.
    const CRect plot = display->GetPlotRect();
    EXPECT_NEAR(times->GetLabel(times->GetLabelCount() - 1)->GetTextPosition().x - times->GetOffset().x, plot.right,
                2);
}
