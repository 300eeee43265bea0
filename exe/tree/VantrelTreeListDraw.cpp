// Drawing of the tree-table list: each row with its indent, expand box, highlight,
// percentage bars and red numbers, and the data manager's state over an empty list.
#include "CDC.h"
#include "DrawingObjects.h"
#include "FrameSettings.h"
#include "HeaderControlMessages.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelTreeListView.h"

namespace
{
constexpr int kCellInset = 6;
constexpr int kLabelOffset = 2;
constexpr int kMaxCellChars = 256;
constexpr int kStatusTop = 10;
constexpr COLORREF kBarOutline = RGB(0, 0, 0);

// "Months" above 12 and "Situations" above 0 stand out in red.
bool IsAlarmValue(const CString& heading, const CString& text)
{
    if (heading.Left(6) == "Months")
        return TextToDouble(text) > 12;
    CString caption = heading;
    const int newline = caption.Find(" \n(");
    if (newline >= 0)
        caption = caption.Left(newline);
    return caption == "Situations" && TextToDouble(text) > 0;
}

// The share a cell's bar shows: the number before "%" in the cell, or the whole cell
// under a heading with "%"; -1 for none.
double BarPercent(const CString& heading, const CString& text)
{
    const int percent = text.Find('%');
    double value = -1;
    if (percent >= 0)
        value = TextToDouble(text.Left(percent));
    else if (heading.Find('%') >= 0 && !text.IsEmpty())
        value = TextToDouble(text);
    return value < 0 ? -1 : std::min(100.0, value);
}
} // namespace

void CVantrelTreeListView::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    if (item && item->hwndItem == GetListCtrl().GetSafeHwnd())
        DrawRow(item);
    else
        Default();
}

void CVantrelTreeListView::DrawRow(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle(item->hDC);
    CListCtrl& list = GetListCtrl();
    const int row = static_cast<int>(item->itemID);
    const int node = NodeOfRow(row);
    if (!dc || node < 0)
        return;
    const TreeNode& shown = m_vecNodes[static_cast<size_t>(node)];
    CRect bounds(item->rcItem);
    dc->FillSolidRect(&bounds, g_crWindow);
    const bool inBlock = m_block.active && row >= m_block.firstRow && row <= m_block.lastRow;
    const bool selected = !m_block.active && (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    if (selected)
    {
        dc->FillSolidRect(&bounds, CVantrelPreferences::GetHighlightColor(list.GetSafeHwnd()));
        dc->SetBkColor(CVantrelPreferences::GetHighlightColor(list.GetSafeHwnd()));
    }
    const int iconLeft = bounds.left + IndentLeft(shown.level);
    const int iconTop = bounds.top + std::max(0, (bounds.Height() - kIconSize) / 2);
    const UINT state = (list.GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) >> 12;
    if (state > 0)
        m_stateImages.Draw(dc, static_cast<int>(state) - 1, CPoint(iconLeft, iconTop), ILD_TRANSPARENT);
    CRect client;
    list.GetClientRect(&client);
    const bool thousands = FrameSettings().bThousands != FALSE;
    const bool gradients = FrameSettings().bGradients != FALSE;
    int left = bounds.left;
    for (int column = 0; column < list.GetColumnCount(); ++column)
    {
        const int width = list.GetColumnWidth(column);
        const int cellLeft = left;
        left += width;
        if (width <= 0 || cellLeft > client.right)
            continue;
        const CString heading = list.GetColumnHeading(column);
        CString text = list.GetItemText(row, column).Left(kMaxCellChars);
        const bool right =
            column < static_cast<int>(m_vecRightAligned.size()) && m_vecRightAligned[static_cast<size_t>(column)];
        if (thousands && right && IsNumericText(text) && !text.IsEmpty())
            text = FormatNumberText(text, FALSE);
        CRect cell(cellLeft, bounds.top, cellLeft + width, bounds.bottom);
        if (inBlock && column >= m_block.firstColumn && column <= m_block.lastColumn)
            dc->FillSolidRect(&cell, CVantrelPreferences::GetHighlightColor(list.GetSafeHwnd()));
        if (column == 0)
            cell.left = iconLeft + 2 * kIconSize + kLabelOffset;
        if (gradients)
        {
            const double percent = BarPercent(heading, text);
            if (percent >= 0)
            {
                CRect bar(cellLeft, bounds.top + 1, cellLeft + static_cast<int>(width * percent / 100.0),
                          bounds.bottom - 1);
                dc->FillSolidRect(&bar, g_crGrey);
                dc->Draw3dRect(&bar, kBarOutline, kBarOutline);
            }
        }
        CRect textRect = cell;
        if (column > 0)
            textRect.DeflateRect(kCellInset, 0);
        dc->SetTextColor(IsAlarmValue(heading, text) ? g_crRed : (selected ? g_crHighlightText : g_crWindowText));
        dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (right ? DT_RIGHT : DT_LEFT));
    }
}

CString CVantrelTreeListView::GetEmptyListText() const
{
    const CODBCDataManager* manager = m_pDataManager.get();
    if (!manager || !IsValid())
        return CString();
    const bool empty = GetListCtrl().GetItemCount() == 0;
    if (manager->m_bReconnecting.load())
        return "RECONNECTING TO Halvos.  THIS MAY TAKE A MINUTE.PLEASE WAIT...";
    if (manager->m_bInvalidCursor.load())
        return "INVALID CURSOR STATE!  This could be a lost connection or Vantrel error.  Press F10 to reconnect and "
               "refresh the view.";
    if (manager->IsCanceling())
        return "Canceling SQL: " + manager->GetConnectionStatusText();
    if (manager->m_bFetching.load())
        return "Fetching data, please wait.  If connection has been LOST, it may take a minute to reestablish "
               "connection.";
    if (manager->m_bFilling.load())
        return "Loading fetched data into the GUI's cache, please wait...";
    if (!empty)
        return CString();
    if (manager->IsRunning())
        return "The query behind this report is running, please wait...";
    if (manager->IsCanceled() && !manager->GetLastErrorText().IsEmpty())
        return manager->GetLastErrorText();
    if (manager->IsCanceled())
        return "Query execution canceled by the user";
    return IsBusy() ? "Loading interface, please wait..." : "No data found.";
}

void CVantrelTreeListView::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
    if (!result)
        return;
    *result = CDRF_DODEFAULT;
    if (!draw || GetEmptyListText().IsEmpty())
        return;
    if (draw->dwDrawStage == CDDS_PREPAINT)
        *result = CDRF_NOTIFYPOSTPAINT;
    else if (draw->dwDrawStage == CDDS_POSTPAINT)
        PaintStatus(CDC::FromHandle(draw->hdc), CRect(draw->rc));
}

void CVantrelTreeListView::PaintStatus(CDC* dc, const CRect& client)
{
    if (!dc)
        return;
    const CString text = GetEmptyListText();
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CRect area = client;
    area.top += kStatusTop;
    const bool error = text.Left(12) == "RECONNECTING" || text.Left(7) == "INVALID" || text.Left(10) == "CONNECTION" ||
                       text.Find("Error:") >= 0;
    dc->SetTextColor(error ? g_crRed : g_crWindowText);
    dc->DrawText(text, &area, (error ? DT_LEFT : DT_CENTER) | DT_WORDBREAK | DT_NOPREFIX);
}
