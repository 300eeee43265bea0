// The graph's laid-out label texts: a changed text, font or colour draws what the
// context's TextOut draws for the new one, never the kept layout of the old.
#include "ChartTestSupport.h"
#include "SRGTextCache.h"

#include <gmock/gmock.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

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

// The advance comes from the layout that draws the text: it must be what QFontMetrics
// gives, or label rectangles move.
TEST(TextCache, ExtentIsWhatFontMetricsGive)
{
    const QString texts[] = {"0",        "-1250.5",           "1e+06", "999999", "WAVAW", "fi fl", "a ", "  x", "",
                             "12:30:00", "\u00c5ngstr\u00f6m"};
    for (const QFont& font : {Font(9), Font(12), Font(13, true), Font(17)})
    {
        SRGTextCache cache;
        const QFontMetrics metrics(font);
        for (const QString& text : texts)
        {
            EXPECT_EQ(cache.Extent(text, font), QSize(metrics.horizontalAdvance(text), metrics.height()))
                << text.toStdString() << " at " << font.pixelSize() << " px";
            EXPECT_EQ(cache.Extent(text, font), QSize(metrics.horizontalAdvance(text), metrics.height())) << "again";
        }
    }
}

// Number texts are put together from their characters' glyphs; drawn, they must be the
// pixels of the same text shaped whole, in every font, or labels change.
TEST(TextCache, ComposedTextsDrawAsTheShapedText)
{
    QFont italic = Font(14);
    italic.setItalic(true);
    QFont spaced = Font(12);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont underlined = Font(12);
    underlined.setUnderline(true);
    struct Case
    {
        const char* what;
        QFont font;
        bool composed;
    } cases[] = {{"9 px", Font(9), true},
                 {"13 px bold", Font(13, true), true},
                 {"italic", italic, true},
                 {"letter spacing", spaced, true},
                 {"underlined", underlined, false}};
    // Whether the text is composed: 1 always, 0 never, -1 as the font's pairs allow (a
    // kerned pair is shaped whole; this font kerns some pairs with a slash).
    const std::pair<QString, int> texts[] = {{"0", 1},           {"-1250.5", 1},   {"1e+06", 1},
                                             {"9.87654e-05", 1}, {"12:30:00", -1}, {"19/12/2026", -1},
                                             {"1,5", -1},        {"x1", 0},        {"4 5", -1},
                                             {"  Jan 05 10:30:00 AM -  ", -1},         {"Sep 9 PM", -1}};
    // Black on white, and red on grey: number texts are put down from their glyphs'
    // pixels over either.
    const std::pair<QColor, QColor> colours[] = {{Qt::white, Qt::black}, {QColor(200, 200, 200), Qt::red}};
    for (const Case& c : cases)
        for (const auto& [background, ink] : colours)
        {
            // Texts put down from their glyphs' pixels; the others' glyphs meet.
            int fromGlyphs = 0;
            for (const auto& [text, composes] : texts)
            {
                const std::string what =
                    std::string(c.what) + " " + text.toStdString() + " in " + ink.name().toStdString();
                QImage drawn(200, 50, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(background);
                QImage shaped = drawn;
                SRGTextCache cache;
                {
                    // The text's own font, whatever the painter's.
                    QPainter painter(&drawn);
                    painter.setFont(Font(30));
                    painter.setPen(Qt::blue);
                    cache.Draw(painter, 21, 9, text, c.font, ink);
                    EXPECT_EQ(painter.font().pixelSize(), 30) << what;
                    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue)) << what;
                }
                {
                    QPainter painter(&shaped);
                    painter.setFont(c.font);
                    painter.setPen(ink);
                    QStaticText whole(text);
                    whole.setTextFormat(Qt::PlainText);
                    whole.prepare(QTransform(), c.font);
                    painter.drawStaticText(QPointF(21, 9), whole);
                }
                EXPECT_EQ(drawn, shaped) << what;
                if (!c.composed || composes >= 0)
                {
                    EXPECT_EQ(cache.Composed(), c.composed ? composes : 0) << what;
                }
                EXPECT_LE(cache.GlyphDraws(), cache.Composed()) << what;
                fromGlyphs += cache.GlyphDraws();
                EXPECT_EQ(cache.Extent(text, c.font).width(), QFontMetrics(c.font).horizontalAdvance(text)) << what;
            }
            // Of the four texts that always compose, upright fonts draw most from glyphs.
            if (c.composed && !c.font.italic())
            {
                EXPECT_GE(fromGlyphs, 3) << c.what << " in " << ink.name().toStdString();
            }
        }
}

// A text drawn with its glyphs blended now, by a cache that has kept nothing.
QImage DrawnAfresh(QImage image, const QString& text, const QFont& font, QColor color)
{
    SRGTextCache fresh;
    QPainter painter(&image);
    fresh.Draw(painter, 20, 12, text, font, color);
    EXPECT_EQ(fresh.Reuses(), 0);
    return image;
}

// Kept pixels come back only over the plain background and in the colour they were
// made in; every other draw blends the glyphs as a fresh cache does.
TEST(TextCache, PutsKeptPixelsBackOnlyOverTheSamePlainBackground)
{
    const QFont font = Font(13);
    const QString text = "-1250.5";
    QImage white(120, 50, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    QImage grey = white;
    grey.fill(QColor(200, 200, 200));
    // A pixel under a glyph's ink, and one beside the glyphs that no glyph's pixels
    // cover: only the first keeps the kept pixels from coming back.
    const QImage fresh = DrawnAfresh(white, text, font, Qt::black);
    QPoint inked;
    for (int y = 0; y < fresh.height() && inked.isNull(); ++y)
        for (int x = 0; x < fresh.width() && inked.isNull(); ++x)
            if (fresh.pixel(x, y) != white.pixel(x, y))
                inked = QPoint(x, y);
    ASSERT_FALSE(inked.isNull());
    QImage spotted = white;
    spotted.setPixel(inked, qRgb(0, 128, 0));
    QImage beside = white;
    beside.setPixel(18, 14, qRgb(0, 128, 0));
    QImage clear = white;
    clear.fill(Qt::transparent);
    struct Case
    {
        const char* what;
        QImage background;
        QColor color;
        bool reused;
    } cases[] = {
        {"the same plain background", white, Qt::black, true},        {"another plain colour", grey, Qt::black, false},
        {"a pixel under a glyph", spotted, Qt::black, false},         {"another text colour", white, Qt::red, false},
        {"a pixel beside the glyphs", beside, Qt::black, true},
        {"a background that is not opaque", clear, Qt::black, false},
    };
    for (const Case& c : cases)
    {
        SRGTextCache cache;
        {
            QImage first = white;
            QPainter painter(&first);
            cache.Draw(painter, 20, 12, text, font, Qt::black);
        }
        QImage image = c.background;
        {
            QPainter painter(&image);
            cache.Draw(painter, 20, 12, text, font, c.color);
        }
        EXPECT_EQ(cache.Reuses(), c.reused ? 1 : 0) << c.what;
        EXPECT_EQ(image, DrawnAfresh(c.background, text, font, c.color)) << c.what;
    }
}

// A composed text drawn again is put down from its glyphs merged into one copy, at any
// place: the pixels must be those of the text shaped whole and drawn there, and where
// the box around its glyphs is not all background it is drawn as before.
TEST(TextCache, MergedGlyphsDrawTheShapedTextsPixels)
{
    QFont italic = Font(14);
    italic.setItalic(true);
    const QFont fonts[] = {Font(9), Font(12), Font(13, true), italic};
    const QString texts[] = {"0", "-1250.5", "1e+06", "999,999", "12:30:00", "Jan 05 10:30 PM", " 7 "};
    // Where the text goes after its first draw at (21, 9), and whether it comes from the
    // merged glyphs there: 1 yes, 0 no (they leave the image), -1 as the glyphs reach
    // (a letter's ink may start left of its origin).
    struct Place
    {
        const char* what;
        QPoint at;
        int merged;
    } places[] = {{"the same place", {21, 9}, 1},
                  {"another place", {57, 23}, 1},
                  {"at the corner", {0, 0}, -1},
                  {"past the right edge", {196, 20}, 0},
                  {"past the bottom edge", {30, 46}, 0}};
    const QColor background(200, 200, 200);
    for (const QFont& font : fonts)
        for (const QString& text : texts)
            for (const Place& place : places)
            {
                const std::string what = text.toStdString() + " at " + std::to_string(font.pixelSize()) + " px" +
                                         (font.italic() ? " italic" : "") + ", " + place.what;
                QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
                image.fill(background);
                QImage shaped = image;
                SRGTextCache cache;
                {
                    QImage first = image;
                    QPainter painter(&first);
                    cache.Draw(painter, 21, 9, text, font, Qt::red);
                }
                {
                    QPainter painter(&image);
                    cache.Draw(painter, place.at.x(), place.at.y(), text, font, Qt::red);
                }
                {
                    QPainter painter(&shaped);
                    painter.setPen(QColor(Qt::red));
                    QStaticText whole(text);
                    whole.setTextFormat(Qt::PlainText);
                    whole.prepare(QTransform(), font);
                    painter.setFont(font);
                    painter.drawStaticText(QPointF(place.at), whole);
                }
                EXPECT_EQ(image, shaped) << what;
                if (place.merged == 0)
                {
                    EXPECT_EQ(cache.MergedDraws(), 0) << what;
                }
                // A text put down from its glyphs the first time is merged the second.
                else if (place.merged == 1 && cache.GlyphDraws() == 1)
                {
                    EXPECT_EQ(cache.MergedDraws(), 1) << what;
                }
            }
    // The numbers of the upright fonts are put down from their glyphs.
    SRGTextCache cache;
    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    cache.Draw(painter, 21, 9, "-1250.5", Font(12), Qt::red);
    cache.Draw(painter, 21, 29, "-1250.5", Font(12), Qt::red);
    EXPECT_EQ(cache.MergedDraws(), 1);
}

// The merged glyphs cover the box around them: a pixel inside it that no glyph covers
// sends the text back to its glyphs, which leave that pixel as it is.
TEST(TextCache, APixelBetweenTheGlyphsKeepsTheMergedCopyOff)
{
    const QFont font = Font(13);
    const QString text = "1 1";
    QImage white(120, 50, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    SRGTextCache cache;
    {
        QImage first = white;
        QPainter painter(&first);
        cache.Draw(painter, 20, 12, text, font, Qt::black);
    }
    ASSERT_EQ(cache.GlyphDraws(), 1);
    // The blank's column between the two glyphs, half way down the line.
    const QImage fresh = DrawnAfresh(white, text, font, Qt::black);
    int left = -1;
    int right = -1;
    const int row = 12 + QFontMetrics(font).ascent() - 3;
    for (int x = 0; x < fresh.width(); ++x)
        if (fresh.pixel(x, row) != white.pixel(x, row))
            (left < 0 ? left : right) = x;
    ASSERT_GT(right, left + 2);
    QImage spotted = white;
    spotted.setPixel((left + right) / 2, row, qRgb(0, 128, 0));
    {
        QPainter painter(&spotted);
        cache.Draw(painter, 20, 12, text, font, Qt::black);
    }
    EXPECT_EQ(cache.MergedDraws(), 0);
    QImage expected = fresh;
    expected.setPixel((left + right) / 2, row, qRgb(0, 128, 0));
    EXPECT_EQ(spotted, expected);
}

// Long number texts in a large font: the merged copies stop at their budget, and a
// text beyond it is still drawn from its glyphs as the shaped text.
TEST(TextCache, MergedGlyphsStayWithinTheirBudget)
{
    const QFont font = Font(40);
    QImage image(1900, 60, QImage::Format_ARGB32_Premultiplied);
    SRGTextCache cache;
    QString last;
    for (int i = 0; i < 200; ++i)
    {
        last = QString::number(1000000 + i).repeated(4);
        for (int draw = 0; draw < 2; ++draw)
        {
            image.fill(Qt::white);
            QPainter painter(&image);
            cache.Draw(painter, 5, 5, last, font, Qt::black);
        }
    }
    EXPECT_GT(cache.MergedDraws(), 0);
    EXPECT_LT(cache.MergedDraws(), 200);
    EXPECT_LE(cache.MergedPixels(), SRGTextCache::kMostMergedPixels);
    QImage drawn(1900, 60, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        cache.Draw(painter, 5, 5, last, font, Qt::black);
    }
    QImage shaped(drawn.size(), drawn.format());
    shaped.fill(Qt::white);
    {
        QPainter painter(&shaped);
        painter.setFont(font);
        QStaticText whole(last);
        whole.setTextFormat(Qt::PlainText);
        whole.prepare(QTransform(), font);
        painter.drawStaticText(QPointF(5, 5), whole);
    }
    EXPECT_EQ(drawn, shaped);
    cache.Clear();
    EXPECT_EQ(cache.MergedPixels(), 0u);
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
    EXPECT_GT(chart.graph.TextCache().Reuses(), 0) << "the repaint put kept pixels back";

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
    EXPECT_EQ(block->GetLabel(block->GetLabelCount() - 1)->GetAnnotation(), CString("9,000"));

    // Labels keep the texts of unchanged values only while their format and text hold.
    block->SetFormatString("%.1f");
    ExpectLabelsAsTextOut(chart.Draw(), block, "new format");
    EXPECT_EQ(block->GetLabel(block->GetLabelCount() - 1)->GetAnnotation(), CString("9000.0"));
    block->GetLabel(0)->SetAnnotation("overwritten");
    ExpectLabelsAsTextOut(chart.Draw(), block, "overwritten text");
    EXPECT_EQ(block->GetLabel(0)->GetAnnotation(), CString("1000.0"));
}
} // namespace
