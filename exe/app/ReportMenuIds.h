#pragma once
// The report context menu: its menu resources and the commands of its entries, and the
// main window's two data-viewer commands.
constexpr unsigned int IDR_REPORT_MENU = 5169;         // no data viewer open; offers the merged table
constexpr unsigned int IDR_REPORT_MENU_VIEWERS = 5170; // with open data viewers
constexpr unsigned int IDR_REPORT_MENU_SHORT = 5171;   // a report folder's menu, no separator

constexpr unsigned int ID_REPORT_OPEN_TABLES_NEW = 33836;
constexpr unsigned int ID_REPORT_OPEN_MERGED_NEW = 33374;
constexpr unsigned int ID_REPORT_OPEN_GRAPHS_NEW = 33837;
constexpr unsigned int ID_REPORT_OPEN_BOTH_NEW = 33838;
constexpr unsigned int ID_REPORT_EDIT_NEW = 33839;
// Plus the viewer's number: the same entries into an open data viewer.
constexpr unsigned int ID_REPORT_OPEN_TABLES_VIEWER = 36100;
constexpr unsigned int ID_REPORT_OPEN_MERGED_VIEWER = 36500;
constexpr unsigned int ID_REPORT_OPEN_GRAPHS_VIEWER = 36200;
constexpr unsigned int ID_REPORT_OPEN_BOTH_VIEWER = 36300;
constexpr unsigned int ID_REPORT_EDIT_VIEWER = 36400;
constexpr unsigned int ID_REPORT_DELETE = 37713;

constexpr unsigned int ID_OPEN_DATA_VIEWER = 57000;
constexpr unsigned int ID_LAUNCH_DATA_VIEWER_FIRST = 57001;
constexpr unsigned int ID_LAUNCH_DATA_VIEWER_LAST = 57099;
