#pragma once
// Ids of the navigation tree: its view kind, its tip timers and the commands and
// messages it routes.
#include "FoldersResourceIds.h"
#include "SqlMessages.h"
#include "Win32Types.h"

// The view mixin's kind of the tree.
constexpr int kTreeViewKind = 4;
// Tip timers of the tree.
constexpr UINT_PTR kTimerTreeShowTip = 3860;
constexpr UINT_PTR kTimerTreeHideTip = 3862;
// The refresh command, the default of the folders' context menus from the tree.
constexpr UINT ID_TREE_REFRESH = ID_FOLDER_EXPLORE;
// The tree's own context menu; its first submenu is shown.
constexpr UINT IDR_TREE_VIEW_MENU = 6367;
// More bookmarks than this go into a submenu of their own.
constexpr int kTreeBookmarkThreshold = 10;
// Virtual keys the tree handles itself.
constexpr UINT kTreeKeyEnter = 13;
constexpr UINT kTreeKeyDelete = 46;
