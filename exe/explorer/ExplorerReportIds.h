#pragma once
// Command ids and ranges of the explorer list's report openers.

// Catalogue report ranges: the id minus the range's base is the catalogue entry's number.
constexpr int ID_USER_REPORT_BASE = 25000;    // 25000-26999 user-defined reports
constexpr int ID_USER_REPORT_LAST = 26999;
constexpr int ID_USER_GRAPH_BASE = 27000;     // 27000-28999 user-defined graphs
constexpr int ID_USER_GRAPH_LAST = 28999;
constexpr int ID_SUMMARY_GRAPH_BASE = 40000;  // 40000-48999 the component's graphs
constexpr int ID_SUMMARY_GRAPH_LAST = 48999;
constexpr int ID_SUMMARY_REPORT_BASE = 49000; // 49000-55999 the component's reports
constexpr int ID_SUMMARY_REPORT_LAST = 55999;

// Opening the rows themselves.
constexpr int ID_OPEN_AS_TABLE = 33836;
constexpr int ID_OPEN_AS_GRAPH = 33837;
constexpr int ID_OPEN_AS_TABLE_AND_GRAPH = 33838;
constexpr int ID_OPEN_FOR_EDIT = 33206;
constexpr int ID_OPEN_FOR_EDIT_2 = 33839;
constexpr int ID_OPEN_MERGED_TABLE = 33374;
constexpr int ID_CREATE_MERGED_TABLE = 33375;
// Ranges by data viewer: the id minus the base is the data viewer's number.
constexpr int ID_OPEN_TABLE_IN_VIEWER_BASE = 36100;
constexpr int ID_OPEN_GRAPH_IN_VIEWER_BASE = 36200;
constexpr int ID_OPEN_BOTH_IN_VIEWER_BASE = 36300;
constexpr int ID_OPEN_EDIT_IN_VIEWER_BASE = 36400;
constexpr int ID_OPEN_MERGED_IN_VIEWER_BASE = 36500;
constexpr int ID_OPEN_IN_VIEWER_LAST = 36599;

// Table information reports.
constexpr int ID_TABLE_INDEXES_PANE = 38230;
constexpr int ID_TABLE_INDEXES_ADVISED = 38233;
constexpr int ID_TABLE_FAMILY_INDEXES_ADVISED = 38234;
constexpr int ID_TABLE_CURRENT_INDEXES = 38238;
constexpr int ID_TABLE_GENERATE_SQL = 38240;
constexpr int ID_TABLE_MTI_INFO = 38241;
constexpr int ID_TABLE_CONSTRAINT_COLUMNS = 38242;
constexpr int ID_TABLE_CONSTRAINTS = 38243;
constexpr int ID_TABLE_COLUMNS = 38244;
constexpr int ID_TABLE_DB_RELATIONS = 38246;
