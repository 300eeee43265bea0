#pragma once
// A merged window: two to six joined windows side by side or stacked, each in one pane
// of the main splitter, as new views. An SQL window becomes its editor over its table, a
// graph window its editor, its graph beside its legend and its graph data; any other
// window a new view of its active view's class. The views find their partners through
// the window's look-ups.
#include "CDocument.h"
#include "VantrelMDIChildWnd.h"
#include "VantrelSplitterWnd.h"

#include <memory>
#include <vector>

class CVantrelQueryDefinition;

struct CMergedPane
{
    // The joined window's column, and a graph window's graph and legend splitter.
    CVantrelSplitterWnd* pColumn = nullptr;
    CVantrelSplitterWnd* pGraph = nullptr;
    // 1 tree and list, 2 SQL column, 3 graph column.
    int nStyle = 0;
};

class CVantrelMergedWnd : public CVantrelMDIChildWnd
{
    DECLARE_DYNCREATE(CVantrelMergedWnd)
public:
    // The most windows one merged window shows.
    static constexpr size_t kMaxJoinedWindows = 6;

    ~CVantrelMergedWnd() override;

    WindowKind GetWindowKind() const override { return WindowKind::MergedWnd; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    BOOL OwnsView(CView*) override { return TRUE; }
    BOOL Reconnect(CString) override { return TRUE; }
    // Updates every view the window made, then shows the window.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible) override;
    // Shares the window evenly among the joined windows.
    virtual void LayoutPanes();
    void OnSize(UINT type, int cx, int cy);

    // Partners of a view; null before the panes exist and for other views.
    CWnd* GetGraphDataView(CWnd* view);
    CWnd* GetGraphView(CWnd* view);
    CWnd* GetLegendView(CWnd* view);
    CWnd* GetSQLView(CWnd* view);
    CWnd* GetPaneBelow(CWnd* view);
    // The list beside a tree, and the tree beside a list, of a joined explorer window.
    CWnd* GetListView(CWnd* view);
    CWnd* GetTreeView(CWnd* view);
    CSplitterWnd* GetGraphSplitter(CWnd* view);
    CSplitterWnd* GetColumnSplitter(CWnd* view);
    // Compare mode of the graph views in the graph columns: flag, synchronised scrolling,
    // Y1 and Y2; each view is shown.
    void SetCompareOptions(BOOL bCompare, BOOL bScroll, BOOL bY1, BOOL bY2);
    // The graph views in compare mode: each raises the running maxima to the largest Y1 and
    // Y2 values of its data; each takes the maxima as the scale of a synchronised axis and
    // redraws; each that synchronises scrolling moves to the position.
    void GetCompareMaxima(double* pY1Max, double* pY2Max);
    void ApplyCompareMaxima(double dY1Max, double dY2Max);
    void SyncGraphPositions(long lPosition, long lOption1, long lOption2);
    // Every table view of an SQL column that is on another record moves to this one.
    void SyncTablePositions(long lRecord);

    CVantrelSplitterWnd m_wndSplitter{CVantrelSplitterWnd::kMarkingStyle};
    CCreateContext* m_pContext = nullptr;
    bool m_bVertical = false;
    bool m_bLayoutLive = false;
    bool m_bCreated = false;
    std::vector<CMergedPane> m_vecPanes;
    // The joined windows that got a pane, in pane order.
    std::vector<HWND> m_vecPanedWindows;
    int m_nRows = 1;
    int m_nCols = 1;
    // The join's document, which goes with the window.
    std::unique_ptr<CDocument> m_pMergedDocument;

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL AddSQLColumn(int row, int column, CVantrelMDIChildWndEx& joined);
    // The explorer's tree and list anew, over a new document like the list's.
    BOOL AddExplorerPane(int row, int column, CVantrelMDIChildWndEx& joined);
    // The tree-and-list splitter whose pane in that column is the view; null when none.
    const CMergedPane* ExplorerPaneOf(CWnd* view, int column) const;
    // A new sheet of the joined window's sheet class in a property-sheet view.
    BOOL AddSheetPane(int row, int column, CVantrelMDIChildWndEx& joined);
    BOOL AddGraphColumn(int row, int column, CVantrelMDIChildWndEx& joined);
    // The live graph views in the left panes of the graph splitters.
    std::vector<CView*> LiveGraphViews() const;
    // The record whose graph column holds the view; null when none.
    const CMergedPane* GraphColumnOf(CWnd* view) const;
    bool IsGraphColumn(const CMergedPane& pane) const;

    std::vector<CView*> m_vecViews;
    std::vector<class CVantrelPropSheetView*> m_vecSheetViews;
    // The definition copies the views show; they go with the window.
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> m_vecDefinitions;
    // The documents of the explorer panes; they go with the window.
    std::vector<std::unique_ptr<CDocument>> m_vecDocuments;
};
