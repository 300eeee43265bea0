#include "SRGTextCache.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

void SRGTextCache::Clear()
{
    m_fonts.clear();
    m_pLastTexts = nullptr;
    m_nCount = 0;
}

SRGTextCache::Entry& SRGTextCache::Find(const QString& text, const QFont& font)
{
    if (!m_pLastTexts || font != m_lastFont)
    {
        m_lastFont = font;
        m_pLastTexts = &m_fonts[font.key()];
    }
    auto found = m_pLastTexts->find(text);
    if (found != m_pLastTexts->end())
        return *found;
    if (m_nCount >= kMaxEntries)
    {
        Clear();
        m_lastFont = font;
        m_pLastTexts = &m_fonts[font.key()];
    }
    ++m_nCount;
    return *m_pLastTexts->insert(text, Entry());
}

const QStaticText& SRGTextCache::Get(const QString& text, const QFont& font)
{
    Entry& entry = Find(text, font);
    if (!entry.hasLayout)
    {
        entry.laidOut = QStaticText(text);
        entry.laidOut.setTextFormat(Qt::PlainText);
        entry.laidOut.prepare(QTransform(), font);
        entry.hasLayout = true;
        ++m_nLayouts;
    }
    return entry.laidOut;
}

QSize SRGTextCache::Extent(const QString& text, const QFont& font)
{
    Entry& entry = Find(text, font);
    if (!entry.hasExtent)
    {
        const QFontMetrics metrics(font);
        entry.extent = QSize(metrics.horizontalAdvance(text), metrics.height());
        entry.hasExtent = true;
    }
    return entry.extent;
}

void SRGTextCache::Draw(QPainter& painter, int x, int y, const QString& text, const QColor& color)
{
    const QStaticText& laidOut = Get(text, painter.font());
    const QPen pen = painter.pen();
    painter.setPen(color);
    painter.drawStaticText(QPointF(x, y), laidOut);
    painter.setPen(pen);
}
