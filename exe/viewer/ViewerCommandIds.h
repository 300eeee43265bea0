#pragma once
// Commands of the data viewer's report tables.
#include "Win32Types.h"

inline constexpr UINT ID_DATAVIEW_DUPLICATE_TABLE = 33161;
// A new graph over the report, defined in the graph definition sheet.
inline constexpr UINT ID_DATAVIEW_CREATE_GRAPH = 33089;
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
// The record sheets of the selected row, each opened at its page.
inline constexpr UINT ID_DATAVIEW_QUICK_VIEW = 32848;
inline constexpr UINT ID_DATAVIEW_WAITS = 32856;
inline constexpr UINT ID_DATAVIEW_WAIT_TOTALS = 32857;
inline constexpr UINT ID_DATAVIEW_OBJECTS_WAITED = 32858;
inline constexpr UINT ID_DATAVIEW_HOLDERS = 32859;
inline constexpr UINT ID_DATAVIEW_BAD_WAITS = 32826;
inline constexpr UINT ID_DATAVIEW_SITUATIONS = 32820;
inline constexpr UINT ID_DATAVIEW_DISK_UNITS = 32810;
inline constexpr UINT ID_DATAVIEW_PHYSICAL_IO = 32846;
inline constexpr UINT ID_DATAVIEW_LOGICAL_DB = 32847;
inline constexpr UINT ID_DATAVIEW_IFS = 32836;
inline constexpr UINT ID_DATAVIEW_CLIENT = 32838;
inline constexpr UINT ID_DATAVIEW_OTHER = 32833;
inline constexpr UINT ID_DATAVIEW_CALL_STACK = 32945;
inline constexpr UINT ID_DATAVIEW_CALL_STACK_ALT = 33093;
inline constexpr UINT ID_DATAVIEW_HOLDER_CALL_STACK = 33092;
// Paging by whole pages of the manager's row window.
inline constexpr UINT ID_DATAVIEW_FIRST_PAGE = 37010;
inline constexpr UINT ID_DATAVIEW_PREVIOUS_PAGE = 37011;
inline constexpr UINT ID_DATAVIEW_NEXT_PAGE = 37012;
inline constexpr UINT ID_DATAVIEW_LAST_PAGE = 37014;
// The job-summary filter modes: all jobs, the selected jobs, a generic job asked for.
inline constexpr UINT ID_DATAVIEW_JOB_FILTER_ALL = 33524;
inline constexpr UINT ID_DATAVIEW_JOB_FILTER_SELECTED = 33525;
inline constexpr UINT ID_DATAVIEW_JOB_FILTER_PROMPT = 32993;
// Synchronisation of the frame's compared windows.
inline constexpr UINT ID_DATAVIEW_SYNC_SCROLL = 33380;
inline constexpr UINT ID_DATAVIEW_SYNC_Y1 = 33381;
inline constexpr UINT ID_DATAVIEW_SYNC_Y2 = 37892;
// Reports on running collections refresh themselves; a refreshed graph shows its newest data.
inline constexpr UINT ID_DATAVIEW_AUTO_REFRESH = 32958;
inline constexpr UINT ID_DATAVIEW_SHOW_NEW_DATA = 32957;
// The report's own shortcut file, and the frame's window set.
inline constexpr UINT ID_DATAVIEW_CREATE_SHORTCUT = 33455;
inline constexpr UINT ID_DATAVIEW_SAVE_VIEWER_SHORTCUT = 33457;
inline constexpr UINT ID_DATAVIEW_NOT_IMPLEMENTED = 37305;
// The frame's Data pane, shown over this table.
inline constexpr UINT ID_DATAVIEW_DATA_PANE = 37640;
// The SQL editor's naming conversions and its table made from the query.
inline constexpr UINT ID_SQL_CONVERT_TO_SYSTEM_NAMING = 37009;
inline constexpr UINT ID_SQL_CONVERT_TO_SQL_NAMING = 37176;
inline constexpr UINT ID_SQL_CREATE_TABLE = 37217;
// The job log of the host job that serves the SQL editor's connection.
inline constexpr UINT ID_SQL_DISPLAY_JOB_LOG = 33070;
// The SQL editor's runs: the statement at the selection, and every statement of the text
// or of the selection on the background statement queue.
inline constexpr UINT ID_SQL_EXECUTE_SELECTED = 37216;
inline constexpr UINT ID_SQL_BATCH_EXECUTE = 37219;
inline constexpr UINT ID_SQL_BATCH_EXECUTE_SELECTED = 37221;
