// The graph's bookmark: the text that opens the same graph again, and the print command,
// which points to the frame's PDF report.
#include "VantrelSRGraphView.h"

#include "ComponentTypes.h"
#include "MainFrameLink.h"
#include "Util.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPane.h"
#include "VantrelQueryDefinition.h"

CString CVantrelSRGraphView::GetBookmarkText(CString& description)
{
    description.Empty();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    CVantrelQueryDefinition* report = GetReportDefinition();
    if (!definition || !definition->m_pGraphDefinition)
        return CString();
    CVantrelGraphDefinition* graph = definition->m_pGraphDefinition;
    CString text = "type=CVantrelSRGraphView,sys=" + manager->GetSystemName();
    text += ",comp=" + ::GetComponentCode(definition->m_iComponentType);
    text += ",lib=" + definition->GetLibraryName();
    text += ",col=" + definition->GetCollectionName();
    text += CString::Formatted(",GRAPHID=%ld", graph->m_lGraphID);
    text += ",SQRYCAT=" + definition->m_strReportCategory;
    text += ",SQRYCATSUB=" + definition->m_strReportSubType;
    text += ",SREFNO=" + definition->m_strReportID;
    CVantrelGraphDefinition* shown = report ? report->m_pGraphDefinition : nullptr;
    description = ::GetComponentName(definition->m_iComponentType) + " Graph - " + (shown ? shown->m_strGraphDesc : CString());
    return text;
}

CString CVantrelSRGraphView::GetViewInfoText(const CString&)
{
    CString description;
    return GetBookmarkText(description);
}

void CVantrelSRGraphView::OnCopyBookmark()
{
    if (IsConnectionBusy() || !GetMainFrame())
        return;
    // The focus in the frame's first pane: the bookmark is that pane's.
    if (CVantrelPane* pane = GetFocusedFirstPane(GetMainFrame()))
    {
        pane->OnCopyBookmark();
        return;
    }
    CString description;
    const CString text = GetBookmarkText(description);
    if (text.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0);
        return;
    }
    CString name;
    if (CWnd* frame = GetParentFrame())
        frame->GetWindowText(name);
    CUtil util(this);
    util.AddBookmark(this, text, name, description, TRUE);
}

void CVantrelSRGraphView::OnPrintGraph()
{
    SetError("Print is not supported.  Use the Create PDF options instead.", 0);
}
