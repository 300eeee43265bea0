#include "COwnerDataListCtrl.h"

IMPLEMENT_DYNAMIC(COwnerDataListCtrl, CListCtrl)

BOOL COwnerDataListCtrl::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                                  const RECT& rect, CWnd* parent, UINT id, void* context)
{
    style = (style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDATA;
    return CListCtrl::CreateEx(exStyle, className, windowName, style, rect, parent, id, context);
}

void COwnerDataListCtrl::SetItemCount(int count) { SetItemCountEx(count, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL); }

void COwnerDataListCtrl::Refresh()
{
    const int top = GetTopIndex();
    RedrawItems(top, top + GetCountPerPage());
}

void COwnerDataListCtrl::ShowFindResult(int row, int column)
{
    if (row < 0 || row >= GetItemCount())
        return;
    SetFindCell(row, column);
    SetItemState(-1, 0, LVIS_SELECTED);
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
}

void COwnerDataListCtrl::ClearFind() { ClearFindCell(); }
