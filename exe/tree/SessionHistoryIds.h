#pragma once
// Folder types, menus and commands of the session history's folders, tree and list.
#include "Win32Types.h"

namespace SessionHistoryIds
{
// The component the session history's window is.
constexpr int kComponentType = 20;
constexpr int kRootFolderType = 940;
constexpr int kSessionFolderType = 941;
constexpr int kEntryFolderType = 942;
// The folders' context menus: the root's, a session's and an entry's.
constexpr UINT kRootMenu = 6380;
constexpr UINT kSessionMenu = 6381;
constexpr UINT kEntryMenu = 6382;

// List commands; 38143 copies the entry's path there and the folder's in the tree.
constexpr UINT kOpenInDataViewer = 38142;
constexpr UINT kCopyPath = 38143;
constexpr UINT kCopy = 38171;
constexpr UINT kOpenImages = 38174;
// Tree commands.
constexpr UINT kSetLocation = 38167;
constexpr UINT kResetLocation = 38169;
// The tab-preview capture settings, which the main window answers.
constexpr UINT kFirstCaptureSetting = 38146;
constexpr UINT kLastCaptureSetting = 38165;
constexpr UINT kIncludeAllCaptures = 38154;

// Icons of the questions: a copy's target, the session folder.
constexpr int kCopyTargetIcon = 4631;
constexpr int kLocationIcon = 6405;

// Entries taken from the selection: the viewer shows at most 20, the shell opens 50.
constexpr int kViewerEntries = 20;
constexpr int kShellEntries = 50;
} // namespace SessionHistoryIds
