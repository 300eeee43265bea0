#pragma once
// The control ids of the find pane's template 4723.
#include "Win32Types.h"

namespace FindPaneIds
{
inline constexpr UINT kTemplate = 4723;
inline constexpr UINT kDescription = 37680;
inline constexpr int kFindLabel = 7318;
inline constexpr int kFindBox = 1298;
inline constexpr int kStatus = 1770;
inline constexpr int kClearHistory = 1059;
inline constexpr int kReset = 2402;
inline constexpr int kFirst = 2406;
inline constexpr int kSpin = 1765;
inline constexpr int kLast = 2407;
inline constexpr int kStartsWith = 2475;
inline constexpr int kMatchCell = 1280;
inline constexpr int kMatchCase = 1369;
inline constexpr int kSelectedColumnOnly = 7312;
inline constexpr int kHeader = 1370;
inline constexpr int kAllData = 1371;
inline constexpr int kLoadMore = 7313;
inline constexpr int kDuplicate = 2404;
// The report table's own duplicate command, which the Duplicate button runs.
inline constexpr UINT kDataViewDuplicateCommand = 33161;
inline constexpr int kRowCount = 1299;
inline constexpr int kTargetLabel = 7319;
inline constexpr int kTarget = 7206;
inline constexpr int kMessageLine = 1491;
} // namespace FindPaneIds
