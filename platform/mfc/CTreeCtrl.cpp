#include "CTreeCtrl.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace
{
QTreeWidget* Tree(QWidget* widget) { return qobject_cast<QTreeWidget*>(widget); }
HTREEITEM Handle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
constexpr int kTreeDataRole = Qt::UserRole + 1;

void Notify(QTreeWidget* tree, UINT code, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem, UINT action)
{
    CWnd* window = CWnd::FromWidget(tree);
    if (!window)
        return;
    NMTREEVIEW info;
    info.hdr.code = code;
    info.action = action;
    info.itemOld.hItem = Handle(oldItem);
    info.itemNew.hItem = Handle(newItem);
    if (newItem)
        info.itemNew.lParam = static_cast<LPARAM>(newItem->data(0, kTreeDataRole).toLongLong());
    window->NotifyParent(info.hdr);
}
} // namespace

QWidget* CTreeCtrl::CreateWidget(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated((m_dwStyle & TVS_LINESATROOT) != 0);
    tree->setUniformRowHeights(true);
    return tree;
}

void CTreeCtrl::OnWidgetCreated()
{
    QTreeWidget* tree = Tree(GetWidget());
    ConnectWidget(tree->viewport());
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [tree](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                         Notify(tree, TVN_SELCHANGED, before, now, TVC_UNKNOWN);
                     });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                     [tree](QTreeWidgetItem* item) { Notify(tree, TVN_ITEMEXPANDED, nullptr, item, TVE_EXPAND); });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                     [tree](QTreeWidgetItem* item) { Notify(tree, TVN_ITEMEXPANDED, nullptr, item, TVE_COLLAPSE); });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [tree](QTreeWidgetItem*, int) {
        if (CWnd* window = CWnd::FromWidget(tree))
            window->NotifyParent(NM_CLICK);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree](QTreeWidgetItem*, int) {
        if (CWnd* window = CWnd::FromWidget(tree))
            window->NotifyParent(NM_DBLCLK);
    });
}

QTreeWidgetItem* CTreeCtrl::Item(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST)
        return nullptr;
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM insertAfter)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(text ? text : "")});
    QTreeWidgetItem* parentItem = Item(parent);
    const int count = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    int index = count;
    if (insertAfter == TVI_FIRST)
        index = 0;
    else if (QTreeWidgetItem* after = Item(insertAfter))
        index = (parentItem ? parentItem->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
    return Handle(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    delete node;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return FALSE;
    tree->clear();
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    return node ? CString(node->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    node->setText(0, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    return node ? static_cast<DWORD_PTR>(node->data(0, kTreeDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    node->setData(0, kTreeDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* tree = Tree(GetWidget());
    return tree && tree->topLevelItemCount() > 0 ? Handle(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    QTreeWidgetItem* node = Item(item);
    return node && node->childCount() > 0 ? Handle(node->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    QTreeWidget* tree = Tree(GetWidget());
    if (!node || !tree)
        return nullptr;
    QTreeWidgetItem* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    if (index + 1 >= count)
        return nullptr;
    return Handle(parent ? parent->child(index + 1) : tree->topLevelItem(index + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    QTreeWidget* tree = Tree(GetWidget());
    if (!node || !tree)
        return nullptr;
    QTreeWidgetItem* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    if (index <= 0)
        return nullptr;
    return Handle(parent ? parent->child(index - 1) : tree->topLevelItem(index - 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    return node ? Handle(node->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* tree = Tree(GetWidget());
    return tree ? Handle(tree->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code)
    {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return FALSE;
    tree->setCurrentItem(Item(item));
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    node->setExpanded(code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !node->isExpanded());
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    QTreeWidgetItem* node = Item(item);
    return node && node->childCount() > 0 ? TRUE : FALSE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    QTreeWidget* tree = Tree(GetWidget());
    QTreeWidgetItem* node = Item(item);
    if (!tree || !node)
        return FALSE;
    tree->scrollToItem(node);
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return 0;
    UINT count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    QTreeWidget* tree = Tree(GetWidget());
    if (flags)
        *flags = 0;
    if (!tree)
        return nullptr;
    const QPoint inViewport = tree->viewport()->mapFrom(tree, QPoint(point.x, point.y));
    return Handle(tree->itemAt(inViewport));
}
