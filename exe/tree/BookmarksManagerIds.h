#pragma once
// Commands and menus of the bookmarks manager's tree and list.
#include "Win32Types.h"

namespace BookmarksManagerIds
{
// The component the bookmarks manager's window is.
constexpr int kComponentType = 21;
// The folders' context menus: the root's (tree) and a bookmark row's (list).
constexpr UINT kRootMenu = 6378;
constexpr UINT kBookmarkMenu = 6379;

// Tree commands; 38179 copies there and in the list.
constexpr UINT kSetLocation = 38167;
constexpr UINT kResetLocation = 38169;
constexpr UINT kCopy = 38179;
constexpr UINT kCopyLocation = 38143;
// List commands.
constexpr UINT kOpenInDataViewer = 38142;
constexpr UINT kGeneraliseSystem = 38185;
constexpr UINT kGeneraliseLibraryAndCollection = 38186;
constexpr UINT kGeneraliseAll = 38188;
constexpr UINT kMoveToTop = 38194;
constexpr UINT kMoveDownOneYear = 38195;
constexpr UINT kMoveUp = 38197;
constexpr UINT kMoveDown = 38198;
constexpr UINT kCopyLinks = 38215;
} // namespace BookmarksManagerIds
