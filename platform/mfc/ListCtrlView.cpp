#include "ListCtrlView.h"

#include "CDC.h"
#include "CListCtrl.h"
#include "HeaderControlMessages.h"
#include "ListCtrlModel.h"
#include "ListHeaderView.h"
#include "ListScrollBar.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

ListCtrlView::ListCtrlView(QWidget* parent) : QTableView(parent)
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
    setHorizontalHeader(new ListHeaderView(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, so it asks only for what it shows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ColumnLayoutChanged();
    QHeaderView* header = horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this] { ColumnLayoutChanged(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { ColumnLayoutChanged(); });
    connect(header, &QHeaderView::sectionCountChanged, this, [this] { ColumnLayoutChanged(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { ColumnLayoutChanged(); });
    // The header's offset follows the horizontal scroll bar (scrollContentsBy).
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [] { ++s_nLayoutGeneration; });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [] { ++s_nLayoutGeneration; });
}

ListCtrlView::~ListCtrlView()
{
    ++s_nLayoutGeneration;
}

void ListCtrlView::ColumnLayoutChanged()
{
    static quint64 s_nNextStamp = 0;
    m_nColumnLayoutStamp = ++s_nNextStamp;
    ++s_nLayoutGeneration;
}

void ListCtrlView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        ++s_nLayoutGeneration;
}

bool ListCtrlView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        ++s_nLayoutGeneration;
    return QTableView::viewportEvent(event);
}

void ListCtrlView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    ColumnLayoutChanged();
    if (!model)
        return;
    // After the header's own handling of the same signals.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { ColumnLayoutChanged(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { ColumnLayoutChanged(); });
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] { ColumnLayoutChanged(); });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { ColumnLayoutChanged(); });
    connect(model, &QAbstractItemModel::columnsMoved, this, [this] { ColumnLayoutChanged(); });
}

void ListCtrlView::VisibleRows(int& first, int& last) const
{
    first = last = -1;
    const int count = model() ? model()->rowCount() : 0;
    if (count == 0)
        return;
    first = rowAt(0);
    if (first < 0)
        return;
    last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = count - 1;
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
    QTableView::paintEvent(event);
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
