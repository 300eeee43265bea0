// The CSV graph view's commands, its context menus, timers and keys.
#include "VantrelCSVGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CSVGraphDocLink.h"
#include "ComponentTypes.h"
#include "GraphCommandIds.h"
#include "GraphOptionCommands.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "UiIds.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphView.h"
#include "WindowRouting.h"

#include "CCmdUI.h"
#include "CMenu.h"
#include "KeyState.h"

#include <algorithm>

namespace
{
constexpr UINT kCSVRefresh = 37340;
constexpr UINT kCSVRefreshAll = 37344;
constexpr UINT kCSVRealTimeRefresh = 32958;
constexpr UINT kCSVSelectAll = 57642;
constexpr UINT kCSVSaveGraphDefinition = 32977;

// The graph type commands and the type code each sets.
constexpr std::pair<UINT, int> kCSVGraphTypes[] = {
    {ID_GRAPH_TYPE_DEFAULT, 99},  {ID_GRAPH_TYPE_VBAR, 1},       {ID_GRAPH_TYPE_STRATAHBAR, 2},
    {ID_GRAPH_TYPE_HBAR, 3},      {ID_GRAPH_TYPE_PIE, 4},        {ID_GRAPH_TYPE_AREA, 6},
    {ID_GRAPH_TYPE_STACKVBAR, 7}, {ID_GRAPH_TYPE_STACKHBAR, 8}, {ID_GRAPH_TYPE_LINE, 9},
    {ID_GRAPH_TYPE_GANTT, 10}};

// Commands the view takes so that they reach no other target.
constexpr UINT kCSVIgnored[] = {33161, 33239, 33455, 33460, 33746, 37010, 37011, 37012, 37014, 37749, 38205};

// The graph definition sheet's commands, not offered for CSV graphs.
constexpr UINT kCSVDefinitionSheets[] = {ID_GRAPH_DEFINITION_GENERAL, ID_GRAPH_DEFINITION_FLYOVER,
                                         ID_GRAPH_DEFINITION_Y2, ID_GRAPH_DEFINITION_Y1, ID_GRAPH_DEFINITION_X};

template <class List> bool CSVIdIn(const List& list, UINT id)
{
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

int CSVGraphTypeCode(UINT id)
{
    for (const auto& [command, code] : kCSVGraphTypes)
        if (command == id)
            return code;
    return -1;
}

bool IsCSVCommand(UINT id)
{
    return FindGraphOptionCommand(id) || CSVGraphTypeCode(id) >= 0 || CSVIdIn(kCSVIgnored, id) ||
           CSVIdIn(kCSVDefinitionSheets, id) || id == kCSVRefresh || id == kCSVRefreshAll ||
           id == kCSVRealTimeRefresh || id == ID_GRAPH_ALTERNATE_VIEWS || id == kCSVSelectAll || id == kCSVSaveGraphDefinition ||
           id == ID_GRAPH_TOGGLE_FORMAT || id == ID_GRAPH_NORMALIZE || id == ID_GRAPH_VAR_WIDTH ||
           id == ID_GRAPH_WAITS || id == ID_GRAPH_LEGEND_SHOW || id == ID_GRAPH_Y1_SCALE_RESET ||
           id == ID_GRAPH_Y2_SCALE_RESET || id == ID_COPY_SCREEN || id == ID_GRAPH_QUICK_VIEW ||
           id == ID_GRAPH_SAVE_IMAGE || id == ID_GRAPH_ZOOMOUT || id == ID_GRAPH_ZOOMOUT_ALL;
}
} // namespace

BOOL CVantrelCSVGraphView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if ((code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI) && IsCSVCommand(id))
    {
        if (code == CN_COMMAND)
            return handlerInfo ? TRUE : OnCSVCommand(id);
        if (auto* ui = static_cast<CCmdUI*>(extra); ui && !handlerInfo)
        {
            // No point is ever selected in this view: its quick view stays greyed.
            const bool zoom = id == ID_GRAPH_ZOOMOUT || id == ID_GRAPH_ZOOMOUT_ALL;
            const bool offered = id != ID_GRAPH_QUICK_VIEW && !CSVIdIn(kCSVIgnored, id) && (!zoom || GetZoomCount() > 0);
            ui->Enable(offered && GetMainFrame() ? TRUE : FALSE);
        }
        return TRUE;
    }
    return SRGraphView::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CVantrelCSVGraphView::OnCSVCommand(UINT id)
{
    if (CSVIdIn(kCSVIgnored, id) || id == ID_GRAPH_QUICK_VIEW || id == kCSVSelectAll)
        return TRUE;
    if (FindGraphOptionCommand(id))
    {
        OnGraphOption(id);
        return TRUE;
    }
    if (const int type = CSVGraphTypeCode(id); type >= 0)
    {
        OnChangeGraphType(type);
        return TRUE;
    }
    if (id == kCSVRefresh || id == kCSVRefreshAll)
    {
        OnViewRefresh();
        return TRUE;
    }
    if (id == ID_GRAPH_ALTERNATE_VIEWS)
    {
        // The pane is shown or hidden; it does not follow this view.
        if (!IsValid() || IsBusy())
        {
            ReportConnectionInUse("OnAlternateView");
            return TRUE;
        }
        CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
        if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
            frame->ToggleALTVIEWPane();
        return TRUE;
    }
    if (id == ID_COPY_SCREEN)
    {
        // The whole frame of the view goes to the clipboard.
        if (CWnd* frame = GetParentFrame(); frame && IsWindow(frame->GetSafeHwnd()))
            OnCopyScreen(frame->GetSafeHwnd(), FALSE, CString());
        return TRUE;
    }
    if (id == ID_GRAPH_SAVE_IMAGE)
    {
        if (RefuseWhenBusy("CVantrelCSVGraphView::OnSaveGraphImage"))
            return TRUE;
        CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
        SaveGraphFrameImage(this, GetParentFrame(), GetFileSafeTitle());
        return TRUE;
    }
    if (id == ID_GRAPH_ZOOMOUT || id == ID_GRAPH_ZOOMOUT_ALL)
    {
        OnGraphZoomout(id == ID_GRAPH_ZOOMOUT_ALL);
        return TRUE;
    }
    if (id == ID_GRAPH_TOGGLE_FORMAT)
    {
        OnToggleGraphFormat();
        return TRUE;
    }
    if (id == kCSVRealTimeRefresh)
    {
        OnRealTimeRefresh();
        return TRUE;
    }
    const char* refused = id == kCSVSaveGraphDefinition ? "CVantrelCSVGraphView::OnSaveGraphDefinition"
                          : id == ID_GRAPH_NORMALIZE    ? "CVantrelCSVGraphView::OnNormalizeView"
                          : id == ID_GRAPH_VAR_WIDTH    ? "CVantrelCSVGraphView::OnVarWidthView"
                          : id == ID_GRAPH_WAITS        ? "CVantrelCSVGraphView::OnWaitsToggle"
                                                        : nullptr;
    if (refused)
    {
        if (RefuseWhenBusy(refused))
            return TRUE;
        CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
        // Normalise, variable width and waits change nothing in this view; it saves no definition.
        if (id == kCSVSaveGraphDefinition)
            SetError(kNotImplementedText, 0);
        return TRUE;
    }
    if (IsQuietlyRefused())
        return TRUE;
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (CSVIdIn(kCSVDefinitionSheets, id))
        SetError(kNotImplementedText, 0);
    else if (id == ID_GRAPH_LEGEND_SHOW && graph)
    {
        graph->m_bHideLegend = FALSE;
        ShowLegend(TRUE, TRUE);
    }
    else if (id == ID_GRAPH_Y1_SCALE_RESET && graph)
    {
        graph->m_bSyncScales = FALSE;
        graph->m_strY1ScaleMax.Empty();
        ShowOptionText("Y1 scale reset");
    }
    else if (id == ID_GRAPH_Y2_SCALE_RESET && graph)
    {
        graph->m_strY2ScaleMax.Empty();
        ShowOptionText("Y2 scale reset");
    }
    return TRUE;
}

void CVantrelCSVGraphView::OnGraphOption(UINT id)
{
    const CGraphOptionCommand* command = FindGraphOptionCommand(id);
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!command || IsQuietlyRefused())
        return;
    CGraphViewSettings& settings = Settings();
    const auto storeClassWide = [&](int& setting)
    {
        setting = command->value;
        CVantrelPreferences::SetInt(command->key, setting, TRUE);
        ApplyGraphOptions(TRUE);
        ShowOptionText(GraphOptionText(*command, setting));
    };
    switch (command->group)
    {
    case GraphOptionGroup::BarsPerPage:
        if (graph)
        {
            graph->m_iBarsPerPage = command->value;
            ApplyGraphOptions(TRUE);
            ShowOptionText(GraphOptionText(*command, command->value));
        }
        break;
    case GraphOptionGroup::BarsDefault:
        // Only the horizontal default is set by this view.
        if (graph)
        {
            m_iBarsPerPageHorz = graph->m_iBarsPerPage;
            const CString text = IntToString(m_iBarsPerPageHorz);
            CVantrelPreferences::SetString("BarsPerPageHorz", text, TRUE);
            ShowOptionText("Set Horizontal bars default value to " + text);
        }
        break;
    case GraphOptionGroup::BorderLimit:
        storeClassWide(settings.iBorderMax);
        break;
    case GraphOptionGroup::SelectionWidth:
        storeClassWide(settings.iSelectionWidth);
        break;
    case GraphOptionGroup::SituationsWidth:
        storeClassWide(settings.iSituationsWidth);
        break;
    case GraphOptionGroup::PieStyle:
        if (graph)
        {
            graph->m_iPieStyle = command->value;
            ApplyGraphOptions(TRUE);
            ShowOptionText(GraphOptionText(*command, command->value));
        }
        break;
    case GraphOptionGroup::WidgetSize:
        settings.strWidgetSize = IntToString(command->value);
        CVantrelPreferences::SetString("WidgetSize", settings.strWidgetSize, TRUE);
        ApplyGraphOptions(TRUE);
        ShowOptionText(GraphOptionText(*command, command->value));
        break;
    case GraphOptionGroup::Toggle:
    {
        // The axis switches are no options of this view.
        int* flag =
            GraphToggleFlag(static_cast<GraphToggle>(command->value), settings, m_bUseHatchings, nullptr, nullptr);
        if (!flag)
            return;
        *flag = *flag ? 0 : 1;
        CVantrelPreferences::SetInt(command->key, *flag, TRUE);
        ApplyGraphOptions(TRUE);
        ShowOptionText(GraphOptionText(*command, *flag));
        break;
    }
    }
}

void CVantrelCSVGraphView::OnChangeGraphType(int code)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!IsValid() || !GetMainFrame() || !graph || RefuseWhenBusy("CVantrelCSVGraphView::OnChangeGraphType"))
        return;
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    ClearFindState(FALSE, FALSE);
    if (m_iNormalizedView || m_iVariableWidth)
    {
        SetError("Unable to change the graph type when normalize and/or variable width graph options are enabled.",
                 0);
        return;
    }
    m_iHoveredPoint = -1;
    graph->m_iGraphType = code;
    // Gantt keeps its name and loses its Y2 axis; any other code decides the type alone.
    if (code == 10)
    {
        graph->m_bHasY2Axis = FALSE;
        graph->m_strGraphType = "GANTT";
    }
    else
        graph->m_strGraphType.Empty();
    ApplyGraphOptions(TRUE);
}

void CVantrelCSVGraphView::OnToggleGraphFormat()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CCSVGraphDocLink* document = GetCSVDocument();
    if (!GetMainFrame() || !graph || !document || RefuseWhenBusy("CVantrelCSVGraphView::OnToggleGraphFormat"))
        return;
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    ClearFindState(FALSE, FALSE);
    m_iHoveredPoint = -1;
    const CString flag = document->GetCatalogFlag();
    CString& type = graph->m_strGraphType;
    if (flag == "1")
    {
        const bool vertical = type != "STRATAVBAR";
        type = vertical ? "STRATAVBAR" : "STRATAHBAR";
        graph->m_iGraphType = vertical ? 0 : 2;
    }
    else if (type != "LINE")
    {
        type = "LINE";
        graph->m_iGraphType = 9;
    }
    else
    {
        type = "STRATAVBAR";
        graph->m_iGraphType = 0;
        for (CGraphField& field : graph->m_vecY1Fields)
        {
            field.m_iBorderWidth = 1;
            field.m_iBorderColor = 0;
        }
    }
    const CString key = "ToggleFormat_" + ::GetComponentCode(document->GetComponentType()) + "_" +
                        document->m_strCategory + "_" + document->m_strSubType + "_" + flag;
    CVantrelPreferences::SetString(key, type != graph->m_strDefinedGraphType ? "1" : "0", TRUE);
}

void CVantrelCSVGraphView::RestartRealTimeTimer()
{
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame());
    CCSVGraphDocLink* document = GetCSVDocument();
    if (!viewer || !document || !GetSafeHwnd())
        return;
    KillTimer(kRealTimeTimer);
    if (viewer->IsRefreshRealTimeData() && document->IsAutoRefresh())
        SetTimer(kRealTimeTimer, static_cast<UINT>(viewer->GetRefreshInterval()), nullptr);
}

void CVantrelCSVGraphView::OnRealTimeRefresh()
{
    if (IsQuietlyRefused())
        return;
    m_iHoveredPoint = -1;
    if (auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame()))
        viewer->ToggleRefreshRealTimeData();
    RestartRealTimeTimer();
}

void CVantrelCSVGraphView::OnTimer(UINT_PTR id)
{
    if (!GetMainFrame() || CMenu::IsPopupMenuActive())
        return;
    // While the frame refreshes in real time and the document reads its source again, each
    // tick refreshes the graph.
    if (id == kRealTimeTimer)
    {
        auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(GetMainFrame());
        CCSVGraphDocLink* document = GetCSVDocument();
        KillTimer(id);
        if (viewer && document && viewer->IsRefreshRealTimeData() && document->IsAutoRefresh())
        {
            if (!IsBusy())
                OnViewRefresh();
            SetTimer(kRealTimeTimer, static_cast<UINT>(viewer->GetRefreshInterval()), nullptr);
        }
        return;
    }
    SRGraphView::OnTimer(id);
}

void CVantrelCSVGraphView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == 'A' && (GetKeyState(VK_CONTROL) & 0x8000))
    {
        SendMessage(WM_COMMAND, kCSVSelectAll, 0);
        return;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

void CVantrelCSVGraphView::OnDestroy()
{
    KillTimer(kRealTimeTimer);
    SRGraphView::OnDestroy();
}

void CVantrelCSVGraphView::OnContextMenu(CWnd*, CPoint)
{
    constexpr const char* kMethod = "CVantrelCSVGraphView::OnContextMenu";
    if (!IsValid() || RefuseWhenBusy(kMethod))
        return;
    // Before the graph is built its bars' menu has nothing to act on: the view's own menu shows.
    if (!m_bReady)
    {
        ShowDefaultContextMenu();
        return;
    }
    UINT chosen = 0;
    {
        CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
        if (!GetGraphDefinition())
            return;
        CMenu resource;
        CMenu* menu = resource.LoadMenu(kContextMenuID) ? resource.GetSubMenu(0) : nullptr;
        if (!menu || g_bGeneratingReports.load())
            return;
        if (!CMenu::FromHandle(menu->GetSafeHmenu()))
        {
            LogMsg("CVantrelCSVGraphView::OnContextMenu m_hMenu invalid", 2);
            return;
        }
        menu->EnableMenuItem(ID_GRAPH_QUICK_VIEW, MF_BYCOMMAND | MF_GRAYED);
        if (GetZoomCount() > 0)
            menu->InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_GRAPH_ZOOMOUT, "Zoom Out");
        CPoint cursor;
        GetCursorPos(&cursor);
        chosen = TrackContextMenuCommand(menu, this, cursor.x, cursor.y, FALSE, FALSE);
    }
    // The command runs once the menu and the busy mark are gone.
    if (chosen && IsValid())
        SendMessage(WM_COMMAND, chosen, 0);
}

void CVantrelCSVGraphView::ShowDefaultContextMenu()
{
    CMenu resource;
    CMenu* menu = resource.LoadMenu(kDefaultMenuID) ? resource.GetSubMenu(0) : nullptr;
    if (!menu)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(menu, this, cursor.x, cursor.y, FALSE, FALSE);
}
