#include "VantrelGraphCacheView.h"

#include "AppLog.h"
#include "CDocument.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "FramesIds.h"
#include "GraphLegend.h"
#include "GraphTableCommands.h"
#include "GraphViewLinks.h"
#include "GraphWindowViews.h"
#include "ListCommandIds.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "VantrelLegendView.h"
#include "VantrelMergedWnd.h"
#include "VantrelPane.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelGraphCacheView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelGraphCacheView, CVirtualListView)
ON_WM_CONTEXTMENU()
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_MESSAGE(WM_VANTREL_CANCEL_SQL, OnChildClosing)
END_MESSAGE_MAP()

namespace
{
constexpr int kGraphTableViewKind = 6;
constexpr UINT kScrollThumbPosition = 4; // SB_THUMBPOSITION
constexpr UINT kScrollEnd = 8;           // SB_ENDSCROLL
constexpr UINT kItemBounds = 0;          // kItemBounds
} // namespace

CGraphBarClick BarClickForRows(const std::vector<int>& selected, bool horizontal, int firstRow, int lastRow,
                               int barOffset)
{
    CGraphBarClick click;
    if (selected.empty())
        return click;
    const int first = selected.front();
    size_t next = 1;
    while (next < selected.size() && selected[next] == selected[next - 1] + 1)
        ++next;
    click.bClick = true;
    if (next > 1)
    {
        click.bRange = true;
        click.iFirst = first;
        click.iLast = selected[next - 1];
        click.iBar = first - barOffset + 1;
        return click;
    }
    click.iBar = horizontal ? lastRow + barOffset - firstRow - first - 1 : first - barOffset + 1;
    return click;
}

CVantrelGraphCacheView::CVantrelGraphCacheView()
{
    m_nViewKind = kGraphTableViewKind;
    m_bOwnerData = TRUE;
}

CWnd* CVantrelGraphCacheView::GetGraphView()
{
    if (CWnd* view = CVantrelView::GetGraphView())
        return view;
    CWnd* graph = nullptr;
    if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(GetParentFrame()))
        graph = merged->GetGraphView(this);
    else if (IGraphWindowViews* window = GraphWindowOf(this))
        graph = window->GetGraphView(0);
    SetGraphView(graph);
    return CVantrelView::GetGraphView();
}

CWnd* CVantrelGraphCacheView::GetLegendView()
{
    if (CWnd* view = CVantrelView::GetLegendView())
        return view;
    CWnd* legend = nullptr;
    if (auto* merged = dynamic_cast<CVantrelMergedWnd*>(GetParentFrame()))
        legend = merged->GetLegendView(this);
    else if (IGraphWindowViews* window = GraphWindowOf(this))
        legend = window->GetLegendView(0);
    SetLegendView(legend);
    return CVantrelView::GetLegendView();
}

IGraphWindowView* CVantrelGraphCacheView::GraphViewAnswers()
{
    return dynamic_cast<IGraphWindowView*>(GetGraphView());
}

CVantrelGraphDataManager* CVantrelGraphCacheView::GetGraphDataManager()
{
    IGraphWindowView* graph = GraphViewAnswers();
    return graph ? dynamic_cast<CVantrelGraphDataManager*>(graph->GetViewDataManager()) : nullptr;
}

void CVantrelGraphCacheView::SetItemCountFromManager()
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    if (!manager || !GetSafeHwnd())
        return;
    const long count = std::min<long>(static_cast<long>(manager->GetListItemCount()), kMaxGraphTableRows);
    GetListCtrl().SetItemCountEx(static_cast<int>(count), LVSICF_NOINVALIDATEALL);
}

void CVantrelGraphCacheView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    if (!GetSafeHwnd() || !GetGraphView())
        return;
    GetLegendView();
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    SetDataManager(manager);
    CListCtrl& list = GetListCtrl();
    list.ModifyStyle(LVS_SINGLESEL, LVS_SHOWSELALWAYS);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    if (manager && !manager->IsRunning())
    {
        InsertResultColumns(*manager, list);
        SetItemCountFromManager();
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText("1");
    EndFill(FALSE);
}

void CVantrelGraphCacheView::NotifyPosition(std::initializer_list<LPARAM> hints)
{
    // The table holds every record of the graph, so its row is the record without the
    // graph page's first bar.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText(IntToString(GetTopIndex() + 1));
    CDocument* document = GetDocument();
    if (!document)
        return;
    m_bUpdating = TRUE;
    for (LPARAM hint : hints)
        document->UpdateAllViews(this, hint, nullptr);
    m_bUpdating = FALSE;
}

BOOL CVantrelGraphCacheView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const BOOL handled = CVirtualListView::OnNotify(wParam, lParam, result);
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (change && change->hdr.code == LVN_ITEMCHANGED && change->hdr.hwndFrom == GetListCtrl().GetSafeHwnd() &&
        (change->uNewState & LVIS_FOCUSED) && !m_bUpdating)
        NotifyPosition({kHintSelection});
    return handled;
}

void CVantrelGraphCacheView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CVirtualListView::OnKeyDown(key, repeat, flags);
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME || key == VK_UP || key == VK_DOWN)
        NotifyPosition({kHintFirstRecord, kHintSelection});
}

BOOL CVantrelGraphCacheView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const BOOL handled = CVirtualListView::OnMouseWheel(flags, delta, point);
    NotifyPosition({kHintFirstRecord});
    return handled;
}

void CVantrelGraphCacheView::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    CVirtualListView::OnVScroll(code, position, bar);
    // Only tracking and line or page moves take the graph along.
    if (code != kScrollThumbPosition && code != SB_TOP && code != SB_BOTTOM && code != kScrollEnd)
        NotifyPosition({kHintFirstRecord});
}

void CVantrelGraphCacheView::OnDisplayFindDialog()
{
    CVirtualListView::OnDisplayFindDialog();
    NotifyPosition({kHintFirstRecord, kHintSelection});
}

void CVantrelGraphCacheView::OnFindResultShown()
{
    NotifyPosition({kHintFirstRecord, kHintSelection});
}

void CVantrelGraphCacheView::OnChangeRecPosition(const CString& text)
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    VANTREL_LOG((manager ? manager->GetSystemName() : CString()) + " - CVantrelGraphCacheView::OnChangeRecPosition " +
                    text,
                LOG_INFO, "CVantrelGraphCacheView::OnChangeRecPosition");
    SetPosition(TextToInt(text));
    if (CDocument* document = GetDocument())
    {
        m_bUpdating = TRUE;
        document->UpdateAllViews(this, kHintFirstRecord, nullptr);
        m_bUpdating = FALSE;
    }
}

void CVantrelGraphCacheView::SetPosition(int position)
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    VANTREL_LOG((manager ? manager->GetSystemName() : CString()) + " CVantrelGraphCacheView::SetPosition " +
                    IntToString(position),
                LOG_INFO, "CVantrelGraphCacheView::SetPosition");
    if (!GetSafeHwnd())
        return;
    CListCtrl& list = GetListCtrl();
    if (position < 0 || position > list.GetItemCount())
        return;
    m_bUpdating = TRUE;
    const int index = std::max(0, position - 1);
    list.EnsureVisible(index, FALSE);
    CRect row;
    if (list.GetItemRect(0, row, kItemBounds) && row.Height() > 0)
        list.Scroll(CSize(0, (index - GetTopIndex()) * row.Height()));
    m_bUpdating = FALSE;
}

void CVantrelGraphCacheView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    CWnd* senderWindow = sender;
    if (!GetSafeHwnd() || m_bUpdating || !CVantrelView::GetGraphView() ||
        (sender && !IsWindow(senderWindow->GetSafeHwnd())))
    {
        CVirtualListView::OnUpdate(sender, hint, hintObject);
        return;
    }
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    CListCtrl& list = GetListCtrl();
    if (!hintObject && manager)
    {
        if (hint == kHintFirstRecord)
        {
            const int value = manager->m_iFirstRow;
            SetItemCountFromManager();
            if (value >= 0 && value <= list.GetItemCount())
            {
                const int index = std::max(0, value - 1);
                list.EnsureVisible(index, FALSE);
                const int below = index - GetTopIndex();
                CRect row;
                if (below > 0 && list.GetItemRect(0, row, kItemBounds) && row.Height() > 0)
                {
                    BeginWaitCursorOnUIThread(this);
                    list.Scroll(CSize(0, below * row.Height()));
                    EndWaitCursorOnUIThread(this);
                }
            }
            if (IGraphWindowView* graph = GraphViewAnswers())
                graph->SetTableRange(GetTopIndex(), GetLastVisibleIndex());
            UpdateRowRangeText();
        }
        else if (hint == kHintSelection)
        {
            m_bUpdating = TRUE;
            DeselectAll();
            std::vector<int> rows;
            manager->GetSelectedRows(rows);
            for (int row : rows)
                list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            m_bUpdating = FALSE;
        }
        else if (hint == kHintCurrentField)
        {
            auto* legend = dynamic_cast<IGraphLegend*>(GetLegendView());
            const CString name = legend ? legend->GetCurrentFieldName() : CString();
            if (!name.IsEmpty())
            {
                m_bUpdating = TRUE;
                ScrollToColumn(name);
                m_bUpdating = FALSE;
            }
        }
        else if (hint == kHintRowsArrived)
        {
            SetItemCountFromManager();
            UpdateRowRangeText();
            if (!manager->m_bResorting)
            {
                InsertResultColumns(*manager, list);
                if (auto* owner = dynamic_cast<CVirtualListCtrl*>(&list))
                    owner->AutoSizeColumns(TRUE, TRUE);
            }
        }
    }
    CVirtualListView::OnUpdate(sender, hint, hintObject);
}

void CVantrelGraphCacheView::ScrollToColumn(const CString& name)
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    if (!manager || !GetSafeHwnd())
        return;
    const int column = manager->FindColumn(name);
    CListCtrl& list = GetListCtrl();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CRect rect;
    if (column < 0 || !header || !header->GetItemRect(column, &rect))
        return;
    list.Scroll(CSize(rect.left, 0));
    m_nCurrentColumn = column;
}

BOOL CVantrelGraphCacheView::SortByColumn(int nColumn, BOOL bAscending)
{
    IGraphWindowView* graph = GraphViewAnswers();
    CVantrelGraphDefinition* definition = graph ? graph->GetViewGraphDefinition() : nullptr;
    if (definition && definition->m_bFlattened)
    {
        if (CMainFrameLink* frame = GetMainFrame())
            frame->SetError("Flattened style graphs cannot be sorted", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    return CVirtualListView::SortByColumn(nColumn, bAscending);
}

void CVantrelGraphCacheView::ViewRefresh()
{
    if (IGraphWindowView* graph = GraphViewAnswers())
        graph->RefreshGraph();
}

void CVantrelGraphCacheView::OnTableRowShown(bool first)
{
    if (first)
    {
        if (CVantrelGraphDataManager* manager = GetGraphDataManager())
            manager->m_pDefinition->m_iPagePosition = 1;
        SetFocus();
        if (GetSafeHwnd())
            GetListCtrl().EnsureVisible(0, FALSE);
    }
    EndFill(TRUE);
}

void CVantrelGraphCacheView::OnContextMenu(CWnd*, CPoint point)
{
    // A right click on the header has shown the column menu already.
    if (m_bHeaderRightClicked || IsOnHeader(point))
    {
        m_bHeaderRightClicked = FALSE;
        return;
    }
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    IGraphWindowView* graph = GraphViewAnswers();
    if (!manager || !graph || !manager->m_pDefinition || manager->m_pDefinition->GetFieldDefCount() == 0 ||
        m_bNoProperties)
    {
        m_bNoProperties = FALSE;
        return;
    }
    std::vector<int> selected;
    GetSelectedRows(selected);
    const CGraphBarClick click = BarClickForRows(selected, manager->IsHorizontal() != FALSE, manager->m_iFirstRow,
                                                 manager->m_iLastRow, manager->m_iBarOffset);
    if (click.bRange)
    {
        manager->ClearSelection(true);
        manager->SelectRange(click.iFirst, click.iLast);
    }
    if (click.bClick)
        graph->ClickBar(click.iBar);
    graph->ShowGraphContextMenu(point);
}

LRESULT CVantrelGraphCacheView::OnChildClosing(WPARAM, LPARAM)
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    if (manager && manager->IsRunning() && !manager->IsCanceling())
    {
        manager->CancelSQL(TRUE);
        return 1;
    }
    return 0;
}

BOOL CVantrelGraphCacheView::IsTablePaneVisible()
{
    if (!GetSafeHwnd() || !IsWindowVisible() || IsBusy() || !GetGraphView())
        return FALSE;
    auto* splitter = dynamic_cast<CSplitterWnd*>(GetParent());
    if (!splitter || splitter->GetRowCount() < 1)
        return FALSE;
    int current = 0;
    int minimum = 0;
    splitter->GetRowInfo(splitter->GetRowCount() - 1, current, minimum);
    return current > 0;
}

BOOL CVantrelGraphCacheView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI)
        return CVirtualListView::OnCmdMsg(id, code, extra, handlerInfo);
    switch (GraphTableCommandTargetOf(id, code == CN_UPDATE_COMMAND_UI))
    {
    case GraphTableCommandTarget::GraphView:
        if (CWnd* graph = GetGraphView(); graph && IsWindow(graph->GetSafeHwnd()))
        {
            if (code == CN_UPDATE_COMMAND_UI)
                return graph->OnCmdMsg(id, code, extra, handlerInfo);
            // Only what the graph view takes; the rest routes on to the frame and the application.
            AFX_CMDHANDLERINFO taker{};
            if (!graph->OnCmdMsg(id, code, nullptr, &taker))
                break;
            if (handlerInfo)
                *handlerInfo = taker;
            else
                graph->SendMessage(WM_COMMAND, id, 0);
            return TRUE;
        }
        break;
    case GraphTableCommandTarget::Legend:
        if (auto* legend = dynamic_cast<CVantrelLegendView*>(GetLegendView());
            legend && IsWindow(legend->GetSafeHwnd()))
        {
            // The legend filters on the column the table was clicked on.
            if (id == ID_LIST_COLUMN_FILTER && !handlerInfo && !m_strCurrentFieldName.IsEmpty())
                legend->SelectFieldByName(m_strCurrentFieldName);
            return legend->OnCmdMsg(id, code, extra, handlerInfo);
        }
        break;
    case GraphTableCommandTarget::Table:
        break;
    }
    return CVirtualListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CVantrelGraphCacheView::OpenReportInNewWindow()
{
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (manager && frame)
        frame->OpenReportAgain(manager->m_pDefinition);
}

void CVantrelGraphCacheView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CVirtualListView::OnActivateView(activate, activated, deactivated);
    CVantrelGraphDataManager* manager = GetGraphDataManager();
    auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame());
    if (!activate || !frame || (manager && manager->IsBusy()))
        return;
    frame->TellActiveViewPanes(GetGraphView(), this);
}

CVantrelFilterDlg* CVantrelGraphCacheView::GetFilterDialog() const
{
    auto* self = const_cast<CVantrelGraphCacheView*>(this);
    if (auto* legend = dynamic_cast<CVantrelLegendView*>(self->GetLegendView()))
        return legend->m_pFilterDlg && legend->m_pFilterDlg->GetSafeHwnd() ? legend->m_pFilterDlg : nullptr;
    return CVirtualListView::GetFilterDialog();
}
