#pragma once
// A docking pane that holds other panes as tabs: a tab control below its caption, the
// active pane's window filling the tab control's window area. The tab control is made
// from m_pTabWndRTC unless a subclass made its own during WM_CREATE (m_pTabWnd); the
// pane owns it.
#include "CDockablePane.h"
#include "CMFCTabCtrl.h"

#include <vector>

class CTabbedPane : public CDockablePane
{
    DECLARE_DYNCREATE(CTabbedPane)
public:
    CTabbedPane() = default;
    ~CTabbedPane() override;
    static const CRuntimeClass* m_pTabWndRTC;
    // Program-wide switches of tabbed panes: tabs at the top, tabs in automatic colours.
    static BOOL m_bTabsAlwaysTop;
    static BOOL m_bIsTabsAutoColor;
    // The tabbed panes that joined the list (their handles); the automatic tab colours
    // switch reaches the tab windows of those still alive.
    static std::vector<HWND> m_lstTabbedControlBars;
    static void EnableTabAutoColor(BOOL enable = TRUE);
    // The tab id tabbed panes give their tab control.
    static constexpr UINT kTabWindowId = 101;

    BOOL Create(const char* caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                DWORD tabbedStyle = 0, DWORD controlBarStyle = AFX_CBRS_CLOSE | AFX_CBRS_AUTOHIDE) override;
    virtual BOOL AddTab(CDockablePane* pane, BOOL visible = TRUE, BOOL setActive = TRUE);
    // Takes the pane out of the tabs; it stays the frame's, hidden.
    virtual BOOL DetachPane(CDockablePane* pane);
    // Floats the tab's pane on its own at the rectangle.
    virtual BOOL FloatTab(CWnd* bar, int tab, AFX_DOCK_METHOD method, const CRect& rect);
    CMFCTabCtrl* GetUnderlyingWindow() const { return m_pTabWnd; }
    virtual void GetTabArea(CRect& top, CRect& bottom) const;
    virtual int GetTabsNum() const { return m_pTabWnd ? m_pTabWnd->GetTabsNum() : 0; }
    virtual int GetVisibleTabsNum() const { return m_pTabWnd ? m_pTabWnd->GetVisibleTabsNum() : 0; }
    // The frame's idle update reaches the tabs' panes through their container.
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    // AFX_WM_CHANGE_ACTIVE_TAB: the group's caption is its active pane's.
    LRESULT OnChangeActiveTab(WPARAM tab, LPARAM);
    void AdjustPaneLayout() override;
    // Makes m_pTabWnd from m_pTabWndRTC (a plain tab control when that names none), tabs at
    // the top or bottom by m_bTabsAlwaysTop; FALSE when its window cannot be made.
    BOOL CreateTabWindow();
    CMFCTabCtrl* m_pTabWnd = nullptr;
    DECLARE_MESSAGE_MAP()
};
