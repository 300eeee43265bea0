#pragma once
// Message ids of the explorer list.
#include "WinMessages.h"

// Posted by the first update: the tree beside the list has made its root folder by the
// time it arrives, and the list shows the root's children.
constexpr UINT WM_VANTREL_EXPLORER_SHOW_ROOT = WM_APP + 0x3C0; // 33728
