// Lines set straight into the image against the same lines drawn by QPainter: the
// pixels must be the same, exactly, for every pen and painter state the direct path
// accepts; every other state must be left to the painter.
#include "ChartTestSupport.h"
#include "SRGLineRaster.h"

#include <gmock/gmock.h>

#include <QtGui/QRegion>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace charttest;

namespace
{
constexpr int kImageWidth = 180;
constexpr int kImageHeight = 120;

// Polylines of the shapes lines take: dense columns of a decimated line (at most one
// pixel between neighbours), short wiggles, and long slopes in every direction.
std::vector<POINT> RandomPolyline(std::mt19937& random, int shape)
{
    std::vector<POINT> points;
    int x = static_cast<int>(random() % 12) - 2;
    int y = static_cast<int>(random() % kImageHeight);
    const int count = shape == 3 ? 2 + static_cast<int>(random() % 6) : 40 + static_cast<int>(random() % 300);
    for (int i = 0; i < count; ++i)
    {
        if (shape == 0)
        {
            x += random() % 4 == 0 ? 1 : 0;
            y += static_cast<int>(random() % 41) - 20;
        }
        else if (shape == 1)
        {
            x += static_cast<int>(random() % 3);
            y += static_cast<int>(random() % 7) - 3;
        }
        else
        {
            x += static_cast<int>(random() % 9) - 2;
            y += static_cast<int>(random() % 61) - 30;
        }
        points.push_back(POINT{std::clamp(x, -1, kImageWidth + 1), std::clamp(y, -1, kImageHeight)});
    }
    // An open line: a closed one is left to the painter.
    if (points.front().x == points.back().x && points.front().y == points.back().y)
        points.back().y += points.back().y > 0 ? -1 : 1;
    return points;
}

QImage Blank()
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    return image;
}

QPolygon Polygon(const std::vector<POINT>& points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return polygon;
}

struct PainterState
{
    const char* name;
    QPen pen;
    bool clip;
    QPoint translation;
};

QPen Pen(Qt::PenCapStyle cap, qreal width = 1, bool cosmetic = false)
{
    QPen pen(QColor(20, 40, 250), width);
    pen.setCapStyle(cap);
    pen.setCosmetic(cosmetic);
    return pen;
}

TEST(LineRaster, SetsThePixelsOfThePaintersPolyline)
{
    const PainterState states[] = {
        {"square cap", Pen(Qt::SquareCap), false, {}},
        {"flat cap", Pen(Qt::FlatCap), false, {}},
        {"round cap, clipped", Pen(Qt::RoundCap), true, {}},
        {"cosmetic, clipped", Pen(Qt::SquareCap, 1, true), true, {}},
        {"width 0", Pen(Qt::FlatCap, 0), false, {}},
        {"translated, clipped", Pen(Qt::SquareCap), true, {0, 1}},
    };
    std::mt19937 random(36);
    for (const PainterState& state : states)
        for (int trial = 0; trial < 160; ++trial)
        {
            const std::vector<POINT> points = RandomPolyline(random, trial % 4);
            auto paint = [&](QImage& image, bool direct)
            {
                QPainter painter(&image);
                painter.translate(state.translation);
                if (state.clip)
                    painter.setClipRect(QRect(12, 9, 140, 95));
                painter.setPen(state.pen);
                if (!direct)
                    painter.drawPolyline(Polygon(points));
                else if (!SRGLineRaster::Draw(painter, points.data(), static_cast<int>(points.size())))
                    return false;
                return true;
            };
            QImage reference = Blank();
            QImage direct = Blank();
            paint(reference, false);
            ASSERT_TRUE(paint(direct, true)) << state.name << ", trial " << trial;
            ASSERT_EQ(direct, reference) << state.name << ", trial " << trial;
        }
}

// A line traced apart sets what Draw sets: whole, through DrawTraced in every painter
// state Draw takes, and in parts traced on their own from a few segments of the part
// before, wherever each part starts in the state the part before it ended in.
TEST(LineRaster, TracedLinesAndTheirPartsSetDrawsPixels)
{
    const PainterState states[] = {
        {"square cap", Pen(Qt::SquareCap), false, {}},
        {"flat cap", Pen(Qt::FlatCap), false, {}},
        {"translated, clipped", Pen(Qt::SquareCap), true, {0, 1}},
    };
    std::mt19937 random(54);
    int joined = 0;
    for (int trial = 0; trial < 240; ++trial)
    {
        const std::vector<POINT> points = RandomPolyline(random, trial % 4);
        const int count = static_cast<int>(points.size());
        for (const PainterState& state : states)
        {
            const bool caps = state.pen.capStyle() != Qt::FlatCap;
            std::vector<SRGLineRaster::Span> spans;
            ASSERT_TRUE(SRGLineRaster::Trace(points.data(), count, caps, spans));
            auto paint = [&](QImage& image, bool traced)
            {
                QPainter painter(&image);
                painter.translate(state.translation);
                if (state.clip)
                    painter.setClipRect(QRect(12, 9, 140, 95));
                painter.setPen(state.pen);
                return traced ? SRGLineRaster::DrawTraced(painter, points.data(), count, caps, spans)
                              : SRGLineRaster::Draw(painter, points.data(), count);
            };
            QImage drawn = Blank();
            QImage traced = Blank();
            ASSERT_TRUE(paint(drawn, false));
            ASSERT_TRUE(paint(traced, true));
            ASSERT_EQ(traced, drawn) << state.name << ", trial " << trial;
        }
        // Parts of the line, cut at three points, each led in by up to 8 segments.
        if (count < 12)
            continue;
        std::vector<int> cuts{0};
        for (int c = 1; c <= 3; ++c)
            cuts.push_back(count * c / 4 + static_cast<int>(random() % 3));
        cuts.push_back(count - 1);
        std::vector<SRGLineRaster::Span> all;
        SRGLineRaster::TraceState before;
        bool seams = true;
        for (size_t p = 0; p + 1 < cuts.size(); ++p)
        {
            // Segments cuts[p] + 1 .. cuts[p + 1], led in from up to 8 before them.
            const int lead = std::min(8, cuts[p]);
            const int from = cuts[p] - lead;
            std::vector<SRGLineRaster::Span> spans;
            SRGLineRaster::TraceState start;
            SRGLineRaster::TraceState end;
            ASSERT_TRUE(SRGLineRaster::TracePart(points.data() + from, cuts[p + 1] - from + 1, lead, p == 0,
                                                 p + 2 == cuts.size(), spans, start, end));
            seams = seams && (p == 0 || start == before);
            before = end;
            all.insert(all.end(), spans.begin(), spans.end());
        }
        if (!seams)
            continue;
        ++joined;
        QImage whole = Blank();
        QImage parts = Blank();
        {
            QPainter painter(&whole);
            painter.setPen(Pen(Qt::SquareCap));
            ASSERT_TRUE(SRGLineRaster::Draw(painter, points.data(), count));
        }
        {
            QPainter painter(&parts);
            painter.setPen(Pen(Qt::SquareCap));
            ASSERT_TRUE(SRGLineRaster::DrawTraced(painter, points.data(), count, true, all));
        }
        ASSERT_EQ(parts, whole) << "parts of trial " << trial;
    }
    // Most of the 180 lines cut (the short ones are not) meet each cut in the same state.
    EXPECT_GE(joined, 120);
}

TEST(LineRaster, LeavesOtherPainterStatesToThePainter)
{
    const std::vector<POINT> line{{10, 10}, {11, 60}, {40, 20}};
    struct Case
    {
        const char* name;
        std::function<void(QPainter&)> set;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        std::vector<POINT> points;
    };
    const Case cases[] = {
        {"antialiasing",
         [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
         QImage::Format_ARGB32_Premultiplied,
         {}},
        {"two-pixel pen", [](QPainter& p) { p.setPen(QPen(Qt::blue, 2)); }, QImage::Format_ARGB32_Premultiplied, {}},
        {"dashed pen",
         [](QPainter& p) { p.setPen(QPen(Qt::blue, 1, Qt::DashLine)); },
         QImage::Format_ARGB32_Premultiplied,
         {}},
        {"translucent colour",
         [](QPainter& p) { p.setPen(QColor(0, 0, 255, 128)); },
         QImage::Format_ARGB32_Premultiplied,
         {}},
        {"half opacity", [](QPainter& p) { p.setOpacity(0.5); }, QImage::Format_ARGB32_Premultiplied, {}},
        {"xor",
         [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); },
         QImage::Format_ARGB32_Premultiplied,
         {}},
        {"scaled", [](QPainter& p) { p.scale(2, 2); }, QImage::Format_ARGB32_Premultiplied, {}},
        {"half-pixel shift", [](QPainter& p) { p.translate(0.5, 0); }, QImage::Format_ARGB32_Premultiplied, {}},
        {"two-rectangle clip",
         [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 30, 30) + QRegion(50, 50, 30, 30)); },
         QImage::Format_ARGB32_Premultiplied,
         {}},
        {"16-bit image", [](QPainter&) {}, QImage::Format_RGB16, {}},
        {"closed line", [](QPainter&) {}, QImage::Format_ARGB32_Premultiplied, {{10, 10}, {30, 40}, {10, 10}}},
        {"point beyond the margin", [](QPainter&) {}, QImage::Format_ARGB32_Premultiplied, {{-5, 10}, {30, 40}}},
    };
    for (const Case& c : cases)
    {
        QImage image(kImageWidth, kImageHeight, c.format);
        image.fill(Qt::white);
        const QImage before = image.copy();
        QPainter painter(&image);
        painter.setPen(QColor(0, 0, 255));
        c.set(painter);
        const std::vector<POINT>& points = c.points.empty() ? line : c.points;
        EXPECT_FALSE(SRGLineRaster::Draw(painter, points.data(), static_cast<int>(points.size()))) << c.name;
        painter.end();
        EXPECT_EQ(image, before) << c.name;
    }
}

TEST(LineRaster, FramesAreThePaintersRectangleOutlines)
{
    std::mt19937 random(61);
    for (int trial = 0; trial < 200; ++trial)
    {
        const int x = static_cast<int>(random() % 60) - 1;
        const int y = static_cast<int>(random() % 40) - 1;
        const int width = 1 + static_cast<int>(random() % (kImageWidth - x));
        const int height = 1 + static_cast<int>(random() % (kImageHeight - y));
        const bool clip = trial % 2;
        auto paint = [&](QImage& image, bool direct)
        {
            QPainter painter(&image);
            painter.translate(trial % 3 == 0 ? 1 : 0, 0);
            if (clip)
                painter.setClipRect(QRect(15, 10, 120, 80));
            painter.setPen(Pen(trial % 4 < 2 ? Qt::SquareCap : Qt::FlatCap));
            if (!direct)
                painter.drawRect(x, y, width, height);
            else if (!SRGLineRaster::DrawFrame(painter, x, y, width, height))
                return false;
            return true;
        };
        QImage reference = Blank();
        QImage direct = Blank();
        paint(reference, false);
        if (!paint(direct, true))
        {
            // Only a frame beyond the engine's margin is left to the painter.
            EXPECT_TRUE(x + width + (trial % 3 == 0 ? 1 : 0) > kImageWidth + 1 || y + height > kImageHeight + 1)
                << trial;
            continue;
        }
        ASSERT_EQ(direct, reference) << "trial " << trial << ": " << x << ", " << y << ", " << width << " x " << height;
    }
    QImage image = Blank();
    QPainter painter(&image);
    painter.setBrush(Qt::red);
    EXPECT_FALSE(SRGLineRaster::DrawFrame(painter, 5, 5, 20, 20)) << "a filled rectangle";
}

// A chart drawn once with its lines set directly and once through the painter.
void ExpectSameChart(LineChart& chart, int first, int last, const char* what, CPoint origin = CPoint())
{
    auto draw = [&](BOOL direct)
    {
        chart.display->SetDirectLines(direct);
        chart.display->SetDisplayScope(first, last, -1, -1);
        QImage image(chart.width + origin.x, chart.height + origin.y, QImage::Format_ARGB32_Premultiplied);
        image.fill(kBackground);
        QPainter painter(&image);
        CDC dc(&painter);
        dc.SetViewportOrg(origin.x, origin.y);
        chart.graph.Draw(&dc, CRect(0, 0, chart.width, chart.height));
        return image;
    };
    const QImage direct = draw(TRUE);
    EXPECT_GT(chart.display->GetDirectLineCount(), 0) << what;
    const QImage painted = draw(FALSE);
    EXPECT_EQ(chart.display->GetDirectLineCount(), 0) << what;
    int series = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            series += direct.pixel(x, y) == kSeries;
    EXPECT_GT(series, chart.width / 2) << what;
    EXPECT_EQ(direct, painted) << what;
}

TEST(LineRaster, ChartLinesAreTheSameAsThePaintersAtEveryZoom)
{
    LineChart chart(640, 360);
    chart.display->SetLabelSetting(0x10);
    std::vector<double> values = RandomWalk(200000, 7);
    values[120000] = std::numeric_limits<double>::quiet_NaN();
    values[120001] = std::numeric_limits<double>::quiet_NaN();
    chart.Fill(values);
    ExpectSameChart(chart, -1, -1, "full range");
    ExpectSameChart(chart, 100000, 120000, "10 %, across the gap");
    ExpectSameChart(chart, 119900, 120100, "0.1 %, points drawn themselves");
    ExpectSameChart(chart, 50000, 70000, "10 %, moved origin", CPoint(7, 5));
}
} // namespace
