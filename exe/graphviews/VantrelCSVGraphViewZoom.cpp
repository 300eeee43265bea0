// The CSV graph view's zoom by a dragged band, its zoom out and the restyle that follows.
#include "VantrelCSVGraphView.h"

#include "BusyGuard.h"
#include "GraphBarIndex.h"
#include "SRGDisplayBase.h"
#include "SRGraphDisplay.h"
#include "SRGraphStyle.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"

#include "KeyState.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

void CVantrelCSVGraphView::OnLButtonUp(UINT flags, CPoint point)
{
    m_nUpFlags = flags;
    ReleaseCapture();
    SRGraphView::OnLButtonUp(flags, point);
    Invalidate(FALSE);
}

void CVantrelCSVGraphView::ZoomToSelection(CPoint from, CPoint to)
{
    SRGraph* chart = GetGraph();
    // A busy view's mouse changes nothing.
    if (!chart || !m_bReady || !m_pDisplay || IsBusy())
        return;
    std::unique_ptr<SRGraphPosition> start(chart->GetPosition(from));
    std::unique_ptr<SRGraphPosition> end(chart->GetPosition(to));
    if (!start || !end)
        return;
    const int a = graphview::BarIndexAt(*start, from);
    const int b = graphview::BarIndexAt(*end, to);
    if (a < 0 || b < 0 || std::abs(b - a) < Settings().iMinZoomBars)
        return;
    // A Shift or Ctrl drag would filter a time range, which no CSV row carries: no zoom either.
    if (m_nUpFlags & (MK_SHIFT | MK_CONTROL))
        return;
    PushZoom(SRGZoom::Capture(m_pDisplay, chart));
    m_iSelStart = std::min(a, b);
    m_iSelEnd = std::max(a, b);
    m_iHoveredPoint = -1;
    m_pDisplay->SetDisplayScope(m_iSelStart, m_iSelEnd, m_pDisplay->GetScope().minGroup,
                                m_pDisplay->GetScope().maxGroup);
    BuildGraph(TRUE);
}

void CVantrelCSVGraphView::ZoomOut(BOOL all, BOOL rebuild)
{
    if (!m_bReady)
        return;
    m_iSelStart = m_iSelEnd = m_iHoveredPoint = -1;
    while (GetZoomCount() > 0)
    {
        // The bars shown before the zoom undone: those of the zoom before it, if any.
        const SRGScope before = GetZoomList().back()->scope;
        PopZoom();
        m_iSelStart = static_cast<int>(before.minIndex);
        m_iSelEnd = static_cast<int>(before.maxIndex);
        if (!all)
            break;
    }
    if (rebuild)
        BuildGraph(TRUE);
}

void CVantrelCSVGraphView::OnGraphZoomout(BOOL all)
{
    if (RefuseWhenBusy(all ? "OnGraphZoomoutAll" : "OnGraphZoomout"))
        return;
    CBusyGuard<CVantrelCSVGraphView> guard(this, FALSE);
    ZoomOut(all, TRUE);
}

void CVantrelCSVGraphView::BuildGraph(BOOL keepDisplays)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    SRGraph* chart = GetGraph();
    if (!GetMainFrame() || !chart || !graph)
        return;
    if (keepDisplays && m_pDisplay && m_bReady && graph->m_strGraphType != "PIE")
        RestyleSeries();
    else
        BuildSeries();
    chart->SetRedrawNeeded(TRUE);
    Invalidate(TRUE);
}

void CVantrelCSVGraphView::RestyleSeries()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    SRGraph* chart = GetGraph();
    const bool line = graph->m_strGraphType == "LINE" || graph->m_strGraphType == "STEP";
    // The border limit counts the bars the zoom shows.
    const int shown = GetZoomCount() > 0 && m_iSelEnd - m_iSelStart >= 1 ? m_iSelEnd - m_iSelStart + 1 : GetRowCount();
    for (int s = 0; s < GetY1SeriesCount(); ++s)
        if (SRGraphStyle* style = chart->GetGroupStyle(s))
            StyleY1Field(graph->m_vecY1Fields[static_cast<size_t>(s)], *style, line, shown);
    if (!graph->m_strY1ScaleMax.IsEmpty())
        m_pDisplay->SetFixedRange(0, TextToDouble(graph->m_strY1ScaleMax));
}
