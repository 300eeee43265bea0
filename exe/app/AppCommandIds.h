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
// Deletes the current user's spooled files on the current system.
constexpr unsigned int ID_DELETE_CURRENT_SPOOLED_FILES = 37167;
