#include "CListBox.h"

#include <QtWidgets/QListWidget>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
QListWidget* List(QWidget* widget) { return qobject_cast<QListWidget*>(widget); }
constexpr int kListDataRole = Qt::UserRole + 1;
} // namespace

QWidget* CListBox::CreateWidget(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode((m_dwStyle & LBS_EXTENDEDSEL)   ? QAbstractItemView::ExtendedSelection
                           : (m_dwStyle & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

void CListBox::OnWidgetCreated()
{
    QListWidget* list = List(GetWidget());
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        CWnd* window = CWnd::FromWidget(list);
        if (window && (window->GetStyle() & LBS_NOTIFY))
            window->NotifyParentCommand(LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [list](QListWidgetItem*) {
        CWnd* window = CWnd::FromWidget(list);
        if (window && (window->GetStyle() & LBS_NOTIFY))
            window->NotifyParentCommand(LBN_DBLCLK);
    });
}

int CListBox::AddString(const char* text)
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const QString item = QString::fromUtf8(text ? text : "");
    int index = list->count();
    if (m_dwStyle & LBS_SORT)
        for (index = 0; index < list->count(); ++index)
            if (QString::compare(list->item(index)->text(), item, Qt::CaseInsensitive) > 0)
                break;
    const QSignalBlocker block(list);
    list->insertItem(index, item);
    return index;
}

int CListBox::InsertString(int index, const char* text)
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const int at = index < 0 || index > list->count() ? list->count() : index;
    const QSignalBlocker block(list);
    list->insertItem(at, QString::fromUtf8(text ? text : ""));
    return at;
}

int CListBox::DeleteString(UINT index)
{
    QListWidget* list = List(GetWidget());
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    const QSignalBlocker block(list);
    delete list->takeItem(static_cast<int>(index));
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* list = List(GetWidget()))
    {
        const QSignalBlocker block(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    QListWidget* list = List(GetWidget());
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    if (list->selectionMode() == QAbstractItemView::SingleSelection)
        return list->selectedItems().isEmpty() ? LB_ERR : list->row(list->selectedItems().front());
    return list->currentRow();
}

int CListBox::SetCurSel(int index)
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const QSignalBlocker block(list);
    if (index < 0 || index >= list->count())
    {
        list->clearSelection();
        list->setCurrentRow(-1);
        return LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetSel(int index) const
{
    QListWidget* list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select)
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const QSignalBlocker block(list);
    if (index < 0)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select != FALSE);
        return 0;
    }
    if (index >= list->count())
        return LB_ERR;
    list->item(index)->setSelected(select != FALSE);
    return 0;
}

int CListBox::GetSelCount() const
{
    QListWidget* list = List(GetWidget());
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

int CListBox::GetSelItems(int maxItems, LPINT items) const
{
    QListWidget* list = List(GetWidget());
    if (!list || !items)
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < list->count() && n < maxItems; ++i)
        if (list->item(i)->isSelected())
            items[n++] = i;
    return n;
}

void CListBox::GetText(int index, CString& text) const
{
    QListWidget* list = List(GetWidget());
    text = list && index >= 0 && index < list->count() ? CString(list->item(index)->text()) : CString();
}

int CListBox::GetTextLen(int index) const
{
    QListWidget* list = List(GetWidget());
    return list && index >= 0 && index < list->count() ? static_cast<int>(list->item(index)->text().size()) : LB_ERR;
}

int CListBox::FindString(int startAfter, const char* text) const
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const QString prefix = QString::fromUtf8(text ? text : "");
    const int n = list->count();
    for (int step = 1; step <= n; ++step)
    {
        const int i = (startAfter + step + n) % n;
        if (list->item(i)->text().startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const char* text) const
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return LB_ERR;
    const QString wanted = QString::fromUtf8(text ? text : "");
    const int n = list->count();
    for (int step = 1; step <= n; ++step)
    {
        const int i = (startAfter + step + n) % n;
        if (QString::compare(list->item(i)->text(), wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    QListWidget* list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kListDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    QListWidget* list = List(GetWidget());
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(kListDataRole).toULongLong());
}

int CListBox::GetTopIndex() const
{
    QListWidget* list = List(GetWidget());
    if (!list)
        return 0;
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

BOOL CListBox::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case LB_GETCOUNT:
        *result = GetCount();
        return TRUE;
    case LB_GETCURSEL:
        *result = GetCurSel();
        return TRUE;
    case LB_SETCURSEL:
        *result = SetCurSel(static_cast<int>(static_cast<LONG_PTR>(wParam)));
        return TRUE;
    case LB_ADDSTRING:
        *result = AddString(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case LB_RESETCONTENT:
        ResetContent();
        *result = 0;
        return TRUE;
    default:
        return FALSE;
    }
}
