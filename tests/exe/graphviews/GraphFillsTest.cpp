#include "GraphViewsTestSupport.h"
#include "ResourceLibraryEnvironment.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{
// One full-height bar (18..381 by 0..200) of group `group` in the style.
struct OneBar
{
    OneBar(const SRGraphStyle& style, int group = 0)
    {
        auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
        chart = std::make_unique<DisplayChart>(display);
        display->SetGraphStyle(3);
        display->SetFixedRange(0, 100);
        for (int g = 0; g <= group; ++g)
            chart->graph.SetValue(0, g, g == group ? 100 : std::nan(""));
        chart->graph.SetStyle(group, group, -1, -1, &style);
        display->SetSeriesRange(group, group);
    }
    QImage Draw() { return chart->Draw(); }
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
    std::unique_ptr<DisplayChart> chart;
};

SRGraphStyle Fill(int kind, COLORREF first, COLORREF second = 0)
{
    SRGraphStyle style;
    style.SetFillKind(kind);
    style.SetFillColor(first);
    style.SetSecondFillColor(second);
    style.SetFrameKind(0);
    return style;
}

QImage Crop(const QImage& image)
{
    return image.copy(QRect(30, 10, 340, 180));
}
} // namespace

TEST(GraphFills, GradientsRunBetweenTheirColours)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    OneBar vertical(Fill(3, red, blue));
    const QImage down = vertical.Draw();
    EXPECT_EQ(down.pixel(200, 1), Rgb(red));
    EXPECT_LT(qRed(down.pixel(200, 198)), 12);
    EXPECT_GT(qBlue(down.pixel(200, 198)), 243);
    EXPECT_EQ(down.pixel(30, 100), down.pixel(370, 100));

    // 93 degrees is the top-to-bottom gradient, 3 degrees the left-to-right one.
    SRGraphStyle angled = Fill(5, red, blue);
    angled.SetGradientAngle(93);
    OneBar steep(angled);
    EXPECT_EQ(Crop(steep.Draw()), Crop(down));
    angled.SetGradientAngle(3);
    OneBar flat(angled);
    OneBar across(Fill(4, red, blue));
    const QImage sideways = across.Draw();
    EXPECT_EQ(Crop(flat.Draw()), Crop(sideways));
    EXPECT_EQ(sideways.pixel(19, 100), Rgb(red));
    EXPECT_GT(qBlue(sideways.pixel(379, 100)), 240);

    // Equal colours: one solid band.
    OneBar same(Fill(3, red, red));
    const QImage solid = same.Draw();
    EXPECT_EQ(solid.pixel(200, 1), Rgb(red));
    EXPECT_EQ(solid.pixel(200, 198), Rgb(red));
}

TEST(GraphFills, HatchesUseTheFieldsPatternOrTheGroupsNext)
{
    const SRGraphStyle hatched = Fill(8, RGB(0, 0, 0));
    OneBar plain(hatched, 4);
    OneBar five(hatched, 4);
    CGraphField field;
    field.m_nSeries = 4;
    field.m_iPattern = 5;
    five.definition.m_vecY1Fields.push_back(field);
    OneBar six(hatched, 4);
    field.m_iPattern = 6;
    six.definition.m_vecY1Fields.push_back(field);
    const QImage image = Crop(plain.Draw());
    EXPECT_EQ(image, Crop(five.Draw()));
    EXPECT_NE(image, Crop(six.Draw()));
    // Black lines and white gaps in any 8 x 8 block.
    int black = 0;
    for (int y = 48; y < 56; ++y)
        for (int x = 0; x < 8; ++x)
            black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 64);
}

TEST(GraphFills, ImageFilesTileOrStretch)
{
    QTemporaryDir folder;
    // 40 x 40: the left half red, the right half blue.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const QString png = folder.filePath("halves.png");
    const QString jpeg = folder.filePath("halves.jpg");
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(picture.save(jpeg, "JPEG", 100));
    for (bool stretch : {false, true})
        for (const QString& path : {png, jpeg})
        {
            SCOPED_TRACE((stretch ? "stretched " : "tiled ") + path.toStdString());
            SRGraphStyle style = Fill(7, 0);
            style.SetImageName(CString(path));
            style.SetStretch(stretch);
            OneBar bar(style);
            const QImage image = bar.Draw();
            auto redAt = [&](int x) { return qRed(image.pixel(x, 100)) > 200 && qBlue(image.pixel(x, 100)) < 60; };
            // The bar runs from x 18: tiled, the picture repeats every tile (40 points at
            // the printer ratio); stretched, red covers the whole left half.
            const int tile = static_cast<int>(40 * bar.chart->xPrinterRatio);
            EXPECT_TRUE(redAt(20));
            EXPECT_EQ(redAt(18 + tile * 3 / 4), stretch);
            EXPECT_TRUE(redAt(18 + tile + 3));
            EXPECT_EQ(redAt(18 + tile * 7 / 4), stretch);
            EXPECT_FALSE(redAt(378));
        }
}

TEST(GraphFills, AMarkedRowsFrameIsWhiteDotted)
{
    SRGraphStyle style = Fill(2, RGB(0, 0, 200));
    style.SetFrameKind(4);
    style.SetFrameColor(RGB(0, 150, 0));
    style.SetFrameWidth(1);
    for (bool marked : {false, true})
    {
        OneBar bar(style);
        if (marked)
            bar.data.m_markedRows.insert(0);
        const QImage image = bar.Draw();
        int white = 0;
        int green = 0;
        for (int y = 20; y < 180; ++y)
            for (int x = 17; x <= 20; ++x)
            {
                white += image.pixel(x, y) == qRgb(255, 255, 255) && x >= 19;
                green += image.pixel(x, y) == qRgb(0, 150, 0);
            }
        if (marked)
        {
            EXPECT_GT(white, 40);
            EXPECT_EQ(green, 0);
        }
        else
        {
            EXPECT_EQ(white, 0);
            EXPECT_GT(green, 100);
        }
    }
}

// Bitmap 391 of the resource library: 16 x 16, grey with a blue arrow pointing right.
TEST(GraphFills, ResourceBitmapsTileOrStretchAndPaintLinesOfKindThree)
{
    const QRgb grey = qRgb(0xc0, 0xc0, 0xc0);
    const QRgb blue = qRgb(0x2d, 0x62, 0xb8);
    for (bool stretch : {false, true})
    {
        SCOPED_TRACE(stretch ? "stretched" : "tiled");
        SRGraphStyle style = Fill(6, 0);
        style.SetImageName("391");
        style.SetStretch(stretch);
        OneBar bar(style);
        const QImage image = bar.Draw();
        const int tile = static_cast<int>(16 * bar.chart->xPrinterRatio);
        ASSERT_GT(tile, 4);
        // The bar from x 18 and y 0: tiled, each tile repeats the first; stretched, the
        // arrow's shaft covers the bar's middle left of its centre.
        int differing = 0;
        int blues = 0;
        for (int y = 0; y < tile; ++y)
            for (int x = 18; x < 18 + tile; ++x)
            {
                differing += image.pixel(x, y) != image.pixel(x + 3 * tile, y + 2 * tile);
                blues += image.pixel(x, y) == blue;
            }
        if (!stretch)
        {
            EXPECT_EQ(differing, 0);
        }
        EXPECT_EQ(blues > 0, !stretch);
        EXPECT_EQ(image.pixel(18 + 363 / 4, 100) == blue, stretch);
        EXPECT_EQ(image.pixel(18 + 363 / 20, 100), grey);
    }

    // A line of frame kind 3 in the bitmap's colours, not its frame colour.
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
    auto* display = new CVantrelSRGraphDisplay(&definition, &data, &view);
    DisplayChart chart(display, CRect(0, 0, 400, 200));
    display->SetChartType(2, 25);
    display->SetFixedRange(0, 100);
    chart.Fill({{50, 50}});
    SRGraphStyle line;
    line.SetObjectType(2);
    line.SetFrameKind(3);
    line.SetFrameColor(RGB(200, 0, 0));
    line.SetFrameWidth(6);
    chart.graph.SetStyle(0, 0, -1, -1, &line);
    const QImage image = chart.Draw();
    int painted = 0;
    for (int x = 120; x < 280; ++x)
        for (int y = 96; y <= 104; ++y)
        {
            EXPECT_NE(image.pixel(x, y), qRgb(200, 0, 0));
            painted += image.pixel(x, y) == grey || image.pixel(x, y) == blue;
        }
    EXPECT_GT(painted, 160 * 4);
}
