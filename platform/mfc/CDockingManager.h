#pragma once
// The docking manager of an extended frame, once created for it: the edges the frame's
// panes dock to and the edges they may auto-hide to, the layout of the docked bars around
// the client area (which can be switched off, as a frame does while it goes away), and
// the pane context menu: every named pane and toolbar, checked while shown; choosing one
// shows or hides it.
#include "CRect.h"
#include "Win32Types.h"

#include <vector>

class CControlBar;
class CFrameWnd;

// Sent by the frame to itself before it shows the pane context menu (wParam the window
// clicked, lParam the screen point); a nonzero answer lets the menu show.
constexpr UINT AFX_WM_TOOLBARMENU = 0xC110;

// How an auto-hidden pane slides out: moving out from behind its strip at its full size,
// or growing from the strip's edge.
enum AFX_AUTOHIDE_SLIDE_MODE
{
    AFX_AHSM_MOVE,
    AFX_AHSM_STRETCH
};

enum AFX_DOCK_TYPE
{
    DT_UNDEFINED = 0,
    DT_IMMEDIATE = 1,
    DT_STANDARD = 2,
    DT_SMART = 0x80
};

class CDockingManager
{
public:
    CDockingManager() = default;
    CDockingManager(const CDockingManager&) = delete;
    CDockingManager& operator=(const CDockingManager&) = delete;

    // Binds the manager to its frame; FALSE for no frame or when it is bound already.
    BOOL Create(CFrameWnd* frame);
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pParentWnd; }

    // The edges panes may dock to.
    BOOL EnableDocking(DWORD alignment);
    DWORD GetEnabledDockingAlignment() const { return m_dwEnabledDockBars; }
    // The edges panes may fold to as auto-hide strips; none until enabled.
    BOOL EnableAutoHidePanes(DWORD alignment);
    BOOL IsAutoHideEnabled(DWORD alignment) const { return (m_dwEnabledAutoHideBars & alignment) != 0; }

    // The frame's panes, floating ones included; auto-hidden ones only when asked.
    void GetPaneList(std::vector<CControlBar*>& list, BOOL includeAutoHide = TRUE) const;

    // Lays the frame's docked bars along its edges; what they leave is the client area's.
    // Does nothing while m_bEnableAdjustLayout is off.
    void AdjustDockingLayout();
    CRect GetClientAreaBounds() const { return m_rectClientAreaBounds; }
    BOOL m_bEnableAdjustLayout = TRUE;

    // Shows the pane menu at the screen point and runs the choice; FALSE when there is no
    // pane to list.
    BOOL OnPaneContextMenu(CPoint point);
    // The frame's command routing asks this first: while the pane menu is up, its items'
    // commands are the manager's (checked while the bar shows; chosen, it shows or hides).
    BOOL ProcessPaneContextMenuCommand(UINT id, int code, void* extra);

    // The application stopped (FALSE) or started being the active one: the frames of
    // floating panes that are shown hide while it is inactive and come back after.
    void OnActivateFrame(BOOL active);

    // How a dragged pane is docked, for every frame.
    static void SetDockingMode(AFX_DOCK_TYPE type) { s_dockMode = type; }
    static AFX_DOCK_TYPE GetDockingMode() { return s_dockMode; }
    // How auto-hidden panes slide, for every frame; they stretch unless told.
    static AFX_AUTOHIDE_SLIDE_MODE m_ahSlideMode;

private:
    // The panes and toolbars the menu lists, in the frame's order.
    std::vector<CControlBar*> GetMenuBars() const;

    // Shows or hides the bar.
    void TogglePane(CControlBar* bar);

    CFrameWnd* m_pParentWnd = nullptr;
    // The bars of the pane menu while it is up.
    std::vector<CControlBar*> m_vecMenuBars;
    DWORD m_dwEnabledDockBars = 0;
    DWORD m_dwEnabledAutoHideBars = 0;
    CRect m_rectClientAreaBounds;
    // The floating panes' frames hidden by the last deactivation.
    std::vector<HWND> m_vecHiddenMiniFrames;
    static AFX_DOCK_TYPE s_dockMode;
};
