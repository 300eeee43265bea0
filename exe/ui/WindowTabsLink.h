#pragma once
// What the check-box list needs of the windows manager dialog (exe/frames), which
// registers these while it exists: the frame's MDI tabs follow the dialog's rows.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

namespace WindowTabsLink
{
// With the list's parent window: when it is the visible windows manager, the tabs take
// the order of its rows and the call answers true; otherwise nothing happens.
platform::Hook<bool(HWND hParent)>& SyncTabs();
// With the list's parent window: when it is the visible windows manager, the tab of the
// window of that title becomes the active tab.
platform::Hook<void(HWND hParent, const CString& title)>& ActivateTab();
} // namespace WindowTabsLink
