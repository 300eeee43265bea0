// Compare mode of the graph view: the synchronisation toggles, the record position passed
// to the frame's other compared windows, the shared Y-scale maxima, and the graph window
// class's compare hooks.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "GraphCommandIds.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "TextHelpers.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelMergedWnd.h"

namespace
{
// The frame's compared windows in list order; a closed window is skipped.
std::vector<CVantrelMDIChildWndEx*> ComparedWindows(CMainFrame& frame)
{
    std::vector<CVantrelMDIChildWndEx*> windows;
    for (const CString& title : frame.m_vecComparedWindows)
        if (CVantrelMDIChildWndEx* child = frame.FindChildWindow(title); child && child->GetSafeHwnd())
            windows.push_back(child);
    return windows;
}

CVantrelSRGraphView* FirstGraphView(CVantrelMDIChildWndEx* child)
{
    auto* window = dynamic_cast<CVantrelGraphWnd*>(child);
    return window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
}

CMainFrame* DataViewerOf(CVantrelSRGraphView& view)
{
    return dynamic_cast<CVantrelDataViewerFrm*>(view.GetMainFrame());
}
} // namespace

void CVantrelSRGraphView::SetCompareOptions(BOOL compare, BOOL scroll, BOOL y1, BOOL y2)
{
    m_bCompareLinked = compare;
    m_bSyncScroll = scroll;
    m_bSyncY1 = y1;
    m_bSyncY2 = y2;
}

void CVantrelSRGraphView::OnCompareCommand(UINT id)
{
    static constexpr const char* kNames[] = {"OnSyncScroll", "OnSyncY1", "OnSyncY2"};
    static constexpr const char* kTexts[] = {"Compare mode synchronize scrolling ", "Compare mode synchronize Y1 scaling ",
                                             "Compare mode synchronize Y2 scaling "};
    const int which = id == ID_GRAPH_SYNC_SCROLL ? 0 : (id == ID_GRAPH_SYNC_Y1 ? 1 : 2);
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse(kNames[which]);
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    m_iLoadedPage = -1;
    BOOL& flag = which == 0 ? m_bSyncScroll : (which == 1 ? m_bSyncY1 : m_bSyncY2);
    flag = !flag;
    const BOOL value = flag;
    CMainFrame* frame = DataViewerOf(*this);
    if (!frame)
        return;
    const auto applyTo = [which, value](CVantrelSRGraphView& view, CMainFrame& owner)
    {
        (which == 0 ? view.m_bSyncScroll : (which == 1 ? view.m_bSyncY1 : view.m_bSyncY2)) = value;
        CVantrelGraphDefinition* graph = view.GetGraphDefinition();
        if (which == 0)
            owner.m_bSyncScrolling = value;
        if (!graph)
            return;
        if (which == 0)
            graph->m_bSyncScroll = static_cast<BYTE>(value);
        else if (which == 1)
            graph->m_bSyncY1Scale = static_cast<BYTE>(value), graph->m_strY1ScaleMax.Empty();
        else
            graph->m_bSyncY2Scale = static_cast<BYTE>(value), graph->m_strY2ScaleMax.Empty();
    };
    applyTo(*this, *frame);
    m_bCompareApplied = TRUE;
    for (CVantrelMDIChildWndEx* child : ComparedWindows(*frame))
    {
        if (CVantrelSRGraphView* other = FirstGraphView(child); other && other != this)
            applyTo(*other, *frame);
        else if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(child))
            merged->SetCompareOptions(m_bCompareLinked, m_bSyncScroll, m_bSyncY1, m_bSyncY2);
    }
    m_bCompareApplied = FALSE;
    ApplyGraphOptions(TRUE);
    frame->SetError(CString(kTexts[which]) + (value ? "enabled" : "disabled"), 1, 0, 0, TRUE, TRUE);
}

void CVantrelSRGraphView::PassPositionOn(int position)
{
    CMainFrame* frame = DataViewerOf(*this);
    if (!frame || !m_bCompareLinked || !m_bSyncScroll || m_bCompareApplied)
        return;
    m_bCompareApplied = TRUE;
    for (CVantrelMDIChildWndEx* child : ComparedWindows(*frame))
    {
        if (CVantrelSRGraphView* other = FirstGraphView(child))
        {
            if (other != this && other->m_iPage != position)
                other->SetRecPosition(position, FALSE, TRUE, FALSE);
        }
        else if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(child))
            merged->SyncGraphPositions(position, 0, 0);
    }
    m_bCompareApplied = FALSE;
}

void CVantrelSRGraphView::SyncCompareScales()
{
    CMainFrame* frame = DataViewerOf(*this);
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!frame || !graph || !m_bCompareLinked || (!m_bSyncY1 && !m_bSyncY2))
        return;
    // An empty page has no maximum to give: it never lowers the others'.
    double y1 = std::max(0.0, TextToDouble(graph->m_strY1CurrentPageMax));
    double y2 = std::max(0.0, TextToDouble(graph->m_strY2CurrentPageMax));
    const std::vector<CVantrelMDIChildWndEx*> windows = ComparedWindows(*frame);
    for (CVantrelMDIChildWndEx* child : windows)
    {
        if (CVantrelSRGraphView* other = FirstGraphView(child))
        {
            if (CVantrelGraphDefinition* theirs = other->GetGraphDefinition())
            {
                y1 = std::max(y1, TextToDouble(theirs->m_strY1CurrentPageMax));
                y2 = std::max(y2, TextToDouble(theirs->m_strY2CurrentPageMax));
            }
        }
        else if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(child))
            merged->GetCompareMaxima(&y1, &y2);
    }
    const auto share = [this, y1, y2](CVantrelGraphDefinition& target)
    {
        if (m_bSyncY1)
            target.m_strY1ScaleMax = FormatDouble(y1, 3);
        if (m_bSyncY2)
            target.m_strY2ScaleMax = FormatDouble(y2, 3);
    };
    share(*graph);
    const BOOL applied = m_bCompareApplied;
    m_bCompareApplied = TRUE;
    for (CVantrelMDIChildWndEx* child : windows)
    {
        if (CVantrelSRGraphView* other = FirstGraphView(child); other && other != this)
        {
            if (CVantrelGraphDefinition* theirs = other->GetGraphDefinition())
            {
                share(*theirs);
                other->BuildGraph(1, 0);
                other->Invalidate(FALSE);
            }
        }
        else if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(child))
            merged->ApplyCompareMaxima(y1, y2);
    }
    m_bCompareApplied = applied;
    BuildGraph(1, 1);
}

void CompleteGraphCompareHooks(CReportWindowClass& windowClass)
{
    const auto graphViewOf = [](CVantrelMDIChildWndEx& frame) { return FirstGraphView(&frame); };
    windowClass.setCompareOptions = [graphViewOf](CVantrelMDIChildWndEx& frame, BOOL compare, BOOL scroll, BOOL y1,
                                                  BOOL y2)
    {
        if (CVantrelSRGraphView* view = graphViewOf(frame))
        {
            view->SetCompareOptions(compare, scroll, y1, y2);
            view->Invalidate(FALSE);
        }
    };
    windowClass.setViewCompareOptions = [](CView& view, BOOL compare, BOOL scroll, BOOL y1, BOOL y2)
    {
        if (auto* graph = dynamic_cast<CVantrelSRGraphView*>(&view))
            graph->SetCompareOptions(compare, scroll, y1, y2);
    };
    windowClass.viewCompareFlags = [](CView& view)
    {
        CViewCompareFlags flags;
        if (auto* graph = dynamic_cast<CVantrelSRGraphView*>(&view))
            flags = {graph->m_bCompareLinked, graph->m_bSyncScroll, graph->m_bSyncY1, graph->m_bSyncY2};
        return flags;
    };
    windowClass.reloadView = [](CView& view)
    {
        if (auto* graph = dynamic_cast<CVantrelSRGraphView*>(&view))
            graph->BuildGraph(1, 0);
    };
    windowClass.viewShowsLegend = [](CView& view) -> BOOL
    {
        auto* graph = dynamic_cast<CVantrelSRGraphView*>(&view);
        return !graph || (graph->m_iGraphIndex == 1 ? graph->m_bShowLegend : graph->m_bShowLegend2);
    };
    windowClass.syncViewPosition = [](CView& view, long position, long, long)
    {
        if (auto* graph = dynamic_cast<CVantrelSRGraphView*>(&view))
            graph->SetRecPosition(static_cast<int>(position), FALSE, TRUE, TRUE);
    };
}
