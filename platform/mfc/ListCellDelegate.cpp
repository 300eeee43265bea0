#include "ListCellDelegate.h"

#include "ListCtrlModel.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <typeinfo>

namespace
{
// The glyphs one list keeps, in bytes; its pictures have a room of their own.
constexpr qsizetype kRunCacheBytes = qsizetype{4} << 20;
// Room around a picture's glyph boxes for the edges that rasterising adds.
constexpr int kPicturePadding = 3;
// The first sights remembered before they are forgotten all at once.
constexpr qsizetype kSeenTexts = 1 << 16;
// The cell sizes kept before they are measured afresh.
constexpr qsizetype kSizedTexts = 1 << 16;

Qt::Alignment ListCellAlignment(const QVariant& value)
{
    if (!value.isValid())
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    return Qt::Alignment(value.toInt());
}

// Characters that a font draws one glyph each, left to right, with no shaping.
bool ListCellSimpleText(QStringView text)
{
    for (const QChar c : text)
    {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= 0x0300)
            return false;
    }
    return true;
}

// A picture copied over the cell gives the pixels its glyphs would: the painter draws
// straight onto a raster at whole pixels, with nothing changing how source and cell mix.
bool ListCellPictureFits(const QPainter* painter, const QColor& colour)
{
    const QPaintEngine* engine = painter->paintEngine();
    // The raster the engine draws on: a widget's pixel ratio is its backing store's.
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatio() != 1 ||
        painter->opacity() < 1 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        colour.spec() != QColor::Rgb)
        return false;
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}
} // namespace

ListCellDelegate::ListCellDelegate(QObject* parent) : QStyledItemDelegate(parent), m_runs(kRunCacheBytes) {}

size_t qHash(const ListCellDelegate::RunKey& key, size_t seed) noexcept
{
    return key.hash ^ seed;
}

size_t qHash(const ListCellDelegate::SizeKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.image.width(), key.image.height(), key.check, key.alignment, key.features);
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant image = index.data(Qt::DecorationRole);
    if ((!image.isNull() && image.metaType() != QMetaType::fromType<QImage>()) ||
        !index.data(Qt::SizeHintRole).isNull() || !index.data(Qt::FontRole).isNull())
        return QStyledItemDelegate::sizeHint(option, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (style != m_sizeStyle || option.font != m_sizeFont || option.decorationSize != m_sizeDecoration)
    {
        m_sizes.clear();
        m_sizeStyle = style;
        m_sizeFont = option.font;
        m_sizeDecoration = option.decorationSize;
    }
    const QVariant check = index.data(Qt::CheckStateRole);
    SizeKey key{index.data(Qt::DisplayRole).toString(), image.isNull() ? QSize() : image.value<QImage>().size(),
                check.isNull() ? -1 : check.toInt(), index.data(Qt::TextAlignmentRole).toInt(),
                static_cast<int>(option.features)};
    if (const auto found = m_sizes.constFind(key); found != m_sizes.cend())
        return *found;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_sizes.size() >= kSizedTexts)
        m_sizes.clear();
    m_sizes.insert(std::move(key), size);
    return size;
}

ListCellDelegate::Run* ListCellDelegate::GlyphRun(QStringView text, const QFont& font, int width) const
{
    if (!m_bHasFont || font != m_font)
    {
        m_font = font;
        m_rawFont = QRawFont::fromFont(font);
        m_bHasFont = true;
        m_runs.clear();
        m_seen.clear();
    }
    // Looked up over the caller's characters; the key kept is a copy of its own.
    RunKey key{QString::fromRawData(text.data(), text.size()), width};
    if (Run* run = m_runs.object(key))
        return run;
    // A text seen for the first time is laid out for this paint only: most texts of a
    // long list are painted once, and keeping them would only push out the others.
    const size_t seen = key.hash;
    if (!m_seen.contains(seen))
    {
        if (m_seen.size() >= kSeenTexts)
            m_seen.clear();
        m_seen.insert(seen);
        m_scratch = Run();
        m_scratch.simple =
            m_rawFont.isValid() && ListCellSimpleText(text) && MakeRun(m_scratch, key.text, width, false);
        return &m_scratch;
    }
    key.text = text.toString();
    auto run = std::make_unique<Run>();
    // Seen before: this paint is its second and makes its picture.
    run->paints = 1;
    run->simple = m_rawFont.isValid() && ListCellSimpleText(text) && MakeRun(*run, key.text, width, true);
    if (!run->simple)
        run->glyphs = QGlyphRun();
    // The picture has its own room: a run costs its glyphs.
    const qsizetype glyphs = run->glyphs.glyphIndexes().size();
    const qsizetype cost = static_cast<qsizetype>(sizeof(Run)) + text.size() * 2 +
                           glyphs * static_cast<qsizetype>(sizeof(quint32) + sizeof(QPointF));
    Run* kept = run.get();
    // An entry dearer than the whole cache is dropped at once.
    if (!m_runs.insert(std::move(key), run.release(), std::max<qsizetype>(1, cost)))
        return nullptr;
    return kept;
}

bool ListCellDelegate::MakeRun(Run& run, const QString& text, int width, bool withPicture) const
{
    QList<quint32> glyphs = m_rawFont.glyphIndexesForString(text);
    if (glyphs.size() != text.size())
        return false;
    for (const quint32 glyph : glyphs)
        if (glyph == 0)
            return false;
    const QList<QPointF> advances =
        m_rawFont.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    QList<QPointF> positions(glyphs.size());
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
    {
        positions[i] = QPointF(x, 0);
        x += advances[i].x();
    }
    if (x > width)
    {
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
        while (kept < glyphs.size() && keptWidth + advances[kept].x() + ellipsisWidth <= width)
            keptWidth += advances[kept++].x();
        glyphs.resize(kept);
        positions.resize(kept);
        for (qsizetype i = 0; i < ellipsis.size(); ++i)
        {
            glyphs.append(ellipsis[i]);
            positions.append(QPointF(keptWidth, 0));
            keptWidth += ellipsisAdvances[i].x();
        }
        x = keptWidth;
    }
    run.width = x;
    run.glyphs.setRawFont(m_rawFont);
    run.glyphs.setGlyphIndexes(glyphs);
    run.glyphs.setPositions(positions);
    if (!withPicture)
        return true;
    QRectF box;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        box |= m_rawFont.boundingRect(glyphs[i]).translated(positions[i]);
    if (box.isEmpty())
        box = QRectF(0, -m_rawFont.ascent(), std::max<qreal>(1, x), m_rawFont.ascent() + m_rawFont.descent());
    const int left = static_cast<int>(std::floor(box.left())) - kPicturePadding;
    const int top = static_cast<int>(std::floor(box.top())) - kPicturePadding;
    run.pictureOffset = QPoint(left, top);
    run.pictureSize = QSize(static_cast<int>(std::ceil(box.right())) + kPicturePadding - left,
                            static_cast<int>(std::ceil(box.bottom())) + kPicturePadding - top);
    return true;
}

void ListCellDelegate::MakePicture(Run& run, QRgb colour, QPainter::RenderHints hints) const
{
    run.picture.reset();
    // A black text's picture keeps only its coverage, as the alpha of black pixels.
    const bool black = (colour & RGB_MASK) == 0;
    const qsizetype most = (black ? 1 : 4) * qsizetype{run.pictureSize.width()} * run.pictureSize.height();
    if (m_nPictureBytes + most > PictureRoom)
        return;
    const int width = run.pictureSize.width();
    const int height = run.pictureSize.height();
    if (width <= 0 || height <= 0)
        return;
    if (m_canvas.width() < width || m_canvas.height() < height)
    {
        m_canvasPainter.reset();
        m_canvas = QImage(std::max(width, m_canvas.width()), std::max(height, m_canvas.height()),
                          QImage::Format_ARGB32_Premultiplied);
        if (m_canvas.isNull())
            return;
        m_canvasPainter = std::make_unique<QPainter>(&m_canvas);
    }
    QImage& drawn = m_canvas;
    // Only the picture's corner of the canvas is used; it starts out transparent.
    for (int y = 0; y < height; ++y)
        std::memset(drawn.scanLine(y), 0, static_cast<size_t>(width) * sizeof(QRgb));
    QPainter& painter = *m_canvasPainter;
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(hints);
    painter.setClipRect(QRect(0, 0, width, height));
    painter.setPen(QColor::fromRgba(colour));
    painter.drawGlyphRun(-QPointF(run.pictureOffset), run.glyphs);
    // The picture keeps the box of the pixels drawn: those around it change nothing.
    int left = width, right = -1, top = height, bottom = -1;
    bool coverageOnly = black;
    for (int y = 0; y < height; ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        int first = 0;
        while (first < width && !line[first])
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (!line[last])
            --last;
        for (int x = first; coverageOnly && x <= last; ++x)
            coverageOnly = (line[x] & RGB_MASK) == 0;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    auto picture = std::make_unique<Run::Picture>();
    picture->colour = colour;
    if (right < 0)
        picture->image = QImage(1, 1, QImage::Format_Alpha8);
    else
    {
        const QRect box(left, top, right - left + 1, bottom - top + 1);
        picture->image = coverageOnly ? drawn.copy(box).convertToFormat(QImage::Format_Alpha8) : drawn.copy(box);
        picture->offset = run.pictureOffset + box.topLeft();
    }
    if (picture->image.isNull())
        return;
    if (right < 0)
        picture->image.fill(0);
    picture->spent = &m_nPictureBytes;
    m_nPictureBytes += picture->image.sizeInBytes();
    ++m_nPicturesMade;
    run.picture = std::move(picture);
}

QRect ListCellDelegate::CheckBoxRect(const QRect& cell, const QWidget* widget)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget);
    return QRect(cell.left() + margin, cell.top() + (cell.height() - height) / 2, width, height);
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
    // A list control's cells are asked of it directly, without a variant per role.
    const auto* listModel = typeid(*model) == typeid(ListCtrlModel) ? static_cast<const ListCtrlModel*>(model) : nullptr;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    else if (listModel)
    {
        if (listModel->IsFindCell(index.row(), index.column()))
            painter->fillRect(option.rect, ListCtrlModel::FindColour());
    }
    else if (const QVariant background = model->data(index, Qt::BackgroundRole); background.isValid())
        painter->fillRect(option.rect, qvariant_cast<QBrush>(background));

    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    if (index.column() == 0)
    {
        if (const QVariant check = model->data(index, Qt::CheckStateRole); check.isValid())
        {
            QStyleOptionViewItem box(option);
            box.rect = CheckBoxRect(option.rect, widget);
            box.state = (box.state & ~(QStyle::State_On | QStyle::State_Off)) |
                        (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
            textRect.setLeft(box.rect.right() + 1 + margin);
        }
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

    // A list control's cell is read where its text lies, without a copy.
    QString storage;
    QStringView text;
    if (listModel)
        text = listModel->CellView(index.row(), index.column(), storage);
    else
    {
        storage = model->data(index, Qt::DisplayRole).toString();
        text = storage;
    }
    if (!text.isEmpty() && textRect.width() > 0)
    {
        const Qt::Alignment alignment = listModel ? listModel->CellAlignment(index.column())
                                                  : ListCellAlignment(model->data(index, Qt::TextAlignmentRole));
        const QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        if (Run* run = GlyphRun(text, option.font, textRect.width()); run && run->simple)
        {
            const int width = static_cast<int>(std::ceil(run->width));
            int x = textRect.left();
            if (alignment & Qt::AlignRight)
                x = textRect.right() + 1 - width;
            else if (alignment & Qt::AlignHCenter)
                x = textRect.left() + (textRect.width() - width) / 2;
            const qreal ascent = m_rawFont.ascent();
            const qreal height = ascent + m_rawFont.descent();
            const QPoint origin(
                std::max(x, textRect.left()),
                static_cast<int>(std::round(textRect.top() + (textRect.height() - height) / 2 + ascent)));
            // A text painted again is copied from its picture.
            if (++run->paints > 1 && ListCellPictureFits(painter, colour))
            {
                if (!run->picture || run->picture->colour != colour.rgba())
                    MakePicture(*run, colour.rgba(), painter->renderHints());
                if (run->picture)
                {
                    painter->drawImage(origin + run->picture->offset, run->picture->image);
                    run = nullptr;
                }
            }
            if (run)
            {
                painter->setPen(colour);
                painter->drawGlyphRun(origin, run->glyphs);
            }
        }
        else
        {
            const QString shown = option.fontMetrics.elidedText(text.toString(), Qt::ElideRight, textRect.width());
            painter->setPen(colour);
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
