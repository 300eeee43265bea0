// A child frame's part of its main frame's HTML or PDF report of the windows.
#include "VantrelMDIChildWndEx.h"

#include "ChildFrameView.h"
#include "TextHelpers.h"

#include "CView.h"

BOOL CVantrelMDIChildWndEx::GenerateReport(BOOL bFullContent, BOOL bPdf, CString& strMessage,
                                           const CString& strBaseName, CString& strHtml)
{
    if (!IsWindowValid())
        return FALSE;
    const CString label = bPdf ? "Create PDF" : "Create HTML";
    CString title;
    GetWindowText(title);
    ConvertHtmlEntities(title, true);
    strHtml += "<B>" + title + "</B><BR>";
    CView* view = GetActiveView();
    if (!view || !IsWindow(view->GetSafeHwnd()))
    {
        strMessage.Format("%s: No active view", label.GetString());
        return TRUE;
    }
    view->SetFocus();
    SetActiveView(view);
    strMessage.Format("%s: %s for this type of view", label.GetString(), "This function not yet implemented.");
    if (auto* part = dynamic_cast<IChildFrameView*>(view); part && view->IsWindowVisible())
        part->AppendReportPart(bFullContent, bPdf, strMessage, strBaseName, strHtml);
    return TRUE;
}
