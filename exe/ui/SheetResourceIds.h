#pragma once
// Templates and controls of the property pages of the framework in the resource library.

constexpr unsigned int IDD_REPORT_PAGE_SQL = 2302;
// A page whose body is one list of names and values.
constexpr unsigned int IDD_REPORT_PAGE_LIST = 2305;
constexpr unsigned int IDD_REPORT_PAGE_COLUMNS = 4657;
constexpr unsigned int IDD_ERROR_PAGE = 4739;
constexpr unsigned int IDD_TWO_PANE = 4727;

constexpr unsigned int IDC_REPORT_LIST = 2306;
constexpr unsigned int IDC_PAGE_HEADER_LABEL = 1450;
constexpr unsigned int IDC_PAGE_HEADER_TEXT = 1449;
constexpr unsigned int IDC_PAGE_BODY = 2348;

// The record pages: the single record list, the records and statistics side by side, and
// the option boxes.
constexpr unsigned int IDD_REPORT_PAGE_RECORDS = 3190;
constexpr unsigned int IDD_REPORT_PAGE_GRAPH_POINT = 3171;
constexpr unsigned int IDC_RECORD_LIST = 2820;
constexpr unsigned int IDC_RECORD_LIST_LEFT = 2413;
constexpr unsigned int IDC_RECORD_STATISTICS = 2813;
constexpr unsigned int IDC_RECORD_HIDE_ZEROS = 7168;
constexpr unsigned int IDC_RECORD_MIN = 1500;
constexpr unsigned int IDC_RECORD_MAX = 1493;
constexpr unsigned int IDC_RECORD_AVG = 2875;
constexpr unsigned int IDC_RECORD_SUM = 1675;
constexpr unsigned int IDC_RECORD_DELTA = 7300;
constexpr unsigned int IDC_RECORD_ALL = 7301;
constexpr unsigned int IDC_QUICK_VIEW_X = 2819;
constexpr unsigned int IDC_QUICK_VIEW_Y1 = 2821;
constexpr unsigned int IDC_QUICK_VIEW_Y2 = 2822;
constexpr unsigned int IDC_QUICK_VIEW_FLYOVER = 2823;
constexpr unsigned int IDC_QUICK_VIEW_OTHER = 2824;

// The report SQL page.
constexpr unsigned int IDC_REPORT_DESCRIPTION_LABEL = 1770;
constexpr unsigned int IDC_REPORT_APPLY = 2391;
constexpr unsigned int IDC_REPORT_DESCRIPTION = 4075;
constexpr unsigned int IDC_REPORT_INFORMATION = 4057;
constexpr unsigned int IDC_REPORT_SQL_LABEL = 3787;
constexpr unsigned int IDC_REPORT_OPEN_IN_DV = 1131;
constexpr unsigned int IDC_REPORT_SQL = 4333;
