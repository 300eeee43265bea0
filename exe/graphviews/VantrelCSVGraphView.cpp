#include "VantrelCSVGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CSVGraphDocLink.h"
#include "ComponentTypes.h"
#include "GraphLegend.h"
#include "GraphPalettes.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "SRGDecimalScale.h"
#include "SRGTickMarks.h"
#include "SRGraphDisplay.h"
#include "SRGraphStyle.h"
#include "TextHelpers.h"
#include "VantrelCSVGraphWnd.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"
#include "VantrelSRGraphView.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include "Clock.h"

#include "CDC.h"
#include "CFrameWnd.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CVantrelCSVGraphView, SRGraphView)

namespace
{
// A line graph counts as this many GDI objects; a bar graph one per cell.
constexpr int kLineGraphEstimate = 300;
// The kit's strata display types, its percent measurement, and its label and title places.
constexpr int kStrataVertical = 37;
constexpr int kStrataHorizontal = 38;
constexpr int kPercentMeasurement = 3;
constexpr int kLabelBelowAxis = 6;
constexpr int kLabelBesideAxis = 0;
constexpr int kTitleAtValueAxis = 2;
constexpr int kTitleAtSecondAxis = 4;
constexpr int kSolidLine = 4;
// The Y2 overlay display: major type 2, subtype 25.
constexpr int kOverlayMajor = 2;
constexpr int kOverlaySubtype = 25;
constexpr DWORD kTitleUpright = 1;
constexpr DWORD kTitlePlain = 17;
} // namespace

DWORD CVantrelCSVGraphView::s_dwGDILimit = 0;

BEGIN_MESSAGE_MAP(CVantrelCSVGraphView, SRGraphView)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CGraphViewSettings& CVantrelCSVGraphView::Settings()
{
    static CGraphViewSettings settings;
    return settings;
}

CVantrelCSVGraphView::CVantrelCSVGraphView()
{
    m_nViewKind = kViewGraph;
    Settings().Read();
    ReadViewSettings();
}

CVantrelCSVGraphView::~CVantrelCSVGraphView() = default;

void CVantrelCSVGraphView::ReadViewSettings()
{
    m_bUseHatchings = CVantrelPreferences::GetInt(g_bGeneratingReports.load() ? "RGUseHatchings" : "UseHatchings", 0);
    const CString size = CVantrelPreferences::GetString("GraphFontSize", "Auto");
    m_bFontSizeAuto = size == "Auto" ? 1 : 0;
    m_iGraphFontSize = m_bFontSizeAuto ? 11 : atoi(size.ToStdString().c_str());
    m_iBarsPerPageHorz = atoi(CVantrelPreferences::GetString("BarsPerPageHorz", "20").ToStdString().c_str());
    m_iBarsPerPageVert = atoi(CVantrelPreferences::GetString("BarsPerPageVert", "288").ToStdString().c_str());
    m_bShowXLabels = 1;
    m_bShowY2Axis = 1;
}

int CVantrelCSVGraphView::OnCreate(LPCREATESTRUCT create)
{
    if (SRGraphView::OnCreate(create) == -1 || !OnCreateHelper(nullptr, this))
        return -1;
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    SetDragable(FALSE);
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return -1;
    // The document comes with the creation context; only a CSV graph document with a
    // graph definition makes a view.
    auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
    auto* document = context ? dynamic_cast<CCSVGraphDocLink*>(context->m_pCurrentDoc) : nullptr;
    if (!document || !document->m_pGraphDefinition)
    {
        frame->SetError("Cannot create graph", 0, 0, 0, FALSE, TRUE);
        return -1;
    }
    m_strSystemName = GetPCName();
    CString title = document->m_pGraphDefinition->m_strGraphDesc;
    title.Replace("\r\n", " ");
    frame->SetError(m_strSystemName + " " + title + " Creating graph", 0, 0, 0, TRUE, TRUE);
    m_iViewMode = 1;
    return 0;
}

CCSVGraphDocLink* CVantrelCSVGraphView::GetCSVDocument() const
{
    return dynamic_cast<CCSVGraphDocLink*>(GetDocument());
}

CVantrelGraphDefinition* CVantrelCSVGraphView::GetGraphDefinition() const
{
    CCSVGraphDocLink* document = GetCSVDocument();
    return document ? document->m_pGraphDefinition : nullptr;
}

IVantrelWindow* CVantrelCSVGraphView::GetOwnerWindow()
{
    // The frame owns the view's message boxes.
    return dynamic_cast<IVantrelWindow*>(GetParentFrame());
}

CRect CVantrelCSVGraphView::GetGraphClientRect() const
{
    CRect rect;
    if (GetSafeHwnd())
        GetClientRect(&rect);
    return rect;
}

CGraphBuildSettings CVantrelCSVGraphView::GetBuildSettings() const
{
    return CGraphBuildSettings{m_bUseHatchings, m_bShowY2Axis, m_bShowXLabels, m_iGraphFontSize, m_bFontSizeAuto};
}

CString CVantrelCSVGraphView::GetComponentCode() const
{
    CCSVGraphDocLink* document = GetCSVDocument();
    return ::GetComponentCode(document ? document->GetComponentType() : 0);
}

IGraphLegend* CVantrelCSVGraphView::GetGraphLegendView()
{
    auto* frame = dynamic_cast<CVantrelCSVGraphWnd*>(GetParentFrame());
    return frame ? dynamic_cast<IGraphLegend*>(frame->GetLegendView()) : nullptr;
}

CString CVantrelCSVGraphView::GetGraphTitle(int maxChars) const
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    return graph ? graph->m_strGraphDesc.Left(maxChars) : CString();
}

CString CVantrelCSVGraphView::GetXLabel(int row) const
{
    return row >= 1 && row <= GetRowCount() ? m_vecXLabels[static_cast<size_t>(row - 1)] : CString();
}

double CVantrelCSVGraphView::GetY1Value(int series, int row) const
{
    if (series < 0 || series >= GetY1SeriesCount() || row < 1 || row > GetRowCount())
        return 0;
    return m_vecY1Series[static_cast<size_t>(series)][static_cast<size_t>(row - 1)];
}

bool CVantrelCSVGraphView::IsY1Null(int series, int row) const
{
    if (series < 0 || series >= GetY1SeriesCount() || row < 1 || row > GetRowCount())
        return true;
    return m_vecY1Null[static_cast<size_t>(series)][static_cast<size_t>(row - 1)];
}

double CVantrelCSVGraphView::GetY2Value(int series, int row) const
{
    if (series < 0 || series >= GetY2SeriesCount() || row < 1 || row > GetRowCount())
        return 0;
    return m_vecY2Series[static_cast<size_t>(series)][static_cast<size_t>(row - 1)];
}

bool CVantrelCSVGraphView::IsY2Null(int series, int row) const
{
    if (series < 0 || series >= GetY2SeriesCount() || row < 1 || row > GetRowCount())
        return true;
    return m_vecY2Null[static_cast<size_t>(series)][static_cast<size_t>(row - 1)];
}

BOOL CVantrelCSVGraphView::LoadFirstPage1()
{
    CCSVGraphDocLink* document = GetCSVDocument();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    m_vecXLabels.clear();
    m_vecY1Series.clear();
    m_vecY1Null.clear();
    m_vecY2Series.clear();
    m_vecY2Null.clear();
    if (!GetMainFrame())
        return FALSE;
    m_bReady = FALSE;
    if (!document || !graph)
    {
        SetError("Graph definition is NULL", 0);
        return FALSE;
    }
    m_iHoveredPoint = -1;
    // The command flags of the enabling rules.
    const CString type = graph->m_strGraphType;
    const bool hasX = !graph->m_strXFieldName.IsEmpty();
    m_bNormalizeAllowed = hasX && graph->m_vecXFields.size() == 1 && type == "STRATAVBAR";
    m_bVarWidthAllowed = hasX && type == "STRATAVBAR";
    m_bFormatToggleAllowed = document->GetCatalogFlag() == "1" ? (type == "STRATAVBAR" || type == "STRATAHBAR")
                                                               : (type == "LINE" || type == "STRATAVBAR");
    m_bFormatChanged = type != graph->m_strDefinedGraphType;
    m_bWaitToggleAllowed = type != "PIE" && !graph->m_vecY1Fields.empty() &&
                           (graph->m_vecY1Fields.front().m_strName.Left(4) == "TIME" ||
                            graph->m_vecY1Fields.front().m_strName.Left(5) == "COUNT");
    // The X labels come from the X field's column, each Y1 series from its field's column.
    const int rows = document->GetRowCount();
    const int xColumn = graph->m_vecXFields.empty() ? -1 : document->FindColumn(graph->m_vecXFields.front().m_strName);
    for (int row = 0; row < rows; ++row)
        m_vecXLabels.push_back(document->GetCellText(row, xColumn));
    // A field with a value in some row has data: the legend lists it.
    const auto readColumns = [&](std::vector<CGraphField>& fields, std::vector<std::vector<double>>& series,
                                 std::vector<std::vector<bool>>& empty)
    {
        for (CGraphField& field : fields)
        {
            const int column = field.m_strName.IsEmpty() ? -1 : document->FindColumn(field.m_strName);
            std::vector<double> values;
            std::vector<bool> nulls;
            for (int row = 0; row < rows; ++row)
            {
                const double value = column >= 0 ? document->GetCellValue(row, column) : -1.0;
                // -1.0 and a number that is not finite are no value.
                const bool none = column < 0 || value == -1.0 || !std::isfinite(value);
                values.push_back(none ? 0.0 : value);
                nulls.push_back(none);
            }
            field.m_bHasData = std::find(nulls.begin(), nulls.end(), false) != nulls.end() ? TRUE : FALSE;
            series.push_back(std::move(values));
            empty.push_back(std::move(nulls));
        }
    };
    readColumns(graph->m_vecY1Fields, m_vecY1Series, m_vecY1Null);
    readColumns(graph->m_vecY2Fields, m_vecY2Series, m_vecY2Null);
    m_iFirstRecord = 1;
    m_iLastRecord = rows;
    m_iRecordCount = rows;
    m_iBarsPerPage = rows;
    // A refusal of the GDI limit is tried again at each load.
    m_strErrorText.Empty();
    BuildSeries();
    return m_bReady;
}

void CVantrelCSVGraphView::BuildSeries()
{
    SRGraph* chart = GetGraph();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    // A full build starts unzoomed, even while not ready: no record may outlive its display.
    m_iSelStart = m_iSelEnd = -1;
    while (GetZoomCount() > 0)
        PopZoom();
    m_bReady = FALSE;
    m_pDisplay = nullptr;
    chart->DeleteComponents();
    chart->ResetData();
    chart->ResetStyles();
    if (!graph || !m_strErrorText.IsEmpty())
        return;
    const int series = GetY1SeriesCount();
    const bool step = graph->m_strGraphType == "STEP";
    AutoSizeFonts();
    // The kit's display type of the graph's type; its text becomes the type drawn.
    const CVantrelGraphNewDataManager::GraphStyleRow type =
        CVantrelGraphNewDataManager::StyleForType(graph->m_iGraphType, graph->m_strGraphType);
    graph->m_strGraphType = type.text;
    const bool line = step || graph->m_strGraphType == "LINE";
    const bool pie = graph->m_strGraphType == "PIE";
    const long cells = static_cast<long>(series + 1) * std::max(0, m_iLastRecord - m_iFirstRecord + 1);
    const long estimate = line ? kLineGraphEstimate : cells;
    const long used = static_cast<long>(GetGDIObjectCount()) - static_cast<long>(m_dwGDIAtStart);
    const DWORD limit = s_dwGDILimit ? s_dwGDILimit : GetGDIProcessHandleQuota();
    if (std::max(0L, used) + estimate > static_cast<long>(limit))
    {
        m_strErrorText = kGDILimitText;
        m_iRecordCount = 0;
        m_iFirstRecord = 1;
        m_iLastRecord = 0;
        SetError(m_strErrorText, 0);
        return;
    }
    auto* display = new CVantrelSRGraphDisplay(graph, this);
    display->SetGraphStyle(type.style);
    if (type.style == kStrataVertical || type.style == kStrataHorizontal)
        display->SetStrataLayout(type.horizontal);
    const double y1Max = TextToDouble(graph->m_strY1ScaleMax);
    if (y1Max != 0)
        display->SetFixedRange(TextToDouble(graph->m_strY1ScaleMin), y1Max);
    CGraphCompoundDisplayBase* compound = nullptr;
    if (pie)
        chart->AddComponent(display);
    else
    {
        compound = new CVantrelSRGraphCompoundDisplay;
        compound->SetHorizontal(type.horizontal);
        display->SetSeriesRange(0, std::max(0, series - 1));
        compound->SetDisplayA(display);
        // The Y2 fields, and the threshold after them, are lines over the bars.
        if (!compound->IsHorizontal() && graph->m_bHasY2Axis && m_bShowY2Axis)
        {
            auto* second = new CVantrelSRGraphDisplay(graph, this);
            second->SetChartType(kOverlayMajor, kOverlaySubtype);
            second->SetSeriesRange(series, series + GetY2SeriesCount());
            const double y2Max = TextToDouble(graph->m_strY2ScaleMax);
            if (y2Max != 0)
                second->SetFixedRange(TextToDouble(graph->m_strY2ScaleMin), y2Max);
            compound->SetDisplayB(second);
        }
        compound->SetMeasurement(kPercentMeasurement);
        compound->SetRect(0, 0, 100, 100);
        chart->AddComponent(compound);
    }
    m_pDisplay = display;
    for (int s = 0; s < series; ++s)
    {
        CGraphField& field = graph->m_vecY1Fields[static_cast<size_t>(s)];
        chart->SetHeader(s, field.m_strDesc.IsEmpty() ? field.m_strName : field.m_strDesc);
        chart->Reserve(s, static_cast<size_t>(GetRowCount()));
        if (SRGraphStyle* style = chart->GetGroupStyle(s))
            StyleY1Field(field, *style, line, GetRowCount());
        for (int row = 1; row <= GetRowCount(); ++row)
        {
            if (IsY1Null(s, row))
                chart->SetNull(row - 1, s);
            else
                chart->SetValue(row - 1, s, field.m_bHidden == 1 ? 0.0 : GetY1Value(s, row));
            chart->SetAnnotation(row - 1, s,
                                 AxisLabelText(GetXLabel(row), type.horizontal, m_bShowXLabels != 0,
                                               Settings().iHorzLabelLimit, Settings().iVertLabelLimit) +
                                     "  ");
        }
    }
    if (compound && compound->GetDisplayB())
    {
        for (int s = 0; s < GetY2SeriesCount(); ++s)
        {
            const CGraphField& field = graph->m_vecY2Fields[static_cast<size_t>(s)];
            const int group = series + s;
            chart->SetHeader(group, field.m_strDesc.IsEmpty() ? field.m_strName : field.m_strDesc);
            const int column = field.m_strName.IsEmpty() ? -1 : GetCSVDocument()->FindColumn(field.m_strName);
            if (SRGraphStyle* style = chart->GetGroupStyle(group); style && column >= 0)
                StyleY2Field(field, *style);
            for (int row = 1; row <= GetRowCount(); ++row)
                if (IsY2Null(s, row))
                    chart->SetNull(row - 1, group);
                else
                    chart->SetValue(row - 1, group, field.m_bHidden == 1 ? 0.0 : GetY2Value(s, row));
        }
        if (graph->m_dY2Threshold > 0)
        {
            const int group = series + GetY2SeriesCount();
            for (int row = 1; row <= GetRowCount(); ++row)
                chart->SetValue(row - 1, group, graph->m_dY2Threshold);
            // The threshold's line: width 2 in its colour, with the last Y2 line's kind.
            if (SRGraphStyle* style = chart->GetGroupStyle(group))
            {
                const SRGraphStyle* last = GetY2SeriesCount() > 0 ? chart->GetGroupStyle(group - 1) : nullptr;
                style->SetObjectType(SRG_OBJECT_LINE_MARKER);
                style->SetLineKind(last ? last->GetLineKind() : kSolidLine);
                style->SetFrameColor(RGBFromText(graph->m_strY2ThresholdColor));
                style->SetFrameWidth(2);
            }
        }
    }
    if (compound)
    {
        BuildScales(compound);
        BuildTitles(compound, chart);
    }
    m_bReady = TRUE;
}

void CVantrelCSVGraphView::StyleY1Field(CGraphField& field, SRGraphStyle& style, bool line, int shown)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    int width = field.m_iBorderWidth + field.m_iHighlightWidth;
    if (width < 1 || width > 10)
        width = 1;
    const COLORREF colour = RGBFromText(field.m_strColor);
    COLORREF border = RGBFromText(GetBorderColorText(field.m_iBorderColor));
    if (field.m_iBorderColor == 1 || line)
    {
        field.m_iBorderColor = 1;
        border = colour;
    }
    if (graph && graph->m_strGraphType == "PIE")
        style.SetPieStyle(CVantrelGraphNewDataManager::PieStyleFor(graph->m_iPieStyle));
    if (line)
    {
        const int lineWidth = TextToInt(field.m_strLineWidth);
        width = lineWidth > 10 || lineWidth == 1 || field.m_strLineWidth.IsEmpty() ? 2 : lineWidth;
    }
    // A field selected in the legend is bordered in the legend's colour of its order.
    const int pattern = TextToInt(field.m_strSelOrder);
    if (pattern >= 1)
    {
        auto* frame = dynamic_cast<CVantrelCSVGraphWnd*>(GetParentFrame());
        if (auto* legend = frame ? dynamic_cast<IGraphLegend*>(frame->GetLegendView()) : nullptr)
            border = legend->GetSelOrderColor(pattern);
        width = Settings().iSelectionWidth;
    }
    style.SetObjectType(line ? SRG_OBJECT_LINE : SRG_OBJECT_BAR);
    // A solid line in the field's colour.
    style.SetLineKind(kSolidLine);
    if (colour == 0)
        return;
    if (m_bUseHatchings || (graph && graph->m_bForcePatterns))
        style.SetFillKind(SRG_FILL_HATCH);
    else
    {
        style.SetFillKind(SRG_FILL_SOLID);
        if (width == 1 || line)
            field.m_iBorderWidth = width;
    }
    style.SetFillColor(colour);
    style.SetFrameKind(kSolidLine);
    // Up to the border limit of bars shown a bar keeps its border colour; past it, its fill's.
    if (shown <= Settings().iBorderMax || pattern >= 1)
    {
        style.SetFrameColor(border);
        style.SetFrameWidth(width);
    }
    else
    {
        style.SetFrameColor(colour);
        style.SetFrameWidth(line ? width : 1);
    }
}

void CVantrelCSVGraphView::StyleY2Field(const CGraphField& field, SRGraphStyle& style)
{
    int width = TextToInt(field.m_strLineWidth);
    if (width == 1 || width > 5 || field.m_strLineWidth.IsEmpty())
        width = 2;
    if (TextToInt(field.m_strSelOrder) >= 1 && field.m_strLineWidth != "0")
        width += 6;
    style.SetObjectType(SRG_OBJECT_LINE_MARKER);
    // The field's line kinds 0 to 4 are the kit's 4 to 8; a widget without a line has none.
    int kind = field.m_iLineStyle >= 0 && field.m_iLineStyle <= 4 ? field.m_iLineStyle + kSolidLine : kSolidLine;
    if (field.m_strWidget != "NONE" && width == 0)
        kind = 0;
    style.SetLineKind(kind);
    style.SetFrameColor(RGBFromText(field.m_strColor));
    style.SetFrameWidth(width);
    if (field.m_strWidget != "NONE" && !field.m_strWidget.IsEmpty() && Settings().bEnableWidgets == 1)
    {
        style.SetWidget(field.m_strWidget);
        style.SetWidgetColor(RGBFromText(field.m_strWidgetColor));
        style.SetWidgetSize(atof(Settings().strWidgetSize.ToStdString().c_str()) / 10.0);
    }
}

void CVantrelCSVGraphView::BuildScales(CGraphCompoundDisplayBase* compound)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!compound || !graph)
        return;
    const bool horizontal = compound->IsHorizontal();
    auto* values = new SRGDecimalScale;
    values->SetResolution(0);
    values->SetLabelSide(0);
    values->SetFontStyle(1);
    values->SetFontSize(m_iGraphFontSize);
    if (horizontal)
        compound->SetXLabelA(values);
    else
        compound->SetYLabelA(values);
    if (compound->GetDisplayB())
    {
        auto* second = new SRGDecimalScale;
        second->SetResolution(0);
        second->SetLabelSide(1);
        second->SetFontStyle(1);
        second->SetFontSize(m_iGraphFontSize);
        compound->SetYLabelB(second);
    }
    if (!m_bShowXLabels)
        return;
    auto* index = new CVantrelSRIndexScale(this);
    index->SetLabelSide(0);
    index->SetResolution(0);
    index->SetFontSize(m_iGraphFontSize);
    if (horizontal)
    {
        index->SetFontStyle(1);
        index->SetLabelPosition(kLabelBesideAxis);
        compound->SetYLabelA(index);
        compound->SetLabelPlacement(FALSE, TRUE);
        return;
    }
    auto* ticks = new SRGTickMarks;
    ticks->SetSettings(0, 1, 1, 1, 0, 10, nullptr, nullptr);
    compound->SetXTickMarksA(ticks);
    index->SetLabelPosition(kLabelBelowAxis);
    compound->SetXLabelA(index);
    compound->SetLabelPlacement(TRUE, FALSE);
}

void CVantrelCSVGraphView::BuildTitles(CGraphCompoundDisplayBase* compound, SRGraph* chart)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CCSVGraphDocLink* document = GetCSVDocument();
    if (!compound || !graph || !document)
        return;
    const bool horizontal = compound->IsHorizontal();
    const auto label = [&](const CString& text, int position, DWORD style)
    {
        auto* made = new CVantrelSRGraphLabel(this);
        made->SetParent(chart);
        made->SetFontSize(m_iGraphFontSize);
        made->SetAnnotation(document->FormatTitle(text));
        made->SetLabelPosition(position);
        made->GetStyle()->SetFlags(style);
        return made;
    };
    if (!graph->m_bHideY1Title)
        (horizontal ? compound->GetXAxisA() : compound->GetYAxisA())
            ->AddTitle(label(m_bShowAxisTitles ? graph->m_strY1Title : CString(), kTitleAtValueAxis, kTitleUpright));
    if (!graph->m_bHideY2Title && compound->GetDisplayB())
        compound->GetYAxisB()->AddTitle(
            label(m_bShowAxisTitles ? graph->m_strY2Title : CString(), kTitleAtSecondAxis, kTitlePlain));
    if (!graph->m_bHideXTitle)
    {
        SRGraphLabel* x = label(m_bShowXTitle ? graph->m_strXTitle : CString(), 0, kTitlePlain);
        x->SetFaceName("Segoe UI");
        (horizontal ? compound->GetYAxisA() : compound->GetXAxisA())->AddTitle(x);
    }
    compound->GetXAxisB()->AddTitle(label(graph->m_strGraphDesc, 0, kTitlePlain));
}

CString CVantrelCSVGraphView::AxisLabelText(const CString& text, bool horizontal, bool show, int horizontalLimit,
                                            int verticalLimit)
{
    if (!show)
        return CString();
    CString label = text;
    label.TrimLeft();
    const int limit = horizontal ? horizontalLimit : verticalLimit;
    if (label.GetLength() <= limit)
        return "   " + label;
    label = label.Left(limit);
    label.TrimRight();
    return label;
}

BOOL CVantrelCSVGraphView::IsHorizontal() const
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return FALSE;
    const int code = graph->m_iGraphType;
    return graph->m_strGraphType == "STRATAHBAR" || code == 2 || code == 3 || code == 4 || code == 8 || code == 10;
}

void CVantrelCSVGraphView::AutoSizeFonts()
{
    m_bShowXTitle = 1;
    m_bShowAxisTitles = 1;
    if (!m_bFontSizeAuto)
        return;
    m_bShowLegend = TRUE;
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    const double h = client.Height() / 100.0 - 5;
    const double w = client.Width() / 100.0 - 7;
    // From the automatic size each time: a size grown from the last one would shrink at
    // every build of the same window.
    constexpr int kAutoFontSize = 11;
    m_iTitleFontSize = std::min(12, static_cast<int>(kAutoFontSize + w));
    const int size = static_cast<int>(kAutoFontSize + 2 * (IsHorizontal() ? w : h));
    m_iGraphFontSize = std::clamp(size, 6, 12);
    if (h < -5 || w < -5)
    {
        m_bShowLegend = FALSE;
        m_bShowXLabels = 0;
        m_bShowXTitle = 0;
        m_bShowAxisTitles = 0;
    }
}

void CVantrelCSVGraphView::ShowLegend(BOOL show, BOOL redraw)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return;
    graph->m_bHideLegend = show ? FALSE : TRUE;
    (m_iViewMode == 1 ? m_bShowLegend : m_bShowLegend2) = show;
    if (auto* frame = dynamic_cast<CVantrelCSVGraphWnd*>(GetParentFrame()))
        frame->ShowLegendPane(show, redraw);
}

void CVantrelCSVGraphView::OnInitialUpdate()
{
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    if (!GetMainFrame() || !GetGraphDefinition())
        return;
    SRGraphView::OnInitialUpdate();
    SetViewPointers();
    StartTiming();
    ReadViewSettings();
    Settings().iVertLabelLimit = CVantrelPreferences::GetInt("VertXAxisLabelLimitNew", 50);
    Settings().iHorzLabelLimit = CVantrelPreferences::GetInt("HorzXAxisLabelLimitNew", 75);
    Settings().bAutoScaling = CVantrelPreferences::GetInt("AutoScaling", 1);
    Settings().bEnforceLegendWidth = CVantrelPreferences::GetInt("EnforceLegendWidth", 1);
    Settings().bIncludeAllY2 = CVantrelPreferences::GetInt("IncludeAllY2", 1);
    Settings().bIncludeOnlyNumbered = CVantrelPreferences::GetInt("IncludeOnlyNumbered", 1);
    m_dwGDIAtStart = GetGDIObjectCount();
    const int share = g_bGeneratingReports.load() ? CVantrelPreferences::GetInt("RGDefaultLegendPct", 30)
                                                  : CVantrelPreferences::GetInt("DefaultLegendPct", 20);
    ShowLegend(share != 0, TRUE);
    LogMsg("Creating graph - LoadFirstPage1()", 2);
    // The graph is made whatever the data viewer's connection setting says.
    if (!LoadFirstPage1())
    {
        LogMsg("Creating graph - LoadFirstPage1() failed", 0);
        RedrawGraph(0, TRUE);
        return;
    }
    RedrawGraph(0, TRUE);
    FinishGraph();
}

void CVantrelCSVGraphView::FinishGraph()
{
    SetStatusText(CString());
    NotifyLinkedWindows();
    const ULONGLONG elapsed = m_nTimingStart ? GetTickCount64() - m_nTimingStart : 0;
    SetError(CString::Formatted("%s - %s SQL finished in %d ms", m_strSystemName.ToStdString().c_str(),
                                GetGraphTitle(100).ToStdString().c_str(), static_cast<int>(elapsed)),
             1);
    m_nTimingStart = 0;
}

void CVantrelCSVGraphView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    if (!GetSafeHwnd())
        return;
    if (auto* document = dynamic_cast<CCSVGraphDocLink*>(hintObject))
    {
        if (!IsValid() || IsBusy())
        {
            ReportConnectionInUse("OnUpdate");
            return;
        }
        CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
        if ((hint == 0 ? 1 : hint) != m_iViewMode)
            return;
        (void)document;
        if (CCSVGraphDocLink* own = GetCSVDocument(); own && own->LoadFirstPage1() && LoadFirstPage1())
        {
            RedrawGraph(0, TRUE);
            return;
        }
    }
    else if (!hintObject && sender == nullptr && hint == 0)
    {
        // The document's own update of all its views: its rows are read again.
        CCSVGraphDocLink* own = GetCSVDocument();
        if (own && own->LoadFirstPage1())
            LoadFirstPage1();
    }
    RedrawGraph(0, TRUE);
}

void CVantrelCSVGraphView::StartTiming()
{
    if (GetSafeHwnd() && GetMainFrame())
        m_nTimingStart = GetTickCount64();
}

void CVantrelCSVGraphView::LogMsg(const CString& text, int kind)
{
    CString line;
    line.Format("%s %s - %s %s", m_strSystemName.GetString(), GetGraphTitle(100).GetString(), text.GetString(), "");
    VANTREL_LOG(line, kind == 0 ? LOG_ERROR : (kind == 1 ? LOG_INFO : LOG_DEBUG), "CVantrelCSVGraphView::LogMsg");
}

void CVantrelCSVGraphView::NotifyLinkedWindows()
{
    if (CWnd* frame = GetParentFrame(); frame && frame->GetSafeHwnd())
        frame->PostMessage(kMsgCSVGraphShown, 0, 0);
}

void CVantrelCSVGraphView::ReportConnectionInUse(const char* action)
{
    SetError(GetGraphTitle(100) + " " + action + " failed - Connection in use.  Use another Data Viewer if desired.",
             0);
}

BOOL CVantrelCSVGraphView::RefuseWhenBusy(const char* method)
{
    if (!IsValid())
        return TRUE;
    if (!IsBusy())
        return FALSE;
    const CString text = CString("Interface already in use.") + method;
    SetError(text, 0);
    VANTREL_LOG(text, LOG_ERROR, method);
    return TRUE;
}

BOOL CVantrelCSVGraphView::IsQuietlyRefused()
{
    return !IsValid() || IsBusy() || !GetMainFrame();
}

void CVantrelCSVGraphView::OnViewRefresh()
{
    if (!IsValid() || RefuseWhenBusy("CVantrelCSVGraphView::OnViewRefresh"))
        return;
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    ReloadGraph();
}

void CVantrelCSVGraphView::ReloadGraph()
{
    CCSVGraphDocLink* document = GetCSVDocument();
    if (!document || !GetSafeHwnd())
        return;
    StartTiming();
    m_iHoveredPoint = -1;
    if (document->LoadFirstPage1() && LoadFirstPage1())
    {
        RedrawGraph(0, TRUE);
        SetStatusText(CString());
        return;
    }
    RedrawGraph(0, TRUE);
    MsgBox(dynamic_cast<IVantrelWindow*>(GetParentFrame()), "Refresh failed: LoadFirstPage1() failure", MB_OK,
           "KVD Vantrel for Halvos");
}

void CVantrelCSVGraphView::ReloadPreferences()
{
    CMainFrameLink* frame = GetMainFrame();
    if (!IsValid() || IsBusy() || !frame)
        return;
    m_iHoveredPoint = -1;
    CWaitCursorOnUIThread wait(dynamic_cast<IVantrelWindow*>(GetParentFrame()));
    RestartRealTimeTimer();
    Settings().Read();
    ReadViewSettings();
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    m_bShowLegend = !(graph && graph->m_bHideLegend && g_bGeneratingReports.load() &&
                      CVantrelPreferences::GetInt("RGAlwaysShowLegend", 1) == 0);
    ApplyGraphOptions(TRUE);
}

void CVantrelCSVGraphView::ApplyGraphOptions(BOOL focus)
{
    m_iHoveredPoint = -1;
    StartTiming();
    if (GetSafeHwnd())
        RedrawGraph(0, focus);
}

void CVantrelCSVGraphView::RedrawGraph(int, BOOL focus)
{
    if (!GetSafeHwnd() || !GetMainFrame())
        return;
    if (focus)
        SetFocus();
    GetGraph()->SetRedrawNeeded(TRUE);
    Invalidate(TRUE);
}

void CVantrelCSVGraphView::SetError(const CString& text, int kind)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, kind, 0, 0, TRUE, TRUE);
}

void CVantrelCSVGraphView::ShowOptionText(const CString& text)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->ShowMessageBarText(text, nullptr, 1);
}

CString CVantrelCSVGraphView::GetFileSafeTitle() const
{
    CWnd* frame = GetParentFrame();
    if (!frame)
        return CString();
    CString title;
    frame->GetWindowText(title);
    return FileSafeTitle(title);
}

void CVantrelCSVGraphView::OnDraw(CDC* dc)
{
    if (m_bReady)
    {
        m_vecDrawnLabels.clear();
        SRGraphView::OnDraw(dc);
        return;
    }
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CString text = m_strErrorText;
    if (text.IsEmpty())
    {
        CString title;
        if (CWnd* frame = GetParentFrame())
            frame->GetWindowText(title);
        text = title + "\r\n\r\n" + "Initializing graph...";
    }
    CRect area = client;
    area.OffsetRect(10, 10);
    dc->DrawText(text, &area, DT_CENTER | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);
}
