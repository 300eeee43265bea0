#pragma once
// The control ids of the library filter pane's template 4709.
#include "Win32Types.h"

namespace LibFilterPaneIds
{
inline constexpr UINT kTemplate = 4709;
inline constexpr int kWindowBox = 1254;
inline constexpr int kComponentLabel = 3890;
inline constexpr int kComponentBox = 1208;
inline constexpr int kResetButton = 2402;
inline constexpr int kSearchButton = 7058;
inline constexpr int kSQLButton = 5;
inline constexpr int kLibrariesLabel = 3426;
inline constexpr int kLibrariesBox = 1207;
inline constexpr int kBrowseButton = 1300;
inline constexpr int kOldDataCheck = 1648;
inline constexpr int kVerifyCheck = 1700;
inline constexpr int kCollectionLabel = 3429;
inline constexpr int kCollectionEdit = 4022;
inline constexpr int kBookmarkDescEdit = 4023;
inline constexpr int kDescLabel = 3341;
inline constexpr int kDescEdit = 4073;
inline constexpr int kOwnerLabel = 7137;
inline constexpr int kOwnerEdit = 4229;
inline constexpr int kPartitionLabel = 7138;
inline constexpr int kPartitionEdit = 4230;
inline constexpr int kStatusBox = 1190;
inline constexpr int kURLEdit = 7412;
inline constexpr int kOpenButton = 1131;
inline constexpr int kMessageLine = 1491;
inline constexpr UINT kBookmarkCommandLast = 24999;
} // namespace LibFilterPaneIds
