#pragma once
// Commands of the data viewer's report tables.
#include "Win32Types.h"

inline constexpr UINT ID_DATAVIEW_DUPLICATE_TABLE = 33161;
// Shows or hides the SQL window's editor pane.
inline constexpr UINT ID_DATAVIEW_VIEW_SQL = 33191;
// The row menu's report sheet on its result-columns page and on its statement page.
inline constexpr UINT ID_DATAVIEW_COLUMN_PROPERTIES = 32845;
inline constexpr UINT ID_DATAVIEW_SQL_PROPERTIES = 32851;
// The sub-query blocks of a report's row menu.
inline constexpr UINT ID_DATAVIEW_FIRST_SUBQUERY = 56900;
inline constexpr UINT ID_DATAVIEW_LAST_SUBQUERY = 56998;
// The drill-down reports of a report's row menu, each submenu a range of its own.
inline constexpr UINT ID_DATAVIEW_FIRST_DRILLDOWN = 40001;
inline constexpr UINT ID_DATAVIEW_LAST_DRILLDOWN = 56899;
// The component reports of a row menu: graphs of a holder (1000) or of the selected thread
// (3000) and call-stack reports (6000), as the component's definition numbers them.
inline constexpr UINT ID_DATAVIEW_FIRST_COMPONENT_REPORT = 1000;
inline constexpr UINT ID_DATAVIEW_LAST_COMPONENT_REPORT = 6999;
// "Split Collection..." of a time range of rows.
inline constexpr UINT ID_DATAVIEW_SPLIT_COLLECTION = 33099;
// The row menu's "Collection": the properties of the report's collection.
inline constexpr UINT ID_DATAVIEW_COLLECTION_PROPERTIES = 32860;
