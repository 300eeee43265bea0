#pragma once
// The state of a key as the last input event left it: the high bit set while it is down.
// The modifier keys (VK_SHIFT, VK_CONTROL, VK_MENU) are known; other keys read as up.
#include "Win32Types.h"

SHORT GetKeyState(int virtualKey);
