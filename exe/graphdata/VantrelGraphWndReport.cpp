// A graph window's part of its main frame's HTML or PDF report: every graph it shows, not
// only the active one.
#include "VantrelGraphWnd.h"

#include "ChildFrameView.h"
#include "TextHelpers.h"

BOOL CVantrelGraphWnd::GenerateReport(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                                      CString& strHtml)
{
    if (!IsWindowValid())
        return FALSE;
    CString title;
    GetWindowText(title);
    ConvertHtmlEntities(title, true);
    strHtml += "<B>" + title + "</B><BR>";
    BOOL added = FALSE;
    for (int index = 0; index < kMaxCompareValues; ++index)
    {
        CWnd* view = GetGraphView(index);
        auto* part = dynamic_cast<IChildFrameView*>(view);
        if (!part || !IsWindow(view->GetSafeHwnd()) || !view->IsWindowVisible())
            continue;
        // Compared graphs share one graph id: each later one's images get its own prefix.
        const CString prefix = index == 0 ? strBaseName : strBaseName + CString::Formatted("_%d_", index);
        added = part->AppendReportPart(bFullContent, bPdf, strMessage, prefix, strHtml) || added;
    }
    if (!added)
        strMessage.Format("%s: %s for this type of view", bPdf ? "Create PDF" : "Create HTML",
                          "This function not yet implemented.");
    return TRUE;
}
