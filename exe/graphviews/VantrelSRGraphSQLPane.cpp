// The SQL pane above a graph after its run, in a graph window or a merged window.
#include "VantrelSRGraphView.h"

#include "CSplitterWnd.h"
#include "ChildFrameViews.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLView.h"
#include "VantrelGraphWnd.h"
#include "VantrelMergedWnd.h"

namespace
{
// The row keeps no height while collapsed.
constexpr int kCollapsedMinimum = 999999999;
} // namespace

namespace
{
// The editor of a refused run's frame marks where the host refused it.
void MarkRefusedStatement(CVantrelSRGraphView& view)
{
    CVantrelQueryDefinition* definition = view.GetReportDefinition();
    auto* frame = dynamic_cast<IChildFrameViews*>(view.GetParentFrame());
    auto* editor = frame ? dynamic_cast<CVantrelSQLView*>(frame->GetFrameView(FrameViewRole::SQLView)) : nullptr;
    if (definition && definition->m_iSQLErrorPosition != -1 && editor && editor->GetSafeHwnd())
        editor->MarkErrorToken(definition->m_iSQLErrorPosition, definition->m_strSQLErrorText);
}
} // namespace

void CVantrelSRGraphView::ShowSQLPaneAfterRun(BOOL stopped)
{
    // A window opened with its editor keeps it: only the pane a stopped run showed goes.
    if (!stopped && (m_bSQLPaneToggled || !m_bSQLPaneShownByRun))
        return;
    const BOOL show = stopped;
    m_bSQLPaneShownByRun = stopped;
    if (m_iGraphIndex == 1)
        m_bShowSQLPane = show;
    CWnd* frame = GetParentFrame();
    if (auto* window = dynamic_cast<CVantrelGraphWnd*>(frame))
    {
        window->ShowSQLEditor(show, kSQLPaneHeight);
        if (stopped)
            MarkRefusedStatement(*this);
        return;
    }
    auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame);
    CSplitterWnd* column = merged ? merged->GetColumnSplitter(this) : nullptr;
    if (!column || !column->GetSafeHwnd())
        return;
    CRect client;
    column->GetClientRect(client);
    const int editor = show ? kSQLPaneHeight : 0;
    column->SetRowInfo(0, editor, show ? 0 : kCollapsedMinimum);
    const int rest = std::max(client.Height() - editor, 1);
    if (m_bDataTableOnly)
    {
        column->SetRowInfo(1, 1, 0);
        column->SetRowInfo(2, rest, 0);
    }
    else if (m_bShowDataTable)
    {
        column->SetRowInfo(1, rest / 2, 0);
        column->SetRowInfo(2, rest / 2, 0);
    }
    else
    {
        column->SetRowInfo(1, rest, 0);
        column->SetRowInfo(2, 0, 0);
    }
    column->RecalcLayout();
    if (stopped)
        MarkRefusedStatement(*this);
}

CWnd* CVantrelSRGraphView::GetShownSQLEditor()
{
    auto* frame = dynamic_cast<IChildFrameViews*>(GetParentFrame());
    auto* editor = frame ? dynamic_cast<CVantrelSQLView*>(frame->GetFrameView(FrameViewRole::SQLView)) : nullptr;
    if (!editor || !IsWindow(editor->GetSafeHwnd()) || !editor->IsWindowVisible() || !editor->IsWindowEnabled())
        return nullptr;
    // A collapsed row leaves the editor no height.
    CRect client;
    editor->GetClientRect(client);
    return client.Height() > 0 ? editor : nullptr;
}

void CVantrelSRGraphView::TakeEditedSQL()
{
    auto* editor = dynamic_cast<CVantrelSQLView*>(GetShownSQLEditor());
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    // Text the analyst has not touched is left alone: commands that changed the statement
    // since it was shown (a re-sort, a range filter) keep their change.
    if (!editor || !definition || !editor->IsSQLChanged())
        return;
    CString text = editor->GetSQLText();
    if (text.Trim().IsEmpty())
        return;
    definition->ResetSQL();
    definition->SetSQL(text);
    editor->MarkSQLShown();
}
