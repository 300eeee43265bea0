// The list control's item calls that take an LVITEM: the parts its mask names at once.
#include "CListCtrl.h"
#include "ListCtrlModel.h"

int CListCtrl::InsertItem(const LVITEM* item)
{
    ListCtrlModel* model = Model();
    if (!item || !model)
        return -1;
    const CString text = (item->mask & LVIF_TEXT) && item->pszText ? CString(item->pszText) : CString();
    const int row = model->InsertRow(item->iItem, text);
    if (row < 0)
        return -1;
    LVITEM rest = *item;
    rest.iItem = row;
    rest.iSubItem = 0;
    rest.mask &= ~LVIF_TEXT;
    SetItem(&rest);
    return row;
}

BOOL CListCtrl::SetItem(const LVITEM* item)
{
    ListCtrlModel* model = Model();
    if (!item || !model || item->iItem < 0 || item->iItem >= model->rowCount())
        return FALSE;
    BOOL done = TRUE;
    if ((item->mask & LVIF_TEXT) && !SetItemText(item->iItem, item->iSubItem, item->pszText ? item->pszText : ""))
        done = FALSE;
    if (item->iSubItem != 0)
        return done;
    if ((item->mask & LVIF_IMAGE) && !model->SetRowImage(item->iItem, item->iImage))
        done = FALSE;
    if ((item->mask & LVIF_PARAM) && !model->SetRowData(item->iItem, static_cast<DWORD_PTR>(item->lParam)))
        done = FALSE;
    if ((item->mask & LVIF_INDENT) && !model->SetRowIndent(item->iItem, item->iIndent))
        done = FALSE;
    if ((item->mask & LVIF_STATE) && !SetItemState(item->iItem, item->state, item->stateMask))
        done = FALSE;
    return done;
}

BOOL CListCtrl::GetItem(LVITEM* item) const
{
    ListCtrlModel* model = Model();
    if (!item || !model || item->iItem < 0 || item->iItem >= model->rowCount())
        return FALSE;
    if ((item->mask & LVIF_TEXT) && item->pszText)
        GetItemText(item->iItem, item->iSubItem, item->pszText, item->cchTextMax);
    if (item->mask & LVIF_IMAGE)
        item->iImage = model->RowImage(item->iItem);
    if (item->mask & LVIF_PARAM)
        item->lParam = static_cast<LPARAM>(model->RowData(item->iItem));
    if (item->mask & LVIF_INDENT)
        item->iIndent = model->RowIndent(item->iItem);
    if (item->mask & LVIF_STATE)
        item->state = GetItemState(item->iItem, item->stateMask);
    return TRUE;
}
