// The graph view's type, format, normalising, scale, threshold, stacked-limit and job
// filter commands: they change the report's graph definition for the window's life.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "ComponentTypes.h"
#include "GraphCatalogLoader.h"
#include "GraphCommandIds.h"
#include "NumberText.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{
// Type codes of the type commands; 99 draws strata vertical bars.
constexpr std::pair<UINT, int> kTypeCommands[] = {
    {ID_GRAPH_TYPE_DEFAULT, 99},  {ID_GRAPH_TYPE_VBAR, 1},      {ID_GRAPH_TYPE_STRATAHBAR, 2},
    {ID_GRAPH_TYPE_HBAR, 3},      {ID_GRAPH_TYPE_PIE, 4},       {ID_GRAPH_TYPE_AREA, 6},
    {ID_GRAPH_TYPE_STACKVBAR, 7}, {ID_GRAPH_TYPE_STACKHBAR, 8}, {ID_GRAPH_TYPE_LINE, 9},
    {ID_GRAPH_TYPE_GANTT, 10},
};

int TypeOfCommand(UINT id)
{
    for (const auto& [command, type] : kTypeCommands)
        if (command == id)
            return type;
    return -1;
}

// A number text; one that reads as no finite number counts as 0 (automatic).
double NumberOf(const CString& text)
{
    const double value = TextToDouble(text);
    return std::isfinite(value) ? value : 0;
}

struct ScaleCommand
{
    UINT id;
    enum Kind
    {
        Y1Factor,
        Y1Reset,
        Y2Factor,
        Y2Maximum,
        Y2Reset,
        Threshold,
        StackedLimit,
    } kind;
    double value;
};

constexpr ScaleCommand kScaleCommands[] = {
    {33108, ScaleCommand::Y1Factor, 0.1},      {33109, ScaleCommand::Y1Factor, 0.25},
    {33110, ScaleCommand::Y1Factor, 0.5},      {33111, ScaleCommand::Y1Factor, 0.75},
    {33115, ScaleCommand::Y1Factor, 1.5},      {33117, ScaleCommand::Y1Factor, 2.0},
    {33130, ScaleCommand::Y1Factor, 0.01},     {33112, ScaleCommand::Y1Reset, 0},
    {33164, ScaleCommand::Y2Factor, 0.1},      {33165, ScaleCommand::Y2Factor, 0.25},
    {33166, ScaleCommand::Y2Factor, 0.5},      {33167, ScaleCommand::Y2Factor, 0.75},
    {33168, ScaleCommand::Y2Factor, 1.5},      {33169, ScaleCommand::Y2Factor, 2.0},
    {33163, ScaleCommand::Y2Factor, 0.01},     {33170, ScaleCommand::Y2Reset, 0},
    {37293, ScaleCommand::Y2Maximum, 25},      {37294, ScaleCommand::Y2Maximum, 100},
    {37295, ScaleCommand::Y2Maximum, 125},     {37296, ScaleCommand::Y2Maximum, 150},
    {33664, ScaleCommand::Threshold, 0.1},     {33665, ScaleCommand::Threshold, 0.2},
    {33667, ScaleCommand::Threshold, 0.3},     {33668, ScaleCommand::Threshold, 0.4},
    {33666, ScaleCommand::Threshold, 0.5},     {33669, ScaleCommand::Threshold, 0.6},
    {33670, ScaleCommand::Threshold, 0.7},     {33671, ScaleCommand::Threshold, 0.8},
    {33672, ScaleCommand::Threshold, 0.9},     {33673, ScaleCommand::Threshold, -1},
    {38257, ScaleCommand::StackedLimit, 5},    {38258, ScaleCommand::StackedLimit, 8},
    {38259, ScaleCommand::StackedLimit, 10},   {38260, ScaleCommand::StackedLimit, 12},
    {38261, ScaleCommand::StackedLimit, 15},   {38262, ScaleCommand::StackedLimit, 20},
    {38263, ScaleCommand::StackedLimit, 25},
};
} // namespace

void CVantrelSRGraphView::OnGraphTypeCommand(UINT id)
{
    if (const int type = TypeOfCommand(id); type >= 0)
        OnChangeGraphType(type);
    else if (id == ID_GRAPH_PIE_OF_SELECTION)
        OnPieOfSelection();
    else if (id == ID_GRAPH_TOGGLE_FORMAT)
        OnToggleGraphFormat();
    else if (id == ID_GRAPH_NORMALIZE)
        OnNormalizeView();
    else if (id == ID_GRAPH_VAR_WIDTH)
        OnVarWidthView();
    else if (id == ID_GRAPH_WAITS)
        OnWaitsToggle();
}

void CVantrelSRGraphView::OnChangeGraphType(UINT command)
{
    if (const int type = TypeOfCommand(command); type >= 0)
        OnChangeGraphType(type);
}

void CVantrelSRGraphView::OnChangeGraphType(int type)
{
    if (IsQuietlyRefused() || RefuseWhenBusy("CVantrelSRGraphView::OnChangeGraphType"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!manager || !graph || manager->m_bNormalize || manager->m_bUseVarWidths)
    {
        ShowOptionText("Unable to change the graph type when normalize and/or variable width graph options are "
                       "enabled.");
        return;
    }
    m_iLoadedPage = -1;
    graph->m_iGraphType = type;
    if (type == 10)
    {
        graph->m_bHasY2Axis = FALSE;
        graph->m_strGraphType = "GANTT";
    }
    else
        graph->m_strGraphType.Empty();
    ApplyGraphOptions(TRUE);
}

void CVantrelSRGraphView::OnPieOfSelection()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsQuietlyRefused() || !manager)
        return;
    const bool selected = m_bPointSelected && m_iSelPoint > 0;
    // The selected bar's record, counted from 1, whichever way the page runs.
    const int position = selected ? manager->BarToRecord(m_iSelPoint) + 1 : manager->m_iFirstRow;
    OnChangeGraphType(4);
    if (selected)
        ShowPosition(position, TRUE, TRUE, TRUE, FALSE);
    SetBarsPerPage(1, TRUE);
}

void CVantrelSRGraphView::OnToggleGraphFormat()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnToggleGraphFormat"))
        return;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!definition || !graph)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    const auto show = [graph](const char* type, int code)
    {
        graph->m_strGraphType = type;
        graph->m_iGraphType = code;
    };
    if (definition->m_strReportRankings == "1")
        graph->m_strGraphType != "STRATAVBAR" ? show("STRATAVBAR", 0) : show("STRATAHBAR", 2);
    else if (graph->m_strGraphType != "LINE")
        show("LINE", 9);
    else
    {
        show("STRATAVBAR", 0);
        // The fields' line widths return to those of a new field.
        const CGraphField fresh;
        for (CGraphField& field : graph->m_vecY1Fields)
        {
            field.m_iBorderWidth = fresh.m_iBorderWidth;
            field.m_iHighlightWidth = fresh.m_iHighlightWidth;
        }
    }
    const CString key = "ToggleFormat_" + ::GetComponentCode(definition->m_iComponentType) + "_" +
                        definition->m_strReportCategory + "_" + definition->m_strReportSubType + "_" +
                        definition->m_strReportRankings;
    CVantrelPreferences::SetString(key, graph->m_strGraphType != graph->m_strDefinedGraphType ? "1" : "0", TRUE);
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
}

void CVantrelSRGraphView::OnNormalizeView()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnNormalizeView"))
        return;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    manager->m_bNormalize = !manager->m_bNormalize;
    m_bNormalized = manager->m_bNormalize;
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
}

void CVantrelSRGraphView::OnVarWidthView()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnVarWidthView"))
        return;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    manager->m_bUseVarWidths = !manager->m_bUseVarWidths;
    m_bVarWidth = manager->m_bUseVarWidths;
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
}

void CVantrelSRGraphView::OnWaitsToggle()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnWaitsToggle"))
        return;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    if (!definition)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    StartTiming();
    const BOOL wasShown = definition->m_iWaitsGraphValue != 0;
    CVantrelGraphDefinition* graph = definition->m_pGraphDefinition;
    if (wasShown && graph)
    {
        // The catalogue's own series come back.
        const CReportCatalogFilter filter = definition->GetReportCatalogFilter();
        CReportCatalogEntry entry;
        entry.m_strComponent = filter.m_strComponentCode;
        entry.m_strReportSubType = filter.m_strSubType;
        entry.m_strReportRankings = filter.m_strRankings;
        entry.m_strVersionCondition = filter.m_strVersionCondition;
        entry.m_strReportOSVRM = definition->GetReportVRM();
        entry.m_strGraphID = IntToString(static_cast<int>(graph->m_lGraphID));
        entry.m_strReportCategory = definition->m_strReportCategory;
        const std::unique_ptr<CVantrelGraphDefinition> stored(
            LoadGraphDefinition(this, "LOCAL_VANTREL_" + entry.m_strComponent, entry));
        if (stored)
            graph->m_vecY1Fields = stored->m_vecY1Fields;
    }
    CReportCatalogEntry release;
    release.m_strReportOSVRM = definition->GetReportVRM();
    definition->ApplyCatalogEntry(release, wasShown ? 0 : 1);
    m_bWaitsToggle = !wasShown;
    // The rebuilt statement selects the series' columns: it runs again.
    ReloadGraph();
}

void CVantrelSRGraphView::OnGraphScaleCommand(UINT id)
{
    for (const ScaleCommand& command : kScaleCommands)
    {
        if (command.id != id)
            continue;
        switch (command.kind)
        {
        case ScaleCommand::Y1Factor:
            ScaleY1(command.value);
            break;
        case ScaleCommand::Y1Reset:
            ResetY1Scale();
            break;
        case ScaleCommand::Y2Factor:
            ScaleY2(command.value);
            break;
        case ScaleCommand::Y2Maximum:
            SetY2Maximum(command.value);
            break;
        case ScaleCommand::Y2Reset:
            ResetY2Scale();
            break;
        case ScaleCommand::Threshold:
            SetY2Threshold(command.value);
            break;
        case ScaleCommand::StackedLimit:
            SetStackedFilterLimit(static_cast<int>(command.value));
            break;
        }
        return;
    }
}

namespace
{
// The fixed maximum times the factor, from the page's maximum while the scale is automatic.
CString ScaledMaximum(const CString& fixed, const CString& pageMaximum, double factor)
{
    double maximum = NumberOf(fixed);
    if (maximum == 0)
        maximum = NumberOf(pageMaximum);
    return FormatDouble(maximum * factor, 3);
}
} // namespace

void CVantrelSRGraphView::ScaleY1(double factor)
{
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        ScaleAxis(graph->m_strY1ScaleMax, graph->m_strY1CurrentPageMax, factor, "Y1");
}

void CVantrelSRGraphView::ResetY1Scale()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_bSyncScales = FALSE;
    graph->m_strY1ScaleMax.Empty();
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
    ShowOptionText("Y1 scale reset");
}

void CVantrelSRGraphView::ScaleY2(double factor)
{
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        ScaleAxis(graph->m_strY2ScaleMax, graph->m_strY2CurrentPageMax, factor, "Y2");
}

void CVantrelSRGraphView::ScaleAxis(CString& fixed, const CString& pageMaximum, double factor, const char* axis)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_bSyncScales = FALSE;
    fixed = ScaledMaximum(fixed, pageMaximum, factor);
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
    ShowOptionText(CString(axis) + " scale set to " + fixed);
}

void CVantrelSRGraphView::SetY2Maximum(double maximum)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_bSyncScales = FALSE;
    graph->m_strY2ScaleMax = FormatDouble(maximum, 3);
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
    ShowOptionText("Y2 scale set to " + graph->m_strY2ScaleMax);
}

void CVantrelSRGraphView::ResetY2Scale()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_strY2ScaleMax.Empty();
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
    ShowOptionText("Y2 scale reset");
}

void CVantrelSRGraphView::SetY2Threshold(double fraction)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    m_dY2ThresholdFraction = fraction;
    double threshold = -1;
    if (fraction != -1)
    {
        double base = NumberOf(graph->m_strY2ScaleMax);
        if (base == 0)
            base = NumberOf(graph->m_strY2CurrentPageMax) * 1.1;
        threshold = base * fraction;
    }
    // Over an empty page maximum there is no line to draw.
    graph->m_dY2Threshold = threshold > 0 ? threshold : -1;
    ApplyGraphOptions(TRUE);
    ShowOptionText(fraction == -1 ? CString("Y2 threshold removed")
                                  : "Y2 threshold set to " + FormatDouble(threshold, 2));
}

void CVantrelSRGraphView::SetStackedFilterLimit(int limit)
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !definition || !graph || !graph->m_bFlattened || graph->m_strStackedField.IsEmpty() ||
        definition->m_strParameterizedSQL.Find("<<STACKEDFILTER>>") < 0)
        return;
    graph->m_strStackedFilter = IntToString(limit);
    definition->SetSQLErrorPosition(-1, CString());
    definition->SetSQL(definition->m_strParameterizedSQL);
    definition->SetParameter("<<STACKEDFILTER>>", graph->m_strStackedFilter, 1);
    definition->ParameterizeSQL();
    ReloadGraph();
    ShowOptionText("Flattened filter (limit) set to " + IntToString(limit));
}

void CVantrelSRGraphView::OnJobFilterCommand(UINT id)
{
    SetJobFilterMode(id == ID_GRAPH_JOB_FILTER_ALL ? 0 : (id == ID_GRAPH_JOB_FILTER_SELECTED ? 1 : 2));
}

void CVantrelSRGraphView::SetJobFilterMode(int mode)
{
    if (RefuseWhenBusy("CVantrelSRGraphView::SetJobFilterMode"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    if (IsQuietlyRefused())
        return;
    CVantrelPreferences::SetInt("CreateJobSumFilterMode", mode, TRUE);
    if (CVantrelGraphNewDataManager* manager = GetDataManager())
        manager->m_pDefinition->m_iJobSumFilterMode = mode;
}
