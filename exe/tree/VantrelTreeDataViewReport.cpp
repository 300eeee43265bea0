// The tree-table view's part of its frame's HTML or PDF report of the windows: a capture
// of the list as it shows now.
#include "VantrelTreeDataView.h"

#include "ListCapture.h"
#include "VantrelPaths.h"
#include "VantrelWindowCapture.h"
#include "Workstation.h"

BOOL CVantrelTreeDataView::AppendReportPart(BOOL, BOOL pdf, CString& message, const CString& baseName, CString& html)
{
    CListCtrl& list = GetListCtrl();
    if (!IsValid() || !list.GetSafeHwnd())
    {
        message = CString(pdf ? "Create PDF" : "Create HTML") + ": table view invalid";
        return FALSE;
    }
    // Each capture of the report has a name of its own.
    const int captured = static_cast<int>(html.Q().count("<div class = \"capture\""));
    const CString name = CString::Formatted("%s_%d_CompView", baseName.GetString(), captured);
    int columnsWidth = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        columnsWidth += list.GetColumnWidth(column);
    CRect client;
    list.GetClientRect(&client);
    html += CString::Formatted("<div class = \"capture\" style=\"zoom:%d%%\">\r\n",
                               ListCaptureZoom(columnsWidth, client.Width(), client.Height(), false));
    if (!CVantrelWindowCapture::CaptureWindowToJpeg(
            list.GetSafeHwnd(), CVantrelPaths::JoinPath(GetAppDataDir(), name + ".jpg"), TRUE, nullptr))
    {
        html += "</div>";
        message = CString(pdf ? "Create PDF" : "Create HTML") + ": capture failed";
        return FALSE;
    }
    html += "<img src=\"" + name + ".jpg\"></div>";
    message.Empty();
    return TRUE;
}
