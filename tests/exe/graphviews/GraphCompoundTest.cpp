#include "CDC.h"
#include "SRGDecimalScale.h"
#include "SRGIndexScale.h"
#include "SRGraph.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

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
    void Draw()
    {
        QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 1000, 600));
    }
    SRGraph graph;
    SRGCompoundDisplay* compound;
    SRGraphLabel* title = nullptr;
};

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

    // Drawn: the kit's plot, then the margin's share; the display and the axes follow.
    Frame kit(new SRGCompoundDisplay);
    kit.Draw();
    Frame program(WithMargin(80));
    program.Draw();
    const CRect expected = CVantrelSRGraphCompoundDisplay::MarginPlot(kit.compound->GetPlotRect(), window, 80, false,
                                                                      0, 0, 0);
    EXPECT_EQ(program.compound->GetPlotRect(), expected);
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
