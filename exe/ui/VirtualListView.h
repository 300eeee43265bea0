#pragma once
// The program's list view for frame windows: a list view carrying the shared list logic.
// Its list shows a data manager's rows (owner data, cells from the row cache); the end of
// each run (32914) sets the count, builds the columns and fetches the visible rows. Its
// status panes show the texts the list keeps for them.
#include "CListView.h"
#include "VantrelWindow.h"
#include "VirtualOwnerList.h"

#include <functional>

class CCmdUI;
class CMenu;
class CVantrelQueryDefinition;
class IExplorerListHooks;

class CVirtualListView : public CListView, public CVirtualOwnerList, public IVantrelWindow
{
    DECLARE_DYNCREATE(CVirtualListView)
public:
    CVirtualListView() = default;
    ~CVirtualListView() override;
    // The view's own list control, not the mixin's list pair.
    using CListView::GetListCtrl;

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::VirtualListView; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    // The explorer list answers its hooks; none here.
    virtual IExplorerListHooks* GetExplorerHooks() { return nullptr; }
    BOOL IsExplorerList() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    // Steps 3 to 5 of the first update again, for a view whose frame or manager changed.
    void ReattachFramesAndStyles();
    void OnDestroy();
    BOOL DestroyWindow() override;
    // The data view's close: nothing while a cancel starts or the view is busy.
    void PrepareClose();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT pItem);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT pMeasure);
    void OnTimer(UINT_PTR nId);
    void OnUpdatePane(CCmdUI* pCmdUI);
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnSQLErrorPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessageBarText(WPARAM wParam, LPARAM lParam);

    // The caption of the SQL window holding the view, at most 100 characters.
    virtual CString GetReportTitle();
    // Re-sort by the column; FALSE with the refusal shown when the manager cannot.
    virtual BOOL SortByColumn(int nColumn, BOOL bAscending);
    virtual void ReportConnectionInUse(const CString& strAction);
    virtual void SetError(const CString& strText, int nKind, int nValue = 0, UINT nType = 0, BOOL bWait = TRUE,
                          BOOL bCursor = TRUE);
    virtual int GetListHeight();
    // The first selected row plus one, 0 for none ("Nothing selected" with bShow).
    int GetSelectedRowNumber(BOOL bShow);
    int GetLastSelectedRow();
    // The job of the row (-1: the first selected) as system, name, user and number; the
    // lists that show jobs answer it, the base has none.
    virtual BOOL GetSelectedJob(CString& system, CString& name, CString& user, CString& number, BOOL& flag, int row);
    // The job actions of the selected row: kinds 0 to 4 open a job-log report of the
    // catalogue (kind 1 the job log itself), kinds 5 and 6 the active-jobs pane on the
    // job (active ones, all of them).
    void ActionHelper(int nKind);
    // The catalogue's report as a new definition for the system; null when the
    // catalogue has none. The caller owns it.
    virtual CVantrelQueryDefinition* CreateQueryDefinition(const CString& system, const CString& component,
                                                           const CString& category, const CString& reportId,
                                                           const CString& condition);
    // ---- The command table (VirtualListViewCommands.cpp) ----
    // The job commands of the rows, by id.
    void OnJobCommand(UINT nId);
    void OnSortAscending();
    void OnSortDescending();
    void OnHideColumn();
    void OnUnhideColumns();
    void OnAutoResizeColumns();
    void OnSelectAllRows();
    void OnSelectVisible();
    void OnCopySelection();
    // The rows as text and HTML, the HTML headed by the frame's caption in "<h2>".
    BOOL CopyWindow() override;
    void OnCopyWindow();
    void OnExportAll();
    void OnExportSelection();
    void OnFindNext();
    void OnFindPrevious();
    void OnShowFindPane();
    void OnRefreshList();
    virtual void OnViewReconnect();
    // Opens the list's report again in a new report window; a list without one does nothing.
    virtual void OpenReportInNewWindow() {}
    void OnEditPaste();
    void OnSaveQueryAs();
    void OnUpdateSaveQueryAs(CCmdUI* pCmdUI);
    // Pane first: with the focus on the main frame's first visible docking pane or one of
    // its own controls, that pane runs the command and the list does nothing.
    BOOL PaneTakesCommand(UINT nPaneCommand);
    void OnCancelQuery();
    void OnCloseView();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // 38127: the picture of the list's MDI child window to the clipboard.
    void OnCopyScreenCommand();
    // The list's own menu (GetContextMenuId's first submenu) at the cursor; none when the
    // list names no menu.
    void ShowViewMenu(CWnd* pWnd, CPoint point) override;
    // Row and column commands: the search popup's entries, the rows' property sheet
    // (also by a double click on a row), the column filters.
    void OnSearchMenuCommand(UINT nId);
    void OnViewRecordQuickView();
    void OnUpdateRecordQuickView(CCmdUI* pCmdUI);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnShowFilterDialog();
    // The query definition sheet on its field page (refused while the list is busy).
    void OnEditFieldsPage();
    // The view's bookmark text and its description; none here.
    virtual CString GetBookmark(CString& strDescription)
    {
        strDescription.Empty();
        return CString();
    }
    // Saves the view's bookmark (the foreground program dialog's own, when one is in front).
    void OnCopyBookmark();
    // The font dialog for the list (refused while busy).
    void OnDisplayFontDialog();
    // Ctrl+F: refused while busy, else the selection cleared for the find pane.
    void OnDisplayFindDialog() override;
    // A new knowledge-base document with the list's copy waiting on the clipboard and
    // the report's system, library, collection and release; refused while busy.
    void OnSaveToKB();
    // Greyed while the knowledge base is not in the program.
    void OnUpdateSaveToKB(CCmdUI* pCmdUI);
    // A report-menu command's drill-down report for the selected rows.
    void OnOpenDetailReport(UINT nId);
    void OnUpdateEditFields(CCmdUI* pCmdUI);
    void OnEditColumn();
    LRESULT OnColumnDescriptionChangedMsg(WPARAM wParam, LPARAM lParam);
    void OnRemoveColumnFilter();
    void OnClearAllFilters();
    void OnUpdateValid(CCmdUI* pCmdUI);
    void OnUpdateCopySelection(CCmdUI* pCmdUI);
    void OnUpdateExportSelection(CCmdUI* pCmdUI);
    void OnUpdateFind(CCmdUI* pCmdUI);
    void OnUpdateReconnect(CCmdUI* pCmdUI);
    void OnUpdateCancelQuery(CCmdUI* pCmdUI);
    // The list's pages (or, without paging, its frame) captured as JPEG files in the data
    // folder, named by the base name and page number, and the HTML placing them appended.
    // A failure text goes to the view name, which as "CompView" leaves out the first page.
    virtual BOOL GenerateReportHelper(BOOL bAllPages, BOOL bPDF, CString& strViewName, const CString& strBaseName,
                                      CString& strHTML);
    // The column statistic's menu (33337) and its choice (57242 to 57251), for the views
    // that route them: only while valid and idle, silently otherwise.
    void OnColumnStatistics();
    void OnColumnStatisticsChoice(UINT nId);
    // A block selection lies wholly within the list's columns and rows.
    BOOL IsBlockInsideList();

    // The live-job sheet of the selected row's job on the start page, hosted by the main
    // frame and kept in the list's sheet map.
    void ActiveJobPropertiesHelper(int nPage);
    // End the selected rows' jobs, controlled or at once; the callers refuse while busy
    // and hold the busy guard.
    void OnEndJob();
    void OnEndJobImmediate();
    // Queues one ENDJOB per job of the selected rows on the remote-command queue and
    // starts it; an immediate end asks once first. The commands queued.
    int EndSelectedJobs(BOOL bImmediate);
    void ShowBusyText(const CString& strText) override { SetError(strText, 0, 0, 0, TRUE, TRUE); }
    void ShowMessage(const CString& strText, int nKind) override;
    const char* GetRunSourceName() const override { return "CVirtualListView"; }
    // The row range goes to pane 235 and the frame's status bar (pane text 3).
    void UpdateRowRangeText() override;
    // The connection pane: "Busy" while the list is busy, else the data manager's connection
    // text (unchanged without a manager).
    void UpdateConnectionPaneText();
    // The end of a busy state also ends a "Busy" the connection pane still shows.
    void SetBusy(BOOL bBusy, BOOL bLog) override;
    // The view's needed column widths go to the columns after a paint.
    void ApplyNeededWidths();

    // ---- Input of the list window: mouse, wheel, keys, scrolling, tips, type-ahead ----
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    // Ignored for a second after the wheel was interrupted; lines and pages by rows.
    void OnVScroll(UINT nCode, UINT nPos, CWnd* pScrollBar);
    void OnHScroll(UINT nCode, UINT nPos, CWnd* pScrollBar);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnSize(UINT nType, int cx, int cy);
    // 1127: a tab preview of the view titled with the carried text.
    LRESULT OnTabPreviewMsg(WPARAM wParam, LPARAM lParam);
    // Lines and pages by the row height (LVM_SCROLL), then the bookkeeping.
    void ListVScroll(UINT nCode) override;

protected:
    DECLARE_MESSAGE_MAP()
    HWND GetMessageOwner() const override { return GetSafeHwnd(); }
    // The row menu, made ready by prepare while the view is busy, with the search entries
    // for the point, shown at the cursor; its command runs once the busy scope has ended.
    void ShowRowMenu(CMenu& popup, CPoint point, const std::function<void(CMenu&)>& prepare);

private:
    BOOL HandleCustomDraw(NMCUSTOMDRAW* pDraw, LRESULT* result);
    void TakeFrames();
    CPoint m_ptLastMouse{-1, -1};
};

// The copied window's HTML with the caption in "<h2>" right after the format's prefix.
CString WithCaptionHeading(const CString& html, const CString& documentStart, CString caption);
