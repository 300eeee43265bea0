// The graph view's pane and view commands: the SQL editor and the data table of its graph
// window, the legend's switch of the shown view, and the report's parameters.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "GraphCommandIds.h"
#include "GraphWindowView.h"
#include "GraphLegend.h"
#include "MainFrm.h"
#include "NumberReleaseText.h"
#include "VantrelChangeParametersDlg.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelPane.h"
#include "VantrelQueryDefinition.h"

namespace
{
CVantrelGraphWnd* GraphWndOf(CVantrelSRGraphView& view)
{
    return dynamic_cast<CVantrelGraphWnd*>(view.GetParentFrame());
}
} // namespace

void CVantrelSRGraphView::OnGraphPaneCommand(UINT id)
{
    if (id == ID_GRAPH_VIEW_SQL)
        OnViewSQL();
    else if (id == ID_GRAPH_ALTERNATE_VIEWS)
        OnAlternateView();
    else if (id == ID_GRAPH_DATA_TABLE || id == ID_GRAPH_DATA_TABLE_ONLY)
        ShowDataTable(id == ID_GRAPH_DATA_TABLE_ONLY);
    else if (id == ID_GRAPH_CHANGE_PARAMETERS)
        ChangeSQLParms(TRUE);
}

void CVantrelSRGraphView::OnViewSQL()
{
    if (!IsValid() || IsBusy())
    {
        ReportConnectionInUse("OnViewSQL");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelGraphWnd* window = GraphWndOf(*this);
    if (!window)
        return;
    m_bSQLPaneToggled = TRUE;
    const BOOL show = window->IsSQLEditorHidden();
    window->ShowSQLEditor(show, kSQLPaneHeight);
    (m_iGraphIndex == 1 ? m_bShowSQLPane : m_bShowSQLPane2) = show;
}

void CVantrelSRGraphView::OnAlternateView()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnAlternateView");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!frame)
        return;
    frame->ToggleALTVIEWPane();
    CVantrelPane* pane = frame->m_altViewsPane.Get();
    if (auto* target = dynamic_cast<IActiveGraphViewTarget*>(pane); target && ::IsWindowVisible(pane->GetSafeHwnd()))
        target->SetActiveView(this, GetGraphDataView());
}

void CVantrelSRGraphView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    SRGraphView::OnActivateView(activate, activated, deactivated);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!activate || !frame)
        return;
    // The frame's graph title-format commands follow the active graph's kind.
    frame->SetGraphTitleKind(GraphTitleKindOf(GetReportDefinition()));
    if (manager && manager->IsBusy())
        return;
    frame->TellActiveViewPanes(this, GetGraphDataView());
}

void CVantrelSRGraphView::ShowDataTable(BOOL alone)
{
    if (IsConnectionBusy() || !GetMainFrame())
        return;
    CVantrelGraphWnd* window = GraphWndOf(*this);
    if (!window)
        return;
    m_iLoadedPage = -1;
    BOOL& shown = alone ? m_bDataTableOnly : m_bShowDataTable;
    shown = !shown;
    window->ShowTable(shown, alone);
    // The record box follows the graph's page again (the table's first showing moved it);
    // below the graph the table then goes to that record.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText(GetPageText());
    if (!alone)
        OnGoToRecord();
}

void CVantrelSRGraphView::OnSwitchView(UINT id)
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnSwitchView");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    if (IGraphLegend* legend = GetGraphLegendView())
        legend->OnAlternateView(id);
}

void CVantrelSRGraphView::ChangeSQLParms()
{
    ChangeSQLParms(TRUE);
}

void CVantrelSRGraphView::ChangeSQLParms(BOOL rerun)
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("ChangeSQLParms");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (g_bGeneratingReports.load() || !manager || !manager->m_pDefinition)
        return;
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSRGraphView::ChangeSQLParms");
    CVantrelChangeParametersDlg dialog(definition, definition->m_iComponentType, this, !rerun);
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog's OK has put the values in and prepared the statement again.
    if (definition->CheckSQLLibrary(FALSE, 0))
        definition->PrepareFieldCriteria();
    TakeLastRunDefinition(definition);
    if (rerun && GetLastRunDefinition())
        ReloadGraph();
}
