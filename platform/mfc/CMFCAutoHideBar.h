#pragma once
// The strip along a frame edge that holds the buttons of auto-hidden panes: one button
// per pane, labelled with its caption; a click slides that pane out over the client
// area, a second click slides it back.
#include "CControlBar.h"

#include <vector>

class CDockablePane;

class CMFCAutoHideBar : public CControlBar
{
    DECLARE_DYNAMIC(CMFCAutoHideBar)
public:
    explicit CMFCAutoHideBar(DWORD alignment) : m_dwAlignment(alignment) {}
    CString GetWindowClassName() const override { return "Afx:AutoHideBar"; }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void AddPane(CDockablePane* pane);
    void RemovePane(CDockablePane* pane);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    // The button of the pane, client coordinates; empty for none.
    CRect GetButtonRect(int index) const;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);

    static constexpr int kStripExtent = 22;

protected:
    DECLARE_MESSAGE_MAP()
    DWORD DefaultAlignment() const override { return m_dwAlignment; }
    DWORD m_dwAlignment;
    std::vector<CDockablePane*> m_panes;
};
