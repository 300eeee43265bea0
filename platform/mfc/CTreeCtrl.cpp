#include "CTreeCtrl.h"

#include "CDC.h"
#include "CImageList.h"
#include "FramelessWindow.h"
#include "QtColors.h"

#include <algorithm>

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace
{
HTREEITEM Handle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
constexpr int kTreeDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;
constexpr int kExpandedOnceRole = Qt::UserRole + 4;

COLORREF ColorRef(const QColor& color)
{
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()), static_cast<BYTE>(color.blue()));
}

void Notify(QTreeWidget* tree, UINT code, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem, UINT action,
            LRESULT* answer = nullptr)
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
    const LRESULT result = window->NotifyParent(info.hdr);
    if (answer)
        *answer = result;
}

// Asks the parent for each item's colours while the paint's first answer asked for it.
class TreeItemDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // With an image list every line is at least an image high, with or without its own image.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        auto* tree = qobject_cast<QTreeWidget*>(parent());
        auto* control = dynamic_cast<CTreeCtrl*>(CWnd::FromWidget(tree));
        if (control && control->GetImageList(TVSIL_NORMAL))
            size.setHeight(std::max(size.height(), control->GetImageList(TVSIL_NORMAL)->GetImageSize().cy));
        return size;
    }
};

// As a tree without full-row selection on Windows, a selected item shows its selection on
// its label only: the indent and the button beside it keep the window's colour.
class TreeLabelSelectionStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == QStyle::SH_ItemView_ShowDecorationSelected)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class TreeWidget final : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    using QTreeWidget::indexFromItem;
    using QTreeWidget::itemFromIndex;

    // The label's parts as the delegate lays them out.
    QRect PartRect(QTreeWidgetItem* item, QStyle::SubElement part) const
    {
        const QModelIndex index = indexFromItem(item);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        if (auto* delegate = dynamic_cast<TreeItemDelegate*>(itemDelegate()))
            delegate->initStyleOption(&option, index);
        return style()->subElementRect(part, &option, this);
    }

protected:
    // As on Windows, the widest item sets the horizontal extent: the one column is as wide
    // as its items and never narrower than the viewport, so long names scroll, not cut.
    void resizeEvent(QResizeEvent* event) override
    {
        QTreeWidget::resizeEvent(event);
        FitColumnToViewport();
    }
    void updateGeometries() override
    {
        FitColumnToViewport();
        QTreeWidget::updateGeometries();
    }
    void paintEvent(QPaintEvent* event) override
    {
        auto* control = dynamic_cast<CTreeCtrl*>(CWnd::FromWidget(this));
        if (control)
        {
            QPainter painter(viewport());
            CDC dc(&painter);
            const QRect area = viewport()->rect();
            if (control->PaintInstead(dc, CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1)))
                return;
        }
        if (control)
        {
            NMTVCUSTOMDRAW draw;
            draw.nmcd.dwDrawStage = CDDS_PREPAINT;
            control->m_lPrePaintAnswer = control->NotifyCustomDraw(draw);
        }
        QTreeWidget::paintEvent(event);
    }

private:
    void FitColumnToViewport()
    {
        const int width = std::max(1, viewport()->width());
        if (header()->minimumSectionSize() != width)
            header()->setMinimumSectionSize(width);
    }
};

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* tree = dynamic_cast<TreeWidget*>(parent());
    auto* control = dynamic_cast<CTreeCtrl*>(CWnd::FromWidget(tree));
    if (!control || !(control->m_lPrePaintAnswer & CDRF_NOTIFYITEMDRAW))
        return QStyledItemDelegate::paint(painter, option, index);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette& palette = option.palette;
    NMTVCUSTOMDRAW draw;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(tree->itemFromIndex(index));
    draw.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (tree->hasFocus() ? CDIS_FOCUS : 0);
    draw.nmcd.rc = CRect(option.rect.left(), option.rect.top(), option.rect.right() + 1, option.rect.bottom() + 1);
    const COLORREF text = ColorRef(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const COLORREF back = ColorRef(palette.color(selected ? QPalette::Highlight : QPalette::Base));
    draw.clrText = text;
    draw.clrTextBk = back;
    for (QModelIndex level = index.parent(); level.isValid(); level = level.parent())
        ++draw.iLevel;
    if (control->NotifyCustomDraw(draw) & CDRF_SKIPDEFAULT)
        return;
    if (draw.clrText == text && draw.clrTextBk == back)
        return QStyledItemDelegate::paint(painter, option, index);
    // The parent's colours exactly: its background, then the item unselected in its text colour.
    QStyleOptionViewItem colored(option);
    painter->fillRect(option.rect, QColorFromColorRef(draw.clrTextBk));
    colored.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
        colored.palette.setColor(role, QColorFromColorRef(draw.clrText));
    QStyledItemDelegate::paint(painter, colored, index);
}

TreeWidget* Tree(QWidget* widget) { return dynamic_cast<TreeWidget*>(widget); }

RECT ToClient(QTreeWidget* tree, const QRect& inViewport)
{
    const QPoint origin = tree->viewport()->mapTo(tree, QPoint(0, 0)) - platform::ClientOrigin(tree);
    const QRect moved = inViewport.translated(origin);
    return CRect(moved.left(), moved.top(), moved.right() + 1, moved.bottom() + 1);
}
} // namespace

QWidget* CTreeCtrl::CreateWidget(QWidget* parent)
{
    auto* tree = new TreeWidget(parent);
    auto* style = new TreeLabelSelectionStyle;
    style->setParent(tree);
    tree->setStyle(style);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setTextElideMode(Qt::ElideNone);
    tree->setRootIsDecorated((m_dwStyle & TVS_LINESATROOT) != 0);
    tree->setUniformRowHeights(true);
    tree->setItemDelegate(new TreeItemDelegate(tree));
    tree->setIconSize(QSize(16, 16));
    // As on Windows, the tree hears the mouse move without a button held.
    tree->viewport()->setMouseTracking(true);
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
    // The widget may outlive this object while it is torn down: the control is found again.
    const auto expanded = [tree](QTreeWidgetItem* item, bool expand)
    {
        if (auto* control = dynamic_cast<CTreeCtrl*>(CWnd::FromWidget(tree)))
            control->OnItemExpanded(item, expand);
    };
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [expanded](QTreeWidgetItem* item) { expanded(item, true); });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                     [expanded](QTreeWidgetItem* item) { expanded(item, false); });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [tree](QTreeWidgetItem*, int) {
        if (CWnd* window = CWnd::FromWidget(tree))
            window->NotifyParent(NM_CLICK);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree](QTreeWidgetItem*, int) {
        if (CWnd* window = CWnd::FromWidget(tree))
            window->NotifyParent(NM_DBLCLK);
    });
}

void CTreeCtrl::OnItemExpanded(QTreeWidgetItem* item, bool expanded)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree || !item)
        return;
    const UINT action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
    // A code expansion of an item expanded before tells no one, as on Windows.
    if (m_bCodeExpand && item->data(0, kExpandedOnceRole).toBool())
        return;
    const HWND self = m_hWnd;
    LRESULT refused = 0;
    Notify(tree, TVN_ITEMEXPANDING, nullptr, item, action, &refused);
    if (!IsWindow(self) || !Item(Handle(item)))
        return;
    if (refused)
    {
        const QSignalBlocker blocker(tree);
        item->setExpanded(!expanded);
        return;
    }
    if (expanded)
        item->setData(0, kExpandedOnceRole, true);
    Notify(tree, TVN_ITEMEXPANDED, nullptr, item, action);
}

LRESULT CTreeCtrl::NotifyCustomDraw(NMTVCUSTOMDRAW& draw)
{
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    return NotifyParent(draw.nmcd.hdr);
}

BOOL CTreeCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    switch (message)
    {
    case TVM_SETINDENT:
        *result = SetIndent(static_cast<UINT>(wParam));
        return TRUE;
    case TVM_GETINDENT:
        *result = static_cast<LRESULT>(GetIndent());
        return TRUE;
    case WM_RBUTTONUP:
        // The control goes on with the release (and the context menu) after the answer.
        NotifyParent(NM_RCLICK);
        return FALSE;
    default:
        return FALSE;
    }
}

QTreeWidgetItem* CTreeCtrl::Item(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST)
        return nullptr;
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
    return Tree(GetWidget()) && m_setItems.count(node) ? node : nullptr;
}

void CTreeCtrl::ForgetItems(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        ForgetItems(item->child(i));
    m_setItems.erase(item);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM insertAfter)
{
    return InsertItem(text, 0, 0, parent, insertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM insertAfter)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return nullptr;
    QTreeWidgetItem* parentItem = Item(parent);
    if (parent && parent != TVI_ROOT && !parentItem)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(text ? text : "")});
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    ApplyImage(item);
    const int count = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    int index = count;
    if (insertAfter == TVI_FIRST)
        index = 0;
    else if (QTreeWidgetItem* after = Item(insertAfter))
        index = (parentItem ? parentItem->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
    m_setItems.insert(item);
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
    return Handle(item);
}

void CTreeCtrl::ApplyImage(QTreeWidgetItem* item) const
{
    const int image = item->data(0, kImageRole).toInt();
    if (!m_pImageList || image < 0 || image >= m_pImageList->GetImageCount())
    {
        item->setIcon(0, QIcon());
        return;
    }
    const QImage picture = m_pImageList->GetImage(image);
    auto& [made, icon] = m_mapIcons[image];
    if (made != picture.cacheKey() || icon.isNull())
    {
        made = picture.cacheKey();
        icon = QIcon(QPixmap::fromImage(picture));
    }
    item->setIcon(0, icon);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    ForgetItems(node);
    delete node;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return FALSE;
    m_setItems.clear();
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

BOOL CTreeCtrl::GetItem(TVITEM* item) const
{
    QTreeWidgetItem* node = item ? Item(item->hItem) : nullptr;
    if (!node)
        return FALSE;
    if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0)
    {
        const QByteArray text = node->text(0).toUtf8();
        const int length = std::min<int>(static_cast<int>(text.size()), item->cchTextMax - 1);
        std::copy_n(text.constData(), length, item->pszText);
        item->pszText[length] = '\0';
    }
    if (item->mask & TVIF_PARAM)
        item->lParam = static_cast<LPARAM>(node->data(0, kTreeDataRole).toLongLong());
    item->iImage = node->data(0, kImageRole).toInt();
    item->iSelectedImage = node->data(0, kSelectedImageRole).toInt();
    item->cChildren = node->childCount();
    item->state = GetItemState(item->hItem, ~0u);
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

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selectedImage);
    ApplyImage(node);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return FALSE;
    image = node->data(0, kImageRole).toInt();
    selectedImage = node->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    QTreeWidgetItem* node = Item(item);
    if (!node)
        return 0;
    UINT state = 0;
    if (node->isSelected() || node == Tree(GetWidget())->currentItem())
        state |= TVIS_SELECTED;
    if (node->isExpanded())
        state |= TVIS_EXPANDED;
    if (node->data(0, kExpandedOnceRole).toBool())
        state |= TVIS_EXPANDEDONCE;
    return state & mask;
}

CImageList* CTreeCtrl::SetImageList(CImageList* imageList, int kind)
{
    if (kind != TVSIL_NORMAL)
        return nullptr;
    CImageList* previous = m_pImageList;
    m_pImageList = imageList;
    m_mapIcons.clear();
    if (QTreeWidget* tree = Tree(GetWidget()))
    {
        if (imageList && imageList->GetImageSize().cx > 0)
            tree->setIconSize(QSize(imageList->GetImageSize().cx, imageList->GetImageSize().cy));
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ApplyImage(*it);
    }
    return previous;
}

UINT CTreeCtrl::GetIndent() const
{
    QTreeWidget* tree = Tree(GetWidget());
    return tree ? static_cast<UINT>(tree->indentation()) : 0;
}

BOOL CTreeCtrl::SetIndent(UINT indent)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return FALSE;
    tree->setIndentation(static_cast<int>(indent));
    return TRUE;
}

COLORREF CTreeCtrl::SetTextColor(COLORREF color)
{
    QTreeWidget* tree = Tree(GetWidget());
    if (!tree)
        return 0;
    QPalette palette = tree->palette();
    const COLORREF previous = ColorRef(palette.color(QPalette::Text));
    palette.setColor(QPalette::Text, QColorFromColorRef(color));
    tree->setPalette(palette);
    return previous;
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
    QTreeWidgetItem* node = Item(item);
    if (item && !node)
        return FALSE;
    // As on Windows, the collapsed parents open to show the item; their expansion may
    // rebuild their children, this item among them.
    std::vector<QTreeWidgetItem*> parents;
    for (QTreeWidgetItem* parent = node ? node->parent() : nullptr; parent; parent = parent->parent())
        parents.insert(parents.begin(), parent);
    for (QTreeWidgetItem* parent : parents)
        if (Item(Handle(parent)) && !parent->isExpanded())
            Expand(Handle(parent), TVE_EXPAND);
    if (item && !Item(item))
        return FALSE;
    tree->setCurrentItem(node);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    QTreeWidgetItem* node = Item(item);
    if (!node || (node->childCount() == 0 && code != TVE_COLLAPSE))
        return FALSE;
    const bool expand = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !node->isExpanded();
    const bool saved = m_bCodeExpand;
    m_bCodeExpand = true;
    node->setExpanded(expand);
    m_bCodeExpand = saved;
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
    TreeWidget* tree = Tree(GetWidget());
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!tree)
        return nullptr;
    const QPoint inViewport =
        tree->viewport()->mapFrom(tree, QPoint(point.x, point.y) + platform::ClientOrigin(tree));
    if (inViewport.y() < 0 || inViewport.y() >= tree->viewport()->height())
    {
        if (flags)
            *flags = inViewport.y() < 0 ? TVHT_ABOVE : TVHT_BELOW;
        return nullptr;
    }
    QTreeWidgetItem* item = tree->itemAt(QPoint(0, inViewport.y()));
    if (!item)
        return nullptr;
    const QRect label = tree->visualItemRect(item);
    const int x = inViewport.x();
    UINT part = TVHT_ONITEMRIGHT;
    if (x < label.left())
        part = x >= label.left() - tree->indentation() && item->childCount() > 0 ? TVHT_ONITEMBUTTON
                                                                                 : TVHT_ONITEMINDENT;
    else if (!item->icon(0).isNull() && tree->PartRect(item, QStyle::SE_ItemViewItemDecoration).contains(x, label.center().y()))
        part = TVHT_ONITEMICON;
    else if (x <= tree->PartRect(item, QStyle::SE_ItemViewItemText).right())
        part = TVHT_ONITEMLABEL;
    if (flags)
        *flags = part;
    return Handle(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    TreeWidget* tree = Tree(GetWidget());
    QTreeWidgetItem* node = Item(item);
    if (!tree || !node || !rect)
        return FALSE;
    QRect line = tree->visualItemRect(node);
    if (!line.isValid())
        return FALSE;
    if (textOnly)
        line = tree->PartRect(node, QStyle::SE_ItemViewItemText);
    else
        line = QRect(0, line.top(), tree->viewport()->width(), line.height());
    *rect = ToClient(tree, line);
    return TRUE;
}

BOOL CTreeCtrl::GetItemIconRect(HTREEITEM item, LPRECT rect) const
{
    TreeWidget* tree = Tree(GetWidget());
    QTreeWidgetItem* node = Item(item);
    if (!tree || !node || !rect || !tree->visualItemRect(node).isValid())
        return FALSE;
    *rect = ToClient(tree, tree->PartRect(node, QStyle::SE_ItemViewItemDecoration));
    return TRUE;
}
