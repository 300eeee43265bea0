#include "CContextMenuManager.h"

#include "CMFCPopupMenu.h"
#include "CMenu.h"
#include "CWnd.h"

CContextMenuManager::CContextMenuManager() = default;
CContextMenuManager::~CContextMenuManager() = default;

BOOL CContextMenuManager::AddMenu(const char* name, UINT resourceId)
{
    if (!name)
        return FALSE;
    auto menu = std::make_unique<CMenu>();
    if (!menu->LoadMenu(resourceId))
        return FALSE;
    Entry& entry = m_menus[CString(name)];
    entry.id = resourceId;
    entry.menu = std::move(menu);
    return TRUE;
}

HMENU CContextMenuManager::GetMenuByName(const char* name, UINT* id) const
{
    auto found = name ? m_menus.find(CString(name)) : m_menus.end();
    if (found == m_menus.end())
        return nullptr;
    if (id)
        *id = found->second.id;
    CMenu* popup = found->second.menu->GetSubMenu(0);
    return popup ? popup->GetSafeHmenu() : nullptr;
}

CMFCPopupMenu* CContextMenuManager::ShowPopupMenu(HMENU menu, int x, int y, CWnd* wnd, BOOL ownMessage, BOOL)
{
    if (!CMenu::FromHandle(menu) || !wnd || !wnd->GetSafeHwnd())
        return nullptr;
    auto* popup = new CMFCPopupMenu;
    if (!popup->Create(wnd, x, y, menu, FALSE, ownMessage))
    {
        delete popup;
        return nullptr;
    }
    return popup;
}

UINT CContextMenuManager::TrackPopupMenu(HMENU menu, int x, int y, CWnd* wnd, BOOL rightAlign)
{
    auto* popup = reinterpret_cast<CMenu*>(menu);
    if (!popup || !wnd || !wnd->GetSafeHwnd())
        return 0;
    return static_cast<UINT>(
        popup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | (rightAlign ? 0x0008u : TPM_LEFTALIGN), x, y, wnd));
}
