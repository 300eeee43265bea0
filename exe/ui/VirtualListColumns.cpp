// Columns of the list logic: headings, hit tests, hiding and showing, sizing through the
// header and the widening of cut columns after a horizontal scroll.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "Cursor.h"
#include "ListCtrlView.h"
#include "ODBCDataManager.h"
#include "ResourceStrings.h"
#include "VantrelQueryDefinition.h"
#include "WindowScrollBars.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace
{
constexpr int kColumnsWidenPadding = 15;
constexpr int kColumnsHiddenWidth = 14;

ListCtrlView* ColumnsTable(CListCtrl* list)
{
    return list ? dynamic_cast<ListCtrlView*>(list->GetWidget()) : nullptr;
}

// A point of the list's client area in its viewport.
QPoint ColumnsViewportPoint(ListCtrlView* table, CPoint point)
{
    return table->viewport()->mapFrom(table, QPoint(point.x, point.y));
}
} // namespace

int CVirtualList::AddColumnById(UINT nStringId, int nFormat)
{
    QString heading;
    resources::LoadStringText(nStringId, heading);
    return AddColumn(CString(heading), nFormat);
}

void CVirtualList::DeleteAllColumns()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    for (int column = list->GetColumnCount() - 1; column >= 0; --column)
        list->DeleteColumn(column);
    m_bColumnsSized = FALSE;
}

CString CVirtualList::GetColumnHeading(int nColumn) const
{
    CListCtrl* list = GetListWindow();
    if (!list || nColumn < 0 || nColumn >= list->GetColumnCount())
        return CString();
    return list->GetColumnHeading(nColumn).Left(255);
}

void CVirtualList::SetColumnHeading(int nColumn, const CString& strText)
{
    CListCtrl* list = GetListWindow();
    CHeaderCtrl* header = list ? list->GetHeaderCtrl() : nullptr;
    if (!header || nColumn < 0 || nColumn >= header->GetItemCount())
        return;
    const QByteArray text = strText.ToUtf8();
    HDITEM item;
    item.mask = HDI_TEXT;
    item.pszText = const_cast<char*>(text.constData());
    header->SetItem(nColumn, &item);
    if (CVirtualHeaderCtrl* own = GetHeaderCtrl())
        own->SetHeadingText(nColumn, strText);
}

BOOL CVirtualList::IsColumnRightAligned(int nColumn) const
{
    CListCtrl* list = GetListWindow();
    CHeaderCtrl* header = list ? list->GetHeaderCtrl() : nullptr;
    HDITEM item;
    item.mask = HDI_FORMAT;
    return header && header->GetItem(nColumn, &item) && (item.fmt & HDF_RIGHT) ? TRUE : FALSE;
}

int CVirtualList::GetColumnAtPoint(CPoint point) const
{
    CListCtrl* list = GetListWindow();
    ListCtrlView* table = ColumnsTable(list);
    if (!table)
        return 0;
    const int column = table->columnAt(ColumnsViewportPoint(table, point).x());
    return column >= 0 ? column : list->GetColumnCount() - 1;
}

int CVirtualList::GetHeaderItemAtCursor()
{
    CListCtrl* list = GetListWindow();
    CHeaderCtrl* header = list ? list->GetHeaderCtrl() : nullptr;
    if (!header)
        return -1;
    CPoint point;
    GetCursorPos(&point);
    header->ScreenToClient(&point);
    for (int item = 0; item < header->GetItemCount(); ++item)
    {
        CRect rect;
        if (header->GetItemRect(item, &rect) && rect.PtInRect(point))
            return item;
    }
    return -1;
}

int CVirtualList::CellAtPoint(CPoint point, RECT* pCell, int* pColumn)
{
    CListCtrl* list = GetListWindow();
    ListCtrlView* table = ColumnsTable(list);
    if (!table || IsBusy() || !list->GetHeaderCtrl())
        return -1;
    CRect client;
    list->GetClientRect(&client);
    if (point.x > client.right)
        return -1;
    const int top = GetTopRow();
    const int bottom = GetBottomRow();
    for (int row = top; row <= bottom && row < list->GetItemCount(); ++row)
    {
        CRect bounds;
        if (!list->GetItemRect(row, &bounds, 0) || point.y < bounds.top || point.y >= bounds.bottom)
            continue;
        int left = bounds.left;
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            const int width = list->GetColumnWidth(column);
            if (point.x >= left && point.x <= left + width)
            {
                if (pColumn)
                    *pColumn = column;
                if (pCell)
                    *pCell = RECT{left, bounds.top, std::min<int>(left + width, client.right), bounds.bottom};
                return row;
            }
            left += width;
        }
    }
    return -1;
}

BOOL CVirtualList::GetCellRect(int nRow, int nColumn, RECT& rect)
{
    CListCtrl* list = GetListWindow();
    if (!list || nRow < m_nTopRow || nRow > m_nBottomRow || nColumn < GetFirstVisibleColumn() ||
        nColumn > GetLastVisibleColumn())
        return FALSE;
    CRect bounds;
    if (!list->GetItemRect(nRow, &bounds, 0))
        return FALSE;
    CRect client;
    list->GetClientRect(&client);
    int left = bounds.left;
    for (int column = 0; column < nColumn; ++column)
        left += list->GetColumnWidth(column);
    rect = RECT{left, bounds.top, std::min<int>(left + list->GetColumnWidth(nColumn), client.right), bounds.bottom};
    return TRUE;
}

void CVirtualList::HideColumn(int nColumn)
{
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (!header)
        return;
    if (nColumn == -1)
        nColumn = m_nHeaderItemAtRightClick;
    if (nColumn == 0)
    {
        ShowMessage("The first column cannot be hidden", 0);
        return;
    }
    if (nColumn < 0 || nColumn >= header->GetItemCount())
    {
        CString text;
        text.Format("Hide failed - Column index %d is invalid", nColumn);
        ShowMessage(text, 0);
        return;
    }
    if (CODBCDataManager* manager = GetOwnerManager();
        manager && nColumn < static_cast<int>(manager->m_vecColumnNames.size()))
    {
        const CString field = manager->m_vecColumnNames[static_cast<size_t>(nColumn)];
        for (const CFilterCriteria& filter : manager->m_pDefinition->GetFilters())
            if (filter.m_strFieldName.CompareNoCase(field) == 0)
            {
                ShowMessage("Hide failed - Column " + field + " is used for filtering", 0);
                return;
            }
    }
    CString heading = header->GetHeadingText(nColumn);
    if (heading.IsEmpty())
        heading = GetColumnHeading(nColumn);
    heading.Replace("\r\n", " ");
    heading.Replace('\n', ' ');
    ShowMessage("Column '" + heading + "' hidden.  Press F8 to unhide all", 1);
    header->SetColumnPreset(nColumn, -1, FALSE);
    header->AddHiddenColumn(nColumn);
    header->SetColumnWidth(nColumn, 0);
}

void CVirtualList::UnhideAllColumns(BOOL bShowDone)
{
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (!header)
        return;
    header->ClearHiddenColumns();
    header->ResetHeadings();
    SizeColumns(TRUE, TRUE);
    if (bShowDone)
        ShowMessage("Unhide all columns done", 1);
}

void CVirtualList::ResetColumns()
{
    m_bColumnsSized = FALSE;
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
    {
        header->ClearHiddenColumns();
        header->ResetHeadings();
    }
    m_bColumnsSized = TRUE;
}

void CVirtualList::SizeColumns()
{
    SizeColumns(TRUE, TRUE);
}

void CVirtualList::SizeColumns(BOOL bResumeRedraw, BOOL)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager || !manager->m_bSizingHeld)
    {
        if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
            header->FormatHeadings(list, TRUE, TRUE);
        m_bColumnsSized = TRUE;
    }
    else if (bResumeRedraw)
        list->SetRedraw(TRUE);
}

void CVirtualList::OnHScrollHelper(UINT nCode)
{
    CListCtrl* list = GetListWindow();
    ListCtrlView* table = ColumnsTable(list);
    if (!table || !GetOwnerManager())
        return;
    UpdateVisibleColumns();
    const int last = GetLastVisibleColumn();
    if (last == list->GetColumnCount() - 1)
        return;
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (nCode == SB_ENDSCROLL && header)
    {
        const QFontMetrics metrics(table->font());
        const int top = GetTopRow();
        const int bottom = GetBottomRow();
        for (int column = GetFirstVisibleColumn(); column < last; ++column)
        {
            if (header->IsUserSized(column) || header->GetColumnPreset(column) != 0)
                continue;
            const int width = list->GetColumnWidth(column);
            if (width <= kColumnsHiddenWidth)
                continue;
            int widest = 0;
            for (int row = top; row <= bottom && row < list->GetItemCount(); ++row)
                widest = std::max(widest, metrics.horizontalAdvance(list->GetItemText(row, column).Q()));
            widest += kColumnsWidenPadding;
            if (width < widest)
                list->SetColumnWidth(column, widest);
        }
    }
    UpdateRowRangeText();
}

void CVirtualList::SelectColumnByName(const CString& strName)
{
    CListCtrl* list = GetListWindow();
    ListCtrlView* table = ColumnsTable(list);
    CODBCDataManager* manager = GetOwnerManager();
    if (!table || IsBusy() || !manager)
        return;
    const int column = manager->FindColumn(strName);
    if (column < 0 || column >= list->GetColumnCount())
        return;
    int before = 0;
    for (int at = 0; at < column; ++at)
        before += list->GetColumnWidth(at);
    table->horizontalScrollBar()->setValue(before);
    m_bBlockSelection = TRUE;
    m_nBlockFirstColumn = m_nBlockLastColumn = column;
    m_nBlockFirstRow = 0;
    m_nBlockLastRow = list->GetItemCount() - 1;
    UpdateVisibleColumns();
    list->Invalidate();
}
