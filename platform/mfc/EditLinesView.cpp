#include "EditLinesView.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

EditLinesView::EditLinesView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateBars();
}

void EditLinesView::SetText(const QString& text)
{
    m_text = text;
    m_starts.assign(1, 0);
    const QChar* data = m_text.constData();
    const int size = static_cast<int>(m_text.size());
    for (int i = 0; i < size; ++i)
        if (data[i] == QLatin1Char('\n'))
            m_starts.push_back(i + 1);
    m_anchor = m_position = 0;
    MeasureWidest();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateBars();
    viewport()->update();
    if (m_onTextChanged)
        m_onTextChanged();
}

int EditLinesView::LineStart(int line) const
{
    return line >= 0 && line < LineCount() ? m_starts[static_cast<size_t>(line)] : -1;
}

int EditLinesView::LineOf(int position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), std::max(position, 0));
    return static_cast<int>(after - m_starts.begin()) - 1;
}

int EditLinesView::LineLength(int line) const { return static_cast<int>(LineText(line).size()); }

QStringView EditLinesView::LineText(int line) const
{
    if (line < 0 || line >= LineCount())
        return {};
    const int start = m_starts[static_cast<size_t>(line)];
    const int end = line + 1 < LineCount() ? m_starts[static_cast<size_t>(line) + 1] - 1
                                           : static_cast<int>(m_text.size());
    return QStringView(m_text).mid(start, end - start);
}

int EditLinesView::LineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

int EditLinesView::VisibleLines() const { return std::max(1, (viewport()->height() - kMargin) / LineHeight()); }

int EditLinesView::FirstVisibleLine() const { return verticalScrollBar()->value(); }

void EditLinesView::MeasureWidest()
{
    // The line of most characters stands for the widest until a wider one is painted.
    int longest = 0;
    for (int line = 1; line < LineCount(); ++line)
        if (LineLength(line) > LineLength(longest))
            longest = line;
    m_widest = fontMetrics().horizontalAdvance(LineText(longest).toString());
}

void EditLinesView::UpdateBars()
{
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, LineCount() - VisibleLines()));
    vertical->setPageStep(VisibleLines());
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, m_widest + 2 * kMargin - viewport()->width()));
    horizontal->setPageStep(std::max(1, viewport()->width()));
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

QRect EditLinesView::CharRect(int position) const
{
    position = std::clamp(position, 0, static_cast<int>(m_text.size()));
    const int line = LineOf(position);
    const QStringView text = LineText(line);
    const int column = std::min(position - LineStart(line), static_cast<int>(text.size()));
    const QFontMetrics metrics = fontMetrics();
    const int x = kMargin - horizontalScrollBar()->value() + metrics.horizontalAdvance(text.left(column).toString());
    const int y = kMargin + (line - FirstVisibleLine()) * LineHeight();
    const int width = column < text.size() ? metrics.horizontalAdvance(text.at(column)) : 1;
    return QRect(x, y, std::max(1, width), LineHeight());
}

void EditLinesView::EnsureVisible(int position)
{
    const int line = LineOf(position);
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(line);
    else if (line >= vertical->value() + VisibleLines())
        vertical->setValue(line - VisibleLines() + 1);
    const QRect character = CharRect(position);
    QScrollBar* horizontal = horizontalScrollBar();
    if (character.left() < kMargin)
        horizontal->setValue(horizontal->value() + character.left() - kMargin);
    else if (character.right() > viewport()->width() - kMargin)
        horizontal->setValue(horizontal->value() + character.right() - viewport()->width() + kMargin);
}

void EditLinesView::Select(int anchor, int position)
{
    const int size = static_cast<int>(m_text.size());
    m_anchor = std::clamp(anchor, 0, size);
    m_position = std::clamp(position, 0, size);
    EnsureVisible(m_position);
    viewport()->update();
}

void EditLinesView::CopySelection() const
{
    if (SelectionEnd() > SelectionStart())
        QGuiApplication::clipboard()->setText(m_text.mid(SelectionStart(), SelectionEnd() - SelectionStart()));
}

int EditLinesView::PositionAt(const QPoint& point) const
{
    const int line = std::clamp(FirstVisibleLine() + (point.y() - kMargin) / LineHeight(), 0, LineCount() - 1);
    const QStringView text = LineText(line);
    const QFontMetrics metrics = fontMetrics();
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    int column = 0;
    for (int left = 0; column < text.size(); ++column)
    {
        const int width = metrics.horizontalAdvance(text.at(column));
        if (x < left + width / 2)
            break;
        left += width;
    }
    return LineStart(line) + column;
}

void EditLinesView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const int height = LineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const int first = FirstVisibleLine();
    const int last = std::min(LineCount() - 1, first + VisibleLines());
    const int from = SelectionStart();
    const int to = SelectionEnd();
    bool widened = false;
    for (int line = first; line <= last; ++line)
    {
        const QString text = LineText(line).toString();
        const int top = kMargin + (line - first) * height;
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(left, top + metrics.ascent(), text);
        const int width = metrics.horizontalAdvance(text);
        if (width > m_widest)
        {
            m_widest = width;
            widened = true;
        }
        // The selected part of the line over the highlight.
        const int start = LineStart(line);
        const int selectedFrom = std::max(from, start) - start;
        const int selectedTo = std::min(to, start + static_cast<int>(text.size()) + 1) - start;
        if (selectedTo <= selectedFrom)
            continue;
        const QString selected = text.mid(selectedFrom, selectedTo - selectedFrom);
        const int x = left + metrics.horizontalAdvance(text.left(selectedFrom));
        // A selected line break shows as a space's width.
        const int selectedWidth = selectedTo > text.size() ? metrics.horizontalAdvance(selected) +
                                                                 metrics.horizontalAdvance(QLatin1Char(' '))
                                                           : metrics.horizontalAdvance(selected);
        painter.fillRect(QRect(x, top, selectedWidth, height), colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::HighlightedText));
        painter.drawText(x, top + metrics.ascent(), selected);
    }
    if (widened)
        UpdateBars();
}

void EditLinesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void EditLinesView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
    {
        MeasureWidest();
        UpdateBars();
        viewport()->update();
    }
}

void EditLinesView::keyPressEvent(QKeyEvent* event)
{
    // Read-only: keys move the view, select all or copy; typed text goes nowhere.
    if (event == QKeySequence::Copy)
    {
        CopySelection();
        return;
    }
    if (event == QKeySequence::SelectAll)
    {
        m_anchor = 0;
        m_position = static_cast<int>(m_text.size());
        viewport()->update();
        return;
    }
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key())
    {
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_PageUp:
        vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Home:
        (control ? vertical : horizontal)->setValue(0);
        return;
    case Qt::Key_End:
        (control ? vertical : horizontal)->setValue(control ? vertical->maximum() : horizontal->maximum());
        return;
    default:
        event->ignore();
    }
}

void EditLinesView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int position = PositionAt(event->position().toPoint());
    Select(event->modifiers() & Qt::ShiftModifier ? m_anchor : position, position);
}

void EditLinesView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Select(m_anchor, PositionAt(event->position().toPoint()));
}

void EditLinesView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer.
    const int position = PositionAt(event->position().toPoint());
    const int line = LineOf(position);
    const int start = LineStart(line);
    const QStringView text = LineText(line);
    const auto inWord = [&](int column)
    { return column >= 0 && column < text.size() && text.at(column).isLetterOrNumber(); };
    int from = position - start;
    int to = from;
    while (inWord(from - 1))
        --from;
    while (inWord(to))
        ++to;
    Select(start + from, start + to);
}

void EditLinesView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"));
    copy->setEnabled(SelectionEnd() > SelectionStart());
    QAction* all = menu.addAction(QStringLiteral("Select All"));
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy)
        CopySelection();
    else if (chosen == all)
        Select(0, static_cast<int>(m_text.size()));
}
