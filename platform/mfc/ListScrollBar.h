#pragma once
// A list view's scroll bar that keeps the picture of its groove. The groove does not move
// with the slider, so the style paints it once for the bar's size, palette, state and
// target format; later paints copy that picture and have the style paint the slider and
// the arrows over it. The picture is used only while it is opaque and a full paint by the
// style gave the same pixels as the picture with the rest painted over it; a pressed or
// hovered bar, or a style with transient bars, is painted by the style as usual.
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtWidgets/QScrollBar>

class QStyle;

class ListScrollBar final : public QScrollBar
{
public:
    ListScrollBar(Qt::Orientation orientation, QWidget* parent);
    // Whether the last paint copied the groove's picture.
    bool PaintedFromPicture() const { return m_bPaintedFromPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct GrooveKey
    {
        QSize size;
        int orientation = 0;
        int state = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        int format = 0;
        int direction = 0;
        bool operator==(const GrooveKey&) const = default;
    };
    // The groove's picture for the option, made and checked when the key changed; null
    // when the picture cannot stand for the style's own groove.
    const QImage* GroovePicture(const QStyleOptionSlider& option, QImage::Format format);
    // A painter on the image set up as a painter on this bar starts.
    void BeginLike(QPainter& painter, QImage& image) const;

    GrooveKey m_key;
    bool m_bHasKey = false;
    QImage m_groove;
    bool m_bPressed = false;
    bool m_bPaintedFromPicture = false;
};
