#include "OwnerDrawDelegate.h"

#include "CDC.h"
#include "CWnd.h"
#include "ListCtrlView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>

OwnerDrawDelegate::OwnerDrawDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_pView(view) {}

int OwnerDrawDelegate::ItemHeight() const
{
    if (m_nItemHeight >= 0)
        return m_nItemHeight;
    m_nItemHeight = 0;
    CWnd* list = CWnd::FromWidget(m_pView);
    CWnd* parent = list ? list->GetParent() : nullptr;
    if (!parent)
        return m_nItemHeight;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = static_cast<UINT>(list->GetDlgCtrlID());
    parent->SendMessage(WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    m_nItemHeight = static_cast<int>(measure.itemHeight);
    if (auto* table = dynamic_cast<ListCtrlView*>(m_pView); table && m_nItemHeight > 0)
        table->SetRowHeight(m_nItemHeight);
    return m_nItemHeight;
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const int height = ItemHeight(); height > 0)
        size.setHeight(height);
    return size;
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The whole row is drawn once, with its first column.
    if (index.column() != 0)
        return;
    ItemHeight();
    CWnd* list = CWnd::FromWidget(m_pView);
    CWnd* parent = list ? list->GetParent() : nullptr;
    if (!parent)
        return;
    QRect row = option.rect;
    const int lastColumn = index.model()->columnCount() - 1;
    if (lastColumn > 0)
        row = row.united(m_pView->visualRect(index.sibling(index.row(), lastColumn)));
    const QPoint offset = m_pView->viewport()->mapTo(m_pView, QPoint(0, 0));
    painter->save();
    // The item's rectangle is in the list's client coordinates; the painter is the viewport's.
    painter->translate(-offset);
    CDC dc(painter);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = static_cast<UINT>(list->GetDlgCtrlID());
    item.itemID = static_cast<UINT>(index.row());
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ((option.state & QStyle::State_Selected) ? ODS_SELECTED : 0) |
                     ((option.state & QStyle::State_HasFocus) ? ODS_FOCUS : 0);
    item.hwndItem = list->GetSafeHwnd();
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{row.left() + offset.x(), row.top() + offset.y(), row.left() + offset.x() + row.width(),
                       row.top() + offset.y() + row.height()};
    parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    painter->restore();
}
