#pragma once
// Templates and controls of the query definition sheet's pages.
constexpr unsigned int IDD_QUERY_DEF_FIELDS = 4487;
constexpr unsigned int IDD_QUERY_DEF_FILTERS = 4490;

constexpr unsigned int IDC_QUERY_DEF_FIELDS_LABEL = 1770;
constexpr unsigned int IDC_QUERY_DEF_TOGGLE = 1561;
constexpr unsigned int IDC_QUERY_DEF_FIELD_LIST = 2348;

constexpr unsigned int IDC_QUERY_DEF_FILTER_FIELD = 1205;
constexpr unsigned int IDC_QUERY_DEF_FILTER_OPERATOR = 1255;
constexpr unsigned int IDC_QUERY_DEF_FILTER_VALUE = 4396;
constexpr unsigned int IDC_QUERY_DEF_FILTER_AND = 2648;
constexpr unsigned int IDC_QUERY_DEF_FILTER_OR = 2649;
constexpr unsigned int IDC_QUERY_DEF_FILTER_EXPRESSION = 1468;
constexpr unsigned int IDC_QUERY_DEF_FILTER_CASE = 1369;
constexpr unsigned int IDC_QUERY_DEF_FILTER_EXAMPLE = 3896;
constexpr unsigned int IDC_QUERY_DEF_FILTER_DESCRIPTION = 3663;
constexpr unsigned int IDC_QUERY_DEF_FILTER_LIST = 2412;
constexpr unsigned int IDC_QUERY_DEF_FILTER_ADD = 1305;
constexpr unsigned int IDC_QUERY_DEF_FILTER_UPDATE = 1164;
constexpr unsigned int IDC_QUERY_DEF_FILTER_REMOVE = 1137;
constexpr unsigned int IDC_QUERY_DEF_FILTER_PARENTHESES = 1099;
constexpr unsigned int IDC_QUERY_DEF_FILTER_CLEAR_ALL = 1070;
