#include "SRGTextCache.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace
{
// The image a painter draws straight into, pixel for pixel, or null.
QImage* PlainTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if ((image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32) ||
        image->devicePixelRatio() != 1.0 || painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.deviceTransform().isIdentity())
        return nullptr;
    return image;
}

// The text laid out on one line as QStaticText lays it out; false unless its glyphs
// form one run.
bool ShapeRun(const QString& text, const QFont& font, QGlyphRun& run, qreal& width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
    {
        layout.endLayout();
        return false;
    }
    line.setLeadingIncluded(true);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return false;
    run = runs.front();
    width = line.naturalTextWidth();
    return true;
}

// The character's place among the composable ones, or -1.
int ComposableIndex(QChar c, const char16_t* composable, int count)
{
    for (int i = 0; i < count; ++i)
        if (c.unicode() == composable[i])
            return i;
    return -1;
}

// Copies kept pixels (rows of width at stride inkStride) into the image at the point,
// as much of them as the image holds. They are opaque (drawn over an opaque
// background), so they are what drawing them over it would leave.
void PutBack(QImage& image, const QPoint& at, QSize size, const QRgb* pixels, qsizetype inkStride)
{
    const QRect target = QRect(at, size) & image.rect();
    if (target.isEmpty())
        return;
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* to = reinterpret_cast<QRgb*>(image.bits()) + target.top() * stride + target.left();
    const QRgb* from = pixels + (target.top() - at.y()) * inkStride + (target.left() - at.x());
    // Glyph-sized rows: four pixels a move, then the rest one by one, cost less than a
    // library call a row.
    const int width = target.width();
    const int quads = width & ~3;
    for (int y = target.top(); y <= target.bottom(); ++y, to += stride, from += inkStride)
    {
        int x = 0;
        for (; x < quads; x += 4)
            std::memcpy(to + x, from + x, 4 * sizeof(QRgb));
        for (; x < width; ++x)
            to[x] = from[x];
    }
}

void PutBack(QImage& image, const QPoint& at, const QImage& ink)
{
    PutBack(image, at, ink.size(), reinterpret_cast<const QRgb*>(ink.constBits()),
            ink.bytesPerLine() / qsizetype(sizeof(QRgb)));
}

// Whether every pixel of the rectangle (inside the image) is the colour.
bool Covers(const QImage& image, const QRect& rect, QRgb color)
{
    const int width = rect.width();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + rect.left();
        for (int x = 0; x < width; ++x)
            if (row[x] != color)
                return false;
    }
    return true;
}
} // namespace

void SRGTextCache::Clear()
{
    m_fonts.clear();
    m_pLastTexts = nullptr;
    m_nCount = 0;
    m_nMergedPixels = 0;
}

void SRGTextCache::DropTexts()
{
    for (Texts& texts : m_fonts)
        texts.entries.clear();
    m_nCount = 0;
    m_nMergedPixels = 0;
}

const QFont& SRGTextCache::Shared(const QFont& font)
{
    for (const QFont& shared : m_shared)
        if (shared == font && shared.resolveMask() == font.resolveMask())
            return shared;
    // A chart's labels use a few fonts; beyond them a font is its own.
    if (m_shared.size() >= 16)
        return font;
    m_shared.reserve(16);
    return m_shared.emplace_back(font);
}

SRGTextCache::Texts& SRGTextCache::FontTexts(const QFont& font)
{
    if (!m_pLastTexts || font != m_lastFont)
    {
        m_lastFont = font;
        m_pLastTexts = &m_fonts[font.key()];
    }
    return *m_pLastTexts;
}

SRGTextCache::Entry& SRGTextCache::Find(const QString& text, const QFont& font)
{
    FontTexts(font);
    auto found = m_pLastTexts->entries.find(text);
    if (found != m_pLastTexts->entries.end())
        return *found;
    if (m_nCount >= kMaxEntries)
        DropTexts();
    ++m_nCount;
    ++m_nLayouts;
    Texts& texts = *m_pLastTexts;
    Entry& entry = *texts.entries.emplace(text);
    if (Compose(texts, font, text, entry))
    {
        ++m_nComposed;
        return entry;
    }
    Prepared(entry, text, font);
    // QFontMetrics rounds the same shaped advance; the layout measures blanks apart, so
    // a text with blanks is measured again.
    const bool blanks = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    entry.advance = blanks ? QFontMetrics(font).horizontalAdvance(text) : qRound(entry.laidOut->size().width());
    return entry;
}

const QStaticText& SRGTextCache::Prepared(Entry& entry, const QString& text, const QFont& font)
{
    if (!entry.laidOut)
    {
        entry.laidOut.emplace(text);
        entry.laidOut->setTextFormat(Qt::PlainText);
        entry.laidOut->prepare(QTransform(), font);
    }
    return *entry.laidOut;
}

const QGlyphRun& SRGTextCache::Run(const Texts& texts, Entry& entry)
{
    if (!entry.run)
    {
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(entry.length);
        positions.reserve(entry.length);
        qreal x = 0;
        for (int k = 0; k < entry.length; ++k)
        {
            const Glyph& glyph = texts.glyphs[entry.characters[static_cast<size_t>(k)]];
            indexes.push_back(glyph.index);
            positions.push_back(QPointF(x, texts.baseline));
            x += glyph.advance;
        }
        entry.run.emplace();
        entry.run->setRawFont(texts.raw);
        entry.run->setGlyphIndexes(indexes);
        entry.run->setPositions(positions);
    }
    return *entry.run;
}

const SRGTextCache::Glyph& SRGTextCache::MeasureGlyph(Texts& texts, const QFont& font, int character)
{
    Glyph& glyph = texts.glyphs[static_cast<size_t>(character)];
    if (glyph.shape != kUnknown)
        return glyph;
    glyph.shape = kShaped;
    QGlyphRun run;
    qreal width = 0;
    if (!ShapeRun(QString(QChar(kComposable[character])), font, run, width) || run.glyphIndexes().size() != 1)
        return glyph;
    const QPointF at = run.positions().front();
    if (at.x() != 0)
        return glyph;
    // All characters must come from one font on one baseline.
    if (!texts.raw.isValid())
    {
        texts.raw = run.rawFont();
        texts.baseline = at.y();
    }
    else if (run.rawFont() != texts.raw || at.y() != texts.baseline)
        return glyph;
    glyph.index = run.glyphIndexes().front();
    glyph.advance = width;
    glyph.shape = kPlain;
    return glyph;
}

SRGTextCache::Shape SRGTextCache::MeasurePair(Texts& texts, const QFont& font, int first, int second)
{
    Shape& shape = texts.pairs[static_cast<size_t>(first * kComposableCount + second)];
    if (shape != kUnknown)
        return shape;
    // A pair shaped alone takes a layout of its own: the number characters' pairs, met in
    // every new number label, are measured all at once.
    if (!texts.numberPairs)
    {
        MeasureNumberPairs(texts, font);
        if (shape != kUnknown)
            return shape;
    }
    shape = kShaped;
    const Glyph& a = MeasureGlyph(texts, font, first);
    const Glyph& b = MeasureGlyph(texts, font, second);
    if (a.shape != kPlain || b.shape != kPlain)
        return shape;
    QGlyphRun run;
    qreal width = 0;
    const QString pair = QString(QChar(kComposable[first])) + QChar(kComposable[second]);
    if (!ShapeRun(pair, font, run, width) || run.rawFont() != texts.raw)
        return shape;
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // The pair is plain when it is its two glyphs side by side at their own advances.
    if (indexes.size() == 2 && indexes[0] == a.index && indexes[1] == b.index &&
        positions[0] == QPointF(0, texts.baseline) && positions[1] == QPointF(a.advance, texts.baseline) &&
        width == a.advance + b.advance)
        shape = kPlain;
    return shape;
}

void SRGTextCache::MeasureNumberPairs(Texts& texts, const QFont& font)
{
    texts.numberPairs = true;
    static constexpr char16_t kNumbers[] = u"0123456789.,-+:/";
    std::vector<int> characters;
    for (const char16_t c : std::u16string_view(kNumbers))
    {
        const int character = ComposableIndex(QChar(c), kComposable, kComposableCount);
        if (character >= 0 && MeasureGlyph(texts, font, character).shape == kPlain)
            characters.push_back(character);
    }
    if (characters.empty())
        return;
    // Each pair once; where two pairs meet they make a pair of the set too.
    QString all;
    std::vector<int> order;
    for (const int first : characters)
        for (const int second : characters)
        {
            all += QChar(kComposable[first]);
            all += QChar(kComposable[second]);
            order.push_back(first);
            order.push_back(second);
        }
    QGlyphRun run;
    qreal width = 0;
    if (!ShapeRun(all, font, run, width) || run.rawFont() != texts.raw)
        return;
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // One glyph a character, each the character's own, on the baseline, the last one at
    // its own advance.
    if (static_cast<size_t>(indexes.size()) != order.size() || positions.size() != indexes.size() ||
        positions.front().x() != 0)
        return;
    for (size_t k = 0; k < order.size(); ++k)
        if (indexes[static_cast<qsizetype>(k)] != texts.glyphs[static_cast<size_t>(order[k])].index ||
            positions[static_cast<qsizetype>(k)].y() != texts.baseline)
            return;
    if (positions.back().x() + texts.glyphs[static_cast<size_t>(order.back())].advance != width)
        return;
    // A pair is plain only where none of its places moves its second glyph (a kerned pair).
    std::vector<bool> moved(texts.pairs.size(), false);
    for (size_t k = 0; k + 1 < order.size(); ++k)
    {
        const qreal step = positions[static_cast<qsizetype>(k + 1)].x() - positions[static_cast<qsizetype>(k)].x();
        if (step != texts.glyphs[static_cast<size_t>(order[k])].advance)
            moved[static_cast<size_t>(order[k] * kComposableCount + order[k + 1])] = true;
    }
    for (size_t k = 0; k + 1 < order.size(); ++k)
    {
        const size_t pair = static_cast<size_t>(order[k] * kComposableCount + order[k + 1]);
        if (!moved[pair] && texts.pairs[pair] == kUnknown)
            texts.pairs[pair] = kPlain;
    }
}

bool SRGTextCache::Compose(Texts& texts, const QFont& font, const QString& text, Entry& entry)
{
    // Decorations are drawn by the layout, not by the glyphs.
    if (text.isEmpty() || text.size() > kMostComposed || font.underline() || font.overline() || font.strikeOut())
        return false;
    int previous = -1;
    qreal x = 0;
    int length = 0;
    for (QChar c : text)
    {
        const int character = ComposableIndex(c, kComposable, kComposableCount);
        if (character < 0)
            return false;
        const Glyph& glyph = MeasureGlyph(texts, font, character);
        if (glyph.shape != kPlain || (previous >= 0 && MeasurePair(texts, font, previous, character) != kPlain))
            return false;
        entry.characters[static_cast<size_t>(length++)] = static_cast<uint8_t>(character);
        x += glyph.advance;
        previous = character;
    }
    entry.length = static_cast<uint8_t>(length);
    entry.composed = true;
    entry.advance = qRound(x);
    return true;
}

const QStaticText& SRGTextCache::Get(const QString& text, const QFont& font)
{
    return Prepared(Find(text, font), text, font);
}

int SRGTextCache::LineHeight(Texts& texts, const QFont& font)
{
    if (texts.height < 0)
        texts.height = QFontMetrics(font).height();
    return texts.height;
}

QSize SRGTextCache::Extent(const QString& text, const QFont& font)
{
    const int advance = Find(text, font).advance;
    return QSize(advance, LineHeight(*m_pLastTexts, font));
}

bool SRGTextCache::Plain(const QImage& image, const QRect& area, QRgb& background)
{
    background = reinterpret_cast<const QRgb*>(image.constScanLine(area.top()))[area.left()];
    if (qAlpha(background) != 255)
        return false;
    m_plainRow.assign(static_cast<size_t>(area.width()), background);
    const size_t bytes = m_plainRow.size() * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (std::memcmp(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left(), m_plainRow.data(), bytes))
            return false;
    return true;
}

QRect SRGTextCache::Changed(const QImage& image, const QRect& area) const
{
    const size_t bytes = m_plainRow.size() * sizeof(QRgb);
    const QRgb background = m_plainRow.front();
    int left = area.right() + 1;
    int right = area.left() - 1;
    int top = area.bottom() + 1;
    int bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        if (std::memcmp(row, m_plainRow.data(), bytes) == 0)
            continue;
        int first = 0;
        while (row[first] == background)
            ++first;
        int last = area.width() - 1;
        while (row[last] == background)
            --last;
        left = std::min(left, area.left() + first);
        right = std::max(right, area.left() + last);
        top = std::min(top, y);
        bottom = y;
    }
    return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

void SRGTextCache::Draw(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& color)
{
    Entry& entry = Find(text, font);
    QImage* image = PlainTarget(painter);
    const int height = LineHeight(*m_pLastTexts, font);
    const int hints = static_cast<int>(painter.renderHints());
    // A composed text over an opaque background is put down from its glyphs' pixels
    // where the pixels under them are that background; only those pixels are read.
    if (image && entry.composed && image->rect().contains(x, y))
    {
        const QRgb background = reinterpret_cast<const QRgb*>(image->constScanLine(y))[x];
        QRect ink;
        if (qAlpha(background) == 255 && PutMerged(entry, *image, x, y, background, color.rgba(), hints))
        {
            ++m_nReuses;
            ++m_nMerged;
            return;
        }
        if (qAlpha(background) == 255 &&
            DrawGlyphs(*m_pLastTexts, entry, *image, x, y, background, color.rgba(), hints, ink))
        {
            Kept& kept = entry.kept;
            if (kept.valid && kept.glyphs && kept.background == background && kept.color == color.rgba() &&
                kept.hints == hints)
                ++m_nReuses;
            else
            {
                ++m_nGlyphDraws;
                // Only the conditions are kept, no copy of the pixels.
                kept = Kept{QRect(), background, color.rgba(), hints, QPoint(), QImage(), true, true};
            }
            return;
        }
    }
    QRect area;
    QRgb background = 0;
    if (image)
    {
        // Room for glyphs that reach past the text's box.
        const int margin = std::max(2, height / 4);
        area = QRect(x - margin, y - margin, entry.advance + 2 * margin, height + 2 * margin) & image->rect();
        if (area.isEmpty() || !Plain(*image, area, background))
            image = nullptr;
    }
    const QRect relative = area.translated(-x, -y);
    Kept& kept = entry.kept;
    QRect ink;
    if (image && kept.valid && !kept.glyphs && kept.area == relative && kept.background == background &&
        kept.color == color.rgba() && kept.hints == hints)
    {
        if (!kept.ink.isNull())
            PutBack(*image, QPoint(x, y) + kept.inkAt, kept.ink);
        ++m_nReuses;
        return;
    }
    const QPen pen = painter.pen();
    painter.setPen(color);
    // A composed run puts its glyphs where the shaped text would; under other transforms
    // than a move the layout draws.
    if (entry.composed && painter.deviceTransform().type() <= QTransform::TxTranslate)
        painter.drawGlyphRun(QPointF(x, y), Run(*m_pLastTexts, entry));
    else
    {
        const QFont saved = painter.font();
        painter.setFont(font);
        painter.drawStaticText(QPointF(x, y), Prepared(entry, text, font));
        painter.setFont(saved);
    }
    painter.setPen(pen);
    if (!image)
        return;
    // Kept only when the glyphs stayed inside the area, clear of its edge.
    ink = Changed(*image, area);
    Keep(kept, *image, ink, relative, background, color.rgba(), hints, x, y);
    kept.valid = ink.isEmpty() || (ink.left() > area.left() && ink.right() < area.right() && ink.top() > area.top() &&
                                   ink.bottom() < area.bottom());
}

void SRGTextCache::Keep(Kept& kept, const QImage& image, const QRect& ink, const QRect& relative, QRgb background,
                        QRgb color, int hints, int x, int y)
{
    kept.valid = true;
    kept.area = relative;
    kept.background = background;
    kept.color = color;
    kept.hints = hints;
    kept.inkAt = ink.topLeft() - QPoint(x, y);
    kept.ink = ink.isEmpty() ? QImage() : image.copy(ink);
    kept.glyphs = false;
}

int SRGTextCache::Ink(Texts& texts, InkSet& set, int character, QPointF fraction)
{
    if (set.places.empty())
        set.places.assign(static_cast<size_t>(kComposableCount * kFractions), -1);
    int& slot = set.places[static_cast<size_t>(character * kFractions + qRound(fraction.x() * 64))];
    if (slot >= 0)
        return slot;
    slot = static_cast<int>(set.glyphs.size());
    GlyphInk& made = set.glyphs.emplace_back();
    // Drawn alone into a scratch image of the same kind, with a line's height of room on
    // every side: a glyph that reaches an edge is not used.
    const int height = std::max(1, texts.height);
    const int margin = height + 4;
    if (m_scratch.width() != 2 * margin + 1 || m_scratch.format() != set.format)
        m_scratch = QImage(2 * margin + 1, 2 * margin + 1, set.format);
    QImage& scratch = m_scratch;
    scratch.fill(set.background);
    {
        QPainter painter(&scratch);
        painter.setRenderHints(QPainter::RenderHints(set.hints));
        painter.setPen(QColor::fromRgba(set.color));
        QGlyphRun run;
        run.setRawFont(texts.raw);
        run.setGlyphIndexes({texts.glyphs[static_cast<size_t>(character)].index});
        run.setPositions({fraction});
        painter.drawGlyphRun(QPointF(margin, margin), run);
    }
    m_plainRow.assign(static_cast<size_t>(scratch.width()), set.background);
    const QRect ink = Changed(scratch, scratch.rect());
    made.usable = ink.isEmpty() || (ink.left() > 0 && ink.top() > 0 && ink.right() < scratch.width() - 1 &&
                                    ink.bottom() < scratch.height() - 1);
    if (!ink.isEmpty())
    {
        made.at = ink.topLeft() - QPoint(margin, margin);
        made.size = ink.size();
        made.offset = set.pixels.size();
        for (int y = ink.top(); y <= ink.bottom(); ++y)
        {
            const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y)) + ink.left();
            set.pixels.insert(set.pixels.end(), row, row + ink.width());
        }
    }
    return slot;
}

bool SRGTextCache::DrawGlyphs(Texts& texts, Entry& entry, QImage& image, int x, int y, QRgb background, QRgb color,
                              int hints, QRect& drawn)
{
    drawn = QRect();
    if (texts.height < 0)
        return false;
    InkSet* set = nullptr;
    for (InkSet& candidate : texts.inks)
        if (candidate.background == background && candidate.color == color && candidate.hints == hints &&
            candidate.format == image.format())
            set = &candidate;
    if (!set)
    {
        // A few colours and backgrounds a font: beyond them the glyphs are blended.
        if (texts.inks.size() >= 4)
            return false;
        texts.inks.push_back(InkSet{background, color, hints, image.format(), {}, {}, {}});
        set = &texts.inks.back();
    }
    int inks[kMostComposed];
    QRect placed[kMostComposed];
    const int count = entry.length;
    const QRect bounds = image.rect();
    qreal along = 0;
    for (int k = 0; k < count; ++k)
    {
        const Glyph& glyph = texts.glyphs[entry.characters[static_cast<size_t>(k)]];
        const QPointF position(along, texts.baseline);
        along += glyph.advance;
        const QPoint whole(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
        inks[k] = Ink(texts, *set, entry.characters[static_cast<size_t>(k)], position - QPointF(whole));
        const GlyphInk& ink = set->glyphs[static_cast<size_t>(inks[k])];
        if (!ink.usable)
            return false;
        if (ink.Empty())
            continue;
        placed[k] = QRect(QPoint(x, y) + whole + ink.at, ink.size);
        if (!bounds.contains(placed[k]))
            return false;
        for (int j = 0; j < k; ++j)
            if (!set->glyphs[static_cast<size_t>(inks[j])].Empty() && placed[j].intersects(placed[k]))
                return false;
    }
    // A glyph's kept pixels are what blending it leaves only over its own background:
    // every pixel they cover must be that background.
    for (int k = 0; k < count; ++k)
        if (!set->glyphs[static_cast<size_t>(inks[k])].Empty() && !Covers(image, placed[k], background))
            return false;
    for (int k = 0; k < count; ++k)
    {
        const GlyphInk& ink = set->glyphs[static_cast<size_t>(inks[k])];
        if (ink.Empty())
            continue;
        PutBack(image, placed[k].topLeft(), ink.size, set->pixels.data() + ink.offset, ink.size.width());
        drawn |= placed[k];
    }
    Merge(entry, *set, inks, placed, x, y);
    return true;
}

void SRGTextCache::Merge(Entry& entry, const InkSet& set, const int* inks, const QRect* placed, int x, int y)
{
    Entry::Merged& merged = entry.merged;
    QRect box;
    for (int k = 0; k < entry.length; ++k)
        if (!set.glyphs[static_cast<size_t>(inks[k])].Empty())
            box |= placed[k];
    // The merged copies of all texts together stay within a budget; beyond it a text is
    // put down glyph by glyph.
    const size_t pixels = static_cast<size_t>(box.width()) * static_cast<size_t>(box.height());
    m_nMergedPixels -= merged.pixels.size();
    merged.valid = false;
    if (m_nMergedPixels + pixels > kMostMergedPixels)
    {
        merged.pixels = std::vector<QRgb>();
        return;
    }
    m_nMergedPixels += pixels;
    merged.box = box.translated(-x, -y);
    merged.background = set.background;
    merged.color = set.color;
    merged.hints = set.hints;
    merged.format = set.format;
    merged.pixels.assign(pixels, set.background);
    for (int k = 0; k < entry.length; ++k)
    {
        const GlyphInk& ink = set.glyphs[static_cast<size_t>(inks[k])];
        if (ink.Empty())
            continue;
        const QRgb* from = set.pixels.data() + ink.offset;
        QRgb* to = merged.pixels.data() + static_cast<size_t>(placed[k].top() - box.top()) * box.width() +
                   (placed[k].left() - box.left());
        for (int row = 0; row < ink.size.height(); ++row, from += ink.size.width(), to += box.width())
            std::copy(from, from + ink.size.width(), to);
    }
    merged.valid = true;
}

bool SRGTextCache::PutMerged(const Entry& entry, QImage& image, int x, int y, QRgb background, QRgb color, int hints)
{
    const Entry::Merged& merged = entry.merged;
    if (!merged.valid || merged.background != background || merged.color != color || merged.hints != hints ||
        merged.format != image.format())
        return false;
    if (merged.box.isEmpty())
        return true;
    const QRect box = merged.box.translated(x, y);
    if (!image.rect().contains(box))
        return false;
    // Row by row, each checked and then copied: a row that is not all background stops
    // it, and the rows copied before it, all background before, are made so again.
    const size_t width = static_cast<size_t>(box.width());
    m_plainRow.assign(width, background);
    const size_t bytes = width * sizeof(QRgb);
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* const first = reinterpret_cast<QRgb*>(image.bits()) + box.top() * stride + box.left();
    const QRgb* from = merged.pixels.data();
    QRgb* to = first;
    for (int row = 0; row < box.height(); ++row, to += stride, from += width)
    {
        if (std::memcmp(to, m_plainRow.data(), bytes) != 0)
        {
            for (QRgb* copied = first; copied != to; copied += stride)
                std::memcpy(copied, m_plainRow.data(), bytes);
            return false;
        }
        std::memcpy(to, from, bytes);
    }
    return true;
}
