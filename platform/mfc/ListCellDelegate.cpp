#include "ListCellDelegate.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <cmath>

namespace
{
Qt::Alignment ListCellAlignment(const QVariant& value)
{
    if (!value.isValid())
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    return Qt::Alignment(value.toInt());
}

// Characters that a font draws one glyph each, left to right, with no shaping.
bool ListCellSimpleText(const QString& text)
{
    for (const QChar c : text)
    {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= 0x0300)
            return false;
    }
    return true;
}
} // namespace

bool ListCellDelegate::SetGlyphs(const QString& text, const QFont& font, int width) const
{
    if (!m_bHasFont || font != m_font)
    {
        m_font = font;
        m_rawFont = QRawFont::fromFont(font);
        m_bHasFont = true;
    }
    if (!m_rawFont.isValid() || !ListCellSimpleText(text))
        return false;
    m_glyphs = m_rawFont.glyphIndexesForString(text);
    if (m_glyphs.size() != text.size())
        return false;
    for (const quint32 glyph : m_glyphs)
        if (glyph == 0)
            return false;
    m_advances = m_rawFont.advancesForGlyphIndexes(m_glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    m_positions.resize(m_glyphs.size());
    qreal x = 0;
    for (qsizetype i = 0; i < m_glyphs.size(); ++i)
    {
        m_positions[i] = QPointF(x, 0);
        x += m_advances[i].x();
    }
    m_nTextWidth = x;
    if (x <= width)
        return true;
    // Cut before the first glyph that leaves no room for the ellipsis.
    QList<quint32> ellipsis = m_rawFont.glyphIndexesForString(QStringLiteral("\u2026"));
    if (ellipsis.size() != 1 || ellipsis[0] == 0)
    {
        ellipsis = m_rawFont.glyphIndexesForString(QStringLiteral("..."));
        for (const quint32 glyph : ellipsis)
            if (glyph == 0)
                return false;
    }
    const QList<QPointF> ellipsisAdvances = m_rawFont.advancesForGlyphIndexes(ellipsis);
    qreal ellipsisWidth = 0;
    for (const QPointF& advance : ellipsisAdvances)
        ellipsisWidth += advance.x();
    qsizetype kept = 0;
    qreal keptWidth = 0;
    while (kept < m_glyphs.size() && keptWidth + m_advances[kept].x() + ellipsisWidth <= width)
        keptWidth += m_advances[kept++].x();
    m_glyphs.resize(kept);
    m_positions.resize(kept);
    for (qsizetype i = 0; i < ellipsis.size(); ++i)
    {
        m_glyphs.append(ellipsis[i]);
        m_positions.append(QPointF(keptWidth, 0));
        keptWidth += ellipsisAdvances[i].x();
    }
    m_nTextWidth = keptWidth;
    return true;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QAbstractItemModel* model = index.model();
    if (!model)
        return;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    else if (const QVariant background = model->data(index, Qt::BackgroundRole); background.isValid())
        painter->fillRect(option.rect, qvariant_cast<QBrush>(background));

    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    if (index.column() == 0)
    {
        const QVariant decoration = model->data(index, Qt::DecorationRole);
        if (decoration.metaType() == QMetaType::fromType<QImage>())
        {
            const QImage image = decoration.value<QImage>();
            const QSize size = image.deviceIndependentSize().toSize();
            const QPoint at(textRect.left(), option.rect.top() + (option.rect.height() - size.height()) / 2);
            painter->drawImage(QRect(at, size), image);
            textRect.setLeft(textRect.left() + size.width() + margin);
        }
    }

    const QString text = model->data(index, Qt::DisplayRole).toString();
    if (!text.isEmpty() && textRect.width() > 0)
    {
        const Qt::Alignment alignment = ListCellAlignment(model->data(index, Qt::TextAlignmentRole));
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        if (SetGlyphs(text, option.font, textRect.width()))
        {
            const int width = static_cast<int>(std::ceil(m_nTextWidth));
            int x = textRect.left();
            if (alignment & Qt::AlignRight)
                x = textRect.right() + 1 - width;
            else if (alignment & Qt::AlignHCenter)
                x = textRect.left() + (textRect.width() - width) / 2;
            const qreal ascent = m_rawFont.ascent();
            const qreal height = ascent + m_rawFont.descent();
            const qreal baseline = std::round(textRect.top() + (textRect.height() - height) / 2 + ascent);
            QGlyphRun run;
            run.setRawFont(m_rawFont);
            run.setGlyphIndexes(m_glyphs);
            run.setPositions(m_positions);
            painter->drawGlyphRun(QPointF(std::max(x, textRect.left()), baseline), run);
        }
        else
        {
            const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
            painter->save();
            painter->setFont(option.font);
            painter->drawText(textRect, static_cast<int>(alignment) | Qt::TextSingleLine, shown);
            painter->restore();
        }
    }

    if (option.state & QStyle::State_HasFocus)
    {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
