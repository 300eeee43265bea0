#pragma once
// The program's splitter: a static splitter that keeps the pane style its owner gave it.
// Next to a hidden SQL editor or table of a graph window, or beside a frozen legend, it
// explains the state in the status bar and refuses the drag of the bar; a merged window's
// main splitter lets a pane be marked with CTRL and the left button; the end of a
// frame's batched redraw makes a merged window lay its panes out again.
#include "CSplitterWnd.h"

class CVantrelMDIChildWndEx;
class QWidget;

class CVantrelSplitterWnd : public CSplitterWndEx
{
    DECLARE_DYNAMIC(CVantrelSplitterWnd)
public:
    // 0 a merged window's main splitter (panes can be marked), 1 tree and list, 3 a graph
    // window's editor, graph and table, 4 a graph beside its legend; others plain.
    static constexpr int kMarkingStyle = 0;
    static constexpr int kTreeListStyle = 1;
    static constexpr int kGraphColumnStyle = 3;
    static constexpr int kLegendStyle = 4;

    explicit CVantrelSplitterWnd(int paneStyle = 6);
    ~CVantrelSplitterWnd() override;

    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = 0xE900) override;
    void StartTracking(int hit) override;

    int GetPaneStyle() const { return m_nPaneStyle; }
    // The child frame the splitter lies in: the cached one while it is a window, else the
    // parent frame when it is one of the program's child frames.
    CVantrelMDIChildWndEx* GetParentChildFrame();
    // The cell of a client point by even shares of the client area; FALSE outside it.
    BOOL HitTestCell(CPoint point, int& row, int& column) const;
    // Whether the client point lies in the gap between two adjacent panes.
    BOOL IsOnSplitterBar(CPoint point) const;
    // 1 when a hint about a hidden or frozen neighbour was shown (and the cursor is the
    // no-entry one), 0 when there is none to show, -1 when the point is not one to explain.
    int ShowDisabledPaneHint(CPoint point);
    BOOL IsMarking() const { return m_bMarking; }
    CWnd* GetMarkedPane() const { return m_pMarkPane; }

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    LRESULT OnEndBatchedRedraw(WPARAM wParam, LPARAM lParam);

    int m_nPaneStyle;
    CWnd* m_pParentFrame = nullptr;
    HWND m_hParentFrame = nullptr;
    BOOL m_bMarking = FALSE;
    int m_nMarkRow = -1;
    int m_nMarkColumn = -1;
    CRect m_rectMark;
    CWnd* m_pMarkPane = nullptr;
    COLORREF m_crMark = 0xFF0000;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The marked pane's rectangle under a coloured cover, or the cover gone.
    void ShowMark(bool show);
    // The end of a marking: the mouse given back and the pane shown as it was.
    void EndMarking();
    void HandleLButtonDown(UINT flags, CPoint point);
    // Where the mouse is: the point of the mouse message being handled, else the cursor.
    CPoint MouseClientPoint() const;
    QWidget* m_pMarkCover = nullptr;
    // The point of the mouse message in progress; the cursor position can lag behind it.
    CPoint m_ptMouse;
    bool m_bMouseMessage = false;
};
