#pragma once
// The program's list control for dialogs, pages and panes: a list control carrying the
// shared list logic. Bound to a data manager it is an owner-data list over the manager's
// row cache; after Init it is a plain report list whose rows the owner inserts.
#include "COwnerDataListCtrl.h"
#include "CopyableList.h"
#include "ListContextMenus.h"
#include "VantrelWindow.h"
#include "VirtualOwnerList.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CCmdUI;
class CODBCDataManager;

class CVirtualListCtrl : public COwnerDataListCtrl,
                         public CVirtualOwnerList,
                         public IVantrelWindow,
                         public ICopyableList
{
    DECLARE_DYNAMIC(CVirtualListCtrl)
public:
    CVirtualListCtrl() = default;
    ~CVirtualListCtrl() override;

    // Created with the owner-data style only when m_bOwnerData is set.
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context = nullptr) override;
    void PreSubclassWindow() override;

    // Sets the created control up as a plain list of the owner: full-row select, own
    // rows. 0 when the control has no window.
    int Init(CWnd* pOwner);
    // Binds the manager (the list becomes its owner and list window), makes the list
    // owner-data when the manager has a definition and runs the query. A null window
    // keeps the one attached before. FALSE without a window or when the run fails.
    BOOL AttachDataManager(CODBCDataManager* pManager, CListCtrl* pWindow, CWnd* pDialog);
    CODBCDataManager* GetOwnerDataManager() const;
    // The list shows the manager's rows: owner-data style and a manager with a definition.
    BOOL IsOwnerDataBound() const;

    // The list owns the image list from now on; the control's previous one of the kind.
    CImageList* SetOwnedImageList(CImageList* pImages, int nKind);
    // Sizes every column to its contents and heading (the arguments of the column fit).
    void AutoSizeColumns(BOOL bUseHeader, BOOL bRedraw);
    // Runs the query again (owner-data) and shows the rows anew.
    void Refresh() override;
    const char* GetRunSourceName() const override { return "CVirtualListCtrl"; }
    void ViewRefresh();

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::VirtualListCtrl; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Rows drawn by the list logic; the status message after each paint.
    void DrawItem(LPDRAWITEMSTRUCT pItem) override { CVirtualList::DrawItem(pItem); }
    void MeasureItem(LPMEASUREITEMSTRUCT pMeasure) override { MeasureRow(pMeasure); }
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);
    // The end of a redraw-off scope ends the fill: the columns are sized to their texts.
    LRESULT OnRedrawEnded(WPARAM wParam, LPARAM lParam);
    BOOL DestroyWindow() override;
    void OnDestroy();

    // IOwnerDataList: the shared list logic's, the find result through the control.
    using CListCtrl::GetColumnHeading;
    using COwnerDataListCtrl::ShowFindResult;
    using CVirtualList::GetHeaderCtrl;
    using CVirtualOwnerList::GetSelectedCount;
    using CVirtualOwnerList::SelectAll;
    using CVirtualOwnerList::ShowFindResult;

    // ICopyableList: every row of the manager's result, else the own rows.
    CString CopyRows(const CCopyOptions& options, bool withHeadings) override;

    // The parent dialog's control that shows the row-range text; 0 none.
    int m_nRowRangeCtrlId = 0;
    // Comma-separated ORDER BY expressions, one per column, for lists whose sort names
    // expressions rather than column numbers.
    CString m_strSortExpressions;

    // ---- Commands of the context menus and accelerators (VirtualListCtrlCommands.cpp) ----
    // The ORDER BY term of the current sort.
    CString GetSortOrderByTerm() const;
    // The selected rows of a plain list, last to first.
    void DeleteSelectedItems();
    // Column 0 of the list is right-aligned from now on.
    void SetFirstColumnRightAligned();
    virtual void OnViewReconnect();
    // The host object sheet of the first selected call-stack row whose program (column 1)
    // or module (column 4) exists on the host (VirtualListCallStack.cpp).
    void OnViewCallStackPgm() { ShowCallStackObject(false); }
    void OnViewModule() { ShowCallStackObject(true); }
    void ShowCallStackObject(bool bModule);
    void OnOpenDetailReport(int nReportId) { OpenDetailReport(nReportId, "CVirtualListCtrl::OnOpenDetailReport"); }
    virtual void ResetColumnWidths();
    virtual void SortByColumn(int nColumn, BOOL bAscending);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // The right-click menu: by the list's binding, dialog and kind.
    virtual ListContextMenu ContextMenu() const;
    // The header's item click: a sort under the busy guard, refused while busy.
    void OnHeaderClicked(int nColumn, BOOL bLeftButton);
    void OnSearchMenuCommand(UINT nId) { OnSearchCommand(nId); }
    LRESULT OnColumnDescriptionChangedMsg(WPARAM wParam, LPARAM)
    {
        OnColumnDescriptionChanged(static_cast<int>(wParam));
        return 0;
    }
    void OnRowProperties() { OnProperties(); }
    // The report's properties and statement pages of the rows' sheet, by template.
    void OnReportProperties() { DisplayProperties(kReportPropertiesPage, FALSE, CString()); }
    void OnReportSQL() { DisplayProperties(kReportSQLPage, FALSE, CString()); }
    static constexpr int kReportPropertiesPage = 4657;
    static constexpr int kReportSQLPage = 844;
    void OnExportSelection();
    // The query definition sheet on its field page, under the busy guard.
    void OnEditFieldsPage();
    void OnExportAll();
    void OnHideColumn();
    void OnSortColumnDesc();
    void OnSortColumnAsc();
    void OnUnhideColumns();
    void OnFindPrevious();
    void OnFindNext();
    void OnClearSelectionAndFind();
    void OnCopySelection();
    void OnCopyWindow();
    void OnSelectAll();
    void OnSelectVisible();
    void OnRefreshCommand();
    void OnShowFindPane();
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    void OnUpdateNeedsValidList(CCmdUI* pCmdUI);
    void OnUpdateFind(CCmdUI* pCmdUI);
    void OnUpdateReconnect(CCmdUI* pCmdUI);

    // ---- Input of the control: keys, wheel, mouse, scrolling, tips, type-ahead
    //      (VirtualListCtrlInput.cpp) ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnVScroll(UINT nCode, UINT nPos, CWnd* pScrollBar);
    void OnHScroll(UINT nCode, UINT nPos, CWnd* pScrollBar);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnTimer(UINT_PTR nId);
    CPoint m_ptLastMoved{-1, -1};

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The control is its own list window from its creation on.
    void AttachSelf();
    // A created list sits in an MDI child frame, a dialog or a main frame; any other
    // parent fails the creation.
    BOOL TakeCreationParent(CWnd* parent);

    CWnd* m_pOwner = nullptr;
    CODBCDataManager* m_pManager = nullptr;
    // The context menu is open; its chosen command is running.
    BOOL m_bInContextMenu = FALSE;
    BOOL m_bMenuCommand = FALSE;
};

// The definition's columns into the list, else the result's own when the list does not
// have them yet.
void InsertResultColumns(CODBCDataManager& manager, CListCtrl& list);
// The first selected row of the list, -1 when none.
int GetFirstSelectedItem(CListCtrl* pList);
// The last selected row of the list, -1 when none.
int GetLastSelectedItem(CListCtrl* pList);
// The text of a cell, "" outside the rows.
CString GetListCellText(CListCtrl* pList, int nRow, int nColumn);
// A browse's pick: the selected row's first cells, trimmed, one to each result; empty past
// the statement's columns, since the control may not have made its own header columns yet.
void ReadSelectedRowCells(CListCtrl& list, int columns, std::initializer_list<CString*> results);
