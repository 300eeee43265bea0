#include "VirtualListCtrl.h"

#include "CImageList.h"

IMPLEMENT_DYNAMIC(CVirtualListCtrl, CListCtrl)

CVirtualListCtrl::~CVirtualListCtrl()
{
    DetachListWindow();
}

int CVirtualListCtrl::Init(CWnd* pOwner)
{
    if (!GetSafeHwnd())
        return 0;
    m_pOwner = pOwner;
    ModifyStyle(LVS_OWNERDATA, 0);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    AttachListWindow(this);
    SetOwnWnd(this);
    return 1;
}

CImageList* CVirtualListCtrl::SetOwnedImageList(CImageList* pImages, int nKind)
{
    CImageList* previous = CListCtrl::GetImageList(nKind);
    if (nKind == LVSIL_SMALL)
        CVirtualList::SetImageList(pImages, FALSE);
    return previous == pImages ? nullptr : previous;
}

void CVirtualListCtrl::AutoSizeColumns(BOOL bUseHeader, BOOL)
{
    for (int column = 0; column < CListCtrl::GetColumnCount(); ++column)
        SetColumnWidth(column, bUseHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE);
}

BOOL CVirtualListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && lParam)
    {
        const auto* info = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (info->hdr.code == LVN_COLUMNCLICK)
        {
            ListColumnClick(info->iSubItem);
            if (result)
                *result = 0;
            return TRUE;
        }
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}

int GetFirstSelectedItem(CListCtrl* pList)
{
    return pList && pList->GetSafeHwnd() ? pList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

CString GetListCellText(CListCtrl* pList, int nRow, int nColumn)
{
    if (!pList || !pList->GetSafeHwnd() || nRow < 0 || nRow >= pList->GetItemCount())
        return CString();
    return pList->GetItemText(nRow, nColumn);
}
