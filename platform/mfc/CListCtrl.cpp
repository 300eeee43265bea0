#include "CListCtrl.h"

#include "CHeaderCtrl.h"
#include "CImageList.h"
#include "ListCellDelegate.h"
#include "ListCtrlModel.h"
#include "ListCtrlView.h"
#include "OwnerDrawDelegate.h"
#include "QtColors.h"
#include "WindowScrollBars.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace
{
constexpr int kTextBufferSize = 1024;

ListCtrlModel::CellSource OwnerCellSource(QWidget* view)
{
    return [view](int row, int column)
    {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(view));
        return list ? list->RequestCellText(row, column) : CString();
    };
}

// The scroll code of a scroll bar's action; SB_ENDSCROLL for none.
UINT ListScrollCode(int action)
{
    switch (action)
    {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return SB_ENDSCROLL;
    }
}

// The bar's steps reach the list as WM_VSCROLL and WM_HSCROLL; a step that the list's
// handlers take without default handling is theirs, and the bar's own step is undone.
void ConnectListScrollBar(QScrollBar* bar, QWidget* view, UINT message)
{
    QObject::connect(bar, &QAbstractSlider::actionTriggered, view,
                     [bar, view, message](int action)
                     {
                         CWnd* list = CWnd::FromWidget(view);
                         const UINT code = ListScrollCode(action);
                         if (!list || code == SB_ENDSCROLL)
                             return;
                         const WPARAM wParam =
                             MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(bar->sliderPosition()));
                         const QPointer<QScrollBar> alive(bar);
                         if (list->DispatchWidgetMessage(message, wParam, 0) && alive)
                             bar->setSliderPosition(bar->value());
                     });
}

// The rows selected whole, as sorted ranges that do not overlap.
std::vector<std::pair<int, int>> SelectedRowRanges(const QAbstractItemView* view)
{
    std::vector<std::pair<int, int>> ranges;
    const int columns = view->model() ? view->model()->columnCount() : 0;
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
        if (range.isValid() && range.left() == 0 && range.right() >= columns - 1)
            ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : ranges)
    {
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}
} // namespace

QWidget* CListCtrl::CreateWidget(QWidget* parent)
{
    auto* view = new ListCtrlView(parent);
    auto* model = new ListCtrlModel(view);
    if (m_dwStyle & LVS_OWNERDATA)
        model->SetOwnerData(true, OwnerCellSource(view));
    model->SetImageSource(
        [view](int row, int image)
        {
            auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(view));
            return list ? list->RowImage(row, image) : QImage();
        });
    view->setModel(model);
    // As on Windows, the list hears the mouse move without a button held.
    view->viewport()->setMouseTracking(true);
    if (m_dwStyle & LVS_OWNERDRAWFIXED)
        view->setItemDelegate(new OwnerDrawDelegate(view));
    else
        view->setItemDelegate(new ListCellDelegate(view));
    view->setSelectionMode((m_dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                       : QAbstractItemView::ExtendedSelection);
    view->horizontalHeader()->setVisible(!(m_dwStyle & LVS_NOCOLUMNHEADER));
    view->horizontalHeader()->setSectionsClickable(!(m_dwStyle & LVS_NOSORTHEADER));
    return view;
}

void CListCtrl::ApplyStyle()
{
    CWnd::ApplyStyle();
    // The owner-data style may be switched after creation: the rows then come from the
    // owner, or the control keeps its own again.
    ListCtrlModel* model = Model();
    const bool ownerData = (m_dwStyle & LVS_OWNERDATA) != 0;
    if (model && model->IsOwnerData() != ownerData)
        model->SetOwnerData(ownerData, ownerData ? OwnerCellSource(View()) : ListCtrlModel::CellSource());
    // So may the single-selection style.
    if (QAbstractItemView* view = View())
        view->setSelectionMode((m_dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (!lParam || !(m_dwStyle & LVS_OWNERDRAWFIXED))
        return FALSE;
    if (message == WM_DRAWITEM)
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return FALSE;
    if (result)
        *result = TRUE;
    return TRUE;
}

ListCtrlView* CListCtrl::View() const
{
    // Both classes are final: comparing the type is the whole cast.
    QWidget* widget = GetWidget();
    return widget && typeid(*widget) == typeid(ListCtrlView) ? static_cast<ListCtrlView*>(widget) : nullptr;
}

ListCtrlModel* CListCtrl::Model() const
{
    ListCtrlView* view = View();
    QAbstractItemModel* model = view ? view->model() : nullptr;
    return model && typeid(*model) == typeid(ListCtrlModel) ? static_cast<ListCtrlModel*>(model) : nullptr;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    ListCtrlView* view = View();
    return view ? dynamic_cast<CHeaderCtrl*>(CWnd::FromWidget(view->horizontalHeader())) : nullptr;
}

void CListCtrl::OnWidgetCreated()
{
    ListCtrlView* view = View();
    if (m_dwListExStyle & LVS_EX_CHECKBOXES)
        Model()->SetCheckBoxes(true);
    ConnectWidget(view->viewport());
    ConnectListScrollBar(view->verticalScrollBar(), view, WM_VSCROLL);
    ConnectListScrollBar(view->horizontalScrollBar(), view, WM_HSCROLL);
    // The heading row is a window of its own, as on Windows; it goes with the list.
    auto* header = new CHeaderCtrl;
    header->SetDeleteWithWindow(true);
    if (!header->CreateOnWidget(view->horizontalHeader(), 0, WS_CHILD | WS_VISIBLE | HDS_BUTTONS))
        delete header;
    auto notifyItem = [view](UINT code, const QModelIndex& index)
    {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(view));
        if (!list)
            return;
        NMITEMACTIVATE info;
        info.hdr.code = code;
        info.iItem = index.isValid() ? index.row() : -1;
        info.iSubItem = index.isValid() ? index.column() : 0;
        list->NotifyParent(info.hdr);
    };
    QObject::connect(view, &QAbstractItemView::clicked, view,
                     [notifyItem](const QModelIndex& index) { notifyItem(NM_CLICK, index); });
    QObject::connect(view, &QAbstractItemView::doubleClicked, view,
                     [notifyItem](const QModelIndex& index) { notifyItem(NM_DBLCLK, index); });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view,
                     [view](int section)
                     {
                         auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(view));
                         if (!list)
                             return;
                         NMLISTVIEW info;
                         info.hdr.code = LVN_COLUMNCLICK;
                         info.iItem = -1;
                         info.iSubItem = section;
                         list->NotifyParent(info.hdr);
                     });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [view](const QItemSelection& selected, const QItemSelection& deselected)
                     {
                         auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(view));
                         if (!list)
                             return;
                         // The row that becomes current takes the focus with its selection.
                         const int current = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
                         auto send = [list, current](int row, UINT oldState, UINT newState)
                         {
                             if (row >= 0 && row == current && (newState & LVIS_SELECTED))
                                 newState |= LVIS_FOCUSED;
                             NMLISTVIEW info;
                             info.hdr.code = LVN_ITEMCHANGED;
                             info.iItem = row;
                             info.uOldState = oldState;
                             info.uNewState = newState;
                             info.uChanged = LVIF_STATE;
                             list->NotifyParent(info.hdr);
                         };
                         // Large ranges travel as one change of every item, as owner-data lists report them.
                         auto report = [&send](const QItemSelection& ranges, UINT oldState, UINT newState)
                         {
                             for (const QItemSelectionRange& range : ranges)
                             {
                                 if (range.height() > 64)
                                     send(-1, oldState, newState);
                                 else
                                     for (int row = range.top(); row <= range.bottom(); ++row)
                                         send(row, oldState, newState);
                             }
                         };
                         report(deselected, LVIS_SELECTED, 0);
                         report(selected, 0, LVIS_SELECTED);
                     });
}

CString CListCtrl::RequestCellText(int item, int subItem)
{
    char buffer[kTextBufferSize] = {};
    NMLVDISPINFO info;
    info.hdr.code = LVN_GETDISPINFO;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    info.item.iSubItem = subItem;
    info.item.pszText = buffer;
    info.item.cchTextMax = kTextBufferSize;
    NotifyParent(info.hdr);
    // The owner copies into the buffer or points at its own text.
    return info.item.pszText ? CString(info.item.pszText) : CString();
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int)
{
    ListCtrlModel* model = Model();
    if (!model)
        return -1;
    const int at = model->InsertColumn(column, CString(heading), format);
    if (width >= 0)
        View()->setColumnWidth(at, width);
    return at;
}

CString CListCtrl::GetColumnHeading(int column) const
{
    ListCtrlModel* model = Model();
    if (!model || column < 0 || column >= model->columnCount())
        return CString();
    return CString(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

BOOL CListCtrl::DeleteColumn(int column)
{
    ListCtrlModel* model = Model();
    return model && model->DeleteColumn(column) ? TRUE : FALSE;
}

int CListCtrl::GetColumnCount() const
{
    ListCtrlModel* model = Model();
    return model ? model->ColumnItemCount() : 0;
}

CListCtrl::ColumnLayout CListCtrl::GetColumnLayout() const
{
    ColumnLayout layout;
    ListCtrlView* view = View();
    if (!view)
        return layout;
    QAbstractItemModel* model = view->model();
    layout.count =
        model && typeid(*model) == typeid(ListCtrlModel) ? static_cast<ListCtrlModel*>(model)->ColumnItemCount() : 0;
    layout.stamp = view->ColumnLayoutStamp();
    layout.offset = view->horizontalHeader()->offset();
    layout.width = view->viewport()->width();
    return layout;
}

quint64 CListCtrl::ColumnLayoutGeneration()
{
    return ListCtrlView::LayoutGeneration();
}

int CListCtrl::GetColumnWidth(int column) const
{
    ListCtrlView* view = View();
    return view ? view->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    ListCtrlView* view = View();
    if (!view || column < 0 || column >= view->model()->columnCount())
        return FALSE;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
    {
        // The widest cell; with the header variant at least the heading.
        view->resizeColumnToContents(column);
        const int contents = view->columnWidth(column);
        const int heading = width == LVSCW_AUTOSIZE_USEHEADER ? view->horizontalHeader()->sectionSizeHint(column) : 0;
        view->setColumnWidth(column, std::max({contents, heading, 0}));
        return TRUE;
    }
    view->setColumnWidth(column, std::max(0, width));
    return TRUE;
}

int CListCtrl::InsertItem(int item, const char* text)
{
    ListCtrlModel* model = Model();
    return model ? model->InsertRow(item, CString(text)) : -1;
}

int CListCtrl::InsertItem(int item, const char* text, int image)
{
    const int at = InsertItem(item, text);
    if (at >= 0)
        SetItemImage(at, image);
    return at;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int type)
{
    if (type < LVSIL_NORMAL || type > LVSIL_STATE)
        return nullptr;
    CImageList* previous = m_pImageLists[type];
    m_pImageLists[type] = list;
    if (ListCtrlView* view = View(); view && list && type != LVSIL_STATE)
        view->setIconSize(QSize(list->GetImageSize().cx, list->GetImageSize().cy));
    if (ListCtrlModel* model = Model())
        model->RefreshRows(0, model->rowCount() - 1);
    return previous;
}

CImageList* CListCtrl::GetImageList(int type) const
{
    return type >= LVSIL_NORMAL && type <= LVSIL_STATE ? m_pImageLists[type] : nullptr;
}

BOOL CListCtrl::SetItemImage(int item, int image)
{
    ListCtrlModel* model = Model();
    return model && model->SetRowImage(item, image) ? TRUE : FALSE;
}

int CListCtrl::GetItemImage(int item)
{
    ListCtrlModel* model = Model();
    if (!model)
        return -1;
    if (!model->IsOwnerData())
        return model->RowImage(item);
    NMLVDISPINFO info;
    info.hdr.code = LVN_GETDISPINFO;
    info.item.mask = LVIF_IMAGE;
    info.item.iItem = item;
    info.item.iImage = -1;
    NotifyParent(info.hdr);
    return info.item.iImage;
}

QImage CListCtrl::RowImage(int item, int image)
{
    CImageList* list = m_pImageLists[LVSIL_SMALL] ? m_pImageLists[LVSIL_SMALL] : m_pImageLists[LVSIL_NORMAL];
    if (!list)
        return QImage();
    return list->GetImage(image >= 0 ? image : (Model() && Model()->IsOwnerData() ? GetItemImage(item) : -1));
}

BOOL CListCtrl::DeleteItem(int item)
{
    ListCtrlModel* model = Model();
    return model && model->DeleteRow(item) ? TRUE : FALSE;
}

int CListCtrl::InsertItems(int item, std::vector<ListCtrlRow> rows)
{
    ListCtrlModel* model = Model();
    return model ? model->InsertRows(item, std::move(rows)) : -1;
}

BOOL CListCtrl::DeleteItems(int first, int count)
{
    ListCtrlModel* model = Model();
    return model && model->DeleteRows(first, count) ? TRUE : FALSE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListCtrlModel* model = Model();
    if (!model)
        return FALSE;
    model->Clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    ListCtrlModel* model = Model();
    return model ? model->rowCount() : 0;
}

BOOL CListCtrl::SetItemCountEx(int count, DWORD flags)
{
    ListCtrlModel* model = Model();
    ListCtrlView* view = View();
    if (!model || !view)
        return FALSE;
    count = std::clamp(count, 0, kMaxItemCount);
    const int top = GetTopIndex();
    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    model->SetCount(count, model->IsOwnerData());
    view->doItemsLayout();
    if (model->IsOwnerData() && (flags & LVSICF_NOSCROLL) && top > 0 && top < count)
        view->scrollTo(model->index(top, 0), QAbstractItemView::PositionAtTop);
    if (current >= count)
        view->setCurrentIndex(QModelIndex());
    if (!(flags & LVSICF_NOINVALIDATEALL))
        view->viewport()->update();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text)
{
    ListCtrlModel* model = Model();
    return model && model->SetText(item, subItem, CString(text)) ? TRUE : FALSE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    ListCtrlModel* model = Model();
    return model ? model->Text(item, subItem) : CString();
}

int CListCtrl::GetItemText(int item, int subItem, LPSTR text, int maxLength) const
{
    if (!text || maxLength <= 0)
        return 0;
    const QByteArray utf8 = GetItemText(item, subItem).Q().toUtf8();
    const int length = std::min<int>(static_cast<int>(utf8.size()), maxLength - 1);
    std::memcpy(text, utf8.constData(), static_cast<size_t>(length));
    text[length] = '\0';
    return length;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    ListCtrlModel* model = Model();
    return model && model->SetRowData(item, data) ? TRUE : FALSE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    ListCtrlModel* model = Model();
    return model ? model->RowData(item) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model)
        return FALSE;
    QItemSelectionModel* selection = view->selectionModel();
    const int count = model->rowCount();
    if (item < -1 || item >= count)
        return FALSE;
    if (mask & LVIS_SELECTED)
    {
        const auto flags = (state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        if (item == -1)
        {
            if (count > 0)
                selection->select(QItemSelection(model->index(0, 0), model->index(count - 1, 0)),
                                  flags | QItemSelectionModel::Rows);
        }
        else
            selection->select(model->index(item, 0), flags | QItemSelectionModel::Rows);
    }
    if (mask & LVIS_STATEIMAGEMASK)
    {
        const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
        for (int row = item == -1 ? 0 : item; row < (item == -1 ? count : item + 1); ++row)
        {
            const UINT old = model->RowStateImage(row);
            if (old != image && model->SetRowStateImage(row, image))
                NotifyStateImage(row, old, image);
        }
    }
    if ((mask & LVIS_FOCUSED) && item >= 0)
    {
        if (state & LVIS_FOCUSED)
            selection->setCurrentIndex(model->index(item, 0), QItemSelectionModel::NoUpdate);
        else if (selection->currentIndex().row() == item)
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model || item < 0 || item >= model->rowCount())
        return 0;
    UINT state = 0;
    if (view->selectionModel()->isRowSelected(item, QModelIndex()))
        state |= LVIS_SELECTED;
    if (view->selectionModel()->currentIndex().row() == item)
        state |= LVIS_FOCUSED;
    state |= INDEXTOSTATEIMAGEMASK(model->RowStateImage(item));
    return state & mask;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model)
        return -1;
    if (flags & LVNI_SELECTED)
    {
        // Over the selection's row ranges: a walk through a large selection stays linear.
        int best = -1;
        for (const auto& [top, bottom] : SelectedRowRanges(view))
        {
            const int candidate = std::max(top, start + 1);
            if (candidate <= bottom && (best < 0 || candidate < best))
                best = candidate;
        }
        return best;
    }
    return start + 1 < model->rowCount() ? start + 1 : -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    ListCtrlView* view = View();
    if (!view)
        return 0;
    UINT count = 0;
    for (const auto& [top, bottom] : SelectedRowRanges(view))
        count += static_cast<UINT>(bottom - top + 1);
    return count;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    const int item = static_cast<int>(reinterpret_cast<uintptr_t>(position)) - 1;
    const int next = GetNextItem(item, LVNI_SELECTED);
    position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(next) + 1);
    return item;
}

int CListCtrl::GetSelectionMark() const
{
    return m_nSelectionMark;
}

int CListCtrl::SetSelectionMark(int item)
{
    const int old = m_nSelectionMark;
    m_nSelectionMark = item;
    return old;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model || item < 0 || item >= model->rowCount())
        return FALSE;
    // The scroll range follows a new count only after the view's pending layout.
    view->doItemsLayout();
    view->scrollTo(model->index(item, 0), QAbstractItemView::EnsureVisible);
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    ListCtrlView* view = View();
    if (!view)
        return 0;
    const int top = view->rowAt(0);
    return top < 0 ? 0 : top;
}

int CListCtrl::GetCountPerPage() const
{
    ListCtrlView* view = View();
    if (!view)
        return 0;
    const int height = view->RowHeight();
    return height > 0 ? view->viewport()->height() / height : 0;
}

BOOL CListCtrl::RedrawItems(int first, int last)
{
    ListCtrlModel* model = Model();
    if (!model)
        return FALSE;
    model->RefreshRows(first, last);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model || !rect || item < 0 || item >= model->rowCount())
        return FALSE;
    QRect r = view->visualRect(model->index(item, 0));
    const int firstRight = r.right() + 1;
    const int lastColumn = model->columnCount() - 1;
    r = r.united(view->visualRect(model->index(item, lastColumn)));
    const QPoint origin = view->viewport()->mapTo(view, r.topLeft());
    *rect = RECT{origin.x(), origin.y(), origin.x() + r.width(), origin.y() + r.height()};
    if (code == LVIR_ICON || code == LVIR_LABEL)
    {
        const CImageList* small = m_pImageLists[LVSIL_SMALL];
        const CImageList* state = m_pImageLists[LVSIL_STATE];
        const int imageWidth = small ? small->GetImageSize().cx : 0;
        const int iconLeft = origin.x() + model->RowIndent(item) * imageWidth + (state ? state->GetImageSize().cx : 0);
        const int labelRight = origin.x() + (firstRight - r.left());
        if (code == LVIR_ICON)
            rect->left = iconLeft, rect->right = iconLeft + imageWidth;
        else
            rect->left = iconLeft + imageWidth, rect->right = std::max(iconLeft + imageWidth, labelRight);
    }
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    ListCtrlView* view = View();
    if (!view)
        return FALSE;
    if (size.cx)
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + size.cx);
    if (size.cy)
    {
        const int height = std::max(1, view->RowHeight());
        int rows = (std::abs(size.cy) + height / 2) / height;
        rows = std::max(rows, 1) * (size.cy < 0 ? -1 : 1);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + rows);
    }
    return TRUE;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    ListCtrlView* view = View();
    if (flags)
        *flags = 0;
    if (!view)
        return -1;
    const QModelIndex index = view->indexAt(view->viewport()->mapFrom(view, QPoint(point.x, point.y)));
    return index.isValid() ? index.row() : -1;
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle)
{
    const DWORD old = m_dwListExStyle;
    m_dwListExStyle = exStyle;
    if (ListCtrlView* view = View())
        view->setShowGrid((exStyle & LVS_EX_GRIDLINES) != 0);
    if (ListCtrlModel* model = Model())
        model->SetCheckBoxes((exStyle & LVS_EX_CHECKBOXES) != 0);
    return old;
}

BOOL CListCtrl::SetTextColor(COLORREF colour)
{
    ListCtrlView* view = View();
    if (!view)
        return FALSE;
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, QColorFromColorRef(colour));
    view->setPalette(palette);
    return TRUE;
}

void CListCtrl::SetFindCell(int item, int column)
{
    if (ListCtrlModel* model = Model())
        model->SetFindCell(item, column);
}

int CListCtrl::GetFindItem() const
{
    ListCtrlModel* model = Model();
    return model ? model->FindRow() : -1;
}

int CListCtrl::FindItemByPrefix(const QString& prefix, int start)
{
    ListCtrlModel* model = Model();
    if (!model || model->rowCount() == 0)
        return -1;
    const int count = model->rowCount();
    start = std::clamp(start, 0, count - 1);
    if (model->IsOwnerData())
    {
        const QByteArray utf8 = prefix.toUtf8();
        NMLVFINDITEM find;
        find.hdr.code = LVN_ODFINDITEM;
        find.iStart = start;
        find.lvfi.flags = LVFI_STRING | LVFI_PARTIAL | LVFI_WRAP;
        find.lvfi.psz = utf8.constData();
        const LRESULT found = NotifyParent(find.hdr);
        return found >= 0 && found < count ? static_cast<int>(found) : -1;
    }
    for (int step = 0; step < count; ++step)
    {
        const int row = (start + step) % count;
        if (model->Text(row, 0).Q().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

BOOL CListCtrl::GetCheck(int item) const
{
    return (GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    if (!(m_dwListExStyle & LVS_EX_CHECKBOXES) || item < 0 || item >= GetItemCount())
        return FALSE;
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void CListCtrl::NotifyStateImage(int item, UINT oldImage, UINT newImage)
{
    NMLISTVIEW info;
    info.hdr.code = LVN_ITEMCHANGED;
    info.iItem = item;
    info.uOldState = INDEXTOSTATEIMAGEMASK(oldImage);
    info.uNewState = INDEXTOSTATEIMAGEMASK(newImage);
    info.uChanged = LVIF_STATE;
    NotifyParent(info.hdr);
}

CImageList* CListCtrl::CreateDragImage(int item, LPPOINT upperLeft)
{
    ListCtrlView* view = View();
    ListCtrlModel* model = Model();
    if (!view || !model || item < 0 || item >= model->rowCount())
        return nullptr;
    QRect row = view->visualRect(model->index(item, 0));
    for (int column = 1; column < model->columnCount(); ++column)
        row = row.united(view->visualRect(model->index(item, column)));
    row = row.intersected(view->viewport()->rect());
    if (row.isEmpty())
        return nullptr;
    const QImage picture = view->viewport()->grab(row).toImage();
    auto* images = new CImageList;
    images->Create(picture.width(), picture.height(), ILC_COLOR32, 1, 0);
    images->Add(picture);
    if (upperLeft)
    {
        const QPoint at = view->viewport()->mapTo(view, row.topLeft());
        upperLeft->x = at.x();
        upperLeft->y = at.y();
    }
    return images;
}

bool CListCtrl::ToggleCheckAt(CPoint point)
{
    ListCtrlView* view = View();
    if (!view || !(m_dwListExStyle & LVS_EX_CHECKBOXES))
        return false;
    const QPoint at = view->viewport()->mapFrom(view, QPoint(point.x, point.y));
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid() || index.column() != 0 ||
        !ListCellDelegate::CheckBoxRect(view->visualRect(index), view).contains(at))
        return false;
    SetCheck(index.row(), !GetCheck(index.row()));
    return true;
}

bool CListCtrl::HandleDragMouse(UINT message, WPARAM wParam, CPoint point)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    {
        m_nPressedItem = HitTest(point);
        m_ptPressed = point;
        m_bSelectOnRelease = false;
        if (m_nPressedItem < 0 || (wParam & (MK_SHIFT | MK_CONTROL)))
            return false;
        if (GetSelectedCount() > 1 && (GetItemState(m_nPressedItem, LVIS_SELECTED) & LVIS_SELECTED))
        {
            m_bSelectOnRelease = true;
            if (QWidget* view = View())
                view->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return false;
    }
    case WM_MOUSEMOVE:
    {
        if (m_nPressedItem < 0 || !(wParam & MK_LBUTTON))
            return false;
        const QPoint moved(point.x - m_ptPressed.x, point.y - m_ptPressed.y);
        if (moved.manhattanLength() < QApplication::startDragDistance())
            return m_bSelectOnRelease;
        NMLISTVIEW info;
        info.hdr.code = LVN_BEGINDRAG;
        info.iItem = m_nPressedItem;
        info.ptAction = POINT{m_ptPressed.x, m_ptPressed.y};
        m_nPressedItem = -1;
        m_bSelectOnRelease = false;
        NotifyParent(info.hdr);
        return true;
    }
    case WM_LBUTTONUP:
    {
        const int item = m_nPressedItem;
        const bool select = m_bSelectOnRelease;
        m_nPressedItem = -1;
        m_bSelectOnRelease = false;
        if (!select || item < 0 || item >= GetItemCount())
            return false;
        SetItemState(-1, 0, LVIS_SELECTED);
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return true;
    }
    default:
        return false;
    }
}

BOOL CListCtrl::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT*)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    {
        const HWND hWnd = m_hWnd;
        const bool handled = (message == WM_LBUTTONDOWN && ToggleCheckAt(CPoint(lParam))) ||
                             HandleDragMouse(message, wParam, CPoint(lParam));
        if (!handled || !IsWindow(hWnd))
            return FALSE;
        KeepFromWidget();
        return TRUE;
    }
    case WM_KEYDOWN:
    {
        NMLVKEYDOWN key;
        key.hdr.code = LVN_KEYDOWN;
        key.wVKey = static_cast<WORD>(wParam);
        const HWND hWnd = m_hWnd;
        NotifyParent(key.hdr);
        // Enter is the list's own activation key, as a double click is the mouse's.
        if (wParam == VK_RETURN && IsWindow(hWnd))
            NotifyParent(NM_RETURN);
        // In a check-box list holding its rows the space bar ticks the focused row, as a click
        // on its box does; an owner-data list's owner keeps the checks.
        if (wParam == VK_SPACE && IsWindow(hWnd) && (m_dwListExStyle & LVS_EX_CHECKBOXES) &&
            !(GetStyle() & LVS_OWNERDATA))
        {
            const ListCtrlView* view = View();
            const int focused = view && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
            if (focused >= 0)
            {
                SetCheck(focused, !GetCheck(focused));
                return TRUE;
            }
        }
        return FALSE;
    }
    case WM_RBUTTONUP:
    {
        NMITEMACTIVATE info;
        info.hdr.code = NM_RCLICK;
        info.iItem = HitTest(CPoint(lParam));
        NotifyParent(info.hdr);
        return FALSE;
    }
    default:
        return FALSE;
    }
}
