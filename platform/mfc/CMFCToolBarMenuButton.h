#pragma once
// A toolbar or menu-bar button that opens a menu: it keeps its own copy of the menu's
// items and, when clicked, shows them as a pop-up menu below itself (to the right on a
// vertical bar). The pop-up comes from CreatePopupMenu, which a derived button replaces
// to show its own pop-up class; the pop-up destroys itself when it closes.
#include "CMFCToolBarButton.h"

#include <memory>

class CMenu;
class CMFCPopupMenu;

class CMFCToolBarMenuButton : public CMFCToolBarButton
{
    DECLARE_DYNCREATE(CMFCToolBarMenuButton)
public:
    CMFCToolBarMenuButton();
    // The button's menu is a copy of the menu's items (none for a null menu).
    CMFCToolBarMenuButton(UINT id, HMENU menu, int image, const char* text = nullptr, BOOL userImage = FALSE);
    ~CMFCToolBarMenuButton() override;

    void CopyFrom(const CMFCToolBarButton& source) override;
    // The base drawing, then the drop-down arrow of a toolbar button with a menu.
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
    // Opens the menu; FALSE (the command goes out) for a button without one.
    BOOL OnClick(CWnd* wnd, BOOL delay = TRUE) override;
    // The pop-up object a click shows; the layer creates its window and deletes it.
    virtual CMFCPopupMenu* CreatePopupMenu();
    // Shows the menu for the window (the button's parent when null); FALSE without items.
    virtual BOOL OpenPopupMenu(CWnd* wnd = nullptr);

    // A new menu with the button's items, owned by the caller; null without items.
    HMENU CreateMenu() const;
    // The button's own menu, null without items.
    CMenu* GetMenu() const { return m_pMenu.get(); }
    void SetMenu(HMENU menu);
    // The pop-up shown and still open, else null.
    CMFCPopupMenu* GetPopupMenu() const;
    BOOL IsDroppedDown() const { return GetPopupMenu() != nullptr; }

    // Copies the items of one menu into another (submenus too).
    static void CopyMenuItems(const CMenu& source, CMenu& target);

    BOOL m_bDrawDownArrow = FALSE;
    // Set for the buttons of a menu bar: no arrow, the menu opens below the bar.
    BOOL m_bMenuMode = FALSE;

protected:
    std::unique_ptr<CMenu> m_pMenu;
    HWND m_hPopupMenu = nullptr;
};
