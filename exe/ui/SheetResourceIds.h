#pragma once
// Templates and controls of the property pages of the framework in the resource library.

constexpr unsigned int IDD_REPORT_PAGE_SQL = 2302;
// A page whose body is one list of names and values.
constexpr unsigned int IDD_REPORT_PAGE_LIST = 2305;
constexpr unsigned int IDD_REPORT_PAGE_COLUMNS = 4657;
constexpr unsigned int IDD_REPORT_PAGE_QUICK_VIEW = 2307;
constexpr unsigned int IDD_REPORT_PAGE_RECORD = 2308;
constexpr unsigned int IDD_ERROR_PAGE = 4739;
constexpr unsigned int IDD_TWO_PANE = 4727;

constexpr unsigned int IDC_REPORT_TITLE = 2303;
constexpr unsigned int IDC_REPORT_SQL = 2304;
constexpr unsigned int IDC_REPORT_LIST = 2306;
constexpr unsigned int IDC_PAGE_HEADER_LABEL = 1450;
constexpr unsigned int IDC_PAGE_HEADER_TEXT = 1449;
constexpr unsigned int IDC_PAGE_BODY = 2348;
