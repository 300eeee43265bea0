#pragma once
// The application object's commands: the Help menu's addresses and the two folders.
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
