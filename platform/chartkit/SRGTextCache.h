#pragma once
// Texts laid out once and kept across paints: a label's text is shaped for its font the
// first time it is drawn and afterwards only its glyphs are put down. An entry is keyed
// by the text and the font's description, so a changed text or font makes a new entry;
// the colour is the painter's pen at drawing time and is no part of the layout. A text
// is shaped once: its advance comes from the same layout that draws it. Drawn into an
// image over a plain background, a text keeps the pixels it made there, and a later
// draw of it in the same colour over the same plain background puts those pixels back
// instead of blending its glyphs again. The texts are dropped when the cache holds
// kMaxEntries of them; what it measured of each font's characters stays.
//
// A short text of digits, signs, separators, blanks and the letters of the month names
// and the meridiem marks (numbers, times and dates) is not shaped as a whole: each of its
// characters is shaped once per font, and each pair of neighbours once, as QStaticText
// lays them out. Where every pair of the text sits at its first character's advance
// with the same glyphs (no kerning, no ligature, one font), the text's glyph run is put
// together from its characters and drawn as the shaped text would be; other texts are
// shaped whole. Such a text is put down from the pixels each of its glyphs left on an
// opaque background when drawn alone at the same place within a pixel, where the
// glyphs' pixels do not meet and every pixel they cover is that background: a glyph
// blended alone changes what it changes in the text, and no other pixel is read.
// Drawn again in the same colour over the same background, such a text is put down in
// one copy of its glyphs' pixels with the background between them, wherever the box
// around them is all that background.
#include <QtCore/QHash>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QRawFont>
#include <QtGui/QStaticText>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

class SRGTextCache
{
public:
    static constexpr int kMaxEntries = 2048;
    // The most pixels the merged glyphs of all texts hold together (4 MB).
    static constexpr size_t kMostMergedPixels = size_t(1) << 20;

    // The text laid out in the font, made on first use.
    const QStaticText& Get(const QString& text, const QFont& font);
    // The text's advance and the font's line height, as QFontMetrics gives them.
    QSize Extent(const QString& text, const QFont& font);
    // Draws the text with its top left corner at the point, in the font and colour, as
    // QPainter::drawText does at the font's ascent below it. The painter's font and pen
    // are left as they were.
    void Draw(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& color);
    // The font's line height, as QFontMetrics gives it.
    int Height(const QFont& font) { return LineHeight(FontTexts(font), font); }
    // The cache's copy of a font equal to this one, kept from the first: labels that
    // hold the same copy are told the same font at once.
    const QFont& Shared(const QFont& font);
    int Count() const { return m_nCount; }
    // Entries made since the cache was created.
    int Layouts() const { return m_nLayouts; }
    // Draws that put kept pixels back.
    int Reuses() const { return m_nReuses; }
    // Entries whose glyph run was put together from their characters.
    int Composed() const { return m_nComposed; }
    // Draws put together from the glyphs' kept pixels.
    int GlyphDraws() const { return m_nGlyphDraws; }
    // Draws that put a composed text's merged glyphs back in one copy.
    int MergedDraws() const { return m_nMerged; }
    size_t MergedPixels() const { return m_nMergedPixels; }
    void Clear();

private:
    // The longest text composed from its characters.
    static constexpr int kMostComposed = 64;
    // The pixels a draw made over a plain background: the area around the text that
    // was plain before it, relative to the text's corner, and the changed part of it.
    struct Kept
    {
        QRect area;
        QRgb background = 0;
        QRgb color = 0;
        int hints = 0;
        QPoint inkAt;
        QImage ink;
        // Put down again from the glyphs' kept pixels rather than from ink.
        bool glyphs = false;
        bool valid = false;
    };
    struct Entry
    {
        // Prepared on first use when the text is composed.
        std::optional<QStaticText> laidOut;
        // A composed text: its characters among the composable ones; its glyph run,
        // positions from the text's corner, made when the painter draws it.
        std::array<uint8_t, kMostComposed> characters;
        uint8_t length = 0;
        bool composed = false;
        std::optional<QGlyphRun> run;
        int advance = 0;
        Kept kept;
        // A composed text's glyphs put down together: the box around their pixels, from
        // the text's corner, with the background between them, made from the glyphs'
        // kept pixels for one background, colour and painter. Put back where the whole
        // box is that background, in one copy.
        struct Merged
        {
            QRect box;
            QRgb background = 0;
            QRgb color = 0;
            int hints = 0;
            QImage::Format format = QImage::Format_Invalid;
            std::vector<QRgb> pixels;
            bool valid = false;
        } merged;
    };
    // The characters a text may be composed of.
    static constexpr char16_t kComposable[] = u"0123456789.,-+eE:/ JanFbMrApyulgSOctNovDP";
    static constexpr int kComposableCount = static_cast<int>(std::size(kComposable)) - 1;
    // 0 not measured yet, 1 measured and usable, 2 shaped otherwise.
    enum Shape : uint8_t
    {
        kUnknown,
        kPlain,
        kShaped
    };
    struct Glyph
    {
        Shape shape = kUnknown;
        quint32 index = 0;
        qreal advance = 0;
    };
    // The laid-out entry of the text.
    Entry& Find(const QString& text, const QFont& font);

    // The pixels one glyph drawn alone changed over a plain background, from its
    // whole-pixel origin, rows of size.width() at offset in its set's pixels; unusable
    // when they reached the edge of the scratch image.
    struct GlyphInk
    {
        QPoint at;
        QSize size;
        size_t offset = 0;
        bool usable = false;
        bool Empty() const { return size.isEmpty(); }
    };
    // Sub-pixel places of a glyph's origin: 1/64 of a pixel, 0 to 64.
    static constexpr int kFractions = 65;
    struct InkSet
    {
        QRgb background = 0;
        QRgb color = 0;
        int hints = 0;
        QImage::Format format = QImage::Format_Invalid;
        // By composable character and the origin's fraction of a pixel across (a font's
        // characters share one baseline): the glyph's place in glyphs, or -1. The
        // glyphs' pixels lie side by side in pixels, so that a label's glyphs are
        // found and read without a look-up through scattered nodes.
        std::vector<int> places;
        std::vector<GlyphInk> glyphs;
        std::vector<QRgb> pixels;
    };
    struct Texts
    {
        QHash<QString, Entry> entries;
        // The font's line height; -1 until asked for.
        int height = -1;
        // The font of the composable characters, their baseline below the text's top,
        // each character and each ordered pair of them.
        QRawFont raw;
        qreal baseline = 0;
        std::array<Glyph, kComposableCount> glyphs{};
        std::array<Shape, kComposableCount * kComposableCount> pairs{};
        // Whether the pairs of the number characters were measured together.
        bool numberPairs = false;
        std::vector<InkSet> inks;
    };
    Texts& FontTexts(const QFont& font);
    // Drops the texts and keeps what each font's characters, pairs and glyphs measured:
    // a full cache of changing texts (a panned time axis) measures no font again.
    void DropTexts();
    static int LineHeight(Texts& texts, const QFont& font);
    // Puts the entry's glyph run together when the text allows it.
    bool Compose(Texts& texts, const QFont& font, const QString& text, Entry& entry);
    const Glyph& MeasureGlyph(Texts& texts, const QFont& font, int character);
    Shape MeasurePair(Texts& texts, const QFont& font, int first, int second);
    // Every ordered pair of the number characters laid out side by side in one layout:
    // the pairs whose every place there is their two glyphs at their own advances are
    // plain; the others are left to be measured alone.
    void MeasureNumberPairs(Texts& texts, const QFont& font);
    // A composed entry's glyph run, made when first asked for.
    static const QGlyphRun& Run(const Texts& texts, Entry& entry);
    // The entry's layout, prepared when first asked for.
    const QStaticText& Prepared(Entry& entry, const QString& text, const QFont& font);
    // Puts a composed text down from its glyphs' kept pixels; false, leaving the image
    // as it was, where a glyph's pixels meet another's, leave the image or cover a pixel
    // other than the background. drawn: the bounds of the pixels put down. Merges the
    // entry's glyphs for the next draw.
    bool DrawGlyphs(Texts& texts, Entry& entry, QImage& image, int x, int y, QRgb background, QRgb color, int hints,
                    QRect& drawn);
    // Makes the entry's merged glyphs from the set's kept pixels after DrawGlyphs put
    // them down at the point; placed: where each glyph went.
    void Merge(Entry& entry, const InkSet& set, const int* inks, const QRect* placed, int x, int y);
    // Puts the entry's merged glyphs back at the point when they were made for these
    // conditions and the box there is all background.
    bool PutMerged(const Entry& entry, QImage& image, int x, int y, QRgb background, QRgb color, int hints);
    // Keeps the pixels in ink (image coordinates) for the entry drawn at the point.
    static void Keep(Kept& kept, const QImage& image, const QRect& ink, const QRect& relative, QRgb background,
                     QRgb color, int hints, int x, int y);
    // The ink of the composable character's glyph at the fraction of a pixel, made on
    // first use; its place in the set's glyphs.
    int Ink(Texts& texts, InkSet& set, int character, QPointF fraction);
    // Whether every pixel of the area has one opaque colour, and which.
    bool Plain(const QImage& image, const QRect& area, QRgb& background);
    // The bounds of the pixels in the area last found plain that differ from its
    // background now; empty when none does.
    QRect Changed(const QImage& image, const QRect& area) const;
    // By the font's description, then by text.
    QHash<QString, Texts> m_fonts;
    std::vector<QFont> m_shared;
    // The texts of the last font asked for: most lookups are in the same font.
    QFont m_lastFont;
    Texts* m_pLastTexts = nullptr;
    int m_nCount = 0;
    int m_nLayouts = 0;
    int m_nReuses = 0;
    int m_nComposed = 0;
    int m_nGlyphDraws = 0;
    int m_nMerged = 0;
    // The pixels of every entry's merged glyphs.
    size_t m_nMergedPixels = 0;
    // Where glyphs are drawn alone to keep their pixels.
    QImage m_scratch;
    // One row of the background, for comparing rows against.
    std::vector<QRgb> m_plainRow;
};
