#include "SRGTextCache.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstring>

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
} // namespace

void SRGTextCache::Clear()
{
    m_fonts.clear();
    m_pLastTexts = nullptr;
    m_nCount = 0;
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
    {
        Clear();
        FontTexts(font);
    }
    ++m_nCount;
    ++m_nLayouts;
    Entry& entry = *m_pLastTexts->entries.insert(text, Entry());
    entry.laidOut = QStaticText(text);
    entry.laidOut.setTextFormat(Qt::PlainText);
    entry.laidOut.prepare(QTransform(), font);
    // QFontMetrics rounds the same shaped advance; the layout measures blanks apart, so
    // a text with blanks is measured again.
    const bool blanks = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    entry.advance = blanks ? QFontMetrics(font).horizontalAdvance(text) : qRound(entry.laidOut.size().width());
    return entry;
}

const QStaticText& SRGTextCache::Get(const QString& text, const QFont& font)
{
    return Find(text, font).laidOut;
}

QSize SRGTextCache::Extent(const QString& text, const QFont& font)
{
    const int advance = Find(text, font).advance;
    Texts& texts = FontTexts(font);
    if (texts.height < 0)
        texts.height = QFontMetrics(font).height();
    return QSize(advance, texts.height);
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

void SRGTextCache::Draw(QPainter& painter, int x, int y, const QString& text, const QColor& color)
{
    const QFont& font = painter.font();
    Entry& entry = Find(text, font);
    const QStaticText& laidOut = entry.laidOut;
    QImage* image = PlainTarget(painter);
    QRect area;
    QRgb background = 0;
    if (image)
    {
        // Room for glyphs that reach past the text's box.
        const int height = Extent(text, font).height();
        const int margin = std::max(2, height / 2);
        area = QRect(x - margin, y - margin, entry.advance + 2 * margin, height + 2 * margin) & image->rect();
        if (area.isEmpty() || !Plain(*image, area, background))
            image = nullptr;
    }
    const QRect relative = area.translated(-x, -y);
    const int hints = static_cast<int>(painter.renderHints());
    Kept& kept = entry.kept;
    if (image && kept.valid && kept.area == relative && kept.background == background && kept.color == color.rgba() &&
        kept.hints == hints)
    {
        if (!kept.ink.isNull())
            painter.drawImage(QPoint(x, y) + kept.inkAt, kept.ink);
        ++m_nReuses;
        return;
    }
    const QPen pen = painter.pen();
    painter.setPen(color);
    painter.drawStaticText(QPointF(x, y), laidOut);
    painter.setPen(pen);
    if (!image)
        return;
    // Kept only when the glyphs stayed inside the area, clear of its edge.
    const QRect ink = Changed(*image, area);
    kept.valid = ink.isEmpty() || (ink.left() > area.left() && ink.right() < area.right() && ink.top() > area.top() &&
                                   ink.bottom() < area.bottom());
    kept.area = relative;
    kept.background = background;
    kept.color = color.rgba();
    kept.hints = hints;
    kept.inkAt = ink.topLeft() - QPoint(x, y);
    kept.ink = ink.isEmpty() ? QImage() : image->copy(ink);
}
