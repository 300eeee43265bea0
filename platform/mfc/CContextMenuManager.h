#pragma once
// The application's context menus: named menus from the resource library, shown as
// pop-up menus whose commands go to the window, or tracked for the chosen command.
#include "CString.h"
#include "Win32Types.h"

#include <map>
#include <memory>

class CMenu;
class CMFCPopupMenu;
class CWnd;

class CContextMenuManager
{
public:
    CContextMenuManager();
    ~CContextMenuManager();
    CContextMenuManager(const CContextMenuManager&) = delete;
    CContextMenuManager& operator=(const CContextMenuManager&) = delete;

    // The resource menu under the name; FALSE when the id names no menu.
    BOOL AddMenu(const char* name, UINT resourceId);
    // The named menu's first popup, null when none; its resource id through `id`.
    HMENU GetMenuByName(const char* name, UINT* id = nullptr) const;
    // Shows the popup at the screen point without waiting; its commands are posted to the
    // window. The pop-up window (it deletes itself when it closes), null when none showed.
    CMFCPopupMenu* ShowPopupMenu(HMENU menu, int x, int y, CWnd* wnd, BOOL ownMessage = FALSE, BOOL rightAlign = FALSE);
    // The command chosen in the popup, 0 for none.
    UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* wnd, BOOL rightAlign = FALSE);

private:
    struct Entry
    {
        UINT id = 0;
        std::unique_ptr<CMenu> menu;
    };
    std::map<CString, Entry> m_menus;
};
