#pragma once
// Commands of the owner-data lists' context menus, header menus and accelerators.
#include "SheetIds.h"
#include "Win32Types.h"

constexpr UINT ID_LIST_EXPORT_SELECTION = 32849;
constexpr UINT ID_LIST_EXPORT_ALL = 32852;
constexpr UINT ID_LIST_ROW_PROPERTIES = 32850;
constexpr UINT ID_LIST_ROW_PROPERTIES_ALT = 32848;
constexpr UINT ID_LIST_REPORT_PROPERTIES = 32845;
constexpr UINT ID_LIST_REPORT_SQL = 32851;
constexpr UINT ID_LIST_CHOOSE_FONT = 32883;
constexpr UINT ID_LIST_CHOOSE_FONT_ALT = 36963;
constexpr UINT ID_LIST_EDIT_FIELDS = 32896;
// Keeps the list's report as a user-defined report of the catalogue.
constexpr UINT ID_LIST_SAVE_QUERY_AS = 32904;
constexpr UINT ID_LIST_COLUMN_FILTER = 33409;
constexpr UINT ID_LIST_CLEAR_ALL_FILTERS = 33411;
constexpr UINT ID_LIST_CLEAR_COLUMN_FILTER = 33413;
constexpr UINT ID_LIST_HIDE_COLUMN = 33414;
constexpr UINT ID_LIST_SORT_DESCENDING = 33417;
constexpr UINT ID_LIST_SORT_ASCENDING = 33419;
constexpr UINT ID_LIST_UNHIDE_COLUMNS = 33421;
constexpr UINT ID_LIST_EDIT_COLUMN = 33523;
constexpr UINT ID_LIST_CALL_STACK_PROGRAM = 33018;
constexpr UINT ID_LIST_CALL_STACK_MODULE = 33019;
constexpr UINT ID_LIST_FIND_PREVIOUS = 36955;
constexpr UINT ID_LIST_FIND_NEXT = 57640;
constexpr UINT ID_LIST_FIND = 57636;
constexpr UINT ID_LIST_COPY_ALT = 36964;
constexpr UINT ID_LIST_REFRESH = 37344;
constexpr UINT ID_LIST_VIEW_REFRESH = 37340;
constexpr UINT ID_LIST_RECONNECT = 38406;
constexpr UINT ID_LIST_RESET_WIDTHS = 37269;
constexpr UINT ID_LIST_LAUNCH = 37805;
// The default item of the lists of kinds 6 and 7; their owners handle it.
constexpr UINT ID_LIST_OPEN_ROW = 37747;

// The search popup: the web for the cell, field name, heading, then the knowledge base.
constexpr UINT ID_LIST_SEARCH_WEB_CELL = 33646;
constexpr UINT ID_LIST_SEARCH_WEB_FIELD = 33647;
constexpr UINT ID_LIST_SEARCH_WEB_HEADING = 33648;
constexpr UINT ID_LIST_SEARCH_KB_CELL = 33649;
constexpr UINT ID_LIST_SEARCH_KB_FIELD = 33650;
constexpr UINT ID_LIST_SEARCH_KB_HEADING = 33651;

// The refusals of the lists' reconnect.
constexpr const char* kListNoConnection = "No connection";
constexpr const char* kListReconnectNotAvailable =
    "Reconnect NOT available unless either connection is lost or invalid cursor state";

// The list's header hover colour follows the Alt key, polled this often.
constexpr UINT kListAltKeyElapse = 50;

// The list views' further commands.
constexpr UINT ID_LIST_CANCEL_QUERY = 37657;
constexpr UINT ID_LIST_END_JOB = 37299;
constexpr UINT ID_LIST_END_JOB_IMMEDIATE = 37085;
// Job actions by kind (0 to 6) and the live-job sheet by start page.
constexpr UINT ID_LIST_JOB_ACTION_0 = 37306;
constexpr UINT ID_LIST_JOB_ACTION_1 = 33826;
constexpr UINT ID_LIST_JOB_ACTION_1_ALT = 33070;
constexpr UINT ID_LIST_JOB_ACTION_2 = 37323;
constexpr UINT ID_LIST_JOB_ACTION_3 = 37324;
constexpr UINT ID_LIST_JOB_ACTION_4 = 37391;
constexpr UINT ID_LIST_JOB_ACTION_5 = 37154;
constexpr UINT ID_LIST_JOB_ACTION_6 = 37165;
constexpr UINT ID_LIST_JOB_CALL_STACK = 37303;
constexpr UINT ID_LIST_JOB_CALL_STACK_ALT = 37388;
constexpr UINT ID_LIST_JOB_DETAILS = 38411;
constexpr UINT ID_LIST_JOB_LOCKS = 37389;
constexpr UINT ID_LIST_JOB_OPEN_FILES = 37386;
constexpr UINT ID_LIST_JOB_SQL = 37387;

// The drill-down reports of report-menu commands by id.
constexpr UINT ID_DRILL_DOWN_FIRST = 40000;
constexpr UINT ID_DRILL_DOWN_LAST = 56999;
