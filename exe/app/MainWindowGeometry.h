#pragma once
// Where the main window goes when it shows: at least 800 x 600 (or the whole work
// area when that is smaller) and wholly inside the work area.
#include "Win32Types.h"

constexpr int kMainWindowMinWidth = 800;
constexpr int kMainWindowMinHeight = 600;

// The window's rectangle grown to the least size and moved inside the work area;
// a window that already fits keeps its place and size.
RECT FitMainWindowRect(const RECT& window, const RECT& workArea);
