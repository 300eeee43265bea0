#pragma once
// The menu of the column statistic a list shows in its cell tips over the selected rows:
// none, sum, average, minimum and maximum, percent of the sum, and the two deltas.
#include "Win32Types.h"

class CWnd;

constexpr UINT ID_COLUMN_STATISTICS = 33337;
// The statistic chosen is the command minus the first; the last three carry no entry.
constexpr UINT ID_COLUMN_STATISTIC_FIRST = 57242;
constexpr UINT ID_COLUMN_STATISTIC_LAST = 57251;

// Shows the menu at the cursor for the window, the current statistic's entry as its
// default item; the chosen entry reaches the window as its command. Nothing for a
// window that is gone.
void ShowColumnStatisticsMenu(CWnd* pWnd, int nStatistic);
