#pragma once
// The filter dialog's template and controls.

constexpr unsigned int IDD_FILTER = 704;
// The small icon: the one of the library filter pane.
constexpr unsigned int IDI_FILTER_DIALOG = 4673;
constexpr unsigned int IDC_FILTER_FIELD_LABEL = 3416;
constexpr unsigned int IDC_FILTER_FIELD = 1205;
constexpr unsigned int IDC_FILTER_ADD = 1305;
constexpr unsigned int IDC_FILTER_OPERATOR_LABEL = 3662;
constexpr unsigned int IDC_FILTER_OPERATOR = 1255;
constexpr unsigned int IDC_FILTER_OPERATOR_TEXT = 7363;
constexpr unsigned int IDC_FILTER_APPLY = 2391;
constexpr unsigned int IDC_FILTER_VALUE_LABEL = 2405;
constexpr unsigned int IDC_FILTER_VALUE = 4396;
constexpr unsigned int IDC_FILTER_MATCH_CASE = 1369;
constexpr unsigned int IDC_FILTER_ADVANCED = 1350;
constexpr unsigned int IDC_FILTER_EXAMPLE_LABEL = 2956;
constexpr unsigned int IDC_FILTER_EXAMPLE = 7352;
constexpr unsigned int IDC_FILTER_CONNECTOR_LABEL = 7364;
constexpr unsigned int IDC_FILTER_AND = 7361;
constexpr unsigned int IDC_FILTER_OR = 7362;
constexpr unsigned int IDC_FILTER_LIST_LABEL = 3542;
constexpr unsigned int IDC_FILTER_PARENTHESES = 1099;
constexpr unsigned int IDC_FILTER_CLEAR_ALL = 1070;
constexpr unsigned int IDC_FILTER_UPDATE = 1164;
constexpr unsigned int IDC_FILTER_REMOVE = 1137;
constexpr unsigned int IDC_FILTER_LIST = 2348;
