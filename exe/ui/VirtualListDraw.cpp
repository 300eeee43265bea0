// Row drawing of the owner-drawn lists and the status message painted across a list that
// is empty, busy, connecting, failed or cancelled.
#include "VirtualList.h"

#include "CDC.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "DrawingObjects.h"
#include "FontConversion.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PreferenceDefaults.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr int kDrawCellInset = 6;
constexpr int kDrawTruncationPad = 12;
constexpr UINT kDrawRowFormat = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;

void DrawRowText(CDC* dc, const CString& text, CRect rect, bool right)
{
    dc->DrawText(text, &rect, kDrawRowFormat | (right ? DT_RIGHT : DT_LEFT));
}
} // namespace

CVantrelFont* CVirtualList::GetListFont() const
{
    return m_bFixedFont ? CVantrelPreferences::GetFixedFont() : CVantrelPreferences::GetFont();
}

int CVirtualList::MeasureRow(LPMEASUREITEMSTRUCT pMeasure)
{
    CListCtrl* list = GetListWindow();
    QFont font;
    if (CVantrelFont* own = GetListFont(); own && own->GetSafeHandle())
        font = QFontFromHandle(static_cast<HFONT>(*own));
    else if (list && list->GetWidget())
        font = list->GetWidget()->font();
    const QFontMetrics metrics(font);
    m_nRowHeight = std::max(metrics.height() + metrics.leading() + 1, m_nIconSize);
    if (pMeasure)
        pMeasure->itemHeight = static_cast<UINT>(m_nRowHeight);
    return m_nRowHeight;
}

void CVirtualList::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CListCtrl* list = GetListWindow();
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (!pItem || !list || !header)
        return;
    const int row = static_cast<int>(pItem->itemID);
    CDC* dc = CDC::FromHandle(pItem->hDC);
    const int saved = dc->SaveDC();
    dc->SelectObject(GetListFont());
    const bool tracking = header->IsTrackingDivider() || header->IsTracking();
    const int firstColumn = GetFirstVisibleColumn();
    const int lastColumn = GetLastVisibleColumn();
    // The found cells of this row within the visible columns.
    std::vector<std::pair<int, bool>> found;
    const std::vector<CFindHit>& hits = GetFindHits();
    for (size_t at = 0; at < hits.size(); ++at)
        if (hits[at].m_nRow == row && hits[at].m_nColumn >= firstColumn && hits[at].m_nColumn <= lastColumn)
            found.emplace_back(hits[at].m_nColumn, static_cast<int>(at) == GetFindIndex());
    const auto foundCell = [&found](int column) -> int
    {
        for (const auto& [hit, current] : found)
            if (hit == column)
                return current ? 2 : 1;
        return 0;
    };

    const int image = m_nForcedImage >= 0 ? m_nForcedImage : list->GetItemImage(row);
    const bool selected = (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    CRect bounds(pItem->rcItem);
    CRect client;
    list->GetClientRect(&client);
    int totalWidth = 0;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        totalWidth += list->GetColumnWidth(column);
    bounds.right = bounds.left + totalWidth;
    if (bounds.right < client.right && !tracking)
        dc->FillSolidRect(CRect(bounds.right, bounds.top, client.right, bounds.bottom), RGB(255, 255, 255));

    COLORREF textColor = g_crWindowText;
    if (selected && !m_bBlockSelection)
    {
        textColor = g_crHighlightText;
        dc->FillSolidRect(&bounds, CVantrelPreferences::GetHighlightColor(list->GetSafeHwnd()));
    }
    else
    {
        dc->FillSolidRect(&bounds, g_crWindow);
        if (m_bBlockSelection && row >= m_nBlockFirstRow && row <= m_nBlockLastRow)
        {
            RECT first{}, last{};
            if (GetCellRect(row, std::max(firstColumn, m_nBlockFirstColumn), first) &&
                GetCellRect(row, std::min(lastColumn, m_nBlockLastColumn), last))
                dc->FillSolidRect(CRect(first.left, bounds.top, last.right, bounds.bottom),
                                  CVantrelPreferences::GetHighlightColor(list->GetSafeHwnd()));
        }
    }
    dc->SetBkMode(TRANSPARENT);

    // Cell rectangles from the row's left edge.
    std::vector<CRect> cells;
    int left = bounds.left;
    for (int column = 0; column < list->GetColumnCount(); ++column)
    {
        const int width = list->GetColumnWidth(column);
        cells.emplace_back(left, bounds.top, left + width, bounds.bottom);
        left += width;
    }
    const auto truncation = [&](int column, const CString& text, const CRect& rect)
    {
        if (tracking || !g_bCheckTruncation || header->IsUserSized(column) || header->GetColumnPreset(column) != 0 ||
            column >= static_cast<int>(m_vecNeededWidths.size()))
            return;
        const int needed = dc->GetTextExtent(text).cx + kDrawTruncationPad;
        if (rect.Width() >= needed)
            return;
        int& stored = m_vecNeededWidths[static_cast<size_t>(column)];
        int width = std::max(stored, needed + (rect.left - cells[static_cast<size_t>(column)].left));
        width = std::max(width, header->GetColumnPreset(column));
        if (m_nMaxAutoWidth > 0)
            width = std::min(width, m_nMaxAutoWidth);
        stored = width;
    };

    if (firstColumn == 0 && !cells.empty())
    {
        CRect text = cells[0];
        CRect icon = text;
        const bool hasImages = m_pImageList != nullptr;
        if (hasImages)
        {
            icon.right = icon.left + m_nIconSize + 2;
            text.left = icon.right;
        }
        text.DeflateRect(2, 0);
        if (const int mark = foundCell(0))
            dc->FillSolidRect(&text, mark == 2 ? g_crOrange : g_crYellow);
        const CString value = list->GetItemText(row, 0);
        truncation(0, value, text);
        dc->SetTextColor(textColor);
        DrawRowText(dc, value, text, IsColumnRightAligned(0));
        if (hasImages && image >= 0)
            m_pImageList->Draw(dc, image, CPoint(icon.left + 1, icon.top + (icon.Height() - m_nIconSize) / 2),
                               ILD_TRANSPARENT);
    }
    for (int column = std::max(1, firstColumn); column <= lastColumn && column < list->GetColumnCount(); ++column)
    {
        const CRect cell = cells[static_cast<size_t>(column)];
        if (cell.Width() <= 0)
            continue;
        const CString heading = GetColumnHeading(column);
        const bool months = heading.Left(6) == "Months";
        const bool colour = heading == "Color(RGB)";
        const bool right = IsColumnRightAligned(column) != FALSE;
        CString value = list->GetItemText(row, column);
        if (right && s_bThousands)
            value = FormatNumberText(value, FALSE);
        if (s_bGradients && (value.Find('%') >= 0 || heading.Find('%') >= 0))
        {
            CString number = value;
            if (const int percent = number.Find('%'); percent >= 0)
                number = number.Left(percent);
            number.Remove(',');
            const double share = std::clamp(number.Q().trimmed().toDouble(), 0.0, 100.0);
            const int width = static_cast<int>(cell.Width() * share / 100.0);
            if (width > 0)
            {
                CPen* previousPen = dc->SelectObject(&g_penGrey2);
                CBrush* previousBrush = dc->SelectObject(&g_brHighlight2);
                dc->Rectangle(cell.left, cell.top + 1, cell.left + width, cell.bottom - 1);
                dc->SelectObject(previousPen);
                dc->SelectObject(previousBrush);
            }
        }
        CRect text = cell;
        text.DeflateRect(kDrawCellInset, 0);
        if (const int mark = foundCell(column))
            dc->FillSolidRect(&text, mark == 2 ? g_crOrange : g_crYellow);
        CString digits = value;
        digits.Remove(',');
        const int number = digits.Q().trimmed().toInt();
        dc->SetTextColor(months && number > m_nMonthsLimit ? g_crRed : g_crWindowText);
        if (colour)
        {
            const COLORREF fill = RGBFromText(value);
            dc->FillSolidRect(&cell, fill);
            const double light = 0.299 * GetRValue(fill) + 0.587 * GetGValue(fill) + 0.114 * GetBValue(fill);
            dc->SetTextColor(light > 128 ? RGB(0, 0, 0) : RGB(255, 255, 255));
            DrawRowText(dc, value, text, right);
            continue;
        }
        truncation(column, value, text);
        DrawRowText(dc, value, text, right);
    }
    dc->RestoreDC(saved);
}

CVirtualList::StatusStates CVirtualList::GatherStatusStates()
{
    StatusStates states;
    CListCtrl* list = GetListWindow();
    CODBCDataManager* manager = GetOwnerManager();
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    states.bHasManager = manager != nullptr;
    states.bEmpty = !list || list->GetItemCount() == 0;
    states.nListWidth = m_nListWidth;
    states.bMovingReport = m_bMovingReport;
    states.bConnecting = m_bConnecting || IsListConnecting();
    // Only a statement counts: a command's own busy mark (a dialog it holds open) is no query.
    states.bBusy = IsStatementBusy();
    states.bCanceled = IsCanceled();
    states.bCanceling = IsCanceling();
    // Columns added to an empty list wait for rows to be sized by: nothing is resizing.
    states.bResizing = (header && header->IsFormatting()) || (!m_bColumnsSized && !states.bEmpty);
    states.bLoadingInterface = IsLoading();
    if (manager)
    {
        states.bConnectionLost = !manager->m_bConnected.load() && manager->HasConnection();
        states.bInvalidCursor = manager->m_bInvalidCursor.load();
        states.bManagerFailed = manager->IsCanceled() && !manager->m_bCancelRequested.load() &&
                                !manager->GetLastErrorText().IsEmpty();
        states.bFailed = states.bManagerFailed;
        states.strErrorText = manager->GetLastErrorText();
        states.bReconnecting = manager->m_bReconnecting.load();
        states.bReconnected = manager->m_bHandlesRecreated.load();
        states.bFetching = manager->m_bFetching.load();
        states.bLoadingCache = manager->m_bFilling.load();
        states.bManagerRunning = manager->IsRunning();
        states.bOpenStatement = manager->IsCursorOpen();
        states.bReady = !manager->IsRunning() && !manager->m_bFetching.load();
        if (manager->m_pDefinition)
            states.strStatement = manager->m_pDefinition->m_strSQL;
    }
    else
    {
        states.bReconnecting = m_bReconnecting;
        states.bFetching = m_bFetching;
    }
    return states;
}

CString CVirtualList::GetStatusMessageText(const StatusStates& s, BOOL* pErrorGroup)
{
    if (pErrorGroup)
        *pErrorGroup = FALSE;
    const auto error = [pErrorGroup](const CString& text)
    {
        if (pErrorGroup)
            *pErrorGroup = TRUE;
        return text;
    };
    if (s.bMovingReport)
        return error("MOVING OR COPYING REPORT TO NEW DATA VIEWER.  PLEASE WAIT...");
    if (s.bReconnecting)
        return error("RECONNECTING TO Halvos.  THIS MAY TAKE A MINUTE.PLEASE WAIT...");
    if (s.bConnectionLost)
        return error("CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.");
    if (s.bInvalidCursor)
        return error("INVALID CURSOR STATE!  This could be a lost connection or Vantrel error.  Press F10 to reconnect "
                     "and refresh the view.");
    if (s.bFailed)
        return error(s.strErrorText);
    if (s.bCanceling && s.bHasManager)
        return "Canceling SQL: " + s.strStatement;
    if (s.bCanceling)
        return CString("Canceling SQL.  This may take a while.  To pursue these issues, please note the function/view "
                       "name, job name and provide the VK/CS data to Halvos support for a possible resolution.") +
               "\r\n";
    if (s.bReconnected)
        return "Successfully reconnected.  Refresh the view to display results.";
    if (s.bConnecting && s.nListWidth > 999)
        return "Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to reestablish "
               "connection.";
    if (s.bConnecting)
        return "Connecting.  Please wait.";
    if (!s.bReady && s.bEmpty && s.bBusy)
        return "Running SQL statement, please wait...";
    if (!s.bReady && s.bEmpty && s.bLoadingInterface)
        return "Loading interface, please wait...";
    if (!s.bReady && s.bEmpty)
        return "No data found.";
    if (s.bFetching)
        return "Fetching data, please wait.  If connection has been LOST, it may take a minute to reestablish "
               "connection.";
    if (s.bLoadingCache)
        return "Loading fetched data into the GUI's cache, please wait...";
    if (s.bCalculatingBars)
        return "Calculating records positions per bar for flattened style graph, please wait...";
    if (s.bCanceled)
        return "Query execution canceled by the user";
    if (s.bBusy)
        return "The query behind this report is running, please wait...";
    if (s.bResizing)
        return "Resizing columns";
    if (s.bEmpty && (!s.bHasManager || (s.bOpenStatement && !s.bManagerRunning && !s.bManagerFailed)))
        return s.bLoadingInterface ? "Loading interface, please wait..." : "No data found.";
    if (s.bEmpty && s.bManagerRunning)
        return "Loading results...";
    if (s.bEmpty && s.bManagerFailed)
        return "The fetch of data failed.";
    if (s.bEmpty)
        return "Creating connection...";
    return CString();
}

void CVirtualList::PaintStatusMessage(CDC* pDC)
{
    CListCtrl* list = GetListWindow();
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (!list || !header || !pDC)
        return;
    CRect client;
    list->GetClientRect(&client);
    const bool tracking = header->IsTrackingDivider() || header->IsTracking();
    if (!tracking && g_bCheckTruncation)
    {
        m_vecNeededWidths.resize(static_cast<size_t>(list->GetColumnCount()), 0);
        m_nMaxAutoWidth =
            list->GetColumnCount() == 1
                ? 2 * client.Width()
                : client.Width() * CVantrelPreferences::GetInt("MaxWidth", PreferenceDefaults::kMaxWidth) / 100;
    }
    GetTopRow();
    GetBottomRow();
    UpdateVisibleColumns();
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    const StatusStates states = GatherStatusStates();
    const bool anyState = states.bConnectionLost || states.bInvalidCursor || states.bFailed || states.bConnecting ||
                          states.bReconnecting || states.bReconnected || states.bFetching || states.bLoadingCache ||
                          states.bCalculatingBars || states.bResizing || states.bMovingReport;
    if (!states.bBusy && !states.bCanceling && !states.bCanceled && !states.bEmpty && !anyState)
    {
        m_strLastStatusMessage.Empty();
        return;
    }
    BOOL errorGroup = FALSE;
    const CString text = GetStatusMessageText(states, &errorGroup);
    m_strLastStatusMessage = text;
    if (m_bPaintSuppressed)
        return;
    CRect heading;
    header->GetWindowRect(&heading);
    list->ScreenToClient(&heading);
    CRect area(client.left, std::max(client.top, static_cast<int>(heading.bottom)), client.right, client.bottom);
    if (!tracking)
        pDC->FillSolidRect(&area, RGB(255, 255, 255));
    const int saved = pDC->SaveDC();
    pDC->SelectObject(CVantrelPreferences::GetFixedFont());
    pDC->SetBkMode(TRANSPARENT);
    CRect textRect(area.left + 10, area.top + 10, area.right - 10, area.bottom);
    if (states.bFailed && errorGroup)
    {
        // Line by line in a frame; "Success!" parts green, "Error:" parts red.
        QStringList lines = text.Q().split("\r\n");
        if (lines.size() > 1)
        {
            lines[0] += lines[1];
            lines.removeAt(1);
        }
        pDC->FrameRect(&textRect, &g_brGrey);
        int y = textRect.top + 2;
        const int lineHeight = pDC->GetTextExtent("A").cy;
        for (const QString& line : lines)
        {
            int x = textRect.left + 4;
            const auto drawPart = [&](const QString& part, COLORREF color)
            {
                if (part.isEmpty())
                    return;
                pDC->SetTextColor(color);
                pDC->TextOut(x, y, CString(part));
                x += pDC->GetTextExtent(CString(part)).cx;
            };
            const int success = static_cast<int>(line.indexOf("Success!"));
            const int failure = static_cast<int>(line.indexOf("Error:"));
            int plainEnd = static_cast<int>(line.size());
            if (success >= 0)
                plainEnd = std::min(plainEnd, success);
            if (failure >= 0)
                plainEnd = std::min(plainEnd, failure);
            drawPart(line.left(plainEnd), g_crWindowText);
            if (success >= 0 && (failure < 0 || success < failure))
            {
                drawPart(line.mid(success, failure > success ? failure - success : -1), g_crGreen);
                if (failure > success)
                    drawPart(line.mid(failure), g_crRed);
            }
            else if (failure >= 0)
            {
                drawPart(line.mid(failure, success > failure ? success - failure : -1), g_crRed);
                if (success > failure)
                    drawPart(line.mid(success), g_crGreen);
            }
            y += lineHeight;
        }
    }
    else if (!text.IsEmpty())
    {
        pDC->SetTextColor(errorGroup ? g_crRed : g_crWindowText);
        pDC->DrawText(text, &textRect,
                      (errorGroup ? DT_LEFT : DT_CENTER) | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    pDC->RestoreDC(saved);
    if (!text.IsEmpty() && text != "No data found.")
    {
        const int detail = CVantrelPreferences::GetInt("MsgBarDetail", 0);
        if (CMainFrameLink* frame = GetMainFrame();
            frame && (detail == 1 || states.bConnecting || states.bReconnected || states.bCanceling))
            frame->SetError(text, errorGroup ? 0 : 1, 0, 0, FALSE, FALSE);
    }
}
