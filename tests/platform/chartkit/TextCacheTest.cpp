// The graph's laid-out label texts: a changed text, font or colour draws what the
// context's TextOut draws for the new one, never the kept layout of the old.
#include "ChartTestSupport.h"
#include "SRGTextCache.h"

#include <gmock/gmock.h>

using namespace charttest;

namespace
{
QFont Font(int pixels, bool bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TEST(TextCache, MakesOneLayoutPerTextAndFont)
{
    SRGTextCache cache;
    cache.Get("125000", Font(12));
    cache.Get("125000", Font(12));
    EXPECT_EQ(cache.Layouts(), 1);
    cache.Get("125000", Font(13));
    cache.Get("125000", Font(12, true));
    cache.Get("150000", Font(12));
    EXPECT_EQ(cache.Layouts(), 4);
    EXPECT_EQ(cache.Count(), 4);
    EXPECT_EQ(cache.Get("125000", Font(13)).text(), QString("125000"));
    EXPECT_EQ(cache.Layouts(), 4);
}

TEST(TextCache, EmptiesItselfWhenFull)
{
    SRGTextCache cache;
    for (int i = 0; i <= SRGTextCache::kMaxEntries; ++i)
        cache.Get(QString::number(i), Font(12));
    EXPECT_EQ(cache.Count(), 1);
}

int PixelsOf(const QImage& image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

TEST(TextCache, LabelsFollowTheirTextFontAndColour)
{
    LineChart chart(500, 360);
    chart.display->SetLabelSetting(0x10);
    chart.display->ModifyDisplayStyle(0, SRG_DS_HIDE_INDEX_LABELS);
    chart.Fill({0.0, 80.0});
    SRGraphLabelBlock* block = chart.display->GetValueBlock();
    ExpectLabelsAsTextOut(chart.Draw(), block, "first paint");
    const int layouts = chart.graph.TextCache().Layouts();
    ExpectLabelsAsTextOut(chart.Draw(), block, "repaint");
    EXPECT_EQ(chart.graph.TextCache().Layouts(), layouts);

    chart.display->SetFontSize(14);
    ExpectLabelsAsTextOut(chart.Draw(), block, "larger font");
    EXPECT_GT(chart.graph.TextCache().Layouts(), layouts);

    chart.display->SetFontStyle(1);
    ExpectLabelsAsTextOut(chart.Draw(), block, "bold font");

    chart.display->SetTextColor(RGB(200, 0, 0));
    const QImage red = chart.Draw();
    ExpectLabelsAsTextOut(red, block, "red text");
    EXPECT_GT(PixelsOf(red, qRgb(200, 0, 0)), 20);

    chart.display->SetFixedRange(1000, 9000);
    const QImage wide = chart.Draw();
    ExpectLabelsAsTextOut(wide, block, "new texts");
    EXPECT_EQ(block->GetLabel(block->GetLabelCount() - 1)->GetAnnotation(), CString("9000"));
}
} // namespace
