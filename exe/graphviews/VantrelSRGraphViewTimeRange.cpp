// The graph view's time-range grouping: the grouping popup, applying a grouping or storing
// it as the default, and the bars-per-page popup.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "CMenu.h"
#include "GraphCommandIds.h"
#include "MainFrm.h"
#include "TextHelpers.h"
#include "TimeRangeGrouping.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <utility>

namespace
{
constexpr std::pair<int, UINT> kBarsItems[] = {{1, 33744},   {10, 33122},  {20, 37930},  {25, 33123},
                                               {50, 33124},  {75, 33125},  {100, 33126}, {200, 33127},
                                               {288, 37926}, {300, 33128}, {1000, 37191}, {5000, 37192}};
} // namespace

void CVantrelSRGraphView::OnShowTimeRangeMenu()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnShowTimeRangeMenu");
        return;
    }
    UINT chosen = 0;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        CVantrelQueryDefinition* definition = GetReportDefinition();
        CVantrelGraphDefinition* graph = GetGraphDefinition();
        if (!definition || !graph || definition->m_strParameterizedSQL.Find("<<TIMERANGEX>>") < 0)
        {
            if (CMainFrameLink* frame = GetMainFrame())
                frame->SetError("Set time grouping - Not available for this graph", 0, 0, 0, TRUE, TRUE);
            return;
        }
        CMenu menu;
        menu.CreatePopupMenu();
        CTimeRangeGrouping(definition->m_iDataSourceKind)
            .BuildTimeRangeGroupMenu(&menu, graph->m_iTimeRangeGroupBy,
                                     static_cast<int>(TextToDouble(definition->m_strDuration)));
        // A single grouping is no choice.
        if (menu.GetMenuItemCount() > 1)
            chosen = TrackMenuAtCursor(menu);
    }
    SendChosenCommand(chosen);
}

void CVantrelSRGraphView::OnSetTimeRange(UINT id)
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnSetTimeRange");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CMainFrameLink* frame = GetMainFrame();
    if (!frame || !definition || !graph)
        return;
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    if (id == ID_GRAPH_TIME_RANGE_DEFAULT)
    {
        CVantrelPreferences::SetInt("VKTimeRangeGroupBy", definition->m_iTimeRangeID, TRUE);
        return;
    }
    const int group = static_cast<int>(id - ID_GRAPH_TIME_RANGE_FIRST);
    const int previousGraphGroup = graph->m_iTimeRangeGroupBy;
    const int previousGroup = definition->m_iTimeRangeID;
    const CString previousSQL = definition->m_strSQL;
    graph->m_iTimeRangeGroupBy = group;
    definition->SetNumberOfRows(-1);
    {
        CWaitCursorOnUIThread wait(this);
        for (const char* token : {"<<TIMERANGEGRPBY>>", "<<TIMERANGEX>>", "<<MULTICOL>>"})
            definition->AddSeriesToken(token);
        definition->SetReportDesc(graph->m_strGraphDesc);
        definition->m_iTimeRangeID = group;
        definition->SetSQL(definition->m_strParameterizedSQL);
        if (!definition->ParameterizeSQL() || !definition->CheckSQLLibrary(FALSE, 0))
        {
            // The menu never marks a grouping that is not shown.
            graph->m_iTimeRangeGroupBy = previousGraphGroup;
            definition->m_iTimeRangeID = previousGroup;
            definition->SetSQL(previousSQL);
            return;
        }
        definition->PrepareFieldCriteria();
    }
    m_iPage = 1;
    ReloadGraph();
    if (auto* main = dynamic_cast<CMainFrame*>(frame))
        main->SetRecPositionText(GetPageText());
    frame->SetError("Set time grouping to " + CTimeRangeGrouping::GetTimeRangeGroupName(group, false), 1, 0, 0, TRUE,
                    TRUE);
}

void CVantrelSRGraphView::OnShowBarsMenu()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnShowBarsMenu");
        return;
    }
    UINT chosen = 0;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        CMenu resource;
        CMenu* menu = resource.LoadMenu(IDR_GRAPH_BARS_MENU) ? resource.GetSubMenu(0) : nullptr;
        if (!menu)
            return;
        CVantrelGraphNewDataManager* manager = GetDataManager();
        const int bars = manager && manager->IsHorizontal() ? m_iBarsPerPageHorz : m_iBarsPerPageVert;
        UINT item = ID_GRAPH_DEFINITION_GENERAL;
        for (const auto& [count, command] : kBarsItems)
            if (count == bars)
                item = command;
        menu->SetMenuDefaultItem(item, FALSE);
        chosen = TrackMenuAtCursor(*menu);
    }
    SendChosenCommand(chosen);
}
