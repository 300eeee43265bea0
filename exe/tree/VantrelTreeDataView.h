#pragma once
// The table of a tree-table report: the lower pane of an SQL window whose report asks
// for a tree. It owns the data manager of the report's component, runs the statement
// with every row cached, and rebuilds the whole tree from the cache (RebuildTree); the
// list, its drawing and its expansion are the base's. Column filters rebuild from the
// cache without running the statement again.
#include "ChildFrameView.h"
#include "FilterCriteria.h"
#include "PropertySheetOwner.h"
#include "RecordPositionTarget.h"
#include "TreeTableHeaderCtrl.h"
#include "VantrelTreeListView.h"

#include <map>

class CCmdUI;
class CMenu;
class CVantrelQueryDefinition;

// Commands of the tree-table data view.
inline constexpr UINT ID_TREEDATA_REFRESH = 37340;
inline constexpr UINT ID_TREEDATA_REFRESH2 = 37344;
inline constexpr UINT ID_TREEDATA_RECONNECT = 38406;
inline constexpr UINT ID_TREEDATA_AUTOSIZE = 37269;
inline constexpr UINT ID_TREEDATA_VIEW_SQL = 33191;
// The frame's status pane of the record count.
inline constexpr UINT ID_TREEDATA_RECORD_PANE = 235;
inline constexpr UINT ID_TREEDATA_REMOVE_FILTER = 33319;
inline constexpr UINT ID_TREEDATA_ADD_FILTER = 33320;
inline constexpr UINT ID_TREEDATA_SET_CUMULATIVE = 33674;
inline constexpr UINT ID_TREEDATA_CLEAR_CUMULATIVE = 33675;
// Report and collection properties; the two row commands this view does not support.
inline constexpr UINT ID_TREEDATA_PROPERTIES = 32848;
inline constexpr UINT ID_TREEDATA_PROPERTIES2 = 32850;
inline constexpr UINT ID_TREEDATA_REPORT_PROPERTIES = 32845;
inline constexpr UINT ID_TREEDATA_REPORT_SQL = 32851;
inline constexpr UINT ID_TREEDATA_COLLECTION_PROPERTIES = 32860;
inline constexpr UINT ID_TREEDATA_ROWS = 32849;
inline constexpr UINT ID_TREEDATA_ROWS2 = 32852;
inline constexpr UINT ID_TREEDATA_AS_TABLE = 33161;
inline constexpr UINT ID_TREEDATA_FONT = 32883;
inline constexpr UINT ID_TREEDATA_FIRST_DETAIL_REPORT = 40000;
inline constexpr UINT ID_TREEDATA_LAST_DETAIL_REPORT = 56899;
// The row menu and the header menus of the two input forms.
inline constexpr UINT IDR_TREEDATA_ROW_MENU = 5126;
inline constexpr UINT IDR_TREEDATA_HEADER_MENU = 5189;
inline constexpr UINT IDR_TREEDATA_NAME_HEADER_MENU = 5190;
// The view's window menu, beside the rows.
inline constexpr UINT IDR_TREEDATA_WINDOW_MENU = 6364;

class CVantrelTreeDataView : public CVantrelTreeListView,
                             public IChildFrameView,
                             public IRecordPositionTarget,
                             public IPropertySheetOwner
{
    DECLARE_DYNCREATE(CVantrelTreeDataView)
public:
    CVantrelTreeDataView();
    ~CVantrelTreeDataView() override;

    WindowKind GetWindowKind() const override { return WindowKind::TreeDataView; }
    BOOL IsBusy() const override;

    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnViewRefresh() override;
    void OnViewReconnect();
    void OnAutoSizeColumns();
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam);

    // Empties the list and builds the tree again, from a new run of the statement or
    // from the rows cached by the last one.
    void RebuildTree(bool runSQL);
    // Cancels a running statement; TRUE when it did.
    BOOL StopRun();
    // Moves the selection to the list row of the record number (one-based); a text that
    // is no number counts as 0, a row outside the list changes nothing.
    void GoToRecordPosition(const CString& recordText);
    // IRecordPositionTarget: the zero-based list row.
    void SetRecPosition(long record, bool doNotPropagate) override;
    long GetRecPosition() const override { return m_lRecord; }
    void GetViewInfo(CString& bookmark, CString& title) const;

    // Column filters, kept per list column; a change rebuilds without SQL.
    void SetColumnFilter(int column, const CFilterCriteria& filter);
    void RemoveColumnFilter(int column);
    bool HasColumnFilters() const { return !m_mapFilters.empty(); }

    // The header column the column commands work on (a header right-click's); -1: none.
    void SetCurrentColumn(int column);
    int GetCurrentColumn() const { return m_nCurrentColumn; }
    // The filter dialog for the current column; OK stores the filter and rebuilds.
    void OnAddFilter();
    void OnRemoveFilter();
    // The current column becomes the cumulative column, or there is none; both rebuild
    // from the cache and the choice outlasts later rebuilds.
    void OnSetCumulativeColumn();
    void OnClearCumulativeColumn();
    void OnToggleSQLPane();
    // The selected rows' result records to the report of that id.
    void OnOpenDetailReport(UINT id);
    std::vector<int> GetSelectedRecords() const;
    // The report properties sheet over the selected records, started on the page; a
    // double click on a row opens it on its first page.
    void DisplayProperties(int page);
    void OnPropertiesCommand(UINT id);
    void OnLButtonDblClk(UINT flags, CPoint point);
    // The properties of the report's collection, as its component opens them.
    void OnCollectionProperties();
    void OnNotSupported();
    void OnUpdateRows(CCmdUI* ui);
    // A copy of the report in a table window of the same frame.
    void OpenReportAsTable();
    // The program font chosen for the list, its columns sized again.
    void OnChooseFont();
    // Copy is there for selected rows or a block inside the list.
    void OnUpdateEditCopy(CCmdUI* ui);
    // Lines, characters or pages per the system's wheel settings and the program's speed.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screen);
    // IPropertySheetOwner
    void RemoveOpenedSheet(HWND sheet) override { m_mapSheets.erase(sheet); }
    const SheetMap& GetOpenedSheets() const { return m_mapSheets; }
    // The report's catalogue entry in the frame's status bar.
    void OnRowsHovered() override;
    void OnUpdateRecordCount(CCmdUI* ui);
    // The header menu for the column: filters and the cumulative column.
    void OnHeaderRightClick(int column, CPoint screen);
    // The row menu: expand, collapse, copy, the SQL pane and refresh, with the report's own
    // entries and its Properties.
    void OnContextMenu(CWnd* window, CPoint point) override;

    CVantrelQueryDefinition* GetDefinition() const;
    bool IsLargeTreeConfirmed() const { return m_bLargeTreeConfirmed; }

    // IChildFrameView
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    // The rows are the list's to draw: its viewport repaints with the new indent.
    void OnTreeIndentChanged() override { GetListCtrl().Invalidate(); }
    // The list's capture in the frame's report of its windows.
    BOOL AppendReportPart(BOOL fullContent, BOOL pdf, CString& message, const CString& baseName,
                          CString& html) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Runs the body inside the busy scope, or refuses while busy.
    bool RunBusy(const char* handler, const std::function<void()>& body);
    bool RunStatement();
    bool CheckLimits(long rows);
    void FirstExpand();
    // Before the row menu: the first selected record becomes the manager's current row
    // and gives the definition its group values; the definition adds its entries.
    void PrepareRowMenu(CMenu& popup);
    // A command of the row menu: the view's own, else a report entry the definition added.
    void RunRowMenuCommand(UINT command);
    // The window menu with the view's bookmarks, at the screen point.
    void ShowWindowMenu(CPoint screen);

    std::map<int, CFilterCriteria> m_mapFilters;
    bool m_bLargeTreeConfirmed = false;
    long m_lRecord = 0;
    int m_nCurrentColumn = -1;
    CTreeTableHeaderCtrl m_header;
    bool m_bHeaderSubclassed = false;
    SheetMap m_mapSheets;
};
