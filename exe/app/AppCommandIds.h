#pragma once
// The commands of the application object (the Help menu's addresses, the two folders) and
// of the main window; the search panes' commands, which the connection list shares, are
// in SystemPaneCommandIds.h.
#include "SystemPaneCommandIds.h"

constexpr unsigned int ID_HELP_VIDEO_CHANNEL = 33231;
constexpr unsigned int ID_HELP_PLATFORM_VIDEOS = 37224;
constexpr unsigned int ID_HELP_HOME_PAGE = 33096;
constexpr unsigned int ID_HELP_DOCUMENTATION = 33243;
constexpr unsigned int ID_HELP_DOWNLOADS = 32913;
constexpr unsigned int ID_HELP_CPU_TIP = 33530;
constexpr unsigned int ID_OPEN_APPDATA_FOLDER = 38328;
constexpr unsigned int ID_OPEN_TEMP_FOLDER = 38329;
// The main window's update history command.
constexpr unsigned int ID_APP_UPDATE_HISTORY = 33246;
// Deletes the current user's spooled files on the current system.
constexpr unsigned int ID_DELETE_CURRENT_SPOOLED_FILES = 37167;
// The View menu's status windows.
constexpr unsigned int ID_VIEW_CONNECTIONS = 32873;
constexpr unsigned int ID_VIEW_FRESTEL_CONNECTIONS = 36975;
constexpr unsigned int ID_VIEW_CONN_STATUS = 37661;
constexpr unsigned int ID_VIEW_DB_COMMANDS = 33211;
constexpr unsigned int ID_VIEW_REMOTE_CMD_STATUS = 32963;
constexpr unsigned int ID_VIEW_TASKS = 38336;
// Dialogs, sheets and components.
constexpr unsigned int ID_OPEN_KNOWLEDGE_BASE = 37477;
constexpr unsigned int ID_VIEW_BOOKMARKS_MANAGER = 38178;
constexpr unsigned int ID_VIEW_SESSION_HISTORY = 38139;
constexpr unsigned int ID_VIEW_DEBUG_LOG = 38327;
constexpr unsigned int ID_EDIT_BUCKET_PREFERENCES = 33240;
constexpr unsigned int ID_EDIT_COLUMN_SEARCH = 37064;
constexpr unsigned int ID_SELECT_USER_DB = 37222;
// The main window's workstation maintenance commands.
constexpr unsigned int ID_CLEAR_GUI_CACHE = 33225;
constexpr unsigned int ID_RESET_ALL_PREFERENCES = 37634;
constexpr unsigned int ID_SHOW_TIME_RANGE_MENU = 33219;
constexpr unsigned int ID_SHOW_TIME_RANGE_MENU2 = 36959;
constexpr unsigned int ID_DEFAULT_TIME_GROUPING_FIRST = 57100;
constexpr unsigned int ID_DEFAULT_TIME_GROUPING_LAST = 57120;
constexpr unsigned int ID_NO_LONGER_AVAILABLE = 37016;
// The help documents beside the program.
constexpr unsigned int ID_HELP_FAQ = 37378;
constexpr unsigned int ID_HELP_UPDATES_SUMMARY = 37265;
