#include "SRGTextCache.h"

#include <QtGui/QPainter>

const QStaticText& SRGTextCache::Get(const QString& text, const QFont& font)
{
    if (!m_bHaveFont || font != m_lastFont)
    {
        m_lastFont = font;
        m_strLastFontKey = font.key();
        m_bHaveFont = true;
    }
    const QString key = m_strLastFontKey + QChar(0x1F) + text;
    auto found = m_entries.constFind(key);
    if (found != m_entries.constEnd())
        return *found;
    if (m_entries.size() >= kMaxEntries)
        m_entries.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    ++m_nLayouts;
    return *m_entries.insert(key, laidOut);
}

void SRGTextCache::Draw(QPainter& painter, int x, int y, const QString& text, const QColor& color)
{
    const QStaticText& laidOut = Get(text, painter.font());
    const QPen pen = painter.pen();
    painter.setPen(color);
    painter.drawStaticText(QPointF(x, y), laidOut);
    painter.setPen(pen);
}
