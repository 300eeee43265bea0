#include "ListCtrlView.h"

#include "CDC.h"
#include "CListCtrl.h"
#include "HeaderControlMessages.h"
#include "ListCtrlModel.h"
#include "ListHeaderView.h"
#include "ListScrollBar.h"
#include "OwnerDrawDelegate.h"

#include <QtCore/QDateTime>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <limits>

namespace
{
// Rows measured for a column's contents beyond those in view, as the header's own
// precision has it.
constexpr int kMeasuredRows = 1000;

int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}
} // namespace

ListCtrlView::ListCtrlView(QWidget* parent) : QAbstractItemView(parent)
{
    // Bars that keep their grooves' pictures. A new bar loses the view's own connections
    // to the one it replaces; they are made again.
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal})
    {
        auto* bar = new ListScrollBar(orientation, this);
        if (orientation == Qt::Vertical)
        {
            setVerticalScrollBar(bar);
            connect(bar, &QScrollBar::actionTriggered, this, &ListCtrlView::verticalScrollbarAction);
            connect(bar, &QScrollBar::valueChanged, this, &ListCtrlView::verticalScrollbarValueChanged);
        }
        else
        {
            setHorizontalScrollBar(bar);
            connect(bar, &QScrollBar::actionTriggered, this, &ListCtrlView::horizontalScrollbarAction);
            connect(bar, &QScrollBar::valueChanged, this, &ListCtrlView::horizontalScrollbarValueChanged);
        }
    }
    m_pHeader = new ListHeaderView(this);
    m_pHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_pHeader->setStretchLastSection(false);
    m_pHeader->setHighlightSections(false);
    m_pHeader->setSectionsClickable(true);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_nRowHeight = fontMetrics().height() + 4;
    ColumnLayoutChanged();
    QHeaderView* header = m_pHeader;
    auto columnsMoved = [this]
    {
        ColumnLayoutChanged();
        updateGeometries();
        viewport()->update();
    };
    connect(header, &QHeaderView::sectionResized, this, columnsMoved);
    connect(header, &QHeaderView::sectionMoved, this, columnsMoved);
    connect(header, &QHeaderView::sectionCountChanged, this, columnsMoved);
    connect(header, &QHeaderView::geometriesChanged, this,
            [this]
            {
                ColumnLayoutChanged();
                updateGeometries();
            });
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int section) { resizeColumnToContents(section); });
    // The header's offset follows the horizontal scroll bar (scrollContentsBy).
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [] { ++s_nLayoutGeneration; });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [] { ++s_nLayoutGeneration; });
}

ListCtrlView::~ListCtrlView()
{
    ++s_nLayoutGeneration;
}

QHeaderView* ListCtrlView::horizontalHeader() const
{
    return m_pHeader;
}

void ListCtrlView::ColumnLayoutChanged()
{
    static quint64 s_nNextStamp = 0;
    m_nColumnLayoutStamp = ++s_nNextStamp;
    ++s_nLayoutGeneration;
}

int ListCtrlView::RowCount() const
{
    QAbstractItemModel* rows = model();
    return rows ? rows->rowCount(rootIndex()) : 0;
}

int ListCtrlView::TopRow() const
{
    return verticalScrollBar()->value();
}

int ListCtrlView::PageRows() const
{
    return std::max(1, viewport()->height() / std::max(1, m_nRowHeight));
}

int64_t ListCtrlView::RowOffset(int row) const
{
    return (static_cast<int64_t>(row) - TopRow()) * m_nRowHeight;
}

void ListCtrlView::SetRowHeight(int height)
{
    m_bOwnRowHeight = height > 0;
    const int rowHeight = height > 0 ? height : fontMetrics().height() + 4;
    if (rowHeight == m_nRowHeight)
        return;
    m_nRowHeight = rowHeight;
    updateGeometries();
    viewport()->update();
}

void ListCtrlView::changeEvent(QEvent* event)
{
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_bOwnRowHeight)
        SetRowHeight(0);
}

void ListCtrlView::setShowGrid(bool show)
{
    if (show == m_bShowGrid)
        return;
    m_bShowGrid = show;
    viewport()->update();
}

int ListCtrlView::rowAt(int y) const
{
    if (y < 0 || m_nRowHeight <= 0)
        return -1;
    const int64_t row = TopRow() + static_cast<int64_t>(y) / m_nRowHeight;
    return row < RowCount() ? static_cast<int>(row) : -1;
}

int ListCtrlView::columnAt(int x) const
{
    return m_pHeader->logicalIndexAt(x);
}

int ListCtrlView::rowViewportPosition(int row) const
{
    return ClampToInt(RowOffset(row));
}

int ListCtrlView::columnViewportPosition(int column) const
{
    return m_pHeader->sectionViewportPosition(column);
}

int ListCtrlView::columnWidth(int column) const
{
    return m_pHeader->sectionSize(column);
}

void ListCtrlView::setColumnWidth(int column, int width)
{
    m_pHeader->resizeSection(column, width);
}

void ListCtrlView::resizeColumnToContents(int column)
{
    if (!model() || column < 0 || column >= model()->columnCount(rootIndex()))
        return;
    const int contents = sizeHintForColumn(column);
    const int heading = m_pHeader->isHidden() ? 0 : m_pHeader->sectionSizeHint(column);
    m_pHeader->resizeSection(column, std::max(contents, heading));
}

int ListCtrlView::sizeHintForColumn(int column) const
{
    QAbstractItemModel* rows = model();
    if (!rows || column < 0 || column >= rows->columnCount(rootIndex()))
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int count = RowCount();
    // The rows in view, then those next to them, up to the measured count.
    int first = 0;
    int last = -1;
    VisibleRows(first, last);
    if (first < 0)
    {
        first = 0;
        last = std::min(count, kMeasuredRows) - 1;
    }
    int hint = 0;
    int measured = 0;
    auto measure = [&](int row)
    {
        const QModelIndex index = rows->index(row, column, rootIndex());
        if (QAbstractItemDelegate* delegate = itemDelegateForIndex(index))
            hint = std::max(hint, delegate->sizeHint(option, index).width());
        ++measured;
    };
    for (int row = first; row <= last && measured < kMeasuredRows; ++row)
        measure(row);
    for (int above = first - 1, below = last + 1; measured < kMeasuredRows && (above >= 0 || below < count);
         --above, ++below)
    {
        if (above >= 0)
            measure(above);
        if (below < count && measured < kMeasuredRows)
            measure(below);
    }
    return m_bShowGrid ? hint + 1 : hint;
}

int ListCtrlView::sizeHintForRow(int row) const
{
    return row >= 0 && row < RowCount() ? m_nRowHeight : -1;
}

void ListCtrlView::setModel(QAbstractItemModel* rows)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(rows);
    m_pHeader->setModel(rows);
    ColumnLayoutChanged();
    if (!rows)
        return;
    // After the header's own handling of the same signals.
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { ColumnLayoutChanged(); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { ColumnLayoutChanged(); });
    connect(rows, &QAbstractItemModel::columnsInserted, this, [this] { ColumnLayoutChanged(); });
    connect(rows, &QAbstractItemModel::columnsRemoved, this, [this] { ColumnLayoutChanged(); });
    connect(rows, &QAbstractItemModel::columnsMoved, this, [this] { ColumnLayoutChanged(); });
    // A new count is a new scroll range, nothing more.
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { RowsChanged(); });
    RowsChanged();
}

void ListCtrlView::RowsChanged()
{
    updateGeometries();
    viewport()->update();
}

void ListCtrlView::updateGeometries()
{
    if (m_bInGeometries)
        return;
    m_bInGeometries = true;
    const int headerHeight =
        m_pHeader->isHidden() ? 0 : std::max(m_pHeader->minimumHeight(), m_pHeader->sizeHint().height());
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    m_pHeader->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    if (m_pHeader->isHidden())
        QMetaObject::invokeMethod(m_pHeader, "updateGeometries");

    // Without bars everything may fit: the bars then go.
    QSize size = viewport()->size();
    const QSize most = maximumViewportSize();
    const int count = RowCount();
    const int width = m_pHeader->length();
    if (most.width() >= width && static_cast<int64_t>(most.height()) >= static_cast<int64_t>(count) * m_nRowHeight)
        size = most;
    horizontalScrollBar()->setPageStep(size.width());
    horizontalScrollBar()->setRange(0, std::max(0, width - size.width()));
    horizontalScrollBar()->setSingleStep(std::max(2, size.width() / 20));
    const int fit = std::max(1, size.height() / std::max(1, m_nRowHeight));
    verticalScrollBar()->setRange(0, std::max(0, count - fit));
    verticalScrollBar()->setPageStep(fit);
    verticalScrollBar()->setSingleStep(1);
    m_bInGeometries = false;
    QAbstractItemView::updateGeometries();
}

void ListCtrlView::scrollContentsBy(int dx, int dy)
{
    if (dx != 0)
    {
        m_pHeader->setOffset(horizontalScrollBar()->value());
        ++s_nLayoutGeneration;
    }
    // Rows are repainted rather than moved: the owner then hears of every row it shows.
    if (dx != 0 || dy != 0)
        viewport()->update();
}

bool ListCtrlView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        ++s_nLayoutGeneration;
    return QAbstractItemView::viewportEvent(event);
}

void ListCtrlView::SetTopRow(int row)
{
    verticalScrollBar()->setValue(std::clamp(row, 0, verticalScrollBar()->maximum()));
}

void ListCtrlView::VisibleRows(int& first, int& last) const
{
    first = last = -1;
    const int count = RowCount();
    if (count == 0)
        return;
    first = rowAt(0);
    if (first < 0)
        return;
    last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = count - 1;
}

QRect ListCtrlView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        m_pHeader->isSectionHidden(index.column()))
        return QRect();
    const int height = m_bShowGrid ? m_nRowHeight - 1 : m_nRowHeight;
    const int width = m_pHeader->sectionSize(index.column()) - (m_bShowGrid ? 1 : 0);
    return QRect(m_pHeader->sectionViewportPosition(index.column()), rowViewportPosition(index.row()), width, height);
}

QModelIndex ListCtrlView::indexAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    return row >= 0 && column >= 0 && model() ? model()->index(row, column, rootIndex()) : QModelIndex();
}

int ListCtrlView::horizontalOffset() const
{
    return m_pHeader->offset();
}

int ListCtrlView::verticalOffset() const
{
    return ClampToInt(static_cast<int64_t>(TopRow()) * m_nRowHeight);
}

bool ListCtrlView::isIndexHidden(const QModelIndex& index) const
{
    return m_pHeader->isSectionHidden(index.column());
}

void ListCtrlView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model())
        return;
    // A count set since the last layout widens the range first.
    if (verticalScrollBar()->maximum() + PageRows() < index.row() + 1)
        updateGeometries();
    const int row = index.row();
    const int top = TopRow();
    const int page = PageRows();
    switch (hint)
    {
    case PositionAtTop:
        SetTopRow(row);
        break;
    case PositionAtBottom:
        SetTopRow(row - page + 1);
        break;
    case PositionAtCenter:
        SetTopRow(row - page / 2);
        break;
    case EnsureVisible:
        if (row < top)
            SetTopRow(row);
        else if (row > top + page - 1)
            SetTopRow(row - page + 1);
        break;
    }
    // The cell's column comes into view as far as it fits.
    const int column = index.column();
    if (m_pHeader->isSectionHidden(column))
        return;
    const int left = m_pHeader->sectionPosition(column);
    const int width = m_pHeader->sectionSize(column);
    const int offset = horizontalScrollBar()->value();
    const int viewportWidth = viewport()->width();
    if (hint == PositionAtCenter)
        horizontalScrollBar()->setValue(left - (viewportWidth - width) / 2);
    else if (left < offset)
        horizontalScrollBar()->setValue(left);
    else if (left + width > offset + viewportWidth)
        horizontalScrollBar()->setValue(std::min(left, left + width - viewportWidth));
}

QModelIndex ListCtrlView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QAbstractItemModel* rows = model();
    const int count = RowCount();
    if (!rows || count == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    int column = current.isValid() ? current.column() : 0;
    int target = row;
    switch (cursorAction)
    {
    case MoveUp:
    case MovePrevious:
        target = row < 0 ? 0 : row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - PageRows();
        break;
    case MovePageDown:
        target = row < 0 ? PageRows() - 1 : row + PageRows();
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
    {
        // The next shown column in that direction, on the same row.
        const int step = cursorAction == MoveLeft ? -1 : 1;
        int visual = m_pHeader->visualIndex(column) + step;
        while (visual >= 0 && visual < m_pHeader->count() &&
               m_pHeader->isSectionHidden(m_pHeader->logicalIndex(visual)))
            visual += step;
        if (visual >= 0 && visual < m_pHeader->count())
            column = m_pHeader->logicalIndex(visual);
        target = std::max(row, 0);
        break;
    }
    }
    target = std::clamp(target, 0, count - 1);
    return rows->index(target, column, rootIndex());
}

void ListCtrlView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QAbstractItemModel* rows = model();
    QItemSelectionModel* selection = selectionModel();
    const int count = RowCount();
    if (!rows || !selection || count == 0 || m_nRowHeight <= 0)
        return;
    const QRect area = rect.normalized();
    const int top = TopRow();
    auto rowOf = [&](int y)
    {
        const int64_t row = top + (y < 0 ? (static_cast<int64_t>(y) - m_nRowHeight + 1) / m_nRowHeight
                                         : static_cast<int64_t>(y) / m_nRowHeight);
        return static_cast<int>(std::clamp<int64_t>(row, 0, count - 1));
    };
    const int first = rowOf(area.top());
    const int last = rowOf(area.bottom());
    const int columns = rows->columnCount(rootIndex());
    int left = 0;
    int right = columns - 1;
    if (selectionBehavior() != SelectRows)
    {
        left = std::max(0, columnAt(area.left()));
        right = columnAt(area.right());
        if (right < 0)
            right = columns - 1;
    }
    const QItemSelection ranges(rows->index(first, std::min(left, right), rootIndex()),
                                rows->index(last, std::max(left, right), rootIndex()));
    selection->select(ranges, command);
}

QRegion ListCtrlView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int top = TopRow();
    const int bottom = top + PageRows();
    for (const QItemSelectionRange& range : selection)
    {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first > last)
            continue;
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        for (int column = range.left(); column <= range.right(); ++column)
        {
            if (m_pHeader->isSectionHidden(column))
                continue;
            const int x = m_pHeader->sectionViewportPosition(column);
            left = std::min(left, x);
            right = std::max(right, x + m_pHeader->sectionSize(column));
        }
        if (left < right)
            region += QRect(left, rowViewportPosition(first), right - left, (last - first + 1) * m_nRowHeight);
    }
    return region & viewport()->rect();
}

QModelIndexList ListCtrlView::selectedIndexes() const
{
    QModelIndexList indexes;
    QItemSelectionModel* selection = selectionModel();
    QAbstractItemModel* rows = model();
    int first = 0;
    int last = -1;
    VisibleRows(first, last);
    if (!selection || !rows || first < 0)
        return indexes;
    const int columns = rows->columnCount(rootIndex());
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const QModelIndex index = rows->index(row, column, rootIndex());
            if (selection->isSelected(index))
                indexes.push_back(index);
        }
    return indexes;
}

void ListCtrlView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (topLeft == bottomRight)
    {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (!isVisible() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int first = std::max(topLeft.row(), TopRow());
    const int last = std::min(bottomRight.row(), TopRow() + PageRows());
    if (first <= last)
        viewport()->update(
            QRect(0, rowViewportPosition(first), viewport()->width(), (last - first + 1) * m_nRowHeight));
}

void ListCtrlView::paintEvent(QPaintEvent* event)
{
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(this));
    auto* rows = dynamic_cast<ListCtrlModel*>(model());
    if (list && rows && rows->IsOwnerData())
    {
        int first = 0, last = 0;
        VisibleRows(first, last);
        if (first >= 0)
        {
            NMLVCACHEHINT hint;
            hint.hdr.code = LVN_ODCACHEHINT;
            hint.iFrom = first;
            hint.iTo = last;
            list->NotifyParent(hint.hdr);
        }
    }
    // The owner may draw over the rows once they are painted (NM_CUSTOMDRAW).
    LRESULT answer = CDRF_DODEFAULT;
    if (list)
    {
        NMCUSTOMDRAW before;
        before.hdr.code = NM_CUSTOMDRAW;
        before.dwDrawStage = CDDS_PREPAINT;
        before.rc = RECT{0, 0, viewport()->width(), viewport()->height()};
        answer = list->NotifyParent(before.hdr);
    }
    {
        QPainter painter(viewport());
        PaintRows(painter, event->rect());
    }
    if (rows)
        rows->CellsDone();
    if (list && (answer & CDRF_NOTIFYPOSTPAINT) && CWnd::FromWidget(this) == list)
    {
        QPainter painter(viewport());
        // The list's client coordinates, as the owner-drawn rows have them.
        const QPoint offset = viewport()->mapTo(this, QPoint(0, 0));
        painter.translate(-offset);
        CDC dc(&painter);
        NMCUSTOMDRAW after;
        after.hdr.code = NM_CUSTOMDRAW;
        after.dwDrawStage = CDDS_POSTPAINT;
        after.hdc = dc.GetSafeHdc();
        after.rc = RECT{offset.x(), offset.y(), offset.x() + viewport()->width(), offset.y() + viewport()->height()};
        list->NotifyParent(after.hdr);
    }
}

void ListCtrlView::PaintRows(QPainter& painter, const QRect& area)
{
    QAbstractItemModel* rows = model();
    const int count = RowCount();
    const int columns = m_pHeader->count();
    if (!rows || count == 0 || columns == 0 || m_nRowHeight <= 0 || area.isEmpty())
        return;
    const int top = TopRow();
    const int first = rowAt(std::max(0, area.top()));
    if (first < 0)
        return;
    const int last = std::min<int64_t>(count - 1, top + static_cast<int64_t>(area.bottom()) / m_nRowHeight);
    int firstVisual = m_pHeader->visualIndexAt(area.left());
    int lastVisual = m_pHeader->visualIndexAt(area.right());
    if (firstVisual < 0)
        firstVisual = 0;
    if (lastVisual < 0)
        lastVisual = columns - 1;

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QItemSelectionModel* selection = selectionModel();
    const bool wholeRows = selectionBehavior() == SelectRows;
    const int gridLine = m_bShowGrid ? 1 : 0;
    QColor gridColour;
    if (m_bShowGrid)
        gridColour =
            QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    for (int row = first; row <= last; ++row)
    {
        const int y = rowViewportPosition(row);
        const bool rowSelected = wholeRows && selection && selection->isSelected(rows->index(row, 0, rootIndex()));
        // An owner-drawn row is drawn whole with its first column, also when that column is
        // scrolled out of the painted area.
        const QModelIndex rowIndex = rows->index(row, 0, rootIndex());
        QAbstractItemDelegate* rowDelegate = itemDelegateForIndex(rowIndex);
        const bool drawnWhole = dynamic_cast<OwnerDrawDelegate*>(rowDelegate) != nullptr;
        if (drawnWhole)
        {
            option.rect = QRect(m_pHeader->sectionViewportPosition(0), y, m_pHeader->sectionSize(0) - gridLine,
                                m_nRowHeight - gridLine);
            option.state = base;
            if (wholeRows ? rowSelected : (selection && selection->isSelected(rowIndex)))
                option.state |= QStyle::State_Selected;
            if (focus && rowIndex == current)
                option.state |= QStyle::State_HasFocus;
            rowDelegate->paint(&painter, option, rowIndex);
        }
        for (int visual = firstVisual; visual <= lastVisual; ++visual)
        {
            const int column = m_pHeader->logicalIndex(visual);
            if (m_pHeader->isSectionHidden(column))
                continue;
            const QModelIndex index = rows->index(row, column, rootIndex());
            option.rect = QRect(m_pHeader->sectionViewportPosition(column), y,
                                m_pHeader->sectionSize(column) - gridLine, m_nRowHeight - gridLine);
            option.state = base;
            if (wholeRows ? rowSelected : (selection && selection->isSelected(index)))
                option.state |= QStyle::State_Selected;
            if (focus && index == current)
                option.state |= QStyle::State_HasFocus;
            if (QAbstractItemDelegate* delegate = drawnWhole ? nullptr : itemDelegateForIndex(index))
                delegate->paint(&painter, option, index);
            if (m_bShowGrid)
            {
                painter.setPen(gridColour);
                const QRect& cell = option.rect;
                painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
                painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
            }
        }
    }
}

void ListCtrlView::keyboardSearch(const QString& search)
{
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(this));
    auto* rows = dynamic_cast<ListCtrlModel*>(model());
    if (!list || !rows || rows->rowCount() == 0 || search.isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_nLastSearch > QApplication::keyboardInputInterval())
        m_strSearch.clear();
    m_nLastSearch = now;
    m_strSearch += search;
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A new search starts after the current row; a longer prefix tries the current row first.
    const int start = m_strSearch.size() == 1 ? current + 1 : std::max(current, 0);
    const int found = list->FindItemByPrefix(m_strSearch, start);
    if (found >= 0)
    {
        list->SetItemState(-1, 0, LVIS_SELECTED);
        list->SetItemState(found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list->EnsureVisible(found, FALSE);
    }
}
