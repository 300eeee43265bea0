#include "ListScrollBar.h"

#include <QtCore/QMetaObject>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

#include <cmath>
#include <cstring>

namespace
{
// Under the checking paints: a colour no style paints a groove in.
constexpr QRgb kListScrollBarCheckColour = 0xFF123456;

// The format of the raster the painter draws on straight, at whole pixels; invalid when a
// copied picture could give other pixels than painting there.
QImage::Format ListScrollBarTarget(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return QImage::Format_Invalid;
    const QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1)
        return QImage::Format_Invalid;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return QImage::Format_Invalid;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? format
                                                                                           : QImage::Format_Invalid;
}

bool ListScrollBarOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}
} // namespace

ListScrollBar::ListScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void ListScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    QScrollBar::mousePressEvent(event);
}

void ListScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    m_bPressed = event->buttons() != Qt::NoButton;
}

void ListScrollBar::BeginLike(QPainter& painter, QImage& image) const
{
    painter.begin(&image);
    // As a painter on a widget starts.
    const QPalette& colours = palette();
    painter.setPen(QPen(colours.brush(foregroundRole()), 1));
    painter.setBackground(colours.brush(backgroundRole()));
    painter.setFont(QFont(font(), &image));
}

const QImage* ListScrollBar::GroovePicture(const QStyleOptionSlider& option, QImage::Format format)
{
    QStyle* style = this->style();
    // A style sheet's rules may change under the same style.
    if (format == QImage::Format_Invalid || size().isEmpty() ||
        std::strcmp(style->metaObject()->className(), "QStyleSheetStyle") == 0)
        return nullptr;
    const GrooveKey key{size(),
                        static_cast<int>(orientation()),
                        static_cast<int>(option.state) | (option.maximum > option.minimum ? 1 << 30 : 0),
                        palette().cacheKey(),
                        style,
                        static_cast<int>(format),
                        static_cast<int>(layoutDirection())};
    if (m_bHasKey && key == m_key)
        return m_groove.isNull() ? nullptr : &m_groove;
    m_key = key;
    m_bHasKey = true;
    m_groove = QImage();

    QStyleOptionSlider part = option;
    part.subControls = QStyle::SC_ScrollBarGroove;
    QImage groove(size(), QImage::Format_ARGB32_Premultiplied);
    groove.fill(Qt::transparent);
    {
        QPainter painter;
        BeginLike(painter, groove);
        style->drawComplexControl(QStyle::CC_ScrollBar, &part, &painter, this);
    }
    // What lies under the bar must not show through the groove.
    if (!ListScrollBarOpaque(groove))
        return nullptr;
    groove = groove.convertToFormat(format);

    // The style paints the groove first and covers it with the rest: the picture with the
    // rest over it must give the pixels of the style's full paint.
    QImage whole(size(), format);
    QImage parts(size(), format);
    whole.fill(kListScrollBarCheckColour);
    parts.fill(kListScrollBarCheckColour);
    {
        QPainter painter;
        BeginLike(painter, whole);
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    part = option;
    part.subControls &= ~QStyle::SC_ScrollBarGroove;
    {
        QPainter painter;
        BeginLike(painter, parts);
        painter.drawImage(0, 0, groove);
        style->drawComplexControl(QStyle::CC_ScrollBar, &part, &painter, this);
    }
    if (whole != parts)
        return nullptr;
    m_groove = groove;
    return &m_groove;
}

void ListScrollBar::paintEvent(QPaintEvent* event)
{
    m_bPaintedFromPicture = false;
    // A pressed or hovered bar shows its active part: the style paints it as usual.
    if (m_bPressed || isSliderDown() || underMouse())
    {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    QStyle* style = this->style();
    const QImage* groove = style->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)
                               ? nullptr
                               : GroovePicture(option, ListScrollBarTarget(painter));
    if (groove)
    {
        painter.drawImage(0, 0, *groove);
        option.subControls &= ~QStyle::SC_ScrollBarGroove;
        m_bPaintedFromPicture = true;
    }
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}
