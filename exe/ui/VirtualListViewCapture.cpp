// The list's pages as JPEG captures and the HTML that places them in a report.
#include "VirtualListView.h"

#include "BusyGuard.h"
#include "ListCapture.h"
#include "ListCtrlView.h"
#include "ScrollCodes.h"
#include "ThreadHelpers.h"
#include "VantrelWindowCapture.h"
#include "VirtualHeaderCtrl.h"
#include "Workstation.h"

#include <QtCore/QThread>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kDefaultCaptureRowHeight = 16;
constexpr int kVerticalPagingLimit = 10000;

// The list repaints between pages.
void PauseBetweenPages()
{
    QThread::msleep(2);
    PeekAndPump();
}

CString PageImage(const CString& strBaseName, int nPage, const char* pszEnd)
{
    CString tag;
    tag.Format("<img src=\"%s%d%s", strBaseName.GetString(), nPage, pszEnd);
    return tag;
}
} // namespace

int ListCaptureZoom(int nColumnsWidth, int nClientWidth, int nClientHeight, bool bPaging)
{
    const double width = std::max(1, std::min(nColumnsWidth, std::max(nClientWidth, 1920)));
    const double height = std::max(nClientHeight, 1080);
    double zoom = 65000.0 / width;
    if (bPaging)
        zoom = std::min(zoom, 65000.0 / height);
    return static_cast<int>(std::lround(zoom));
}

BOOL CVirtualListView::GenerateReportHelper(BOOL bAllPages, BOOL bPDF, CString& strViewName,
                                            const CString& strBaseName, CString& strHTML)
{
    if (!IsValid())
        return FALSE;
    if (RefuseWhenBusy("CVirtualListView::GenerateReportHelper"))
        return FALSE;
    CBusyGuard<CVirtualListView> busy(this, TRUE);
    const CString label = bPDF ? "Create PDF" : "Create HTML";
    const CString folder = GetAppDataDir();
    CWnd* frame = GetParentFrame();
    CListCtrl& list = GetListCtrl();
    auto* table = dynamic_cast<ListCtrlView*>(list.GetWidget());
    if (!IsValid() || !frame || !list.GetSafeHwnd() || !table)
    {
        strViewName.Format("%s: table view invalid", label.GetString());
        return FALSE;
    }
    CVirtualHeaderCtrl* header = GetHeaderCtrl();
    if (!header || !header->GetSafeHwnd())
        return FALSE;
    const bool compView = strViewName == "CompView";
    QScrollBar* vertical = table->verticalScrollBar();
    QScrollBar* horizontal = table->horizontalScrollBar();
    const auto toTopLeft = [&]
    {
        vertical->setValue(vertical->minimum());
        horizontal->setValue(horizontal->minimum());
        OnScrollBookkeeping();
    };
    SetFocus();
    toTopLeft();
    const auto imagePath = [&](int nPage)
    {
        CString path;
        path.Format("%s\\%s%d.bmp", folder.GetString(), strBaseName.GetString(), nPage);
        return path;
    };

    UpdateVisibleColumns();
    CRect columns;
    if (!header->GetColumnsRect(columns, GetFirstVisibleColumn(), GetLastVisibleColumn()))
        columns.SetRectEmpty();
    CRect client;
    list.GetClientRect(&client);

    if (!bAllPages)
    {
        strHTML += CString::Formatted("<div class = \"capture\" style=\"zoom:%d%%\">\r\n",
                                      ListCaptureZoom(columns.Width(), client.Width(), client.Height(), false));
        CVantrelWindowCapture::CaptureWindowToFile(frame->GetSafeHwnd(), imagePath(0), TRUE, TRUE, nullptr);
        strHTML += PageImage(strBaseName, 0, ".jpg\">") + "</div>";
        toTopLeft();
        return TRUE;
    }

    const int rows = list.GetItemCount();
    if (rows <= 0)
    {
        toTopLeft();
        return TRUE;
    }
    const int perPage = std::max(1, std::min(list.GetCountPerPage(), rows));
    const int pages = (rows + perPage - 1) / perPage;
    const auto rowHeight = [&](int nRow)
    {
        CRect row;
        return list.GetItemRect(nRow, &row, 0) && row.Height() > 0 ? row.Height() : kDefaultCaptureRowHeight;
    };
    const auto lastRowBottom = [&](int nLastRow)
    {
        CRect row;
        if (!list.GetItemRect(nLastRow, &row, 0))
            return client.bottom;
        return static_cast<int>(row.bottom) + rowHeight(nLastRow);
    };
    const int firstShown = GetTopRow();
    CRect region(columns.left, 0, columns.right, lastRowBottom(std::min(rows - 1, firstShown + perPage - 1)));
    strHTML += CString::Formatted("<div class = \"capture\" style=\"zoom:%d%%\">\r\n",
                                  ListCaptureZoom(columns.Width(), client.Width(), client.Height(), true));
    const auto capture = [&](int nPage)
    {
        CVantrelWindowCapture::CaptureWindowToFile(list.GetSafeHwnd(), imagePath(nPage), TRUE, TRUE, &region);
        if (!(compView && nPage == 0))
            strHTML += PageImage(strBaseName, nPage, ".jpg\"><BR>");
    };

    if (pages == 1 && GetLastVisibleColumn() - GetFirstVisibleColumn() + 1 < header->GetItemCount())
    {
        for (int page = 0;; ++page)
        {
            capture(page);
            const int before = horizontal->value();
            const int step = std::min(client.Width(), horizontal->maximum() - before);
            const int lastBefore = GetLastVisibleColumn();
            if (step > 0)
                list.Scroll(CSize(step, 0));
            OnHScrollHelper(SB_PAGEDOWN);
            if (horizontal->value() == before)
                break;
            PauseBetweenPages();
            UpdateVisibleColumns();
            const int first = std::max(GetFirstVisibleColumn(), lastBefore);
            CRect next;
            if (!header->GetColumnsRect(next, first, GetLastVisibleColumn()))
                break;
            if (next.left < 0)
                next.OffsetRect(-next.left, 0);
            region = CRect(next.left, 0, next.right, lastRowBottom(rows - 1));
        }
    }
    else
    {
        CRect headerRect;
        header->GetWindowRect(&headerRect);
        list.ScreenToClient(&headerRect);
        const int pageHeight = std::max(static_cast<int>(client.Height()), 1080);
        int accumulated = 0;
        int previousTop = GetTopRow();
        for (int page = 0;; ++page)
        {
            const int top = GetTopRow();
            const bool partial = page > 0 && top - previousTop < perPage;
            if (partial)
            {
                // The rows the page before showed already are left out.
                CRect row;
                if (list.GetItemRect(previousTop + perPage, &row, 0))
                    region.top = row.top;
            }
            else
                region.top = accumulated == 0 ? 0 : headerRect.bottom + 1;
            capture(page);
            accumulated += region.Height();
            if (accumulated > pageHeight / 2)
                accumulated = 0;
            const int before = vertical->value();
            previousTop = top;
            ListVScroll(SB_PAGEDOWN);
            if (vertical->value() == before || vertical->value() > kVerticalPagingLimit)
                break;
            PauseBetweenPages();
        }
    }
    strHTML += "</div>\r\n";
    toTopLeft();
    return TRUE;
}
