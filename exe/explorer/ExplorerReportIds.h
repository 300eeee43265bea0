#pragma once
// Command ids and ranges of the explorer list's report openers.

// Catalogue report ranges, as the folders' menus number their entries: the id minus the
// range's base is the catalogue entry's number.
constexpr int ID_USER_REPORT_BASE = 25000;    // 25000-26999 user-defined reports
constexpr int ID_USER_REPORT_LAST = 26999;
constexpr int ID_USER_GRAPH_BASE = 27000;     // 27000-28999 user-defined graphs
constexpr int ID_USER_GRAPH_LAST = 28999;
constexpr int ID_SUMMARY_GRAPH_BASE = 40000;  // 40000-48999 the component's graphs
constexpr int ID_SUMMARY_GRAPH_LAST = 48999;
constexpr int ID_SUMMARY_REPORT_BASE = 49000; // 49000-55999 the component's reports
constexpr int ID_SUMMARY_REPORT_LAST = 55999;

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
