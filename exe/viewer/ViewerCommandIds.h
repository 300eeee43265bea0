#pragma once
// Commands of the data viewer's report tables.
#include "Win32Types.h"

inline constexpr UINT ID_DATAVIEW_DUPLICATE_TABLE = 33161;
