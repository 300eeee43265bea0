#pragma once
// The templates and controls of the column dialogs: the filter dialog and the column
// options dialog.

constexpr unsigned int IDD_FILTER = 704;
// The column filter dialog of the tree-table view: prompt, operator, value, example.
constexpr unsigned int IDD_COLUMN_FILTER = 674;
constexpr unsigned int IDC_COLUMN_FILTER_PROMPT = 1632;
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

// The column options dialog's template and controls, and the message it sends the list
// whose column it changed (the column index as the first parameter).
constexpr unsigned int IDD_EDIT_COLUMN = 697;
constexpr unsigned int WM_VANTREL_COLUMN_DESCRIPTION_CHANGED = 37561;
constexpr unsigned int IDC_EDITCOL_NAME = 2389;
constexpr unsigned int IDC_EDITCOL_DESCRIPTION = 2388;
constexpr unsigned int IDC_EDITCOL_NAME_LABEL = 7401;
constexpr unsigned int IDC_EDITCOL_DESCRIPTION_LABEL = 7402;
constexpr unsigned int IDC_EDITCOL_BORDER_COLOR = 1177;
constexpr unsigned int IDC_EDITCOL_BORDER_WIDTH = 1178;
constexpr unsigned int IDC_EDITCOL_LINE_WIDTH = 1240;
constexpr unsigned int IDC_EDITCOL_LINE_STYLE = 7014;
constexpr unsigned int IDC_EDITCOL_WIDGET = 2427;
constexpr unsigned int IDC_EDITCOL_PALETTE = 1179;
constexpr unsigned int IDC_EDITCOL_ADVANCED = 1350;
constexpr unsigned int IDC_EDITCOL_CLEAR_CACHE = 1351;
constexpr unsigned int IDC_EDITCOL_APPLY = 2391;
constexpr unsigned int IDC_EDITCOL_PATTERN = 1134;
// The colour choosers of the column colour and of the widget colour.
constexpr unsigned int IDC_EDITCOL_COLOR = 1060;
constexpr unsigned int IDC_EDITCOL_WIDGET_COLOR = 1062;
constexpr unsigned int IDC_EDITCOL_OPTIONS_LABEL = 7403;

// The save-query dialog of the lists: the name, the component, the replace box and the
// catalogue text with its two labels.
constexpr unsigned int IDD_SAVE_QUERY = 799;
constexpr unsigned int IDI_SAVE_QUERY = 4829;
constexpr unsigned int IDC_SAVE_QUERY_NAME = 4075;
constexpr unsigned int IDC_SAVE_QUERY_COMPONENT = 1189;
constexpr unsigned int IDC_SAVE_QUERY_REPLACE = 1562;
constexpr unsigned int IDC_SAVE_QUERY_CATALOG = 1237;
constexpr unsigned int IDC_SAVE_QUERY_CATALOG_LABEL = 3573;
constexpr unsigned int IDC_SAVE_QUERY_CATALOG_NOTE = 3574;
constexpr unsigned int IDC_SAVE_QUERY_NAME_LABEL = 3575;
constexpr unsigned int IDC_SAVE_QUERY_COMPONENT_LABEL = 3576;
