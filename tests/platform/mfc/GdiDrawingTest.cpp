// The GDI the chart kit draws with, on an image: pattern and hatch brushes, geometric
// pens, polygons and fill modes, regions and clipping, blits, text metrics and rotated
// fonts, stock objects and the GDI count.
#include "CBitmap.h"
#include "CDC.h"
#include "GdiObjects.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gmock/gmock.h>

namespace
{
constexpr QRgb kWhite = 0xFFFFFFFF;

struct ImageDC
{
    explicit ImageDC(int w = 64, int h = 64, QRgb fill = 0xFF000000) : image(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(fill);
        painter.begin(&image);
        dc.AttachPainter(&painter);
    }
    QImage& Done()
    {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
    CDC dc;
};

TEST(GdiDrawing, PatternBrushRepeatsEveryEightPixels)
{
    ImageDC target;
    // One-bit rows padded to 16 bits: 0 bits in the text colour, 1 bits in the background.
    const unsigned char rows[16] = {0x1F, 0, 0x1F, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 1, rows));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&bitmap));
    bitmap.DeleteObject(); // the brush keeps its own copy
    target.dc.SetTextColor(RGB(255, 0, 0));
    target.dc.SetBkColor(RGB(0, 0, 255));
    CRect all(0, 0, 64, 64);
    target.dc.FillRect(&all, &brush);
    const QImage& image = target.Done();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const QRgb expected = (x % 8 < 3 && y % 8 < 2) ? 0xFFFF0000 : 0xFF0000FF;
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(GdiDrawing, HatchBrushDrawsItsLinesInTheBrushColour)
{
    ImageDC target;
    CBrush brush;
    ASSERT_TRUE(brush.CreateHatchBrush(HS_FDIAGONAL, RGB(0, 255, 0)));
    target.dc.SetBkMode(TRANSPARENT);
    CRect all(0, 0, 64, 64);
    target.dc.FillRect(&all, &brush);
    const QImage& image = target.Done();
    EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(13, 5), 0xFF00FF00u); // every 8 pixels
    EXPECT_EQ(image.pixel(6, 5), 0xFF000000u);  // transparent background keeps black
}

TEST(GdiDrawing, DottedGeometricPenDrawsWhiteThreePixelDots)
{
    ImageDC target(120, 20);
    LOGBRUSH white;
    white.lbStyle = BS_SOLID;
    white.lbColor = RGB(255, 255, 255);
    CPen pen(65538, 3, &white);
    ASSERT_TRUE(pen.GetSafeHandle());
    target.dc.SelectObject(&pen);
    target.dc.MoveTo(10, 10);
    target.dc.LineTo(100, 10);
    const QImage& image = target.Done();
    // Runs of white along the line's centre row: each 3 pixels, with gaps between.
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x < 120; ++x)
    {
        if (image.pixel(x, 10) == kWhite)
            ++run;
        else if (run)
        {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(runs.size(), 10u);
    for (int length : runs)
        EXPECT_EQ(length, 3);
    // The dots are 3 pixels high as well.
    int height = 0;
    for (int y = 0; y < 20; ++y)
        height += image.pixel(11, y) == kWhite;
    EXPECT_EQ(height, 3);
}

TEST(GdiDrawing, PolygonFollowsThePolyFillMode)
{
    // A star drawn with one path: its centre is outside under ALTERNATE, inside under WINDING.
    const POINT star[] = {{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}};
    for (int mode : {ALTERNATE, WINDING})
    {
        ImageDC target;
        CBrush red(RGB(255, 0, 0));
        target.dc.SelectObject(&red);
        target.dc.SelectStockObject(NULL_PEN);
        target.dc.SetPolyFillMode(mode);
        ASSERT_TRUE(target.dc.Polygon(star, 5));
        const QImage& image = target.Done();
        EXPECT_EQ(image.pixel(32, 33) == 0xFFFF0000, mode == WINDING) << mode;
        EXPECT_EQ(image.pixel(32, 10), 0xFFFF0000u);
    }
}

TEST(GdiDrawing, RegionFrameAndRestoredClipLeaveOutsidePixelsUntouched)
{
    ImageDC target;
    CRgn region;
    const POINT triangle[] = {{10, 10}, {50, 10}, {10, 50}};
    ASSERT_TRUE(region.CreatePolygonRgn(triangle, 3, ALTERNATE));
    CRect box;
    EXPECT_EQ(region.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(10, 10, 50, 50));
    CBrush green(RGB(0, 255, 0));
    ASSERT_TRUE(target.dc.FrameRgn(&region, &green, 2, 2));

    const int saved = target.dc.SaveDC();
    CRgn clip;
    clip.CreateRectRgn(20, 20, 30, 30);
    target.dc.SelectClipRgn(&clip);
    target.dc.FillSolidRect(0, 0, 64, 64, RGB(0, 0, 255));
    ASSERT_TRUE(target.dc.RestoreDC(saved));
    target.dc.FillSolidRect(0, 60, 4, 4, RGB(255, 0, 0)); // after restore nothing clips
    const QImage& image = target.Done();

    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            const bool inClip = x >= 20 && x < 30 && y >= 20 && y < 30;
            const bool inRegion = region.PtInRegion(x, y);
            QRgb expected = pixel;
            if (inClip)
                expected = 0xFF0000FF;
            else if (x < 4 && y >= 60)
                expected = 0xFFFF0000;
            else if (!inRegion)
                expected = 0xFF000000;
            ASSERT_EQ(pixel, expected) << "at " << x << "," << y;
        }
    EXPECT_EQ(image.pixel(11, 30), 0xFF00FF00u); // the frame's left edge
    EXPECT_EQ(image.pixel(18, 18), 0xFF000000u); // inside the frame stays
}

TEST(GdiDrawing, IntersectClipRectAndGetClipBox)
{
    ImageDC target;
    target.dc.IntersectClipRect(5, 5, 40, 40);
    target.dc.IntersectClipRect(20, 0, 64, 30);
    CRect box;
    EXPECT_EQ(target.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(20, 5, 40, 30));
    target.dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
    const QImage& image = target.Done();
    EXPECT_EQ(image.pixel(25, 10), kWhite);
    EXPECT_EQ(image.pixel(10, 10), 0xFF000000u);
}

// The first row from the top with a pixel other than the fill; -1 for none.
int FirstInkedRow(const QImage& image, QRgb fill)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fill)
                return y;
    return -1;
}

TEST(GdiDrawing, VerticalPlacementAppliesToSingleLineTextOnly)
{
    struct Case
    {
        const char* text;
        UINT format;
        bool nearTop;
    };
    for (const Case& c : {Case{"Default\nuser", DT_VCENTER, true}, Case{"Default\nuser", DT_BOTTOM, true},
                          Case{"System", DT_VCENTER | DT_SINGLELINE, false},
                          Case{"System", DT_BOTTOM | DT_SINGLELINE, false}})
    {
        SCOPED_TRACE(c.text);
        ImageDC target(120, 120, kWhite);
        target.dc.SetTextColor(RGB(0, 0, 0));
        target.dc.SetBkMode(TRANSPARENT);
        CRect rect(0, 0, 120, 120);
        target.dc.DrawText(c.text, &rect, c.format);
        const int row = FirstInkedRow(target.Done(), kWhite);
        ASSERT_GE(row, 0) << "the text is drawn";
        if (c.nearTop)
            EXPECT_LT(row, 10);
        else
            EXPECT_GT(row, 40);
    }
}

TEST(GdiDrawing, MemoryContextBlitsAndStretches)
{
    const size_t before = platform::GdiObjectCount();
    {
        QImage source(4, 4, QImage::Format_ARGB32_Premultiplied);
        source.fill(0xFF000000);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateFromImage(source));
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 2, 2, RGB(255, 0, 0));

        ImageDC target(16, 16, 0xFF00FF00);
        ASSERT_TRUE(target.dc.BitBlt(1, 1, 4, 4, &memory, 0, 0, SRCCOPY));
        ASSERT_TRUE(target.dc.StretchBlt(8, 8, 8, 8, &memory, 0, 0, 4, 4, SRCCOPY));
        const QImage& image = target.Done();
        EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u);
        EXPECT_EQ(image.pixel(3, 3), 0xFF000000u);
        EXPECT_EQ(image.pixel(0, 0), 0xFF00FF00u);
        EXPECT_EQ(image.pixel(11, 11), 0xFFFF0000u); // 2 x 2 stretched to 4 x 4
        EXPECT_EQ(image.pixel(12, 12), 0xFF000000u);
        memory.DeleteDC(); // what the context painted goes back into the bitmap
        EXPECT_EQ(bitmap.GetImage().pixel(0, 0), 0xFFFF0000u);
    }
    EXPECT_EQ(platform::GdiObjectCount(), before);
}

TEST(GdiDrawing, TextMetricsAndRotatedFonts)
{
    ImageDC target(100, 100, 0xFFFFFFFF);
    LOGFONT description;
    description.lfHeight = -12;
    description.lfEscapement = 900; // reads upwards
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    target.dc.SelectObject(&font);
    TEXTMETRIC metrics;
    ASSERT_TRUE(target.dc.GetTextMetrics(&metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    target.dc.SetBkMode(TRANSPARENT);
    target.dc.SetTextColor(RGB(0, 0, 0));
    target.dc.TextOut(20, 90, "MMMMMM");
    const QImage& image = target.Done();
    // The text runs up from (20, 90): dark pixels above the origin, none to its right.
    int above = 0;
    int right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                (x > 20 + metrics.tmHeight + 2 ? right : above) += 1;
    EXPECT_GT(above, 20);
    EXPECT_EQ(right, 0);
}

TEST(GdiDrawing, StockObjectsAreNotCountedAndCountReturnsToItsStart)
{
    GetStockObject(NULL_PEN); // made once
    const size_t before = platform::GdiObjectCount();
    {
        CPen pen;
        ASSERT_TRUE(pen.CreateStockObject(NULL_PEN));
        CBrush hatch;
        hatch.CreateHatchBrush(HS_CROSS, 0);
        CRgn region;
        region.CreateRectRgn(0, 0, 5, 5);
        EXPECT_EQ(platform::GdiObjectCount(), before + 2);
        ImageDC target;
        target.dc.SelectStockObject(HOLLOW_BRUSH);
        target.dc.SelectObject(&pen);
        target.dc.Rectangle(0, 0, 30, 30); // neither pen nor brush: nothing drawn
        EXPECT_EQ(target.Done().pixel(0, 0), 0xFF000000u);
    }
    EXPECT_EQ(platform::GdiObjectCount(), before);
}
} // namespace
