#pragma once
// A static splitter: R × C panes in a grid, each pane a child window with the id
// AFX_IDW_PANE_FIRST + 16 × row + column. Every row and column but the last takes its
// ideal size; the last takes the rest; a row or column whose ideal size is below its
// minimum is collapsed to nothing (its pane hidden). Bars between panes are dragged with
// the left button: HitTest finds the bar, StartTracking starts the drag (a splitter that
// overrides it and does not call it refuses the drag), and the mouse cursor over a bar
// comes from SetSplitCursor.
#include "CCreateContext.h"
#include "CSize.h"
#include "CWnd.h"

#include <vector>

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    enum HitTestValue
    {
        noHit = 0,
        vSplitterBox = 1,
        hSplitterBox = 2,
        bothSplitterBox = 3,
        vSplitterBar1 = 101,
        hSplitterBar1 = 201,
        splitterIntersection1 = 301
    };

    CString GetWindowClassName() const override { return "AfxSplitterWnd"; }
    virtual BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                              UINT id = 0xE900);
    // The view of the run-time class in the pane, with the size as the row's and column's
    // ideal sizes.
    virtual BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                            CCreateContext* context);
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    CWnd* GetPane(int row, int column) const;
    int IdFromRowCol(int row, int column) const { return 0xE900 + 16 * row + column; }
    BOOL IsChildPane(CWnd* window, int* row, int* column) const;
    // Sizes below 0 count as 0; out-of-range indexes change nothing.
    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    virtual void RecalcLayout();

    // The bar at a client point (vSplitterBar1 + n for the bar after column n,
    // hSplitterBar1 + n after row n), noHit elsewhere.
    virtual int HitTest(CPoint point) const;
    virtual void StartTracking(int hit);
    virtual void StopTracking(BOOL accept);
    virtual void SetSplitCursor(int hit);
    BOOL IsTracking() const { return m_bTracking; }

    int m_cxSplitterGap = 6;
    int m_cySplitterGap = 6;
    // A collapsed row before the last keeps the bar below it (a collapsed first row's bar
    // lies at the top), as the class library lays it out; off, it takes no bar either.
    BOOL m_bCollapsedRowsKeepBars = FALSE;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
    struct RowColInfo
    {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    // Lays one axis out: the current sizes and each band's start.
    static void LayoutAxis(std::vector<RowColInfo>& info, int total, int gap, std::vector<int>& starts,
                           bool collapsedKeepBars = false);

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<RowColInfo> m_rows;
    std::vector<RowColInfo> m_cols;
    std::vector<int> m_rowStarts;
    std::vector<int> m_colStarts;
    BOOL m_bTracking = FALSE;
    int m_htTrack = noHit;
    CPoint m_ptTrackOffset;
};

class CSplitterWndEx : public CSplitterWnd
{
    DECLARE_DYNAMIC(CSplitterWndEx)
};
