// The graph view's legend commands: show or hide, freeze, the legend menu and the frozen
// widths; the window applies the width.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CMenu.h"
#include "GraphCommandIds.h"
#include "GraphWindowViews.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

void CVantrelSRGraphView::ShowLegend(BOOL show, BOOL force)
{
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        graph->m_bHideLegend = !show;
    (m_iGraphIndex == 1 ? m_bShowLegend : m_bShowLegend2) = show;
    IGraphWindowViews* window = GraphWindowOf(this);
    if (!window)
        return;
    if (m_iGraphIndex == 1)
        window->ShowLegend(show, force);
    else
        window->ShowSecondLegend(show, force);
}

BOOL CVantrelSRGraphView::IsSingleGraph()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    return IsValid() && definition && definition->m_vecOfCollections.size() < 2;
}

BOOL CVantrelSRGraphView::IsLegendWidthFrozen()
{
    return Settings().bEnforceLegendWidth != 0;
}

void CVantrelSRGraphView::OnGraphLegendCommand(UINT id)
{
    if (id == ID_GRAPH_LEGEND_TOGGLE)
        OnViewLegend();
    else if (id == ID_GRAPH_LEGEND_FREEZE)
        OnFreezeLegend();
    else if (id == ID_GRAPH_LEGEND_MENU)
        OnShowLegendMenu();
    else if (id == ID_GRAPH_LEGEND_SHOW)
    {
        if (!IsQuietlyRefused())
            ShowLegend(TRUE, TRUE);
    }
    else if (id >= ID_GRAPH_LEGEND_WIDTH_10 && id <= ID_GRAPH_LEGEND_WIDTH_40)
        SetLegendWidth(10 + 5 * static_cast<int>(id - ID_GRAPH_LEGEND_WIDTH_10));
}

void CVantrelSRGraphView::OnViewLegend()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnViewLegend"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    // Showing or hiding the legend frees a frozen one.
    if (CVantrelPreferences::GetInt("EnforceLegendWidth", 1) == 1)
    {
        CVantrelPreferences::SetInt("EnforceLegendWidth", 0, TRUE);
        Settings().bEnforceLegendWidth = 0;
    }
    ShowLegend(!(m_iGraphIndex == 1 ? m_bShowLegend : m_bShowLegend2), FALSE);
}

void CVantrelSRGraphView::OnFreezeLegend()
{
    if (!GetMainFrame())
        return;
    int& frozen = Settings().bEnforceLegendWidth;
    frozen = frozen == 1 ? 0 : 1;
    CVantrelPreferences::SetInt("EnforceLegendWidth", frozen, TRUE);
    SetError(CString("Set freeze legend ") + (frozen ? "enabled" : "disabled"), 1);
}

void CVantrelSRGraphView::OnShowLegendMenu()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnShowLegendMenu"))
        return;
    UINT chosen = 0;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        CMenu resource;
        CMenu* menu = resource.LoadMenu(IDR_GRAPH_LEGEND_MENU) ? resource.GetSubMenu(0) : nullptr;
        if (!menu)
            return;
        const int share = Settings().iDefaultLegendPct;
        if (CMenu* widths = menu->GetSubMenu(2); widths && share >= 10 && share <= 40 && share % 5 == 0)
            widths->SetMenuDefaultItem(ID_GRAPH_LEGEND_WIDTH_10 + (share - 10) / 5, FALSE);
        chosen = TrackMenuAtCursor(*menu);
    }
    SendChosenCommand(chosen);
}

void CVantrelSRGraphView::SetLegendWidth(int percent)
{
    if (IsQuietlyRefused())
        return;
    Settings().bEnforceLegendWidth = 1;
    CVantrelPreferences::SetInt("EnforceLegendWidth", 1, TRUE);
    Settings().iDefaultLegendPct = percent;
    CVantrelPreferences::SetInt("DefaultLegendPct", percent, TRUE);
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        graph->m_bHideLegend = FALSE;
    if (GetDataManager())
        ShowLegend(TRUE, TRUE);
    SetError("Set freeze legend enabled and width to " + IntToString(percent) + "%", 1);
}
