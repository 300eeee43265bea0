#pragma once
// Menus: built from the resource library's menus or item by item, shown as popups on
// QMenu. Before a popup shows, each item's command runs through the owner's update-UI
// routing (enable, check, text); a frame owner greys commands that nobody handles.
#include "CObject.h"
#include "CString.h"

#include <memory>
#include <vector>

class CWnd;
class QMenu;
class QWidget;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu : public CObject
{
public:
    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    // The menu object of a live menu's handle, else null.
    static CMenu* FromHandle(HMENU menu);

    BOOL LoadMenu(UINT id);
    BOOL CreateMenu();
    BOOL CreatePopupMenu() { return CreateMenu(); }
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return reinterpret_cast<HMENU>(const_cast<CMenu*>(this)); }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // With MF_POPUP the id is a CMenu* whose items move into the new popup.
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags) { return DeleteMenu(position, flags); }
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // The command id at the position; -1 (as UINT) for a popup, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    // The default item, shown in bold, by command id (byPosition FALSE) or position (also
    // a submenu's); (UINT)-1 clears it. GetMenuDefaultItem answers (UINT)-1 when there is
    // none, and for a default submenu its position only. A popup that moves into another
    // menu keeps its default item.
    BOOL SetMenuDefaultItem(UINT item, BOOL byPosition);
    UINT GetMenuDefaultItem(UINT flags) const;

    // Runs the update handlers of the items through the owner's routing.
    void UpdateCommandUI(CWnd* owner, BOOL disableIfNoHandler);
    // Shows the menu at the screen point; with TPM_RETURNCMD returns the chosen command
    // (0 when none), else posts it to the owner as WM_COMMAND and returns TRUE.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

    // The popup being tracked (one at a time on the user-interface thread), and its
    // closing without a choice.
    static bool IsPopupMenuActive();
    static void CloseActivePopupMenu();

private:
    friend class CMFCMenuBar;
    friend class CMFCPopupMenu;
    struct Item
    {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        std::unique_ptr<CMenu> popup;
    };
    Item* FindItem(UINT item, UINT flags, CMenu** owner = nullptr);
    const Item* FindItem(UINT item, UINT flags) const;
    QMenu* BuildQMenu(QWidget* parent, CWnd* owner, BOOL autoDisable) const;

    std::vector<Item> m_items;
    bool m_bCreated = false;
    // The default item's command id; (UINT)-1 when none.
    UINT m_nDefaultItem = static_cast<UINT>(-1);
    // The default submenu, null when the default is a command or none.
    const CMenu* m_pDefaultPopup = nullptr;
};
