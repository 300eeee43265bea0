// The enabling and check-mark rules of the graph view's commands, one table by id. The
// rules only read state, except that the bars-per-page rule fills in a missing value.
#include "VantrelSRGraphView.h"

#include "CCmdUI.h"
#include "GraphCommandIds.h"
#include "GraphCommandRules.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelQueryDefinition.h"

#include <functional>
#include <utility>

namespace
{
using Rule = std::function<void(CVantrelSRGraphView&, CCmdUI&, int value)>;

struct RuleRow
{
    UINT id;
    int value;
    Rule rule;
};

void AlwaysEnabled(CVantrelSRGraphView&, CCmdUI& ui, int)
{
    ui.Enable(TRUE);
}

void Check(CCmdUI& ui, bool on)
{
    ui.Enable(TRUE);
    ui.SetCheck(on ? 1 : 0);
}

void BarsPerPage(CVantrelSRGraphView& view, CCmdUI& ui, int value)
{
    ui.Enable(TRUE);
    CVantrelGraphDefinition* graph = view.GetGraphDefinition();
    if (!graph)
        return;
    if (graph->m_iBarsPerPage == -1)
    {
        CVantrelGraphNewDataManager* manager = view.GetDataManager();
        graph->m_iBarsPerPage =
            manager && manager->IsHorizontal() ? view.m_iBarsPerPageHorz : view.m_iBarsPerPageVert;
    }
    ui.SetCheck(graph->m_iBarsPerPage == value ? 1 : 0);
}

const CString& GraphType(CVantrelSRGraphView& view)
{
    static const CString none;
    CVantrelGraphDefinition* graph = view.GetGraphDefinition();
    return graph ? graph->m_strGraphType : none;
}

std::vector<RuleRow> MakeRules()
{
    using S = CVantrelSRGraphView;
    std::vector<RuleRow> rows;
    const auto add = [&rows](std::initializer_list<std::pair<UINT, int>> ids, const Rule& rule)
    {
        for (const auto& [id, value] : ids)
            rows.push_back({id, value, rule});
    };
    add({{32852, 0}, {32977, 0}, {32978, 0}, {32982, 0}, {33073, 0}, {33074, 0}, {33089, 0}, {33108, 0},
         {33109, 0}, {33110, 0}, {33111, 0}, {33112, 0}, {33115, 0}, {33117, 0}, {33130, 0}, {33149, 0},
         {33187, 0}, {37340, 0}, {37344, 0}, {37749, 0}, {37920, 0}, {37929, 0}, {37933, 0}, {38127, 0},
         {38205, 0}, {57642, 0}},
        AlwaysEnabled);
    add({{33744, 1}, {33122, 10}, {37930, 20}, {33123, 25}, {33124, 50}, {33125, 75}, {33126, 100}, {33127, 200},
         {37926, 288}, {33128, 300}, {37191, 1000}, {37192, 5000}},
        BarsPerPage);
    add({{38004, 100}, {38005, 150}, {38006, 200}, {38007, 300}, {38040, 500}, {38041, 1000}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iBorderMax == v); });
    add({{37994, 2}, {37995, 3}, {37996, 4}, {37997, 5}, {37998, 6}, {37999, 7}, {38000, 8}, {38001, 9}, {38002, 10}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iSelectionWidth == v); });
    add({{37991, 25}, {37990, 50}, {37989, 100}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iSituationsWidth == v); });
    add({{38008, 5}, {38009, 7}, {38010, 10}, {38011, 12}, {38012, 15}, {38043, 20}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().strWidgetSize == IntToString(v)); });
    add({{37975, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bAutoScaling == 1); });
    add({{37978, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bEnableWidgets == 1); });
    add({{38046, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bShowTablePos == 1); });
    add({{37982, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bContrastSituations == 1); });
    add({{37984, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bSituationsMultiples == 1); });
    add({{37976, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bUseHatchings == 1); });
    add({{37229, 0}, {37230, 0}, {37231, 0}, {37232, 0}, {37233, 0}, {37234, 0}, {37236, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            if (view.IsValid() && view.GetGraphDefinition())
                ui.Enable(GraphType(view) == "PIE");
        });
    add({{33163, 0}, {33164, 0}, {33165, 0}, {33166, 0}, {33167, 0}, {33168, 0}, {33169, 0}, {33170, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            if (view.IsValid() && view.GetGraphDefinition())
                ui.Enable(view.GetGraphDefinition()->m_bHasY2Axis);
        });
    add({{37293, 25}, {37294, 100}, {37295, 125}, {37296, 150}},
        [](S& view, CCmdUI& ui, int v)
        {
            CVantrelGraphDefinition* graph = view.GetGraphDefinition();
            Check(ui, graph && graph->m_strY2ScaleMax == IntToString(v));
        });
    // The threshold items' numbers in tenths; -10 removes it.
    add({{33664, 1}, {33665, 2}, {33667, 3}, {33668, 4}, {33666, 5}, {33669, 6}, {33670, 7}, {33671, 8}, {33672, 9},
         {33673, -10}},
        [](S& view, CCmdUI& ui, int v)
        {
            CVantrelGraphDefinition* graph = view.GetGraphDefinition();
            Check(ui, graph && graph->m_dY2Threshold == v / 10.0);
        });
    add({{38257, 5}, {38258, 8}, {38259, 10}, {38260, 12}, {38261, 15}, {38262, 20}, {38263, 25}},
        [](S& view, CCmdUI& ui, int v)
        {
            if (!view.IsValid())
                return;
            CVantrelQueryDefinition* definition = view.GetReportDefinition();
            CVantrelGraphDefinition* graph = view.GetGraphDefinition();
            const bool on = definition && graph && graph->m_bFlattened && !graph->m_strStackedField.IsEmpty() &&
                            definition->m_strParameterizedSQL.Find("<<STACKEDFILTER>>") >= 0;
            ui.Enable(on);
            if (on)
                ui.SetCheck(TextToInt(graph->m_strStackedFilter) == v ? 1 : 0);
        });
    add({{37152, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            const CGraphFeatures features = GraphFeaturesOf(view);
            ui.Enable(features.lineOrStrata);
            ui.SetCheck(features.typeChanged ? 1 : 0);
        });
    add({{33198, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            const bool on = GraphFeaturesOf(view).singleStrata;
            ui.Enable(on);
            if (on)
                ui.SetCheck(view.m_bNormalized ? 1 : 0);
        });
    add({{33199, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            const bool on = GraphFeaturesOf(view).separatedStrata;
            ui.Enable(on);
            if (on)
                ui.SetCheck(view.m_bVarWidth ? 1 : 0);
        });
    add({{33349, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            ui.Enable(GraphFeaturesOf(view).countAxis);
            ui.SetCheck(view.m_bWaitsToggle ? 1 : 0);
        });
    add({{38016, 6}, {38017, 7}, {38018, 8}, {38019, 9}, {38020, 10}, {38021, 11}, {38022, 12}, {38023, 15}},
        [](S& view, CCmdUI& ui, int v) { Check(ui, !view.m_bFontSizeAuto && view.m_iFontSize == v); });
    add({{38044, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bFontSizeAuto || view.m_iFontSize == -1); });
    add({{38048, 15}, {37951, 30}, {37952, 40}, {37953, 50}, {37954, 60}, {37965, 75}, {37966, 100}, {37967, 250}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iHorzLabelLimit == v); });
    add({{38047, 15}, {37959, 30}, {37960, 40}, {37961, 50}, {37962, 60}, {37963, 75}, {37964, 100}, {37968, 250}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iVertLabelLimit == v); });
    add({{37776, 100}, {37777, 90}, {37778, 80}, {37779, 70}, {37780, 60}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iTitleMargin == v); });
    add({{37710, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bXAxisDates != 0); });
    add({{37711, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bShowMilliseconds != 0); });
    add({{37712, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bXAxisTips != 0); });
    add({{38038, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bShowXAxis != 0); });
    add({{38039, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bShowY2Axis != 0); });
    add({{37935, 10}, {37936, 15}, {37937, 20}, {37938, 25}, {37939, 30}, {37940, 35}, {37941, 40}},
        [](S&, CCmdUI& ui, int v) { Check(ui, S::Settings().iDefaultLegendPct == v); });
    add({{37923, 0}}, [](S&, CCmdUI& ui, int) { Check(ui, S::Settings().bEnforceLegendWidth != 0); });
    add({{33133, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            ui.Enable(S::Settings().bEnforceLegendWidth == 0);
            ui.SetCheck((view.m_iGraphIndex == 1 ? view.m_bShowLegend : view.m_bShowLegend2) ? 1 : 0);
        });
    add({{33380, 0}, {33381, 1}, {37892, 2}},
        [](S& view, CCmdUI& ui, int v)
        {
            ui.Enable(view.m_bCompareLinked);
            ui.SetCheck((v == 0 ? view.m_bSyncScroll : (v == 1 ? view.m_bSyncY1 : view.m_bSyncY2)) ? 1 : 0);
        });
    add({{33191, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            auto* window = dynamic_cast<CVantrelGraphWnd*>(view.GetParentFrame());
            CWnd* sql = window ? window->GetSQLView() : nullptr;
            ui.Enable(sql && sql->GetSafeHwnd());
            ui.SetCheck(window && !window->IsSQLEditorHidden() ? 1 : 0);
        });
    add({{33239, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bShowDataTable != 0);
                                                       ui.Enable(view.GetGraphDataView() != nullptr); });
    add({{37863, 0}}, [](S& view, CCmdUI& ui, int) { Check(ui, view.m_bDataTableOnly != 0);
                                                       ui.Enable(view.GetGraphDataView() != nullptr); });
    add({{37571, 0}, {37572, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            CVantrelQueryDefinition* definition = view.GetReportDefinition();
            ui.Enable(definition && definition->m_vecOfCollections.size() == 1 &&
                      (ui.m_nID == 37571 || view.IsValid()));
        });
    add({{33219, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            CVantrelQueryDefinition* definition = view.GetReportDefinition();
            ui.Enable(definition && definition->m_strParameterizedSQL.Find("<<TIMERANGEX>>") >= 0);
        });
    add({{32940, 0}, {37001, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            if (view.IsValid())
                ui.Enable(view.GetZoomCount() != 0);
        });
    add({{37010, 0}, {37011, 0}, {37012, 0}, {37014, 0}},
        [](S& view, CCmdUI& ui, int) { ui.Enable(view.GetDataManager() != nullptr); });
    add({{32848, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            std::vector<int> rows;
            CVantrelGraphNewDataManager* manager = view.GetDataManager();
            ui.Enable(manager && manager->GetSelectedRows(rows) && !rows.empty());
        });
    add({{38406, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            if (!view.GetSafeHwnd())
                return;
            CVantrelGraphNewDataManager* manager = view.GetDataManager();
            ui.Enable(manager && (!manager->HasConnection() || manager->IsConnectionLost()));
        });
    add({{32896, 0}},
        [](S& view, CCmdUI& ui, int)
        {
            CVantrelGraphDefinition* graph = view.GetGraphDefinition();
            ui.Enable(!(graph && graph->m_bFlattened && !graph->m_strStackedField.IsEmpty()));
        });
    return rows;
}

const std::vector<RuleRow>& Rules()
{
    static const std::vector<RuleRow> rules = MakeRules();
    return rules;
}
} // namespace

CGraphFeatures GraphFeaturesOf(CVantrelSRGraphView& view)
{
    CGraphFeatures features;
    CVantrelQueryDefinition* definition = view.GetReportDefinition();
    CVantrelGraphDefinition* graph = view.GetGraphDefinition();
    if (!definition || !graph)
        return features;
    const CString& type = graph->m_strGraphType;
    const bool separator = !graph->m_strXFieldSeparator.IsEmpty();
    features.separatedStrata = separator && type == "STRATAVBAR";
    features.singleStrata = features.separatedStrata && graph->m_vecXFields.size() == 1;
    features.lineOrStrata = definition->m_strReportRankings == "1" ? (type == "STRATAVBAR" || type == "STRATAHBAR")
                                                                   : (type == "LINE" || type == "STRATAVBAR");
    features.typeChanged = type != graph->m_strDefinedGraphType;
    if (type != "PIE" && !graph->m_vecY1Fields.empty())
    {
        const CString& first = graph->m_vecY1Fields.front().m_strName;
        features.countAxis = first.Left(4) == "TIME" || first.Left(5) == "COUNT";
    }
    return features;
}

BOOL UpdateGraphCommand(CVantrelSRGraphView& view, CCmdUI& ui)
{
    for (const RuleRow& row : Rules())
        if (row.id == ui.m_nID)
        {
            row.rule(view, ui, row.value);
            return TRUE;
        }
    return FALSE;
}

void CVantrelSRGraphView::OnUpdateGraphCommand(CCmdUI* ui)
{
    if (ui)
        UpdateGraphCommand(*this, *ui);
}
