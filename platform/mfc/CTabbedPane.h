#pragma once
// A docking pane that holds other panes as tabs: a tab control below its caption, the
// active pane's window filling the tab control's window area.
#include "CDockablePane.h"
#include "CMFCTabCtrl.h"

class CTabbedPane : public CDockablePane
{
    DECLARE_DYNCREATE(CTabbedPane)
public:
    BOOL Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                DWORD tabbedStyle = 0, DWORD controlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE) override;
    virtual BOOL AddTab(CDockablePane* pane, BOOL visible = TRUE, BOOL setActive = TRUE);
    // Takes the pane out of the tabs; it stays the frame's, hidden.
    virtual BOOL DetachPane(CDockablePane* pane);
    // Floats the tab's pane on its own at the rectangle.
    virtual BOOL FloatTab(CWnd* bar, int tab, AFX_DOCK_METHOD method, const CRect& rect);
    CMFCTabCtrl* GetUnderlyingWindow() { return &m_wndTabs; }
    void GetTabArea(CRect& top, CRect& bottom) const;
    int GetTabsNum() const { return m_wndTabs.GetTabsNum(); }

protected:
    void AdjustPaneLayout() override;
    CMFCTabCtrl m_wndTabs;
};
