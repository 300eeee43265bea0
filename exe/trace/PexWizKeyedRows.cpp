#include "PexWizKeyedRows.h"

#include "CListCtrl.h"
#include "ControlMessages.h"

BOOL CPexWizKeyedRows::RemoveSelected(CListCtrl* list)
{
    if (!list || list->GetSelectedCount() == 0)
        return FALSE;
    for (int row = list->GetItemCount() - 1; row >= 0; --row)
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
        {
            m_keys.erase(m_keyOfRow(*list, row));
            list->DeleteItem(row);
        }
    return TRUE;
}

BOOL CPexWizKeyedRows::RemoveAll(CListCtrl* list)
{
    if (!list)
        return FALSE;
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    return RemoveSelected(list);
}
