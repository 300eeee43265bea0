// The compound display: its layout of plot, labels and titles in the window, the
// relationships of an axis pair, nested compounds and the displays it owns.
#include "ChartTestSupport.h"
#include "SRGCompoundDisplay.h"
#include "SRGDecimalScale.h"
#include "SRGIndexScale.h"
#include "SRGTickMarks.h"

#include <gmock/gmock.h>

using namespace charttest;

namespace
{
struct Frame
{
    Frame()
    {
        compound = new SRGCompoundDisplay;
        primary = new SRGraphDisplay;
        primary->SetLabelSetting(0);
        compound->SetDisplayA(primary);
        graph.AddComponent(compound);
        for (int i = 0; i < 50; ++i)
            graph.SetValue(i, 0, i);
        primary->SetFixedRange(0, 50);
    }
    QImage Draw()
    {
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(kBackground);
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 600, 400));
        return image;
    }
    SRGraph graph;
    SRGCompoundDisplay* compound = nullptr;
    SRGraphDisplay* primary = nullptr;
};

TEST(CompoundDisplay, LaysOutPlotLabelsAndTitlesInsideTheWindow)
{
    Frame frame;
    frame.compound->SetYLabelA(new SRGDecimalScale);
    frame.compound->SetXLabelA(new SRGIndexScale);
    auto* title = new SRGraphLabel;
    title->SetAnnotation("Seconds");
    frame.compound->GetYAxisA()->AddTitle(title);
    frame.Draw();
    const CRect plot = frame.compound->GetPlotRect();
    EXPECT_EQ(frame.primary->GetDrawRect(), plot);
    const CRect values = frame.compound->GetYAxisA()->GetLabelBlock()->GetBlockRect();
    const CRect indexes = frame.compound->GetXAxisA()->GetLabelBlock()->GetBlockRect();
    EXPECT_LT(values.right, plot.left);
    EXPECT_GT(indexes.top, plot.bottom);
    EXPECT_GE(values.left, 0);
    EXPECT_LE(indexes.bottom, 400);
    EXPECT_LT(title->GetTextRect().right, values.left + 1);
    EXPECT_EQ(frame.compound->GetYAxisA()->GetScale(), CScale(0, 50));
    EXPECT_FALSE(frame.compound->GetTickList(2).empty());
}

TEST(CompoundDisplay, SecondaryAxisFollowsThePrimaryByTheRelationship)
{
    struct Case
    {
        double factor;
        double max;
    };
    for (const Case& c : {Case{2.0, 100.0}, Case{0.0, 50.0}})
    {
        Frame frame;
        frame.compound->SetYRelationship(TRUE, TRUE, c.factor);
        frame.Draw();
        EXPECT_EQ(frame.compound->GetYAxisB()->GetScale(), CScale(0, c.max)) << c.factor;
    }
}

TEST(CompoundDisplay, GivesItsPlotToNestedCompoundsAndOwnsItsDisplays)
{
    const size_t before = platform::GdiObjectCount();
    {
        Frame frame;
        auto* nested = new SRGCompoundDisplay;
        frame.graph.AddComponent(nested);
        frame.Draw();
        EXPECT_EQ(nested->GetKindCode(), SRG_COMPOUND_CODE);
        EXPECT_EQ(nested->GetPlotRect(), frame.compound->GetPlotRect());
        const CRect plot = frame.compound->GetPlotRect();
        std::unique_ptr<SRGraphPosition> position(frame.graph.GetPosition(CPoint(plot.left + 5, plot.top + 5)));
        EXPECT_EQ(position->component, frame.compound);
        frame.graph.DeleteComponentsOfKind(SRG_KIND_DISPLAY);
        EXPECT_TRUE(frame.graph.GetComponentList().empty());
    }
    EXPECT_EQ(platform::GdiObjectCount(), before);
}
} // namespace

// Tick marks longer than the label block's own tick size: the labels start below the ticks
// and the margin, so no tick reaches into a label's text.
TEST(CompoundDisplay, LabelsStandClearOfTheAxissLongerTickMarks)
{
    Frame frame;
    frame.compound->SetYLabelA(new SRGDecimalScale);
    frame.compound->SetXLabelA(new SRGIndexScale);
    for (SRGAxisManager* axis : {frame.compound->GetXAxisA(), frame.compound->GetYAxisA()})
    {
        auto* ticks = new SRGTickMarks;
        ticks->SetSettings(0, 1, 1, 1, 0, 10, nullptr, nullptr);
        axis->SetTickMarks(ticks);
    }
    frame.Draw();
    const CRect plot = frame.compound->GetPlotRect();
    SRGraphLabelBlock* indexes = frame.compound->GetXAxisA()->GetLabelBlock();
    SRGraphLabelBlock* values = frame.compound->GetYAxisA()->GetLabelBlock();
    ASSERT_GT(indexes->GetLabelCount(), 2);
    ASSERT_GT(values->GetLabelCount(), 2);
    for (int i = 0; i < indexes->GetLabelCount(); ++i)
        EXPECT_GT(indexes->GetLabel(i)->GetTextRect().top, plot.bottom + 10) << i;
    for (int i = 0; i < values->GetLabelCount(); ++i)
        EXPECT_LT(values->GetLabel(i)->GetTextRect().right, plot.left - 10) << i;
}
