#pragma once
// Command ids of the report definitions' menus.
#include "Win32Types.h"

// Time-range groupings 0 to 19 are 57100 plus the number.
constexpr UINT ID_TIMERANGE_GROUP_FIRST = 57100;
constexpr UINT ID_TIMERANGE_GROUP_LAST = 57119;
constexpr UINT ID_TIMERANGE_SET_DEFAULT = 57120;

// Row commands of a report's context menu.
constexpr UINT ID_REPORT_ROWS_UNBLOCKED = 32850;
constexpr UINT ID_REPORT_ROWS = 32849;
constexpr UINT ID_REPORT_SELECT_STATEMENT = 32896;
constexpr UINT ID_REPORT_ANY_STATEMENT = 32904;

// The "Properties" submenu.
constexpr UINT ID_PROPERTIES_QUICK_VIEW = 32848;
constexpr UINT ID_PROPERTIES_REPORT_SQL = 32851;
constexpr UINT ID_PROPERTIES_ODBC = 32845;
constexpr UINT ID_PROPERTIES_COLLECTION = 32860;
// The standard copy command, as the frames route it.
constexpr UINT ID_REPORT_COPY = 57634;
