#pragma once
// The rows of an LVS_OWNERDRAWFIXED list: the row height comes from the parent's
// WM_MEASUREITEM, asked once; each row the view paints is one WM_DRAWITEM to the parent
// with the row's rectangle in the list's client coordinates. Rows out of view are not
// painted, so they are not asked for.
#include <QtWidgets/QStyledItemDelegate>

class QAbstractItemView;

class OwnerDrawDelegate final : public QStyledItemDelegate
{
public:
    explicit OwnerDrawDelegate(QAbstractItemView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int ItemHeight() const;

    QAbstractItemView* m_pView;
    mutable int m_nItemHeight = -1;
};
