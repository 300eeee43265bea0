#pragma once
// WM_ACTIVATEAPP: when the program becomes the active application, or stops being it,
// every top-level window of the program is sent WM_ACTIVATEAPP (wParam TRUE when it
// became active). Qt's application state says so, and so do the program's windows: one
// activated, or the last active one deactivated with none after it. Watching starts
// with the first window the layer makes.
#include "Win32Types.h"

constexpr UINT WM_ACTIVATEAPP = 0x001C;

// Message map entry: void OnActivateApp(BOOL active, DWORD threadId).
#define ON_WM_ACTIVATEAPP()                                                                                            \
    AFX_MSG_ENTRY_(WM_ACTIVATEAPP, self_->OnActivateApp(static_cast<BOOL>(wParam_), static_cast<DWORD>(lParam_));      \
                   return 0;)

namespace platform
{
void WatchApplicationActivation();
// The event bridge's activation events: TRUE for an activated window, FALSE for a
// deactivated one (the application stays active while another of its windows is).
void NoteWindowActivation(bool activated);
} // namespace platform
