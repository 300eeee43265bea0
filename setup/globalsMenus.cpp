// The installer's drawing and popup-menu helpers, on the user-interface thread.
#include "globals.h"

#include "CContextMenuManager.h"
#include "CMenu.h"
#include "CWnd.h"
#include "MessageCore.h"
#include "WinApp.h"
#include "WindowStyles.h"

namespace
{
// One menu is tracked at a time.
bool g_bTrackingPopup = false;

bool IsLiveWindow(CWnd* window)
{
    return window && ::IsWindow(window->GetSafeHwnd());
}

bool IsMenu(CMenu* menu)
{
    return menu && CMenu::FromHandle(menu->GetSafeHmenu()) == menu;
}

CContextMenuManager* ContextMenuManager()
{
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    return app ? app->GetContextMenuManager() : nullptr;
}
} // namespace

void BeginWaitCursorOnUIThread(CWnd* window)
{
    if (platform::IsMainThread() && IsLiveWindow(window))
        window->BeginWaitCursor();
}

void EndWaitCursorOnUIThread(CWnd* window)
{
    if (platform::IsMainThread() && IsLiveWindow(window))
        window->EndWaitCursor();
}

void SuspendRedraw(CWnd* window)
{
    if (!platform::IsMainThread() || !IsLiveWindow(window))
        return;
    BeginWaitCursorOnUIThread(window);
    window->SendMessage(WM_SETREDRAW, FALSE, 0);
}

void ResumeRedraw(CWnd* window)
{
    if (!platform::IsMainThread() || !IsLiveWindow(window))
        return;
    window->SendMessage(WM_SETREDRAW, TRUE, 0);
    window->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    EndWaitCursorOnUIThread(window);
}

UINT TrackPopupMenuCommand(CMenu* menu, CWnd* owner, int x, int y, BOOL sendCommand, BOOL rightAlign)
{
    if (!IsMenu(menu) || g_bTrackingPopup)
        return 0;
    g_bTrackingPopup = true;
    CMenu::CloseActivePopupMenu();
    UINT command = 0;
    if (CContextMenuManager* manager = ContextMenuManager())
        command = manager->TrackPopupMenu(menu->GetSafeHmenu(), x, y, owner, rightAlign);
    if (sendCommand && command != 0 && IsLiveWindow(owner))
        ::SendMessage(owner->GetSafeHwnd(), WM_COMMAND, command, 0);
    g_bTrackingPopup = false;
    return command;
}

BOOL ShowPopupMenuAt(CMenu* menu, CWnd* owner, int x, int y, BOOL ownMessage, BOOL)
{
    CContextMenuManager* manager = ContextMenuManager();
    if (!manager || !IsMenu(menu))
        return FALSE;
    // The pop-up deletes itself when it closes.
    return manager->ShowPopupMenu(menu->GetSafeHmenu(), x, y, owner, ownMessage, FALSE) ? TRUE : FALSE;
}
