#pragma once
// Message ids of the explorer list.
#include "WinMessages.h"

// Posted by the first update: the tree beside the list has made its root folder by the
// time it arrives, and the list shows the root's children.
constexpr UINT WM_VANTREL_EXPLORER_SHOW_ROOT = WM_APP + 0x3C0; // 33728
// A refresh request of the list (posted by the views that change its folder's children).
constexpr UINT WM_VANTREL_LIST_REFRESH_REQUEST = WM_USER + 104; // 1128

// Takes the first selected row's folder, so that the list's system follows the selection.
constexpr UINT ID_LIST_TAKE_SELECTION = 37277;
// A new data viewer for the list's system.
constexpr UINT ID_LIST_NEW_DATA_VIEWER = 57000;
// The host's objects (all types, programs, service programs) named like the selected member.
constexpr UINT ID_LIST_OBJECTS_NAMED_LIKE_MEMBER = 37697;
constexpr UINT ID_LIST_PROGRAMS_NAMED_LIKE_MEMBER = 37688;
constexpr UINT ID_LIST_SERVICE_PROGRAMS_NAMED_LIKE_MEMBER = 37694;
