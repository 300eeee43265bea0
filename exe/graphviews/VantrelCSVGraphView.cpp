#include "VantrelCSVGraphView.h"

#include "CSVGraphDocLink.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "SRGraphDisplay.h"
#include "SRGraphStyle.h"
#include "VantrelGraphDefinition.h"

#include "CDC.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CVantrelCSVGraphView, SRGraphView)

namespace
{
// The refresh commands of the view.
constexpr UINT ID_CSV_GRAPH_REFRESH = 37340;
constexpr UINT ID_CSV_GRAPH_REFRESH_ALL = 37344;
// A line graph counts as this many GDI objects; a bar graph one per cell.
constexpr int kLineGraphEstimate = 300;
} // namespace

DWORD CVantrelCSVGraphView::s_dwGDILimit = 0;

BEGIN_MESSAGE_MAP(CVantrelCSVGraphView, SRGraphView)
ON_WM_CREATE()
ON_COMMAND(ID_CSV_GRAPH_REFRESH, OnRefreshCommand)
ON_COMMAND(ID_CSV_GRAPH_REFRESH_ALL, OnRefreshCommand)
END_MESSAGE_MAP()

CVantrelCSVGraphView::CVantrelCSVGraphView()
{
    m_nViewKind = kViewGraph;
}

CVantrelCSVGraphView::~CVantrelCSVGraphView() = default;

int CVantrelCSVGraphView::OnCreate(LPCREATESTRUCT create)
{
    if (SRGraphView::OnCreate(create) == -1 || !OnCreateHelper(nullptr, this))
        return -1;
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

BOOL CVantrelCSVGraphView::LoadFirstPage1()
{
    CCSVGraphDocLink* document = GetCSVDocument();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    m_vecXLabels.clear();
    m_vecY1Series.clear();
    m_vecY1Null.clear();
    if (!document || !graph)
        return FALSE;
    // The X labels come from the X field's column, each Y1 series from its field's column.
    const int rows = document->GetRowCount();
    const int xColumn = graph->m_vecXFields.empty() ? -1 : document->FindColumn(graph->m_vecXFields.front().m_strName);
    for (int row = 0; row < rows; ++row)
        m_vecXLabels.push_back(document->GetCellText(row, xColumn));
    for (const CGraphField& field : graph->m_vecY1Fields)
    {
        const int column = document->FindColumn(field.m_strName);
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
        m_vecY1Series.push_back(std::move(values));
        m_vecY1Null.push_back(std::move(nulls));
    }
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
    m_bReady = FALSE;
    m_pDisplay = nullptr;
    chart->DeleteComponents();
    chart->ResetData();
    chart->ResetStyles();
    if (!graph || !m_strErrorText.IsEmpty())
        return;
    const int series = GetY1SeriesCount();
    const bool line = graph->m_strGraphType == "LINE" || graph->m_strGraphType == "STEP";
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
    auto* display = new SRGraphDisplay;
    display->SetGraphStyle(line ? 1 : 3);
    display->SetScope(-1, -1, 0, std::max(0, series - 1));
    chart->AddComponent(display);
    m_pDisplay = display;
    for (int s = 0; s < series; ++s)
    {
        const CGraphField& field = graph->m_vecY1Fields[static_cast<size_t>(s)];
        chart->SetHeader(s, field.m_strDesc.IsEmpty() ? field.m_strName : field.m_strDesc);
        chart->Reserve(s, static_cast<size_t>(GetRowCount()));
        SRGraphStyle* style = chart->GetGroupStyle(s);
        if (style && !field.m_strColor.IsEmpty())
        {
            const COLORREF colour = RGBFromText(field.m_strColor);
            style->SetObjectType(line ? SRG_OBJECT_LINE : SRG_OBJECT_BAR);
            style->SetFrameColor(colour);
            style->SetFillColor(colour);
            style->SetFrameWidth(2);
            // A solid line in the field's colour.
            style->SetLineKind(4);
        }
        for (int row = 1; row <= GetRowCount(); ++row)
        {
            if (IsY1Null(s, row))
                chart->SetNull(row - 1, s);
            else
                chart->SetValue(row - 1, s, GetY1Value(s, row));
            chart->SetAnnotation(row - 1, s, GetXLabel(row) + "  ");
        }
    }
    m_bReady = TRUE;
}

void CVantrelCSVGraphView::OnInitialUpdate()
{
    SRGraphView::OnInitialUpdate();
    m_dwGDIAtStart = GetGDIObjectCount();
    // The graph is made whatever the data viewer's connection setting says.
    LoadFirstPage1();
    RedrawGraph(0, TRUE);
}

void CVantrelCSVGraphView::OnUpdate(CView*, LPARAM, CObject*)
{
    CCSVGraphDocLink* document = GetCSVDocument();
    if (document && document->LoadFirstPage1())
        LoadFirstPage1();
    RedrawGraph(0, TRUE);
}

void CVantrelCSVGraphView::OnViewRefresh()
{
    ReloadGraph();
}

void CVantrelCSVGraphView::ReloadGraph()
{
    CCSVGraphDocLink* document = GetCSVDocument();
    if (!document || !GetSafeHwnd())
        return;
    if (document->LoadFirstPage1())
        LoadFirstPage1();
    RedrawGraph(0, TRUE);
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
        frame->SetError(text, kind, 0, 0, FALSE, TRUE);
}

void CVantrelCSVGraphView::OnDraw(CDC* dc)
{
    if (m_bReady)
    {
        SRGraphView::OnDraw(dc);
        return;
    }
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    const CString text = !m_strErrorText.IsEmpty() ? m_strErrorText
                         : m_bInitializing        ? CString("Initializing graph...")
                                                  : CString();
    dc->DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}
