#pragma once
// The pop-up menu that is open (a context menu or a menu of the menu bar) as the frames
// see it: its highlighted item and the item it opened from. While a menu is open its
// keys reach the owner's PreTranslateMessage chain before the menu handles them, so a
// frame can act on Ctrl+D or Delete for the highlighted command (bookmark it, delete a
// bookmark); the menu still handles the key afterwards.
#include "CString.h"
#include "Win32Types.h"

class CWnd;
class QMenu;

class CMFCPopupMenu
{
public:
    // The open menu, null when none.
    static CMFCPopupMenu* GetActiveMenu();
    // The highlighted item's command id, 0 for none (or a separator or a submenu).
    UINT GetHighlightedItemId() const;
    CString GetHighlightedItemText() const;
    // The text of the item whose submenu this is, empty for a top menu.
    CString GetParentItemText() const;
    // The menu opened from the frame's menu bar.
    BOOL IsFromMenuBar() const { return m_bFromMenuBar; }
    CWnd* GetOwner() const;

    // Watches a menu the layer shows: it becomes the active one while it is open.
    static void Watch(QMenu* menu, CWnd* owner, bool fromMenuBar);

private:
    friend class PopupMenuKeyFilter;
    QMenu* m_pMenu = nullptr;
    HWND m_hWndOwner = nullptr;
    bool m_bFromMenuBar = false;
};
