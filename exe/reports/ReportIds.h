#pragma once
// Command ids of the report definitions' menus.
#include "Win32Types.h"

// Time-range groupings 0 to 19 are 57100 plus the number.
constexpr UINT ID_TIMERANGE_GROUP_FIRST = 57100;
constexpr UINT ID_TIMERANGE_GROUP_LAST = 57119;
constexpr UINT ID_TIMERANGE_SET_DEFAULT = 57120;
