// The legend's neighbours: its graph view and window, activation, drag feedback, the
// filter removals and the commands it passes on.
#include "VantrelLegendView.h"

#include "GraphViewLinks.h"
#include "GraphViewHost.h"
#include "GraphWindowViews.h"
#include "LegendRules.h"
#include "MainFrm.h"
#include "VantrelPane.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDefinition.h"
#include "VantrelMergedWnd.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
// Drag image sizes come in HIMETRIC; the screen has 96 pixels to 2540 units.
int HimetricToPixels(int units)
{
    return static_cast<int>(static_cast<long long>(units) * 96 / 2540);
}
} // namespace

CWnd* CVantrelLegendView::GetGraphWindow()
{
    if (!GetSafeHwnd())
        return nullptr;
    return GetMDIChild();
}

CWnd* CVantrelLegendView::GetGraphView()
{
    if (GetSafeHwnd() && GetGraphWindow())
    {
        if (IGraphWindowViews* window = GraphWindowOf(this))
        {
            for (int i = 0; CWnd* view = window->GetGraphView(i); ++i)
                if (window->GetLegendView(i) == this)
                    return view;
            if (CWnd* first = window->GetGraphView(0))
                return first;
        }
    }
    if (CWnd* remembered = CVantrelView::GetGraphView())
        return remembered;
    if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(GetChildFrame(WindowKind::MergedWnd)))
        return merged->GetGraphView(this);
    return nullptr;
}

CVantrelLegendView* GetGraphLegendView(CWnd* graphView)
{
    if (!graphView)
        return nullptr;
    if (IGraphWindowViews* window = GraphWindowOf(graphView))
    {
        for (int i = 0; CWnd* view = window->GetGraphView(i); ++i)
            if (view == graphView)
                return dynamic_cast<CVantrelLegendView*>(window->GetLegendView(i));
    }
    for (CWnd* frame = graphView->GetParentFrame(); frame; frame = frame->GetParentFrame())
        if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame))
            return dynamic_cast<CVantrelLegendView*>(merged->GetLegendView(graphView));
    return nullptr;
}

std::vector<IGraphViewHost*> CVantrelLegendView::SharedHosts()
{
    std::vector<CWnd*> views;
    if (IGraphWindowViews* window = GraphWindowOf(this))
        window->GetGraphViews(views);
    std::vector<IGraphViewHost*> hosts;
    for (CWnd* view : views)
        if (auto* host = dynamic_cast<IGraphViewHost*>(view))
            hosts.push_back(host);
    return hosts;
}

namespace
{
// Each definition once, in the order of the views; the own one when no view has one.
template <typename Definition>
std::vector<Definition*> Distinct(const std::vector<IGraphViewHost*>& hosts, Definition* (IGraphViewHost::*get)(),
                                  Definition* own)
{
    std::vector<Definition*> definitions;
    for (IGraphViewHost* host : hosts)
        if (Definition* definition = (host->*get)())
            if (std::find(definitions.begin(), definitions.end(), definition) == definitions.end())
                definitions.push_back(definition);
    if (definitions.empty() && own)
        definitions.push_back(own);
    return definitions;
}
} // namespace

std::vector<CVantrelQueryDefinition*> CVantrelLegendView::GetSharedDataDefs()
{
    return Distinct(SharedHosts(), &IGraphViewHost::GetQueryDefinition, m_pQueryDef);
}

std::vector<CVantrelGraphDefinition*> CVantrelLegendView::GetSharedGraphDefs()
{
    return Distinct(SharedHosts(), &IGraphViewHost::GetGraphDefinition, m_pGraphDef);
}

BOOL CVantrelLegendView::IsGraphRunning()
{
    IGraphViewHost* host = Host();
    return host ? host->IsRunning() : FALSE;
}

void CVantrelLegendView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CScrollView::OnActivateView(activate, activated, deactivated);
    CWnd* graphView = GetGraphView();
    if (!activate)
    {
        HideTip();
        if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd() && activated != graphView)
            m_pFilterDlg->ShowWindowAndNotify(SW_HIDE);
        if (m_pEditColumnDlg && m_pEditColumnDlg->GetSafeHwnd() && activated != graphView)
            m_pEditColumnDlg->ShowWindow(SW_HIDE);
        return;
    }
    if (!graphView)
        return;
    std::vector<CWnd*> views;
    if (IGraphWindowViews* window = GraphWindowOf(this))
        window->GetGraphViews(views);
    // In the multi-graph layout every graph repaints.
    if (views.size() > 1)
        for (CWnd* view : views)
            view->Invalidate(TRUE);
    if (CMainFrameLink* frame = CVantrelView::GetMainFrame())
        if (auto* main = dynamic_cast<CMainFrame*>(frame))
        {
            auto* host = dynamic_cast<IGraphViewHost*>(graphView);
            main->TellActiveViewPanes(graphView, host ? host->GetGraphDataView() : nullptr);
        }
    ResetFindPane();
}

BOOL CVantrelLegendView::GetDragImageSize(int y, SIZE& size, SIZE& sizeImage)
{
    if (!m_pGraphDef)
        return FALSE;
    y += GetScrollPosition().y;
    const std::pair<int, int> sections[] = {{m_yX, m_nXRows},
                                            {m_yY1, m_nY1Rows},
                                            {m_yY2, m_nY2Rows},
                                            {m_yFlyover, m_nFlyoverRows},
                                            {m_yAvail, m_nAvailRows}};
    const std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail};
    for (size_t i = 0; i < std::size(sections); ++i)
        if (legend_rules::InSection(y, sections[i].first, sections[i].second, m_cyRow))
        {
            size = SIZE{m_cxMax, static_cast<LONG>(selections[i]->size()) * m_cyRow};
            sizeImage = size;
        }
    return TRUE;
}

DROPEFFECT CVantrelLegendView::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point)
{
    if (!m_bDragged && m_pGraphDef)
    {
        m_bDragged = TRUE;
        GetDragImageSize(point.y, m_sizeDragRect, m_sizeDragOffset);
        for (SIZE* size : {&m_sizeDragRect, &m_sizeDragOffset})
        {
            size->cx = HimetricToPixels(size->cx);
            size->cy = std::max<LONG>(1, HimetricToPixels(size->cy));
        }
    }
    return OnDragOver(data, keyState, point);
}

void CVantrelLegendView::DrawFocusRect(const POINT& topLeft, const SIZE& size)
{
    CRect rect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
    rect.InflateRect(1, 1);
    InvalidateRect(rect, FALSE);
}

DROPEFFECT CVantrelLegendView::OnDragOver(COleDataObject* data, DWORD, CPoint point)
{
    if (!IsOwnDrag(data))
        return DROPEFFECT_NONE;
    HitTestDropTarget(point);
    const POINT topLeft{point.x - m_sizeDragOffset.cx, point.y - m_sizeDragOffset.cy};
    const CPoint scroll = GetScrollPosition();
    CRect dragged(topLeft.x + scroll.x, topLeft.y + scroll.y, topLeft.x + scroll.x + m_sizeDragRect.cx,
                  topLeft.y + scroll.y + m_sizeDragRect.cy);
    CRect total(0, 0, m_sizeTotal.cx, m_sizeTotal.cy);
    CRect common;
    const bool intersects = common.IntersectRect(dragged, total) != FALSE;
    const DROPEFFECT effect = intersects ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
    if (m_bDragRectShown && topLeft.x == m_ptDragRect.x && topLeft.y == m_ptDragRect.y)
        return effect;
    if (m_bDragRectShown)
        DrawFocusRect(m_ptDragRect, m_sizeDragRect);
    m_bDragRectShown = intersects;
    if (intersects)
    {
        m_ptDragRect = topLeft;
        DrawFocusRect(m_ptDragRect, m_sizeDragRect);
    }
    return effect;
}

void CVantrelLegendView::OnDragLeave()
{
    if (m_bDragRectShown)
        DrawFocusRect(m_ptDragRect, m_sizeDragRect);
    m_bDragRectShown = FALSE;
}

void CVantrelLegendView::RedrawNow()
{
    if (!GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVantrelLegendView::RebuildReport()
{
    if (m_pQueryDef)
        m_pQueryDef->WrapPagingSQL(0);
    if (IGraphViewHost* host = Host())
        host->RefreshGraph();
}

void CVantrelLegendView::OnRemoveFieldFilter()
{
    CWaitCursorOnUIThread wait(this);
    const CString name = GetCurrentFieldName();
    if (name.IsEmpty() || !m_pQueryDef)
        return;
    std::vector<CFilterCriteria>& filters = m_pQueryDef->GetFilters();
    const size_t before = filters.size();
    filters.erase(std::remove_if(filters.begin(), filters.end(),
                                 [&](const CFilterCriteria& filter) { return filter.m_strFieldName == name; }),
                  filters.end());
    if (filters.size() == before)
        return;
    if (m_pFilterDlg)
    {
        m_pFilterDlg->SelectField(name);
        m_pFilterDlg->Apply();
    }
    else
        RebuildReport();
    RedrawNow();
}

void CVantrelLegendView::OnRemoveAllFilters()
{
    const auto closeDialog = [this]()
    {
        if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
        {
            m_pFilterDlg->ShowWindow(SW_HIDE);
            m_pFilterDlg->DestroyWindow();
            delete m_pFilterDlg;
            m_pFilterDlg = nullptr;
        }
    };
    if (!m_pQueryDef || m_pQueryDef->GetFilters().empty())
    {
        closeDialog();
        return;
    }
    CWaitCursorOnUIThread wait(this);
    m_pQueryDef->GetFilters().clear();
    if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
    {
        m_pFilterDlg->SelectField(GetCurrentFieldName());
        m_pFilterDlg->Apply();
        closeDialog();
    }
    else
        RebuildReport();
    RedrawNow();
}

void CVantrelLegendView::OnChangeSQLParms()
{
    if (IGraphViewHost* host = Host())
        host->ChangeSQLParms();
}

void CVantrelLegendView::OnAutoResizeColumns()
{
    IGraphViewHost* host = Host();
    if (CWnd* data = host ? host->GetGraphDataView() : nullptr; data && data->GetSafeHwnd())
        data->SendMessage(WM_COMMAND, 37269, 0);
}
