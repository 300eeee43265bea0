#include "VirtualOwnerList.h"

#include "CListCtrl.h"
#include "CopyOptions.h"
#include "IOwnedList.h"
#include "ODBCDataManager.h"
#include "VirtualListCtrl.h"

void CVirtualOwnerList::SelectAll()
{
    m_vecFindResults.clear();
    m_nCurrentFindResult = -1;
    CVirtualList::SelectAll();
}

void CVirtualOwnerList::SelectCachedRows()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    list->SetItemState(-1, 0, LVIS_SELECTED);
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager)
        return;
    const int count = list->GetItemCount();
    for (const auto& [row, cells] : manager->m_mapRowCache)
        if (row >= 0 && row < count && cells.size() > 0)
            list->SetItemState(static_cast<int>(row), LVIS_SELECTED, LVIS_SELECTED);
}

int CVirtualOwnerList::GetNextSelected(int after) const
{
    CListCtrl* list = GetListWindow();
    return list ? list->GetNextItem(after, LVNI_SELECTED) : -1;
}

int CVirtualOwnerList::GetSelectedCount() const
{
    CListCtrl* list = GetListWindow();
    return list ? static_cast<int>(list->GetSelectedCount()) : 0;
}

// Found again, the columns lie within the list's columns (0 without any).
int CVirtualOwnerList::GetFirstVisibleColumn() const
{
    UpdateVisibleColumns();
    return m_nFirstVisibleColumn;
}

int CVirtualOwnerList::GetLastVisibleColumn() const
{
    UpdateVisibleColumns();
    return m_nLastVisibleColumn;
}

void CVirtualOwnerList::GetVisibleColumnRange(int& nFirst, int& nLast) const
{
    UpdateVisibleColumns();
    nFirst = m_nFirstVisibleColumn;
    nLast = m_nLastVisibleColumn;
}

const CCopyOptions* CVirtualOwnerList::GetCopyOptions() const
{
    return m_copyOptions.m_strFormatCode.IsEmpty() ? nullptr : &m_copyOptions;
}

void CVirtualOwnerList::ShowFindResult(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vecFindResults.size()))
        return;
    m_nCurrentFindResult = index;
    const auto [row, column] = m_vecFindResults[static_cast<size_t>(index)];
    if (auto* owned = dynamic_cast<IOwnedList*>(GetListWindow()))
    {
        owned->ShowFindResult(row, column);
        return;
    }
    CListCtrl* list = GetListWindow();
    if (!list || row < 0 || row >= list->GetItemCount())
        return;
    list->SetFindCell(row, column);
    list->SetItemState(-1, 0, LVIS_SELECTED);
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(row, FALSE);
}

BOOL CVirtualOwnerList::GetCopyColumns(std::vector<CRowCopyFormat::Column>& columns, int& pixelsPerInch) const
{
    if (!GetListWindow())
        return FALSE;
    GetCopyLayout(columns, pixelsPerInch);
    return TRUE;
}

CString CVirtualOwnerList::GetCopyCellText(int row, int column) const
{
    return GetListCellText(GetListWindow(), row, column);
}

CString CVirtualOwnerList::GetCopyHeading(int column) const
{
    CListCtrl* list = GetListWindow();
    return list ? list->GetColumnHeading(column) : CString();
}
