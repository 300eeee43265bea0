#pragma once
// A pop-up menu window: the QMenu of a context menu, of a menu-bar item or of a menu
// button, with a handle, an owner and the items as buttons (GetMenuBar). Create shows a
// menu without waiting (the context-menu manager's ShowPopupMenu, menu buttons); the
// window destroys and deletes itself when the menu closes, and its commands go to the
// owner as WM_COMMAND. Menus the layer shows otherwise (tracked menus, menu-bar menus,
// submenus) get a pop-up window when they first open, made by the factory they were
// watched with, and go with their menu.
//
// While a menu is open its keys reach the owner's PreTranslateMessage chain before the
// menu handles them (the owner is the pop-up's parent), so a frame can act on Ctrl+D or
// Delete for the highlighted command; the menu still handles the key afterwards.
// WM_CLOSE to any open pop-up closes the whole menu.
#include "CMFCPopupMenuBar.h"
#include "CWnd.h"

#include <functional>
#include <memory>

class CMenu;
class CMFCMenuBar;
class QMenu;
class CMFCToolBarMenuButton;

class CMFCPopupMenu : public CWnd
{
    DECLARE_DYNAMIC(CMFCPopupMenu)
public:
    using Factory = std::function<CMFCPopupMenu*()>;

    CMFCPopupMenu();
    ~CMFCPopupMenu() override;
    CString GetWindowClassName() const override { return "Afx:PopupMenu"; }

    // Shows the menu's items at the screen point for the owner; FALSE for no menu or
    // owner (the object is the caller's then). ownMessage: the commands go to the owner
    // itself, not routed through its frame.
    virtual BOOL Create(CWnd* owner, int x, int y, HMENU menu, BOOL locked = FALSE, BOOL ownMessage = FALSE);

    CMFCPopupMenuBar* GetMenuBar() { return &m_menuBar; }
    // The pop-up this one is a submenu of, null for a top pop-up.
    CMFCPopupMenu* GetParentPopupMenu() const;
    CMFCToolBarMenuButton* GetParentButton() const { return m_pParentButton; }
    // A menu-bar button's pop-up is from the menu bar.
    void SetParentButton(CMFCToolBarMenuButton* button);
    // The highlighted item's command id, 0 for none (or a separator or a submenu).
    UINT GetHighlightedItemId() const;
    CString GetHighlightedItemText() const;
    // The text of the item whose submenu this is, empty for a top menu.
    CString GetParentItemText() const;
    // The menu opened from the frame's menu bar.
    BOOL IsFromMenuBar() const { return m_bFromMenuBar; }

    // The innermost open pop-up, null when none.
    static CMFCPopupMenu* GetActiveMenu();
    // The outermost open pop-up (the one a menu bar, button or context menu opened).
    static CMFCPopupMenu* GetSafeActivePopupMenu();
    // A menu the layer shows gets its pop-up window when it first opens.
    static void Watch(QMenu* menu, CWnd* owner, bool fromMenuBar, Factory factory = {});

protected:
    // Qt closes a submenu the pointer leaves for the next one, and only that one; WM_CLOSE
    // from the program ends the whole menu.
    bool WidgetClosesItself() const override { return true; }
    void OnClose();
    // While a menu bar's pop-up is open, the mouse over another of its items opens that
    // one, and a press on the item that opened it only closes it.
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    friend class PopupMenuWatcher;
    // Makes the open menu this window's.
    BOOL Attach(QMenu* menu, CWnd* owner, bool fromMenuBar);
    // The menu bar the outermost pop-up of this one came from, else null.
    CMFCMenuBar* SourceMenuBar() const;

    QMenu* m_pMenu = nullptr;
    // The handle while it lasts: the list of open pop-ups forgets it when the object goes.
    HWND m_hWndOpen = nullptr;
    // Create's copy of the items, so the caller's menu may go while this one is open.
    std::unique_ptr<CMenu> m_pOwnMenu;
    CMFCPopupMenuBar m_menuBar;
    CMFCToolBarMenuButton* m_pParentButton = nullptr;
    bool m_bFromMenuBar = false;
};
