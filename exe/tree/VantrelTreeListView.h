#pragma once
// An owner-drawn report list that holds a tree of nodes and shows its expanded part as
// indented rows: every node stays in a vector in tree order, a row exists only for a
// root or a node whose parent is expanded, and each row's expand box (a state image)
// sits in front of its first column. The tree-table data view fills it from a result
// set; expanding a node with a cumulative column first sums and orders its children.
// User-interface thread only.
#include "CImageList.h"
#include "CListView.h"
#include "TreeTableNodes.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <memory>
#include <vector>

class CCopyOptions;
class CVantrelToolTipCtrl;
class CODBCDataManager;
class CRowCopyFormat;
struct TreeTableRun;

// Commands of the tree-table lists.
inline constexpr UINT ID_TREELIST_EXPAND = 37408;
inline constexpr UINT ID_TREELIST_COLLAPSE = 37409;
inline constexpr UINT ID_TREELIST_EXPAND_ALL = 37411;
// Resources: the expand boxes (plus, minus, leaf) and the node icon.
inline constexpr UINT IDB_TREELIST_STATES = 410;
inline constexpr UINT IDI_TREELIST_NODE = 4838;

// Row indent of the frame windows by icon size: large, small, tiny.
int ListIndentWidth();

class CVantrelTreeListView : public CListView, public CVantrelView, public IVantrelWindow, public ITreeTableSink
{
    DECLARE_DYNCREATE(CVantrelTreeListView)
public:
    static constexpr int kIconSize = 16;
    static constexpr int kThrottleCalls = 1000;
    // State images: 1 collapsed (plus box), 2 expanded (minus box), 3 leaf.
    enum StateImage : UINT
    {
        kStateCollapsed = 1,
        kStateExpanded = 2,
        kStateLeaf = 3
    };

    CVantrelTreeListView();
    ~CVantrelTreeListView() override;
    CVantrelTreeListView(const CVantrelTreeListView&) = delete;
    CVantrelTreeListView& operator=(const CVantrelTreeListView&) = delete;

    using CListView::GetListCtrl;
    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::TreeListView; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    // The view mixin: valid while the list exists, busy while the data manager is.
    BOOL IsValid() const override;
    BOOL IsBusy() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);

    // Filling (ITreeTableSink).
    void InsertColumn(const CString& heading, bool rightAligned, int width) override;
    int GetColumnCount() const override;
    int AddNode(const CString& text, int image, int level, int record) override;
    void SetCell(int level, int index, int column, const CString& text, bool leaf) override;
    void SetRowCell(int row, int column, const CString& text) override;
    // Every 1000th call shows a non-empty text and lets waiting messages through.
    void ThrottledStatus(const CString& text) override;
    bool IsStopped() const override { return m_bStop; }
    void SetStop(bool stop) { m_bStop = stop; }

    virtual void OnViewRefresh() {}
    // The cell's text while its column has a width, else "".
    virtual CString GetCellText(int row, int column);
    virtual void ShowMessage(const CString& text, int kind);
    // The list row of the node (index: its place in the nodes); the node has texts.
    ListCtrlRow NodeRow(int index, const TreeNode& node) const;
    // Expands the node into the rows from row + 1 on (row is advanced past them); the
    // index after the expanded part, -1 when the view cannot.
    virtual int Expand(int index, bool recursive, int& row);
    void Collapse(int index, int row);
    bool IsNodeLeaf(int index) const;
    // The node of a list row (its item data); -1 outside the rows.
    int NodeOfRow(int row) const;
    // The status pane's text: "No Data" without a manager, the cached and the record count
    // while it runs, the record count with " records" after a good run, else "No data".
    CString GetRecordCountText() const;
    // The result row of a list row, from its last column.
    int GetRowRecord(int row) const;
    // The row of the nearest node above the row's of a lower level; -1 for a root.
    int ParentRow(int row) const;
    UINT StateImageOf(const TreeNode& node) const;
    // The expand box's place in a row: from the indent to twice the icon size after it.
    int IndentLeft(int level) const { return level * ListIndentWidth(); }

    void OnExpand();
    void OnCollapse();
    void OnExpandAll();
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnClick(NMHDR* header, LRESULT* result);
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT measure);

    std::vector<TreeNode>& GetNodes() { return m_vecNodes; }
    const TreeTableState& GetTreeState() const { return m_state; }
    CODBCDataManager* GetDataManager() const { return m_pDataManager.get(); }
    int GetSelectedRow() const;
    CImageList& GetStateImages() { return m_stateImages; }
    // ---- Block selection and copy (VantrelTreeListCopy.cpp) ----
    struct Block
    {
        bool active = false;
        int firstColumn = -1;
        int firstRow = -1;
        int lastColumn = -1;
        int lastRow = -1;
    };
    const Block& GetBlock() const { return m_block; }
    void SetBlock(const Block& block) { m_block = block; }
    void ClearBlockSelection();
    // An active block whose bounds lie inside the list.
    bool HasValidBlock() const;
    // The row under the point, with its column; -1 outside the cells.
    int HitTestCell(CPoint point, int& column) const;
    // The copy format's heading line and row line of the list's columns first..last.
    CString HeadingLine(const CRowCopyFormat& format, int first, int last) const;
    CString RowLine(const CRowCopyFormat& format, int row, int first, int last) const;
    // The block's heading line (several cells, headings wanted) and its row lines.
    CString CopyBlockSelection(const CRowCopyFormat& format, int firstColumn, int firstRow, int lastColumn, int lastRow,
                               bool headings) const;
    // The heading line and the selected rows' lines (one column, or all for -1).
    CString GetSelectedRowsText(const CRowCopyFormat& format, int column) const;
    CRowCopyFormat MakeCopyFormat(const CCopyOptions& options) const;
    // The copy command: the block, else the selected rows, tab- or comma-separated.
    void OnEditCopy();
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    // After a mouse move over the rows: the derived view's status-bar text.
    virtual void OnRowsHovered() {}

    // ---- Cell tips (VantrelTreeListTips.cpp): the whole text of a cell too narrow for it ----
    static constexpr UINT_PTR kTimerShowTip = 3860;
    static constexpr UINT_PTR kTimerHideTip = 3862;
    void OnTimer(UINT_PTR id);
    void OnMouseLeave();
    void HideTip();
    void ShowCellTip();
    // The tip's text now; "" while none shows.
    CString GetShownTipText() const;

    // The status text painted over an empty list; empty when the rows paint.
    CString GetEmptyListText() const;

protected:
    DECLARE_MESSAGE_MAP()
    TreeTableRun MakeRun();
    void DrawRow(LPDRAWITEMSTRUCT item);
    void PaintStatus(CDC* dc, const CRect& client);
    void SetRowState(int row, UINT image);
    // Expand's work: the rows go to m_pendingRows, inserted from m_nPendingFirst on.
    int ExpandRows(int index, bool recursive, int& row);

    std::unique_ptr<CODBCDataManager> m_pDataManager;
    std::vector<TreeNode> m_vecNodes;
    TreeTableState m_state;
    std::vector<bool> m_vecRightAligned;
    CImageList m_smallImages;
    CImageList m_stateImages;
    // The rows of an expansion under way and the row they go to.
    std::vector<ListCtrlRow> m_pendingRows;
    int m_nPendingFirst = -1;
    int m_nThrottle = 0;
    bool m_bStop = false;
    CPoint m_ptLastDown{-1, -1};
    Block m_block;
    CPoint m_ptAnchor;
    CPoint m_ptCurrent;
    int m_nMoves = 0;
    std::unique_ptr<CVantrelToolTipCtrl> m_pTip;
    CPoint m_ptMouse{-1, -1};
    int m_nTipMaxChars;
    int m_nTipInitialDelay;
    int m_nTipVisibleDelay;
    int m_nTipReshowDelay;
    bool m_bHideTableTips;
    bool m_bTipShown = false;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
};
