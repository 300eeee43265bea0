#pragma once
// The divider between a docked pane and the client area: a thin bar on the pane's edge,
// laid out right after its pane. Dragging it with the left button changes the pane's
// docked extent (never below the pane's minimum size).
#include "CControlBar.h"

class CDockablePane;

class CPaneDivider : public CControlBar
{
    DECLARE_DYNAMIC(CPaneDivider)
public:
    explicit CPaneDivider(CDockablePane* pane);
    CString GetWindowClassName() const override { return "Afx:PaneDivider"; }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    // The pane while its window exists, else null.
    CDockablePane* GetPane() const;
    BOOL IsDividerOf(const CControlBar* pane) const { return pane == m_pPaneObject; }
    // Laid out only while its pane is.
    BOOL IsPaneDocked() const;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnPaint();

    static constexpr int kThickness = 4;

protected:
    DECLARE_MESSAGE_MAP()
    DWORD DefaultAlignment() const override;
    const CControlBar* m_pPaneObject;
    HWND m_hWndPane;
    bool m_bTracking = false;
    CPoint m_ptStart;
    int m_nStartExtent = 0;
};
