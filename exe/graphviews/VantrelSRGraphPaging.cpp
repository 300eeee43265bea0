// The graph view's paging: scroll bars, the wheel, the page commands and the one place
// that shows a position.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "WindowScrollBars.h"
#include "GraphViewRules.h"
#include "GraphWindowViews.h"
#include "MainFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <utility>

void CVantrelSRGraphView::OnHScroll(UINT code, UINT, CWnd*)
{
    if (!IsValid() || m_bBusy)
    {
        ReportConnectionInUse("OnHScroll");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    m_iScrollBar = 0;
    ScrollGraph(static_cast<int>(code), 0);
}

void CVantrelSRGraphView::OnVScroll(UINT code, UINT, CWnd*)
{
    if (!IsValid() || m_bBusy)
    {
        ReportConnectionInUse("OnVScroll");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    m_iScrollBar = 1;
    ScrollGraph(static_cast<int>(code), 0);
}

void CVantrelSRGraphView::ScrollGraph(int code, int step)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    ResetFind(TRUE);
    m_iScrollTrack = -1;
    const int count = static_cast<int>(manager->GetGraphRecordCount());
    const int page = step != 0 ? step : std::min(count, manager->GetBarsPerPage());
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(m_iScrollBar == 0 ? SB_HORZ : SB_VERT, &info, SIF_TRACKPOS);
    if (code == SB_THUMBTRACK)
        m_iScrollTrack = info.nTrackPos;
    const int p = code == SB_THUMBTRACK ? m_iPage : graphview::ScrollTarget(code, m_iPage, count, page, info.nTrackPos);
    if (p != m_iPage)
        ShowPosition(p, TRUE, FALSE, TRUE, FALSE);
    m_strStatusHint = GetBarsText();
}

BOOL CVantrelSRGraphView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnMouseWheel");
        return FALSE;
    }
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return FALSE;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    m_iLoadedPage = -1;
    const int count = static_cast<int>(manager->GetGraphRecordCount());
    const int bars = manager->GetBarsPerPage();
    const int span = std::max(bars, count);
    const double step = span * Settings().dMouseWheelFraction;
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if ((flags & MK_CONTROL) && graph)
    {
        const int n =
            graphview::WheelBarsPerPage(bars, count, Settings().dMouseWheelFraction, delta, Settings().iMinZoomBars);
        graph->m_iBarsPerPage = n;
        ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
        ApplyGraphOptions(TRUE);
        CString text;
        text.Format("Bars per page set to %d", n);
        SetError(text, 1);
        if (frame)
            frame->SetRecPositionText(GetPageText());
        return TRUE;
    }
    if ((flags & MK_SHIFT) && graph)
    {
        int t = static_cast<int>(graph->m_dY2Threshold);
        if (t <= 0)
            t = 50;
        const int pct = static_cast<int>(Settings().dMouseWheelFraction * 100 + 0.5);
        const int move = pct <= 10 ? pct : 1;
        graph->m_dY2Threshold = delta > 0 ? t + move : t - move;
        BuildGraph(0, 1);
        if (frame)
            frame->SetRecPositionText(GetPageText());
        return TRUE;
    }
    if (bars > count && m_iSelStart == -1)
    {
        CString text = "All graph data already visible.";
        if (m_bShowDataTable)
            text += "  To scroll the table, put the mouse over the table first.";
        if (CMainFrameLink* main = GetMainFrame())
            main->SetError(text, 0, 0, 0, TRUE, TRUE);
        return FALSE;
    }
    (void)point;
    m_iScrollBar = 1;
    const int s = static_cast<int>(std::min<double>(bars, step));
    ScrollGraph(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, s);
    if (frame)
        frame->SetRecPositionText(GetPageText());
    return TRUE;
}

namespace
{
int EffectiveBarsPerPage(CVantrelSRGraphView& view, CVantrelGraphNewDataManager& manager)
{
    CVantrelGraphDefinition* graph = view.GetGraphDefinition();
    if (graph && graph->m_iBarsPerPage != -1)
        return graph->m_iBarsPerPage;
    return manager.IsHorizontal() ? view.m_iBarsPerPageHorz : view.m_iBarsPerPageVert;
}

void MovePage(CVantrelSRGraphView& view, graphview::PageMove move, const char* action)
{
    if (!view.IsValid() || view.IsConnectionBusy())
    {
        view.ReportConnectionInUse(action);
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(&view, FALSE);
    view.ResetFind(TRUE);
    CVantrelGraphNewDataManager* manager = view.GetDataManager();
    if (!manager)
        return;
    view.m_iLoadedPage = -1;
    const int p = graphview::PageTarget(move, view.m_iPage, EffectiveBarsPerPage(view, *manager),
                                        static_cast<int>(manager->GetRecordCount()));
    view.SetRecPosition(p, TRUE, TRUE, FALSE);
}
} // namespace

void CVantrelSRGraphView::OnMoveFirstPage()
{
    MovePage(*this, graphview::PageMove::First, "OnMoveFirstPage");
}

void CVantrelSRGraphView::OnMovePrevPage()
{
    MovePage(*this, graphview::PageMove::Previous, "OnMovePrevPage");
}

void CVantrelSRGraphView::OnMoveNextPage()
{
    MovePage(*this, graphview::PageMove::Next, "OnMoveNextPage");
}

void CVantrelSRGraphView::OnMoveLastPage()
{
    MovePage(*this, graphview::PageMove::Last, "OnMoveLastPage");
}

void CVantrelSRGraphView::OnGoToRecord()
{
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!frame)
        return;
    CString text = frame->GetRecPositionText();
    if (text.IsEmpty())
        text = GetPageText();
    if (text.IsEmpty())
        return;
    SetRecPosition(atoi(text.ToStdString().c_str()), TRUE, TRUE, FALSE);
}

void CVantrelSRGraphView::SetRecPosition(int position, BOOL force, BOOL updateViews, BOOL noSync)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    const int p = m_bSyncScroll || force ? position : m_iPage;
    StartTiming();
    ShowPosition(p, TRUE, FALSE, updateViews, noSync);
    SyncCompareScales();
    RedrawGraph(0, TRUE);
}

void CVantrelSRGraphView::ShowPosition(int position, BOOL build, BOOL reset, BOOL updateViews, BOOL noSync)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || manager->IsBusy() || manager->m_bCancelRequested.load() || m_bCompareApplied || position < 0)
        return;
    if (reset)
        m_iLoadedPage = -1;
    const int count = static_cast<int>(manager->GetGraphRecordCount());
    const int page = std::min(manager->GetBarsPerPage(), count);
    if (count <= page)
        position = 1;
    const bool unchanged = m_iLoadedPage == page && m_iPage == position;
    m_iPage = position;
    m_iLoadedPage = page;
    m_iScrollBar = manager->IsHorizontal() ? 1 : 0;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 1;
    info.nMax = count;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    SetScrollInfo(m_iScrollBar == 0 ? SB_HORZ : SB_VERT, &info, TRUE);
    SCROLLINFO none{};
    none.cbSize = sizeof(none);
    none.fMask = SIF_DISABLENOSCROLL;
    SetScrollInfo(m_iScrollBar == 0 ? SB_VERT : SB_HORZ, &none, TRUE);
    if (build)
    {
        if (!GetGraph())
            return;
        if (!unchanged)
            BuildPageSeries(position);
        if (manager->m_bCancelRequested.load())
            return;
        BuildGraph(unchanged, 1);
    }
    if (IGraphWindowViews* window = GraphWindowOf(this); window && window->GetPaneDefinitionCount() > 1)
    {
        m_bCompareApplied = TRUE;
        std::vector<CWnd*> views;
        window->GetGraphViews(views);
        for (CWnd* other : views)
            if (auto* graphView = dynamic_cast<CVantrelSRGraphView*>(other); graphView && graphView != this)
                graphView->ShowPosition(position, TRUE, FALSE, updateViews, FALSE);
        m_bCompareApplied = FALSE;
    }
    if (!noSync)
        PassPositionOn(position);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText(GetPageText());
    if ((updateViews && m_bShowDataTable) || m_bDataTableOnly)
        if (CVantrelQueryDefinition* definition = GetReportDefinition())
        {
            const BOOL updating = std::exchange(m_bUpdatingViews, TRUE);
            definition->UpdateAllViews(this, 1);
            definition->UpdateAllViews(this, 2);
            m_bUpdatingViews = updating;
        }
}

BOOL CVantrelSRGraphView::BuildPageSeries(int first)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return FALSE;
    // The page's records are counted from its first bar (1 when one page holds them all).
    manager->m_iBarOffset = manager->GetGraphRecordCount() > manager->GetBarsPerPage() ? first : 1;
    return manager->BuildSeries(this, first);
}
