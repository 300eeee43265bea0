#pragma once
// Paints the cells of a list control that its owner does not draw: the selection or the
// cell's background, the first column's image, and the text on one line, cut with an
// ellipsis where it does not fit. Texts whose characters need no shaping (Latin script,
// every character in the font) are set glyph by glyph from the font's own advances,
// without a text layout per cell; any other text is laid out as usual.
#include <QtGui/QFont>
#include <QtGui/QRawFont>
#include <QtWidgets/QStyledItemDelegate>

#include <vector>

class ListCellDelegate final : public QStyledItemDelegate
{
public:
    explicit ListCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Sets the text's glyphs and their positions from x = 0, cut to width; false when
    // the text needs shaping.
    bool SetGlyphs(const QString& text, const QFont& font, int width) const;

    mutable QFont m_font;
    mutable QRawFont m_rawFont;
    mutable bool m_bHasFont = false;
    mutable QList<quint32> m_glyphs;
    mutable QList<QPointF> m_positions;
    mutable QList<QPointF> m_advances;
    mutable qreal m_nTextWidth = 0;
};
