#pragma once
// Command ids the navigation tree routes and enables; the resource library's menus carry
// the same ids.
#include "TreeIds.h"

// Forwarders to the tree's virtual operations.
constexpr UINT ID_TREE_REFRESH_COMMAND = 37340;
constexpr UINT ID_TREE_REFRESH_COMMAND2 = 37344;
constexpr UINT ID_TREE_RECONNECT = 38406;
constexpr UINT ID_TREE_FOLDER_DELETE = 37713;
constexpr UINT ID_TREE_FOLDER_PROPERTIES = 32778;
constexpr UINT ID_TREE_MEMBER_PROPERTIES = 37178;
constexpr UINT ID_TREE_COPY_OBJECTS = 32961;
constexpr UINT ID_TREE_MOVE_OBJECTS = 38218;
constexpr UINT ID_TREE_CREATE_GRAPH = 33089;
constexpr UINT ID_TREE_ADD_MEMBER = 37525;
constexpr UINT ID_TREE_CHANGE_COLLECTION_DESCRIPTION = 37368;
constexpr UINT ID_TREE_RENAME = 32953;
constexpr UINT ID_TREE_CLEAR = 33037;
constexpr UINT ID_TREE_EDIT_FIELDS = 32992;
constexpr UINT ID_TREE_COPY_BOOKMARK = 33460;
constexpr UINT ID_TREE_COPY_ONE_PER_LIBRARY = 38227;
constexpr UINT ID_TREE_AUTO_RESIZE_COLUMNS = 37269;
constexpr UINT ID_TREE_CANCEL_SQL = 37657;
constexpr UINT ID_TREE_NOTHING = 37277;
constexpr UINT ID_TREE_GENERATE_REPORTS = 33267;
constexpr UINT ID_TREE_SEARCH_COLLECTION = 33100;
constexpr UINT ID_TREE_GRAPH_JOB_PAIRS = 37203;
constexpr UINT ID_TREE_SEARCH_COLLECTIONS = 37309;
constexpr UINT ID_TREE_ALWAYS_ON = 57637;
// The analysis chooser over the selected collection, and the numbered analyses:
// analysis = id - ID_TREE_FIRST_ANALYSIS.
constexpr UINT ID_TREE_ANALYZE_COLLECTION = 33831;
constexpr UINT ID_TREE_FIRST_ANALYSIS = 39120;
constexpr UINT ID_TREE_LAST_ANALYSIS = 39376;
// The host's collections database refreshed by four scheduled jobs: when the dialog says,
// or every day at 3 AM.
constexpr UINT ID_TREE_SCHEDULE_REFRESH_COLLECTIONS = 37169;
constexpr UINT ID_TREE_SCHEDULE_REFRESH_COLLECTIONS_AT_3AM = 37172;
constexpr UINT ID_TREE_EDIT_SCHEDULED_JOBS = 37173;
// The default analyses of a library's newest collection as a scheduled job.
constexpr UINT ID_TREE_SCHEDULE_DEFAULT_ANALYSIS = 39119;
// A disk collection's summary tables made on its host.
constexpr UINT ID_TREE_QX_SUMMARIZE = 33533;
// Commands passed on to the explorer list beside the tree.
constexpr UINT ID_TREE_EDIT_COPY = 57634;
constexpr UINT ID_TREE_EDIT_SELECT_ALL = 57642;
constexpr UINT kTreeListCommands[] = {ID_TREE_EDIT_COPY,       38130, 38131, 38135, 38133,
                                      ID_TREE_EDIT_SELECT_ALL, 37749, 32852, 32849, 32875};
// Whose menu state only the list knows.
constexpr UINT ID_TREE_COPY_WINDOW = 37839;
constexpr UINT ID_TREE_COPY_SCREEN = 38127;
constexpr UINT ID_TREE_SAVE_TO_KB = 37474;
// Helpers for the selected folder; the monitor menus' own ids and texts.
constexpr UINT ID_TREE_NEW_DATA_VIEWER = 57000;
constexpr UINT ID_TREE_OPEN_IMPORT_FILE = 37194;
constexpr UINT ID_TREE_COPY_COLLECTION = 33039;
constexpr UINT ID_TREE_MOVE_COLLECTION = 38320;
constexpr UINT kTreeTransferCommands[] = {37008, 37007, 33481, 37003, 37004}; // kinds 0 to 4
constexpr UINT ID_TREE_COPY_SPOOL_TO_PC = 33642;
constexpr UINT ID_TREE_COPY_SPOOL_TO_STREAM = 33640;
constexpr UINT ID_TREE_COPY_SPOOL_TO_DATABASE = 33641;
constexpr UINT ID_TREE_DOWNLOAD = 37423;
constexpr UINT ID_TREE_DOWNLOAD_AND_OPEN = 37424;
constexpr UINT ID_TREE_END_MONITOR = 33142;           // "&End monitor"
constexpr UINT ID_TREE_END_MONITOR_IMMEDIATE = 33141; // "End monitor &immediately"
constexpr UINT ID_TREE_VIEW_DEFINITION = 37584;
