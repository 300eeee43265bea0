// Sorting and filtering the graph's report from the legend, selecting a field by name,
// and the graph commands the legend hands on to its graph view.
#include "VantrelLegendView.h"

#include "AppLog.h"
#include "Bookmarks.h"
#include "CCmdUI.h"
#include "ColumnDescriptions.h"
#include "GraphViewHost.h"
#include "LegendRules.h"
#include "MainFrm.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>

namespace
{
// The sort commands: nothing on an invalid legend, the refusal while it is busy.
template <typename Legend> void RunSortCommand(Legend& legend, BOOL ascending, const char* function)
{
    if (!legend.IsValid())
        return;
    if (legend.IsBusy())
    {
        legend.ReportError(CString("Interface already in use.") + function, 0, 0, 0, 1, 1);
        return;
    }
    legend.SortBySelection(ascending);
}
} // namespace

void CVantrelLegendView::OnSortAsc()
{
    RunSortCommand(*this, TRUE, "CVantrelLegendView::OnSortAsc");
}

void CVantrelLegendView::OnSortDesc()
{
    RunSortCommand(*this, FALSE, "CVantrelLegendView::OnSortDesc");
}

void CVantrelLegendView::SortBySelection(BOOL ascending)
{
    if (SharedHosts().size() >= 2)
    {
        ReportError("The ability to sort multiple graphs that share a single legend is not available.", 0, 0, 0, 1, 1);
        return;
    }
    if (IGraphViewHost* host = Host())
    {
        // The graph view stays busy while it sorts; the sort may close it.
        CWnd* view = GetGraphView();
        const HWND handle = view ? view->GetSafeHwnd() : nullptr;
        host->SetViewBusy(TRUE);
        host->ResortGraph(GetSelectedFieldNames(), ascending);
        if (handle && IsWindow(handle) && CWnd::FromHandlePermanent(handle) == view)
            host->SetViewBusy(FALSE);
    }
}

void CVantrelLegendView::OnFilter()
{
    if (SharedHosts().size() >= 2)
    {
        ReportError("The ability to filter multiple graphs that share a single legend is not available.", 0, 0, 0, 1,
                    1);
        return;
    }
    const CString name = GetCurrentFieldName();
    if (m_pFilterDlg)
        m_pFilterDlg->SelectField(name);
    else
    {
        CWnd* graphView = GetGraphView();
        if (!graphView || !m_pQueryDef)
            return;
        VANTREL_LOG("Creating modeless dialog", LOG_DEBUG, "CVantrelLegendView::OnFilter");
        m_pFilterDlg = new CVantrelFilterDlg(graphView, m_pQueryDef, nullptr, name);
        m_pFilterDlg->m_fillFieldCombo = [this](CComboBox& combo) { FillFieldCombo(&combo); };
        if (!m_pFilterDlg->DoModeless())
        {
            delete m_pFilterDlg;
            m_pFilterDlg = nullptr;
            return;
        }
    }
    m_pFilterDlg->ShowWindowAndNotify(SW_SHOW);
}

void CVantrelLegendView::SelectFieldByName(const CString& name)
{
    ClearSelection();
    const auto find = [&name](const std::vector<CGraphField>& fields)
    {
        const auto it = std::find_if(fields.begin(), fields.end(),
                                     [&name](const CGraphField& field) { return field.m_strName == name; });
        return it == fields.end() ? -1 : static_cast<int>(it - fields.begin());
    };
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
    {
        if (const int x = find(graph->m_vecXFields); x >= 0)
        {
            m_iCurX = x;
            return;
        }
        const std::pair<const std::vector<CGraphField>*, std::vector<int>*> lists[] = {
            {&graph->m_vecY1Fields, &m_vecSelY1},
            {&graph->m_vecY2Fields, &m_vecSelY2},
            {&graph->m_vecFlyoverFields, &m_vecSelFlyover}};
        for (const auto& [fields, selection] : lists)
            if (const int index = find(*fields); index >= 0)
            {
                selection->push_back(index);
                return;
            }
        for (size_t row = 0; m_pQueryDef && row < m_arrAvailFieldDefs.size(); ++row)
            if (m_pQueryDef->GetFieldName(static_cast<int>(m_arrAvailFieldDefs[row])) == name)
            {
                m_vecSelAvail.push_back(static_cast<int>(row));
                return;
            }
    }
}

void CVantrelLegendView::OnGraphCommand(UINT id)
{
    if (CWnd* graphView = GetGraphView())
        graphView->SendMessage(WM_COMMAND, id, 0);
}

BOOL CVantrelLegendView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The bookmarks of the legend's menu open through its main frame, which owns those commands.
    // Their ids lie inside the alternate views' range: an id no alternate graph takes is a bookmark.
    if (code == CN_COMMAND && id >= ID_BOOKMARK_FIRST && id <= ID_BOOKMARK_LAST && !IsAltViewCommand(id))
        if (auto* frame = dynamic_cast<CMainFrame*>(CVantrelView::GetMainFrame()))
        {
            if (!handlerInfo)
                frame->OnOpenBookmark(id);
            return TRUE;
        }
    if (CScrollView::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // A graph command goes to the graph view only where that view takes it; the others route on
    // to the frame and the application, which own some of the same ids.
    CWnd* graphView = code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI ? GetGraphView() : nullptr;
    AFX_CMDHANDLERINFO taker{};
    if (code == CN_COMMAND && legend_rules::IsPassedOnGraphCommand(id) && graphView &&
        graphView->OnCmdMsg(id, CN_COMMAND, nullptr, &taker))
    {
        if (handlerInfo)
            *handlerInfo = taker;
        else
            OnGraphCommand(id);
        return TRUE;
    }
    if (code == CN_UPDATE_COMMAND_UI && legend_rules::IsPassedOnGraphUpdate(id) && graphView)
        return graphView->OnCmdMsg(id, code, extra, handlerInfo);
    return FALSE;
}

LRESULT CVantrelLegendView::OnColumnOptionsApplied(WPARAM wParam, LPARAM)
{
    const int column = static_cast<int>(wParam);
    if (column < 0)
        return 0;
    const CColumnDescriptionMap* cache = CColumnDescriptions::GetUserColumnDescriptionMap();
    IGraphViewHost* host = Host();
    CVantrelGraphDataManager* manager = host ? host->GetGraphDataManager() : nullptr;
    if (!cache || !manager)
        return 0;
    const CString name = column < static_cast<int>(manager->m_vecColumnNames.size())
                             ? manager->m_vecColumnNames[static_cast<size_t>(column)]
                             : CString();
    const auto entry = cache->find(name);
    if (name.IsEmpty() || entry == cache->end() || entry->second.m_strName != name)
        return 0;
    const CGraphField record = entry->second;

    // Every sharing report must define the column before any of them changes.
    const std::vector<CVantrelQueryDefinition*> reports = GetSharedDataDefs();
    for (CVantrelQueryDefinition* report : reports)
    {
        int index = -1;
        report->FindFieldDef(name, &index);
        if (index < 0)
            return -1;
    }
    for (CVantrelQueryDefinition* report : reports)
    {
        int index = -1;
        CFieldDefCriteria definition = report->FindFieldDef(name, &index);
        definition.m_strDescription = record.m_strDesc;
        definition.m_bEmphasis = record.m_bEmphasis;
        report->GetFieldDefs()[static_cast<size_t>(index)] = definition;
        report->SetColumnDesc(name, record.m_strDesc, true);
    }
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
        graph->ReplaceFieldEverywhere(record);
    CColumnDescriptions::SaveColumnDescription(record);
    RedrawNow();
    RefreshSharedGraphs(TRUE);
    return 0;
}
