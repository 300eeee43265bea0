#pragma once
// Resources of the monitor, schedule-entry and save-file folders: their context menus and commands.

constexpr unsigned int IDR_FOLDER_MONITOR_MENU = 5028;
constexpr unsigned int IDR_FOLDER_CS_MONITOR_MENU = 5316;
constexpr unsigned int IDR_FOLDER_SCHEDULE_ENTRY_MENU = 5159;
constexpr unsigned int IDR_FOLDER_SAVE_FILE_MENU = 1291;

constexpr unsigned int ID_MONITOR_END = 33142;
constexpr unsigned int ID_MONITOR_END_IMMEDIATE = 33141;
constexpr unsigned int ID_MONITOR_HOLD = 33143;
constexpr unsigned int ID_MONITOR_RESTART = 33144;
constexpr unsigned int ID_MONITOR_JOB_LOG = 33070;
constexpr unsigned int ID_MONITOR_COPY = 33314;
constexpr unsigned int ID_MONITOR_CHANGE = 37008;
constexpr unsigned int ID_MONITOR_START_COPY = 37007;
constexpr unsigned int ID_MONITOR_SCHEDULE = 33481;
constexpr unsigned int ID_MONITOR_SUMMARIZE = 37003;
constexpr unsigned int ID_MONITOR_ANALYZE = 37004;
constexpr unsigned int ID_MONITOR_DEFINITION = 37588;
constexpr unsigned int ID_MONITOR_VIEW_DEFINITION = 37584;
constexpr unsigned int ID_MONITOR_COPY_RECORD = 37707;
constexpr unsigned int ID_MONITOR_VIEW_REMOTE = 37581;
constexpr unsigned int ID_MONITOR_TRANSFER_DEFINITION = 37586;
constexpr unsigned int ID_MONITOR_ADD_TRANSFER_DEFINITION = 37579;

constexpr unsigned int ID_SCHEDULE_ENTRY_HOLD = 33176;
constexpr unsigned int ID_SCHEDULE_ENTRY_CHANGE = 33178;
