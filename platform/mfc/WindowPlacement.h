#pragma once
// The saved position of a window: its show state and its normal (restored) rectangle,
// in screen coordinates for a top-level window and in its parent's client coordinates
// for a child. `length` must be sizeof(WINDOWPLACEMENT) (44) for both calls.
#include "Win32Types.h"

struct WINDOWPLACEMENT
{
    UINT length = 0;
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;
