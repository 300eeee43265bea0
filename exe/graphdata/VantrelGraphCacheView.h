#pragma once
// The table of a graph's rows under the graph: an owner-data list over the graph's own
// data manager, so both share one row cache. It keeps its first visible row and its
// selection in step with the graph both ways and refuses to sort flattened graphs.
#include "GraphWindowView.h"
#include "VirtualListView.h"

#include <vector>

class CVantrelGraphDataManager;

// Document hints between the views of one graph window.
inline constexpr LPARAM kHintFirstRecord = 1;
inline constexpr LPARAM kHintSelection = 2;
inline constexpr LPARAM kHintCurrentField = 5;
inline constexpr LPARAM kHintRowsArrived = 99;
inline constexpr long kMaxGraphTableRows = 100000000;

// What a right click on the table does to the graph: select a run of bars, and click a bar.
struct CGraphBarClick
{
    bool bRange = false;
    int iFirst = -1;
    int iLast = -1;
    int iBar = 0;
    bool bClick = false;
};
// The run of selected rows from the first one, or the first row alone; bars count from 1
// within the page, from its last record on horizontal graphs.
CGraphBarClick BarClickForRows(const std::vector<int>& selected, bool horizontal, int firstRow, int lastRow,
                               int barOffset);

class CVantrelGraphCacheView : public CVirtualListView, public IGraphTableRow
{
    DECLARE_DYNCREATE(CVantrelGraphCacheView)
public:
    CVantrelGraphCacheView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    BOOL SortByColumn(int nColumn, BOOL bAscending) override;
    void ViewRefresh() override;
    void OnTableRowShown(bool first) override;
    int GetFirstShownRow() override { return GetSafeHwnd() ? GetTopIndex() : -1; }
    int GetLastShownRow() override { return GetSafeHwnd() ? GetLastVisibleIndex() : -1; }
    void GetSelectedTableRows(std::vector<int>& rows) override { GetSelectedRows(rows); }
    // A row taking the focus (a click, a key) tells the graph of the selection.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The graph's and the legend's commands go to them (GraphTableCommands).
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // The alternate-views pane follows the table that became active.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    // Clicks and filter removal feed the legend's filter dialog when it is open.
    CVantrelFilterDlg* GetFilterDialog() const override;

    // Scrolls so that the 1-based record is the first visible one; positions outside the
    // list are ignored.
    void SetPosition(int position);
    // The record-position box changed.
    void OnChangeRecPosition(const CString& text);
    // The graph's report again, in a new window of the main frame.
    void OpenReportInNewWindow() override;
    // After the list's find, the graph takes the table's first row and its selection.
    void OnDisplayFindDialog() override;
    // A find hit shown in the table brings the graph to the table's first row.
    void OnFindResultShown() override;
    CWnd* GetGraphView();
    CWnd* GetLegendView();
    CVantrelGraphDataManager* GetGraphDataManager();
    BOOL IsTablePaneVisible();

    void OnContextMenu(CWnd* window, CPoint point);
    // A child window closes (WM_VANTREL_CANCEL_SQL): a running statement is cancelled.
    LRESULT OnChildClosing(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnVScroll(UINT code, UINT position, CWnd* bar);

    BOOL m_bUpdating = FALSE;

protected:
    DECLARE_MESSAGE_MAP()

private:
    IGraphWindowView* GraphViewAnswers();
    // The position text in the frame's box and the other views told, with m_bUpdating set.
    void NotifyPosition(std::initializer_list<LPARAM> hints);
    void SetItemCountFromManager();
    // Scrolls the list sideways so that the result column of that name is the first one
    // shown, and makes it the current column.
    void ScrollToColumn(const CString& name);
};
