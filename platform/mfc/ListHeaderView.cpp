#include "ListHeaderView.h"

#include "CDC.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ListCtrlModel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace
{
CHeaderCtrl* HeaderOf(const QWidget* widget)
{
    return dynamic_cast<CHeaderCtrl*>(CWnd::FromWidget(widget));
}
} // namespace

ListHeaderView::ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Moves without a button reach the header window too (its hover heading).
    viewport()->setMouseTracking(true);
    QObject::connect(this, &QHeaderView::sectionResized, this,
                     [this](int section, int, int newSize)
                     {
                         if (!m_bPressed || m_nTracked >= 0)
                             return;
                         m_nTracked = section;
                         Notify(HDN_BEGINTRACK, section, newSize);
                     });
    QObject::connect(this, &QHeaderView::sectionHandleDoubleClicked, this,
                     [this](int section) { Notify(HDN_DIVIDERDBLCLICK, section, sectionSize(section)); });
}

QSize ListHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    CHeaderCtrl* header = HeaderOf(this);
    if (!header || !header->GetSafeHwnd() || CWnd::FromWidget(this) != header)
        return size;
    RECT rect{0, 0, parentWidget() ? parentWidget()->width() : width(), 0};
    HDWINDOWPOS position;
    position.cx = rect.right;
    position.cy = size.height();
    HDLAYOUT layout{&rect, &position};
    header->SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    size.setHeight(std::max(0, position.cy));
    return size;
}

void ListHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    CHeaderCtrl* header = HeaderOf(this);
    const auto* rows = dynamic_cast<const ListCtrlModel*>(model());
    const ListCtrlModel::Column* column = rows ? rows->GetColumn(logicalIndex) : nullptr;
    CWnd* list = header ? header->GetParent() : nullptr;
    if (!header || CWnd::FromWidget(this) != header || !column || !(column->headerFormat & HDF_OWNERDRAW) || !list)
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    CDC dc(painter);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_HEADER;
    item.CtlID = static_cast<UINT>(header->GetDlgCtrlID());
    item.itemID = static_cast<UINT>(logicalIndex);
    item.itemAction = ODA_DRAWENTIRE;
    const bool pressed = m_bPressed && m_nTracked < 0 && logicalIndexAt(mapFromGlobal(QCursor::pos())) == logicalIndex &&
                         sectionsClickable();
    item.itemState = pressed ? ODS_SELECTED : 0;
    item.hwndItem = header->GetSafeHwnd();
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    list->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    painter->restore();
}

void ListHeaderView::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = event->button() == Qt::LeftButton;
    m_nTracked = -1;
    QHeaderView::mousePressEvent(event);
}

void ListHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    m_bPressed = false;
    const int tracked = m_nTracked;
    if (tracked >= 0)
    {
        Notify(HDN_ENDTRACK, tracked, sectionSize(tracked));
        m_nTracked = -1;
    }
    viewport()->update();
}

void ListHeaderView::Notify(unsigned code, int item, int width)
{
    CHeaderCtrl* header = HeaderOf(this);
    if (!header || CWnd::FromWidget(this) != header)
        return;
    HDITEM values;
    values.mask = HDI_WIDTH;
    values.cxy = width;
    NMHEADER info;
    info.hdr.code = code;
    info.iItem = item;
    info.pitem = &values;
    header->NotifyParent(info.hdr);
}
