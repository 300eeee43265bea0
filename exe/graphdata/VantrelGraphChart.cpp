// The chart of a page: displays by graph type, one style per series, the values, the
// threshold, marks, situations and labels, after the GDI guard.
#include "VantrelGraphNewDataManager.h"

#include "GraphLegend.h"
#include "GraphPalettes.h"
#include "GraphViewHost.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "SRGraph.h"
#include "SRGraphTitle.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"

#include <array>

namespace
{
constexpr const char* kGDIRefusal =
    "This graph cannot be opened because the GDI limit has been exceeded or would be by proceeding.  You should "
    "close down several graphs immediately to avoid crashing.  Also from the Main Window use the Edit -> Increase "
    "Windows GDI limit option to increase the # of graphs you can open at once.";
constexpr int kFrameSolid = 4;
constexpr int kPercentMeasurement = 3;

struct TypeRow
{
    int index;
    const char* text;
    int style;
    bool horizontal;
};
constexpr std::array<TypeRow, 8> kTypeRows{{{1, "VBAR", 3, false},
                                            {4, "PIE", 13, false},
                                            {2, "STRATAHBAR", 38, true},
                                            {3, "HBAR", 2, true},
                                            {6, "AREA", 14, false},
                                            {7, "STACKVBAR", 11, false},
                                            {8, "STACKHBAR", 12, true},
                                            {9, "LINE", 1, false}}};

bool IsBarTypeText(const CString& type)
{
    return type.IsEmpty() || type == "STRATAVBAR" || type == "STACKVBAR" || type == "VBAR" || type == "STRATAHBAR" ||
           type == "STACKHBAR" || type == "HBAR";
}
} // namespace

CVantrelGraphNewDataManager::GraphStyleRow CVantrelGraphNewDataManager::StyleForType(int typeIndex,
                                                                                     const CString& typeText)
{
    for (const TypeRow& row : kTypeRows)
        if (typeIndex == row.index || typeText == row.text)
            return {row.style, row.text, row.horizontal};
    return {};
}

int CVantrelGraphNewDataManager::PenStyleForLine(int lineStyle)
{
    return lineStyle >= 0 && lineStyle <= 4 ? lineStyle + 4 : -1;
}

int CVantrelGraphNewDataManager::PieStyleFor(int pieStyle)
{
    constexpr std::array<int, 7> kPie{1, 2, 3, 5, 4, 6, 8};
    return pieStyle >= 0 && pieStyle < static_cast<int>(kPie.size()) ? kPie[static_cast<size_t>(pieStyle)] : 7;
}

bool CVantrelGraphNewDataManager::StyleY1Field(CGraphField& field, SRGraphStyle& style, const StyleContext& context,
                                               bool fullBuild)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    int width = field.m_iBorderWidth + field.m_iHighlightWidth;
    if (width < 1 || width > 10)
        width = 1;
    const COLORREF fill = RGBFromText(field.m_strColor);
    COLORREF border = RGBFromText(field.m_strBorderColor);
    if (field.m_iBorderColor == 1 || context.lineGraph)
    {
        field.m_iBorderColor = 1;
        border = fill;
    }
    if (context.lineGraph)
    {
        const int lineWidth = TextToInt(field.m_strLineWidth);
        width = lineWidth > 10 || lineWidth == 1 || field.m_strLineWidth.IsEmpty() ? 2 : lineWidth;
    }
    if (fullBuild && graph->m_strGraphType == "PIE")
        style.SetPieStyle(PieStyleFor(graph->m_iPieStyle));
    const int order = TextToInt(field.m_strSelOrder);
    const bool selected = order >= 1;
    if (selected && context.legend)
    {
        border = context.legend->GetSelOrderColor(order);
        width = context.selectionWidth;
    }
    if (fill == 0)
        return selected;
    if (m_bUseHatchings || graph->m_bForcePatterns)
        style.SetFillKind(SRG_FILL_HATCH);
    else
    {
        style.SetFillKind(SRG_FILL_SOLID);
        if (width == 1 || context.lineGraph)
            field.m_iBorderWidth = width;
    }
    style.SetFillColor(fill);
    style.SetFrameKind(kFrameSolid);
    if (context.bars <= context.borderMax || selected)
    {
        style.SetFrameColor(border);
        style.SetFrameWidth(width);
    }
    else
    {
        style.SetFrameColor(fill);
        style.SetFrameWidth(context.lineGraph ? width : 1);
    }
    return selected;
}

void CVantrelGraphNewDataManager::StyleY2Field(const CGraphField& field, SRGraphStyle& style,
                                               const StyleContext& context, int& penStyle)
{
    style.SetObjectType(SRG_OBJECT_LINE);
    style.SetFrameColor(RGBFromText(field.m_strColor));
    int width = TextToInt(field.m_strLineWidth);
    if (width == 1 || width > 5 || field.m_strLineWidth.IsEmpty())
        width = 2;
    if (TextToInt(field.m_strSelOrder) >= 1 && field.m_strLineWidth != "0")
        width += 6;
    if (context.bars == 1)
        width += 10;
    const int pen = PenStyleForLine(field.m_iLineStyle);
    if (pen >= 0)
        penStyle = pen;
    style.SetLineKind(penStyle);
    if (field.m_strWidget != "NONE" && !field.m_strWidget.IsEmpty() && TextToInt(field.m_strLineWidth) == 0 &&
        !field.m_strLineWidth.IsEmpty())
        style.SetLineKind(0);
    if (field.m_strWidget.IsEmpty() && width == 0)
        width = 2;
    if (field.m_strWidget != "NONE" && !field.m_strWidget.IsEmpty() && m_bEnableWidgets)
    {
        style.SetWidget(field.m_strWidget);
        style.SetWidgetColor(RGBFromText(field.m_strWidgetColor));
        style.SetWidgetSize(TextToDouble(m_strWidgetSize) / 10.0);
    }
    style.SetFrameWidth(width);
}

void CVantrelGraphNewDataManager::BuildGraph(IGraphViewHost* view, BOOL emptyChart, BOOL stylesOnly)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    m_pLegendView = view ? view->GetGraphLegendView() : nullptr;
    if (!view || !graph || !m_pLegendView || m_lBarCount == 0 || !m_strBuildError.IsEmpty())
        return;
    SRGraph* chart = view->GetGraph();
    if (!chart)
        return;
    StyleContext context;
    context.bars = GetPageBarCount();
    context.lineGraph = graph->m_strGraphType == "STEP" || graph->m_strGraphType == "LINE";
    context.borderMax = CVantrelPreferences::GetInt("BorderMax", 300);
    context.selectionWidth = CVantrelPreferences::GetInt("SelectionWidth", 2);
    context.legend = m_pLegendView;
    const int y1Count = graph->m_iY1FieldsWithData;
    const CGraphBuildSettings settings = view->GetBuildSettings();
    m_bUseHatchings = settings.m_bUseHatchings;
    m_bShowY2Scale = settings.m_bShowY2Scale != FALSE;
    m_bShowXLabels = settings.m_bShowXLabels;
    m_iFontSize = settings.m_iFontSize;
    m_bAutoFontSize = settings.m_bAutoFontSize;
    SetBarsPerPage(0);
    AdjustToWindowSize(view);
    view->SetZoomable(m_bZoomable);
    const bool pie = graph->m_strGraphType == "PIE" || graph->m_iGraphType == 4;
    const bool gantt = graph->m_iGraphType == 10 || graph->m_strGraphType == "GANTT";
    if (stylesOnly && !pie && !gantt)
    {
        if (view->GetZoomedBarCount() > 0)
            context.bars = view->GetZoomedBarCount() + 1;
        LightBuild(view, context);
        return;
    }

    view->ResetChartState();
    for (SRGraphComponent* component : m_vecBuiltComponents)
        if (m_pBuiltChart == chart && chart->RemoveComponent(component))
            delete component;
    m_vecBuiltComponents.clear();
    m_pBuiltChart = chart;
    DeleteSeriesStyles();
    chart->ResetData();
    chart->ResetStyles();

    m_iChartObjectCount = context.bars * (y1Count + 1);
    const int needed = IsBarTypeText(graph->m_strGraphType) ? m_iChartObjectCount : 300;
    long long used = static_cast<long long>(GetGDIObjectCount()) - view->GetHeldGDIObjects();
    if (used > 1000000 || used < 0)
        used = 0;
    if (needed + used > m_iGDIHandleQuota)
    {
        FailBuild(kGDIRefusal);
        return;
    }
    if (context.bars == 0 || emptyChart)
    {
        m_iFirstRow = 1;
        m_iLastRow = 0;
        m_iFirstRecord = 0;
        m_iLastRecord = 0;
        m_bShowY2Scale = false;
        return;
    }
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    if (!factory)
    {
        FailBuild("Graph displays are not available");
        return;
    }
    if (gantt)
    {
        BuildGanttChart(view, chart);
        return;
    }

    CGraphCompoundDisplayBase* compound = factory->CreateCompoundDisplay();
    CGraphDisplayBase* primary = factory->CreateDisplay(graph, this, view);
    const GraphStyleRow type = StyleForType(graph->m_iGraphType, graph->m_strGraphType);
    primary->SetGraphStyle(type.style);
    graph->m_strGraphType = type.text;
    compound->SetHorizontal(type.horizontal);
    if (type.style == 37 || type.style == 38)
        primary->SetStrataLayout(type.horizontal);
    const double y1ScaleMax = TextToDouble(graph->m_strY1ScaleMax);
    const double y1ScaleMin = TextToDouble(graph->m_strY1ScaleMin);
    if (y1ScaleMax != 0 || !m_bY1HasValues)
    {
        if (m_bY1HasValues)
            primary->SetFixedRange(y1ScaleMin, y1ScaleMax);
        else
            primary->SetFixedRange(0, 1);
    }
    const int y2Fields = static_cast<int>(graph->m_vecY2Fields.size());
    const int thresholdSeries = y1Count + y2Fields;
    CGraphDisplayBase* secondary = nullptr;
    if (!pie)
    {
        primary->SetSeriesRange(0, y1Count - 1);
        compound->SetDisplayA(primary);
        if (!compound->IsHorizontal() && graph->m_bHasY2Axis)
        {
            secondary = factory->CreateDisplay(graph, this, view);
            secondary->SetChartType(2, 25);
            secondary->SetSeriesRange(y1Count, thresholdSeries);
            if (m_bUseVarWidths)
            {
                secondary->ClearIntervals();
                for (int b = 1; b <= context.bars; ++b)
                    secondary->AddInterval(GetXLabel(b), static_cast<std::int64_t>(GetXValue(b) * 1e6));
                if (!secondary->IntervalsAscending())
                {
                    m_bUseVarWidths = FALSE;
                    secondary->ClearIntervals();
                    view->VariableWidthFailed();
                }
            }
            const double y2ScaleMax = TextToDouble(graph->m_strY2ScaleMax);
            if (y2ScaleMax != 0)
                secondary->SetFixedRange(TextToDouble(graph->m_strY2ScaleMin), y2ScaleMax);
            compound->SetDisplayB(secondary);
        }
        compound->SetMeasurement(kPercentMeasurement);
        compound->SetRect(0, 0, 100, 100);
        chart->AddComponent(compound);
        m_vecBuiltComponents.push_back(compound);
    }

    DeleteSeriesStyles();
    const bool showY2 = !compound->IsHorizontal() && graph->m_bHasY2Axis && m_bShowY2Scale && !pie;
    int series = 0;
    bool first = true;
    for (CGraphField& field : graph->m_vecY1Fields)
    {
        if (!field.m_bHasData)
        {
            m_vecY1Styles.push_back(nullptr);
            continue;
        }
        if (graph->m_bFlattened && field.m_strName.IsEmpty())
            field.m_strName = graph->m_strStackedField;
        field.m_nSeries = series;
        field.m_strBorderColor = GetBorderColorText(field.m_iBorderColor);
        auto style = std::make_unique<SRGraphStyle>();
        style->SetObjectType(context.lineGraph ? SRG_OBJECT_LINE : SRG_OBJECT_BAR);
        StyleY1Field(field, *style, context, true);
        const int index = static_cast<int>(m_vecY1Styles.size());
        m_vecY1Styles.push_back(std::move(style));
        int penStyle = 4;
        if (first && !pie)
        {
            for (const CGraphField& y2 : graph->m_vecY2Fields)
            {
                auto y2Style = std::make_unique<SRGraphStyle>();
                if (!y2.m_strName.IsEmpty() && y2.m_iFieldDefIndex >= 0 && y2.m_bHasData)
                    StyleY2Field(y2, *y2Style, context, penStyle);
                m_vecY2Styles.push_back(std::move(y2Style));
            }
        }
        for (int b = 1; b <= context.bars; ++b)
        {
            chart->SetValue(
                b - 1, series,
                field.m_bHidden == 1 ? 0.0 : GetY1Value(static_cast<int>(&field - graph->m_vecY1Fields.data()), b));
            if (first)
            {
                if (m_bUseVarWidths)
                    primary->AddInterval(GetXLabel(b), static_cast<std::int64_t>(GetXValue(b) * 1e6));
                if (IsXValueMarked(b))
                    primary->AddTimeBreak(b - 2);
                CSituationRecord situation;
                const CString end = GetIntervalEnd(b + m_iBarOffset - 2);
                if (!end.IsEmpty() && GetSituation(end, situation))
                    primary->AddSituation(end, situation);
                if (showY2)
                {
                    if (graph->m_dY2Threshold > 0)
                        chart->SetValue(b - 1, thresholdSeries, graph->m_dY2Threshold);
                    for (int j = 0; j < y2Fields; ++j)
                    {
                        const CGraphField& y2 = graph->m_vecY2Fields[static_cast<size_t>(j)];
                        if (!y2.m_strName.IsEmpty() && y2.m_iFieldDefIndex >= 0)
                            chart->SetValue(b - 1, y1Count + j, y2.m_bHidden == 1 ? 0.0 : GetY2Value(j, b));
                    }
                }
            }
            chart->SetAnnotation(b - 1, series, GetShortXLabel(b) + "  ");
        }
        chart->SetStyle(series, series, -1, -1, m_vecY1Styles[static_cast<size_t>(index)].get(), FALSE);
        if (first && !pie)
        {
            if (graph->m_dY2Threshold > 0)
            {
                m_styleThreshold = SRGraphStyle();
                m_styleThreshold.SetObjectType(SRG_OBJECT_LINE);
                m_styleThreshold.SetFrameWidth(2);
                m_styleThreshold.SetFrameColor(RGBFromText(graph->m_strY2ThresholdColor));
                m_styleThreshold.SetLineKind(penStyle);
                chart->SetStyle(thresholdSeries, thresholdSeries, -1, -1, &m_styleThreshold, FALSE);
            }
            for (int j = 0; j < static_cast<int>(m_vecY2Styles.size()); ++j)
                chart->SetStyle(y1Count + j, y1Count + j, -1, -1, m_vecY2Styles[static_cast<size_t>(j)].get(), FALSE);
        }
        if (!field.m_strDesc.IsEmpty())
            chart->SetHeader(series, field.m_strDesc, 1);
        ++series;
        first = false;
    }
    if (!pie)
    {
        SetupAxisScales(compound, view);
        SetupTitles(compound, chart, view);
    }
    else
    {
        SetupPieTitles(primary, chart, view);
        delete compound;
        compound = nullptr;
    }
    view->TakeDisplays(compound, primary, secondary);
    m_pLegendView->RedrawLegend();
}

void CVantrelGraphNewDataManager::LightBuild(IGraphViewHost* view, const StyleContext& context)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    SRGraph* chart = view->GetGraph();
    for (size_t i = 0; i < graph->m_vecY1Fields.size() && i < m_vecY1Styles.size(); ++i)
    {
        CGraphField& field = graph->m_vecY1Fields[i];
        SRGraphStyle* style = m_vecY1Styles[i].get();
        if (!field.m_bHasData || !style)
            continue;
        StyleY1Field(field, *style, context, false);
        chart->SetStyle(field.m_nSeries, field.m_nSeries, -1, -1, style, FALSE);
    }
    if (graph->m_bHasY2Axis)
    {
        int penStyle = 4;
        for (size_t j = 0; j < graph->m_vecY2Fields.size() && j < m_vecY2Styles.size(); ++j)
        {
            const CGraphField& field = graph->m_vecY2Fields[j];
            if (field.m_strName.IsEmpty() || field.m_iFieldDefIndex < 0 || !field.m_bHasData || !m_vecY2Styles[j])
                continue;
            StyleY2Field(field, *m_vecY2Styles[j], context, penStyle);
            const int series = graph->m_iY1FieldsWithData + static_cast<int>(j);
            chart->SetStyle(series, series, -1, -1, m_vecY2Styles[j].get(), FALSE);
        }
    }
    auto fix = [](CGraphDisplayBase* display, const CString& maximum, BOOL hasValues)
    {
        if (display && !maximum.IsEmpty())
            display->SetFixedRange(0, hasValues ? TextToDouble(maximum) : 1);
    };
    fix(view->GetPrimaryDisplay(), graph->m_strY1ScaleMax, m_bY1HasValues);
    fix(view->GetSecondaryDisplay(), graph->m_strY2ScaleMax, m_bY1HasValues);
    if (CGraphCompoundDisplayBase* compound = view->GetCompoundDisplay())
    {
        SetupAxisScales(compound, view);
        SetupTitles(compound, chart, view);
    }
    int first = 0;
    int last = 0;
    if (CVantrelPreferences::GetInt("ShowTablePos", 1) == 1 && view->GetPrimaryDisplay() &&
        view->GetTableRange(first, last))
        view->GetPrimaryDisplay()->SetTablePosition(first, last);
}

void CVantrelGraphNewDataManager::SetupPieTitles(CGraphDisplayBase* display, SRGraph* chart, IGraphViewHost* view)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    m_bShowY2Scale = false;
    display->SetMeasurement(kPercentMeasurement);
    display->SetRect(-1, 20, -1, 100);
    chart->AddComponent(display);
    m_vecBuiltComponents.push_back(display);
    auto* title = new SRGraphTitle;
    title->SetAnnotation(ResolveTitle(graph->m_strTitle));
    title->SetMeasurement(kPercentMeasurement);
    title->SetRect(-1, 0, -1, 20);
    title->SetFontSize(m_iFontSize);
    chart->AddComponent(title);
    m_vecBuiltComponents.push_back(title);
    auto addLabel = [&](const CString& text, int x, int y, int sector)
    {
        SRGraphLabel* label = factory->CreateLabel(view);
        label->SetParent(chart);
        label->SetMeasurement(kPercentMeasurement);
        label->SetTextPosition(x, y);
        label->SetSector(sector);
        label->SetAnnotation(text);
        label->SetLabelStandard(0);
        label->SetFontSize(m_iFontSize);
        chart->AddComponent(label);
        m_vecBuiltComponents.push_back(label);
    };
    if (!graph->m_bHideY1Title)
        addLabel(ResolveTitle(graph->m_strY1Title), 3, 75, 0);
    if (!graph->m_bHideXTitle)
        addLabel(ResolveTitle(graph->m_strXTitle) + ": " + GetXLabel(1), 50, 95, 2);
}
