#include "VantrelALTVIEWPane.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "GraphLegend.h"
#include "GraphViewHost.h"
#include "GraphWindowView.h"
#include "GraphWindowViews.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"
#include "VirtualList.h"

IMPLEMENT_DYNCREATE(CVantrelALTVIEWPane, CVantrelPane)

BEGIN_MESSAGE_MAP(CVantrelALTVIEWPane, CVantrelPane)
ON_MESSAGE(WM_VANTREL_PANE_DEFERRED_INIT, OnDeferredInit)
END_MESSAGE_MAP()

namespace
{
constexpr int kSQLOrdering = 3;
constexpr const char* kAltFieldMarker = "<<ALTFIELDLIST>>";
constexpr const char* kTableTip =
    "This option is be used to rerun the SQL statement for the current table or graph using a different column "
    "ordering.  If a graph is visible, then this appolies only to the table below the graph accessible by using the "
    "'Hide/Show Table' toolbar button.";
constexpr const char* kGraphTip = "This is used to view an alternate graph using data already available.  Note: In "
                                  "some cases such as when showing a different grouping, the SQL statement must be "
                                  "reran.";
constexpr const char* kGroupingTip =
    "This option modifies the grouping (re-running the SQL statement) and loads the selected graph.";

CWnd* LiveWindow(CWnd* window, HWND handle)
{
    return window && handle && IsWindow(handle) && CWnd::FromHandlePermanent(handle) == window ? window : nullptr;
}

std::vector<CString> BoxTexts(CComboBox* box)
{
    std::vector<CString> texts;
    for (int i = 0; box && i < box->GetCount(); ++i)
    {
        CString text;
        box->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}
} // namespace

std::vector<CAltViewChoice> AltViewTableChoices(const CReportCatalogEntry& entry, bool graph)
{
    std::vector<CAltViewChoice> choices;
    for (const CAltSQLRecord& alternate : entry.m_vecAltSQL)
        choices.push_back({alternate.m_strAltName, TextToInt(alternate.m_strAltSQLID)});
    choices.push_back({"All fields (SQL ordering)", kSQLOrdering});
    if (graph)
    {
        choices.push_back({"X, Y1, Y2, Flyovers, All others", 1});
        choices.push_back({"X, Y2, Y1, Flyovers, All others", 2});
        choices.push_back({"X, Flyovers, Y1, Y2, All others", 4});
    }
    return choices;
}

int AltViewTableIndex(const std::vector<CAltViewChoice>& choices, const CString& storedChoice)
{
    const int wanted = storedChoice.IsEmpty() ? kSQLOrdering : TextToInt(storedChoice);
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].nNumber == wanted)
            return static_cast<int>(i);
    return 0;
}

CAltViewGraphMatch MatchAltViewGraph(const CString& title, const std::vector<CString>& graphs,
                                     const std::vector<CString>& groupings)
{
    CAltViewGraphMatch match;
    for (size_t i = 0; i < graphs.size(); ++i)
        if (graphs[i] == title)
        {
            match.iGraph = static_cast<int>(i);
            return match;
        }
    for (size_t i = 0; i < graphs.size(); ++i)
    {
        if (graphs[i].IsEmpty() || title.Find(graphs[i]) != 0)
            continue;
        match.iGraph = static_cast<int>(i);
        CString rest = title;
        rest.Replace(graphs[i], "");
        rest.Trim();
        for (size_t g = 0; g < groupings.size(); ++g)
            if (!groupings[g].IsEmpty() && rest.Find(groupings[g]) == 0)
            {
                match.iGrouping = static_cast<int>(g);
                break;
            }
        return match;
    }
    return match;
}

CVantrelALTVIEWPane::CVantrelALTVIEWPane()
{
    m_strTitle.LoadString(IDS_ALTVIEW_TITLE);
}

BOOL CVantrelALTVIEWPane::CreatePane(const CString& title, CWnd* parent, UINT id, DWORD style, BOOL gripper)
{
    return CreateFromTemplate(IDD_PANE_ALTVIEW, title.IsEmpty() ? m_strTitle : title, parent, gripper, id, style);
}

void CVantrelALTVIEWPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelPane::InitResizeLayout(bFirstPass);
    // Two rows: the table choice, then the graph and its grouping; the boxes take the width.
    constexpr double columns = 10;
    constexpr double rows = 2;
    PlaceControl(IDC_ALTVIEW_TABLE_LABEL, 0, 0, 2 / columns, 1 / rows, bFirstPass, 0);
    PlaceControl(IDC_ALTVIEW_TABLE, 2 / columns, 0, 1, 1 / rows, bFirstPass, 0);
    PlaceControl(IDC_ALTVIEW_GRAPH_LABEL, 0, 1 / rows, 2 / columns, 1, bFirstPass, 1);
    PlaceControl(IDC_ALTVIEW_GRAPH, 2 / columns, 1 / rows, 6 / columns, 1, bFirstPass, 1);
    PlaceControl(IDC_ALTVIEW_GROUPING, 6 / columns, 1 / rows, 1, 1, bFirstPass, 1);
}

LRESULT CVantrelALTVIEWPane::OnDeferredInit(WPARAM, LPARAM)
{
    AddToolTip(IDC_ALTVIEW_TABLE_LABEL, kTableTip, 0);
    AddToolTip(IDC_ALTVIEW_TABLE, kTableTip, 0);
    AddToolTip(IDC_ALTVIEW_GRAPH_LABEL, kGraphTip, 0);
    AddToolTip(IDC_ALTVIEW_GRAPH, kGraphTip, 0);
    AddToolTip(IDC_ALTVIEW_GROUPING, kGroupingTip, 0);
    SetInitComplete(TRUE);
    UpdateData(FALSE);
    return 0;
}

BOOL CVantrelALTVIEWPane::UpdateData(BOOL save)
{
    const struct
    {
        int id;
        int* value;
    } boxes[] = {{IDC_ALTVIEW_TABLE, &m_iTableChoice},
                 {IDC_ALTVIEW_GRAPH, &m_iGraphChoice},
                 {IDC_ALTVIEW_GROUPING, &m_iGroupingChoice}};
    for (const auto& box : boxes)
        if (CComboBox* combo = GetComboBox(box.id))
        {
            if (save)
                *box.value = combo->GetCurSel();
            else
                combo->SetCurSel(*box.value);
        }
    return TRUE;
}

CWnd* CVantrelALTVIEWPane::RememberedGraphView() const
{
    return LiveWindow(m_pGraphView, m_hGraphView);
}

CWnd* CVantrelALTVIEWPane::RememberedTableView() const
{
    return LiveWindow(m_pTableView, m_hTableView);
}

IGraphLegend* CVantrelALTVIEWPane::LegendOf(CWnd* graphView) const
{
    if (!graphView)
        return nullptr;
    if (auto* host = dynamic_cast<IGraphViewHost*>(graphView))
        if (IGraphLegend* legend = host->GetGraphLegendView())
            return legend;
    IGraphWindowViews* window = GraphWindowOf(graphView);
    return window ? dynamic_cast<IGraphLegend*>(window->GetLegendView(0)) : nullptr;
}

CVirtualDataManager* CVantrelALTVIEWPane::ManagerOf(CWnd* graphView, CWnd* tableView) const
{
    if (auto* graph = dynamic_cast<IGraphWindowView*>(graphView))
        return graph->GetViewDataManager();
    if (auto* list = dynamic_cast<CVirtualList*>(tableView))
        return dynamic_cast<CVirtualDataManager*>(list->GetDataManager());
    return nullptr;
}

int CVantrelALTVIEWPane::GetSelectedItemData(CComboBox* box)
{
    if (!box)
        return -1;
    const int selected = box->GetCurSel();
    if (selected < 0 || selected >= box->GetCount())
        return -1;
    return static_cast<int>(box->GetItemData(selected));
}

BOOL CVantrelALTVIEWPane::SetActiveView(CWnd* graphView, CWnd* tableView)
{
    IGraphLegend* legend = LegendOf(graphView);
    if (graphView && (!legend || !legend->IsInitialized()))
        return FALSE;
    if (RememberedGraphView() == graphView && RememberedTableView() == tableView)
    {
        UpdateData(TRUE);
        if (m_iTableChoice == m_iShownTableChoice && m_iGraphChoice == m_iShownGraphChoice &&
            m_iGroupingChoice == m_iShownGroupingChoice)
            return TRUE;
    }
    m_pGraphView = graphView && IsWindow(graphView->GetSafeHwnd()) ? graphView : nullptr;
    m_hGraphView = m_pGraphView ? m_pGraphView->GetSafeHwnd() : nullptr;
    m_pTableView = tableView && IsWindow(tableView->GetSafeHwnd()) ? tableView : nullptr;
    m_hTableView = m_pTableView ? m_pTableView->GetSafeHwnd() : nullptr;

    const int show = m_pGraphView ? SW_SHOW : SW_HIDE;
    CComboBox* graphs = GetComboBox(IDC_ALTVIEW_GRAPH);
    CComboBox* groupings = GetComboBox(IDC_ALTVIEW_GROUPING);
    for (CComboBox* box : {graphs, groupings})
        if (box)
        {
            box->ResetContent();
            box->ShowWindow(show);
        }
    if (CWnd* label = GetControl(IDC_ALTVIEW_GRAPH_LABEL))
        label->ShowWindow(show);
    if (!m_pGraphView && !m_pTableView)
        return FALSE;

    CVirtualDataManager* manager = ManagerOf(m_pGraphView, m_pTableView);
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    if (CComboBox* tables = GetComboBox(IDC_ALTVIEW_TABLE))
    {
        tables->ResetContent();
        const std::vector<CAltViewChoice> choices =
            definition ? AltViewTableChoices(definition->m_ReportRecord, m_pGraphView != nullptr)
                       : AltViewTableChoices(CReportCatalogEntry(), m_pGraphView != nullptr);
        for (const CAltViewChoice& choice : choices)
        {
            const int index = tables->AddString(choice.strText.GetString());
            tables->SetItemData(index, static_cast<DWORD_PTR>(choice.nNumber));
        }
        m_iTableChoice =
            AltViewTableIndex(choices, definition ? definition->m_ReportRecord.m_strAltFieldChoice : CString());
    }
    if (!graphs || !groupings)
        return FALSE;
    if (m_pGraphView)
    {
        legend->FillAltViewCombos(graphs, groupings);
        auto* graph = dynamic_cast<IGraphWindowView*>(m_pGraphView);
        CVantrelGraphDefinition* graphDefinition = graph ? graph->GetViewGraphDefinition() : nullptr;
        const CAltViewGraphMatch match = MatchAltViewGraph(graphDefinition ? graphDefinition->m_strTitle : CString(),
                                                           BoxTexts(graphs), BoxTexts(groupings));
        if (match.iGraph >= 0)
            m_iGraphChoice = match.iGraph;
        if (match.iGrouping >= 0)
            m_iGroupingChoice = match.iGrouping;
    }
    UpdateData(FALSE);
    m_iShownTableChoice = m_iTableChoice;
    m_iShownGraphChoice = m_iGraphChoice;
    m_iShownGroupingChoice = m_iGroupingChoice;
    return TRUE;
}

bool CVantrelALTVIEWPane::RefuseWhenBusy(const char* handler)
{
    if (!IsBusy())
        return false;
    const CString text = CString("Interface already in use.") + handler;
    SetError(text, 0, 0, 0, FALSE, TRUE);
    CVantrelLog::AddToLog(text, LOG_ERROR, "VantrelALTVIEWPane", __LINE__, handler);
    return true;
}

void CVantrelALTVIEWPane::SwitchAlternateView(CComboBox* box, bool resetGrouping)
{
    const int command = GetSelectedItemData(box);
    CWnd* graph = RememberedGraphView();
    if (command == -1 || !graph)
        return;
    if (resetGrouping)
        m_iGroupingChoice = 0;
    if (IGraphLegend* legend = LegendOf(graph))
        legend->OnAlternateView(static_cast<UINT>(command));
}

void CVantrelALTVIEWPane::OnGraphChanged()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelALTVIEWPane::OnGraphChanged"))
        return;
    CBusyGuard<CVantrelALTVIEWPane> guard(this, FALSE);
    UpdateData(TRUE);
    SwitchAlternateView(GetComboBox(IDC_ALTVIEW_GRAPH), true);
    UpdateData(FALSE);
}

void CVantrelALTVIEWPane::OnGraphGroupingChanged()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelALTVIEWPane::OnGraphGroupingChanged"))
        return;
    CBusyGuard<CVantrelALTVIEWPane> guard(this, FALSE);
    UpdateData(TRUE);
    SwitchAlternateView(GetComboBox(IDC_ALTVIEW_GROUPING), false);
    UpdateData(FALSE);
}

void CVantrelALTVIEWPane::OnTableChanged()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelALTVIEWPane::OnTableChanged"))
        return;
    CBusyGuard<CVantrelALTVIEWPane> guard(this, FALSE);
    UpdateData(TRUE);
    const int choice = GetSelectedItemData(GetComboBox(IDC_ALTVIEW_TABLE));
    if (choice == -1)
        return;
    CWnd* graph = RememberedGraphView();
    CWnd* table = graph ? nullptr : RememberedTableView();
    CVirtualDataManager* manager = ManagerOf(graph, table);
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    if (!definition)
        return;
    definition->m_ReportRecord.m_strAltFieldChoice = IntToString(choice);
    const bool marked = definition->m_strParameterizedSQL.Find(kAltFieldMarker) >= 0;
    definition->SetNewSQL(definition->m_strParameterizedSQL);
    if (!marked)
    {
        // Without the marker the paging wrapper puts the field list in.
        definition->ApplyFilterAndSort(true);
        definition->SetParameterizedSQL(definition->m_strSQL);
        definition->SetNewSQL(definition->m_strParameterizedSQL);
    }
    if (auto* view = dynamic_cast<IGraphWindowView*>(graph))
        view->RestartGraph();
    else if (auto* list = dynamic_cast<CVirtualList*>(table))
        list->ViewRefresh();
    UpdateData(FALSE);
}

BOOL CVantrelALTVIEWPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE)
    {
        switch (LOWORD(wParam))
        {
        case IDC_ALTVIEW_TABLE:
            OnTableChanged();
            return TRUE;
        case IDC_ALTVIEW_GRAPH:
            OnGraphChanged();
            return TRUE;
        case IDC_ALTVIEW_GROUPING:
            OnGraphGroupingChanged();
            return TRUE;
        default:
            break;
        }
    }
    return CVantrelPane::OnCommand(wParam, lParam);
}

void RegisterAltViewPaneClass()
{
    RegisterDockingPaneClass("CVantrelALTVIEWPane",
                             [](const DockingPaneRequest& request) -> CVantrelPane*
                             {
                                 auto* pane = new CVantrelALTVIEWPane;
                                 if (!pane->CreatePane(request.strTitle, request.pParent, request.nCommandId,
                                                       request.dwStyle, request.bGripper))
                                 {
                                     delete pane;
                                     return nullptr;
                                 }
                                 return pane;
                             });
}
