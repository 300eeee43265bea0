#pragma once
// Edit control messages about the caret and the control's wanted size.
#include "Win32Types.h"
#include "WinMessages.h"

// Scrolls the caret into view.
constexpr UINT EM_SCROLLCARET = 0x00B7;
// A rich edit control tells its parent the size its content wants (no parent here asks).
constexpr UINT EM_REQUESTRESIZE = WM_USER + 65;
