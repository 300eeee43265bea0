// The legend's context menu by the selected section, its enable rules and search items,
// and the field commands behind it: remove, keep, line style, width and symbol, the bar
// border switch, graph types, hiding the legend and the column options.
#include "VantrelLegendView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "DocumentOpener.h"
#include "EditContextMenu.h"
#include "GraphViewHost.h"
#include "GraphWindowViews.h"
#include "KnowledgeBaseLink.h"
#include "Util.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
constexpr UINT kSearchKBName = 33650, kSearchKBText = 33651, kSearchWebName = 33647, kSearchWebText = 33648;
const char* const kWidgets[] = {"NONE", "ARROWA", "CIRCLE2", "CROSS", "DIAMOND", "GBM",
                                "HEX",  "PLUS",   "SQUARE",  "STAR",  "TAILA",   "TRI"};
} // namespace

UINT CVantrelLegendView::ContextMenuId() const
{
    const bool flattened = m_pGraphDef && m_pGraphDef->m_bFlattened;
    if (m_bSituationClicked)
        return 5251;
    if (!m_vecSelY1.empty())
        return flattened ? 5229 : 5223;
    if (!m_vecSelY2.empty())
        return flattened ? 5230 : 5224;
    if (!m_vecSelFlyover.empty())
        return flattened ? 5232 : 5227;
    if (!m_vecSelAvail.empty())
        return flattened ? 5233 : 5226;
    if (!m_vecSelX.empty())
        return flattened ? 5231 : 5225;
    return 5282;
}

void CVantrelLegendView::OnRButtonDown(UINT, CPoint point)
{
    if (!m_bInitialized)
        return;
    SelectAtPoint(point, FALSE);
    CMenu menu;
    if (!menu.LoadMenu(ContextMenuId()))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;

    CMenu search;
    const CGraphField field = GetCurrentField();
    if (!m_bSituationClicked && !field.m_strName.IsEmpty())
    {
        m_strClickedText = field.m_strDesc;
        m_strClickedField = field.m_strName;
        const CString shown = m_strClickedText.GetLength() > 35 ? m_strClickedText.Left(35) + "..." : m_strClickedText;
        search.CreatePopupMenu();
        search.AppendMenu(MF_STRING, kSearchKBName, ("Search KB for '" + m_strClickedField + "'").GetString());
        search.AppendMenu(MF_STRING, kSearchWebName, ("Search Google for '" + m_strClickedField + "'").GetString());
        search.AppendMenu(MF_STRING, kSearchKBText, ("Search KB for '" + shown + "'").GetString());
        search.AppendMenu(MF_STRING, kSearchWebText, ("Search Google for '" + shown + "'").GetString());
        const BOOL kb = IsKnowledgeBaseAvailable() ? TRUE : FALSE;
        const BOOL web = GetWebSearchBase().IsEmpty() ? FALSE : TRUE;
        EnableContextMenuItem(&search, kSearchKBName, kb);
        EnableContextMenuItem(&search, kSearchKBText, kb);
        EnableContextMenuItem(&search, kSearchWebName, web);
        EnableContextMenuItem(&search, kSearchWebText, web);
        popup->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&search), "Search");
    }

    CMenu alternates;
    alternates.CreatePopupMenu();
    BuildAltViewsMenu(&alternates, &menu);

    const bool oneY1 = m_vecSelY1.size() == 1, oneY2 = m_vecSelY2.size() == 1;
    const bool y1 = !m_vecSelY1.empty(), y2 = !m_vecSelY2.empty(), fly = !m_vecSelFlyover.empty(),
               avail = !m_vecSelAvail.empty(), x = m_iCurX != -1;
    const bool patterns = m_pGraphDef && (m_pGraphDef->m_bForcePatterns || m_iUseHatchings);
    EnableContextMenuItem(popup, 33146, oneY1 || oneY2);
    EnableContextMenuItem(popup, 33197, y1 && patterns);
    EnableContextMenuItem(popup, 33188, y1);
    EnableContextMenuItem(popup, 33150, m_nXRows < 5 && (y1 || y2 || fly || avail));
    EnableContextMenuItem(popup, 33148, m_nY1Rows < 32 && (x || y2 || fly || avail));
    EnableContextMenuItem(popup, 33147, m_nY2Rows < 30 && (x || y1 || fly || avail));
    EnableContextMenuItem(popup, 33151, m_nFlyoverRows < 30 && (x || y1 || y2 || avail));
    EnableContextMenuItem(popup, 33145, x || y1 || y2 || fly);

    CString title;
    const CString viewInfo = GetViewInfo(title);
    CUtil util(CString(), 0);
    util.AddBookmarksMenu(popup, viewInfo, title, 5);

    CPoint screen = point;
    ClientToScreen(&screen);
    TrackContextMenu(popup, this, screen.x, screen.y, FALSE, FALSE);
}

void CVantrelLegendView::OnSearchKnowledgeBase(UINT id)
{
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->SearchKnowledgeBase(id == kSearchKBName ? m_strClickedField : m_strClickedText);
}

void CVantrelLegendView::OnSearchWeb(UINT id)
{
    // The text reaches the address only percent-encoded.
    const CString address = WebSearchAddress(GetWebSearchBase(), id == kSearchWebName ? m_strClickedField
                                                                                       : m_strClickedText);
    if (!address.IsEmpty())
        OpenURLOrFile(this, address);
}

namespace
{
// The section of the first focus row in X, primary, secondary, flyover; -1 when none.
int FocusSection(int x, int y1, int y2, int flyover)
{
    const int currents[] = {x, y1, y2, flyover};
    for (int i = 0; i < 4; ++i)
        if (currents[i] != -1)
            return i;
    return -1;
}
} // namespace

void CVantrelLegendView::OnRemoveFields()
{
    if (!m_pGraphDef)
        return;
    SortSelections();
    const int section = FocusSection(m_iCurX, m_iCurY1, m_iCurY2, m_iCurFlyover);
    const bool flattened = m_pGraphDef->m_bFlattened != 0;
    CString refusal;
    if (section == -1)
        refusal = "This option is only available for X-axis, bars, lines and tips fields in the legend.";
    else if (section == kSectionX && flattened)
        refusal = "This option is not allowed on this type of graph.";
    else if (section == kSectionX && static_cast<int>(m_vecSelX.size()) >= m_nXRows)
        refusal = "Unable to remove field(s) because the X-axis must contain at least one field.";
    else if (section == kSectionY1 && static_cast<int>(m_vecSelY1.size()) >= m_nY1Rows)
        refusal = "Unable to remove field(s) because the primary Y-axis must contain at least one field.";
    if (!refusal.IsEmpty())
    {
        ShowInformation(refusal);
        return;
    }
    const std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover};
    int* rows[] = {&m_nXRows, &m_nY1Rows, &m_nY2Rows, &m_nFlyoverRows};
    const std::vector<int> selection = *selections[section];
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
    {
        std::vector<CGraphField>* fields[] = {&graph->m_vecXFields, &graph->m_vecY1Fields, &graph->m_vecY2Fields,
                                              &graph->m_vecFlyoverFields};
        std::vector<CGraphField>& from = *fields[section];
        for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        {
            if (*it < 0 || *it >= static_cast<int>(from.size()))
                continue;
            if (flattened && (section == kSectionY1 || section == kSectionY2))
                from[static_cast<size_t>(*it)].m_bHidden = 1;
            else
                MoveGraphField(from, m_vecRemovedFields, *it, 0);
            if (section != kSectionFlyover)
                --*rows[section];
            MarkChanged(section);
        }
        if (section == kSectionY2 && graph->m_vecY2Fields.empty())
            graph->m_strY2Title = "";
    }
    FinishFieldCommand();
}

void CVantrelLegendView::OnKeepSelectedFields()
{
    if (!m_pGraphDef)
        return;
    SortSelections();
    const int section = FocusSection(m_iCurX, m_iCurY1, m_iCurY2, m_iCurFlyover);
    if (section == -1)
    {
        ShowInformation("This option is only available for Bars, lines and tips fields in the legend.");
        return;
    }
    const bool flattened = m_pGraphDef->m_bFlattened != 0;
    const std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover};
    int* rows[] = {&m_nXRows, &m_nY1Rows, &m_nY2Rows, &m_nFlyoverRows};
    const std::vector<int> selection = *selections[section];
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
    {
        std::vector<CGraphField>* fields[] = {&graph->m_vecXFields, &graph->m_vecY1Fields, &graph->m_vecY2Fields,
                                              &graph->m_vecFlyoverFields};
        std::vector<CGraphField>& from = *fields[section];
        for (int i = static_cast<int>(from.size()) - 1; i >= 0; --i)
        {
            if (std::find(selection.begin(), selection.end(), i) != selection.end())
                continue;
            if (flattened && section != kSectionFlyover)
                from[static_cast<size_t>(i)].m_bHidden = 1;
            else
                MoveGraphField(from, m_vecRemovedFields, i, 0);
            --*rows[section];
            MarkChanged(section);
        }
        if (section == kSectionY2 && graph->m_vecY2Fields.empty())
            graph->m_strY2Title = "";
    }
    FinishFieldCommand();
}

void CVantrelLegendView::FinishFieldCommand()
{
    if (m_pGraphDef->m_strDeltaOrder.Find("1") >= 0)
        if (IGraphViewHost* host = Host())
            if (CVantrelGraphDataManager* manager = host->GetGraphDataManager())
                CVantrelGraphDefinition::SortFieldsByValue(m_pGraphDef->m_vecY1Fields, *manager);
    ClearSelection();
    ResetFind(TRUE);
    RefreshSharedGraphs(TRUE);
}

void CVantrelLegendView::SetSecondaryMember(const std::function<void(CGraphField&)>& set)
{
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
        for (int index : m_vecSelY2)
            if (index >= 0 && index < static_cast<int>(graph->m_vecY2Fields.size()))
                set(graph->m_vecY2Fields[static_cast<size_t>(index)]);
    m_bY2Changed = true;
    RefreshSharedGraphs(FALSE);
}

void CVantrelLegendView::OnLineStyle(UINT id)
{
    const int style = static_cast<int>(id) - 37026;
    SetSecondaryMember([style](CGraphField& field) { field.m_iLineStyle = style; });
}

void CVantrelLegendView::OnLineWidth(UINT id)
{
    const CString width = id == 37062 ? CString("0") : CString::Formatted("%d", static_cast<int>(id) - 37033 + 2);
    SetSecondaryMember([&width](CGraphField& field) { field.m_strLineWidth = width; });
}

void CVantrelLegendView::OnWidget(UINT id)
{
    const CString widget = kWidgets[id - 37038];
    SetSecondaryMember([&widget](CGraphField& field) { field.m_strWidget = widget; });
}

void CVantrelLegendView::OnToggleBorder()
{
    if (!m_pGraphDef)
        return;
    for (int index : m_vecSelY1)
    {
        if (index < 0 || index >= static_cast<int>(m_pGraphDef->m_vecY1Fields.size()))
            continue;
        CGraphField& field = m_pGraphDef->m_vecY1Fields[static_cast<size_t>(index)];
        m_bY1Changed = true;
        if (field.m_iBorderColor == 1)
            field.m_iBorderColor = field.m_iSavedBorderColor = std::max(0, field.m_iSavedBorderColor);
        else
        {
            field.m_iSavedBorderColor = field.m_iBorderColor;
            field.m_iBorderColor = 1;
        }
    }
    RefreshSharedGraphs(FALSE);
}

void CVantrelLegendView::OnGraphType(UINT id)
{
    m_bY1Changed = true;
    if (IGraphViewHost* host = Host())
        host->OnChangeGraphType(id);
}

void CVantrelLegendView::OnHideLegend()
{
    if (IGraphWindowViews* window = GraphWindowOf(this))
        window->ShowLegend(FALSE, TRUE);
}

void CVantrelLegendView::OnColumnOptions()
{
    const CString name = GetCurrentFieldName();
    IGraphViewHost* host = Host();
    if (name.IsEmpty() || !host)
        return;
    if (!m_pEditColumnDlg)
    {
        VANTREL_LOG("Creating modeless dialog", LOG_DEBUG, "CVantrelLegendView::OnColumnOptions");
        m_pEditColumnDlg = new CVantrelEditColumnDlg(this, nullptr);
        if (!m_pEditColumnDlg->CreateModeless())
        {
            delete m_pEditColumnDlg;
            m_pEditColumnDlg = nullptr;
            return;
        }
    }
    CVantrelGraphDataManager* manager = host->GetGraphDataManager();
    const int column = manager ? manager->FindColumn(name) : -1;
    if (column < 0)
        return;
    m_pEditColumnDlg->LoadRecord(GetCurrentField(), column);
    m_pEditColumnDlg->ShowWindow(SW_SHOW);
}
