#pragma once
// The names of the 20 time-range groupings of interval reports (0 the collected interval
// size to 19 all data): the choice text of each, and the axis title that reports and
// graphs label their time axis with.
#include "CString.h"

constexpr int kTimeRangeGroupCount = 20;

// The choice text of the grouping, its axis title with the flag; "" outside 0 to 19.
CString GetTimeRangeGroupName(int grouping, bool axisTitle = false);
