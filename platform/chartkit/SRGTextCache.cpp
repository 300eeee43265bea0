#include "SRGTextCache.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

SRGTextCache::Entry& SRGTextCache::Find(const QString& text, const QFont& font)
{
    if (!m_bHaveFont || font != m_lastFont)
    {
        m_lastFont = font;
        m_strLastFontKey = font.key();
        m_bHaveFont = true;
    }
    const QString key = m_strLastFontKey + QChar(0x1F) + text;
    auto found = m_entries.find(key);
    if (found != m_entries.end())
        return *found;
    if (m_entries.size() >= kMaxEntries)
        m_entries.clear();
    return *m_entries.insert(key, Entry());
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
