#pragma once
// The extended MDI frame: its client area is a CMDIClientAreaWnd (standard MDI, one tab
// strip or tab groups), with the frame implementation, the windows dialog's command and
// the hook that shows the tab context menu, and a docking manager, in use once created.
#include "CDockingManager.h"
#include "CFrameImpl.h"
#include "CMDIClientAreaWnd.h"
#include "CMDIFrameWnd.h"

class CPaneFrameWnd;

// The window commands (cascade, tile, arrange and the like): the pop-up holding one is
// the frame's Window menu.
constexpr UINT AFX_IDM_WINDOW_FIRST = 0xE130;
constexpr UINT AFX_IDM_WINDOW_LAST = 0xE13F;

class CMDIFrameWndEx : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWndEx)
public:
    CMDIFrameWndEx() : m_Impl(this) {}

    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    // The client area object that takes over the MDI client; a frame with its own
    // class of client area answers it.
    virtual CMDIClientAreaWnd& GetClientArea() { return m_wndClientArea; }

    void EnableMDITabs(BOOL enable = TRUE, BOOL icons = TRUE,
                       CMFCTabCtrl::Location location = CMFCTabCtrl::LOCATION_TOP, BOOL tabCloseButton = FALSE,
                       CMFCTabCtrl::Style style = CMFCTabCtrl::STYLE_3D_SCROLLED, BOOL documentMenu = FALSE,
                       BOOL activeTabCloseButton = FALSE);
    void EnableMDITabbedGroups(BOOL enable, const CMDITabInfo& params);
    BOOL AreMDITabs(int* groupCount = nullptr);
    BOOL IsMDITabbedGroup();
    void MDITabNewGroup(BOOL vertical = TRUE) { GetClientArea().MDITabNewGroup(vertical); }
    void MDITabMoveToNextGroup(BOOL next = TRUE) { GetClientArea().MDITabMoveToNextGroup(next); }
    const std::list<CMFCTabCtrl*>& GetMDITabGroups() { return GetClientArea().GetMDITabGroups(); }

    // The windows dialog's menu command and text (the dialog itself is the program's).
    void EnableWindowsDialog(UINT menuId, const char* menuText, BOOL showAlways = FALSE, BOOL showHelpButton = FALSE);
    UINT GetWindowsDialogCommand() const { return m_uiWindowsDlgMenuId; }
    CString GetWindowsDialogText() const { return m_strWindowsDlgMenuText; }

    // The command that enables full-screen mode, and whether the menu bar stays in it.
    void EnableFullScreenMode(UINT id) { m_Impl.GetFullScreenManager().SetFullScreenID(id); }
    void EnableFullScreenMainMenu(BOOL show) { m_Impl.GetFullScreenManager().EnableMainMenu(show); }

    // A right click on an MDI tab: the allowed AFX_MDI_* items; TRUE when the frame
    // showed a menu.
    virtual BOOL OnShowMDITabContextMenu(CPoint point, DWORD allowedItems, BOOL tabDrop);
    // Makes the window of a document the saved MDI state names; null when it cannot.
    virtual CMDIChildWndEx* CreateDocumentWindow(const char* documentName, CObject* object);
    // The menu bar shows the active child's shared menu, or its default one; then the
    // MDI client is sent WM_MDIREFRESHMENU.
    void OnMDIChildActivate(CMDIChildWnd* child) override;
    // The top pop-up of the menu that holds a window command, null for none.
    static HMENU GetWindowMenuPopup(HMENU menu);

    // The Window pop-up of the menu the bar shows, as the client area last found it.
    HMENU m_hmenuWindow = nullptr;

    CDockingManager* GetDockingManager() const override
    {
        return m_dockManager.GetDockSiteFrameWnd() ? const_cast<CDockingManager*>(&m_dockManager) : nullptr;
    }
    // The close of a floating pane's frame asks this first; FALSE keeps it open.
    virtual BOOL OnCloseMiniFrame(CPaneFrameWnd*) { return TRUE; }
    // The answer to AFX_WM_TOOLBARMENU: nonzero lets the pane context menu show.
    virtual LRESULT OnToolbarContextMenu(WPARAM, LPARAM) { return 1; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Program-wide: frames leave their redraw on while they rearrange.
    static BOOL m_bDisableSetRedraw;

    CFrameImpl m_Impl;
    CDockingManager m_dockManager;
    CMDIClientAreaWnd m_wndClientArea;

protected:
    UINT m_uiWindowsDlgMenuId = 0;
    CString m_strWindowsDlgMenuText;
    BOOL m_bShowWindowsDlgAlways = FALSE;
    BOOL m_bShowWindowsDlgHelpButton = FALSE;
};
