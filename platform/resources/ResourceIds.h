#pragma once
// Ids of the resource library's strings that the program loads.

constexpr unsigned int IDS_FORMAT_CSV = 87;
constexpr unsigned int IDS_FORMAT_HTML = 88;
constexpr unsigned int IDS_FORMAT_RTF = 89;
constexpr unsigned int IDS_GENERAL_SETTINGS_KEY = 95;
constexpr unsigned int IDS_FORMAT_TSV = 5425;
constexpr unsigned int IDS_SYSTEM_CONNECTION_KEY = 5729;
constexpr unsigned int IDS_OWN_CONNECTION_KEY = 5735;

// Operator names and descriptions of the filter editors.
constexpr unsigned int IDS_FILTER_OP_CONTAINS = 5393;
constexpr unsigned int IDS_FILTER_OP_NOT_CONTAINS = 5394;
constexpr unsigned int IDS_FILTER_OP_NOT_ENDS_WITH = 5395;
constexpr unsigned int IDS_FILTER_OP_NOT_STARTS_WITH = 5396;
constexpr unsigned int IDS_FILTER_OP_ENDS_WITH = 5397;
constexpr unsigned int IDS_FILTER_OP_EQUAL = 5398;
constexpr unsigned int IDS_FILTER_OP_EQUAL_DESC = 5399;
constexpr unsigned int IDS_FILTER_OP_GREATER_EQUAL = 5400;
constexpr unsigned int IDS_FILTER_OP_GREATER_EQUAL_DESC = 5401;
constexpr unsigned int IDS_FILTER_OP_GREATER = 5402;
constexpr unsigned int IDS_FILTER_OP_GREATER_DESC = 5403;
constexpr unsigned int IDS_FILTER_OP_IS_NOT_NULL = 5404;
constexpr unsigned int IDS_FILTER_OP_IS_NULL = 5405;
constexpr unsigned int IDS_FILTER_OP_LESS_EQUAL = 5406;
constexpr unsigned int IDS_FILTER_OP_LESS_EQUAL_DESC = 5407;
constexpr unsigned int IDS_FILTER_OP_LESS = 5408;
constexpr unsigned int IDS_FILTER_OP_LESS_DESC = 5409;
constexpr unsigned int IDS_FILTER_OP_LIST = 5410;
constexpr unsigned int IDS_FILTER_OP_LIST_DESC = 5411;
constexpr unsigned int IDS_FILTER_OP_NOT_EQUAL = 5412;
constexpr unsigned int IDS_FILTER_OP_NOT_EQUAL_DESC = 5413;
constexpr unsigned int IDS_FILTER_OP_NOT_LIST = 5414;
constexpr unsigned int IDS_FILTER_OP_NOT_LIST_DESC = 5415;
constexpr unsigned int IDS_FILTER_OP_RANGE = 5416;
constexpr unsigned int IDS_FILTER_OP_RANGE_DESC = 5417;
constexpr unsigned int IDS_FILTER_OP_STARTS_WITH = 5418;

// The message bar's context menu and its commands.
constexpr unsigned int IDR_MESSAGE_BAR_MENU = 6506;
constexpr unsigned int ID_MESSAGE_HISTORY_COPY = 38379;
constexpr unsigned int ID_MESSAGE_HISTORY_EXPORT = 38380;
constexpr unsigned int ID_MESSAGE_HISTORY_CLEAR = 38381;

// The caption of the frames' menu bar.
constexpr unsigned int IDS_MENU_BAR_CAPTION = 16006;
