#pragma once
// Resource ids of the main frames: their menus, toolbars, images and command strings.

// The application window's menu and toolbar; the data viewer frame's.
constexpr unsigned int IDR_MAINFRAME = 4870;
constexpr unsigned int IDR_DATAVIEWER = 4867;
// The caption bar's frame menu, plain and for an elevated program.
constexpr unsigned int IDR_FRAME_MENU = 6504;
constexpr unsigned int IDR_FRAME_MENU_ELEVATED = 6505;
// The image collection shared by the frames' toolbars.
constexpr unsigned int IDB_FRAME_IMAGES = 5951;

// Commands of the frames' menus and toolbars.
constexpr unsigned int ID_FRAME_NEW_DATAVIEWER = 32801;
constexpr unsigned int ID_FRAME_CLOSE_VIEWER = 32804;
constexpr unsigned int ID_FRAME_CLOSE_ALL = 32808;
constexpr unsigned int ID_FRAME_CLOSE_OTHERS = 36930;
// A data viewer's window set saved to a ".zkm" file; the main window opens one.
constexpr unsigned int ID_FRAME_SAVE_WINDOW_SET = 33457;
constexpr unsigned int ID_FRAME_OPEN_WINDOW_SET = 33458;
constexpr unsigned int ID_FRAME_WINDOWS = 33830;
constexpr unsigned int ID_FRAME_FULL_SCREEN = 36915;
constexpr unsigned int ID_FRAME_CHOOSE_FONT = 32950;
constexpr unsigned int ID_FRAME_RECORD_POSITION = 33172;
constexpr unsigned int ID_FRAME_ALT_VIEWS = 33187;
constexpr unsigned int ID_FRAME_EDIT_COPY = 57634;
constexpr unsigned int ID_FRAME_CASCADE = 57650;
constexpr unsigned int ID_FRAME_TILE_HORZ = 57651;
constexpr unsigned int ID_FRAME_TILE_VERT = 57652;
constexpr unsigned int ID_FRAME_ARRANGE_ICONS = 57649;
constexpr unsigned int ID_FRAME_NEXT_TAB = 36943;
constexpr unsigned int ID_FRAME_PREV_TAB = 36944;
constexpr unsigned int ID_FRAME_MOVE_TO_NEXT_GROUP = 36926;
constexpr unsigned int ID_FRAME_MOVE_TO_PREV_GROUP = 36925;
constexpr unsigned int ID_FRAME_MERGE_GROUPS = 37865;
constexpr unsigned int ID_FRAME_NEW_HORZ_GROUP = 36922;
constexpr unsigned int ID_FRAME_NEW_VERT_GROUP = 36927;
constexpr unsigned int ID_FRAME_CLOSE_ACTIVE = 32875;
constexpr unsigned int ID_FRAME_SYNC_SCROLLING = 33380;
constexpr unsigned int ID_FRAME_SYNC_Y1 = 33381;
constexpr unsigned int ID_FRAME_SYNC_Y2 = 37892;
constexpr unsigned int ID_FRAME_ABOUT = 57664;
constexpr unsigned int ID_FRAME_EXIT = 57665;
constexpr unsigned int ID_FRAME_RUN_AS_ADMIN = 32970;
constexpr unsigned int ID_FRAME_RESTORE = 61728;
constexpr unsigned int ID_FRAME_MINIMIZE = 61472;
constexpr unsigned int ID_FRAME_MAXIMIZE = 61488;
// Icons of the frame's panes that follow the icon-size setting.
constexpr unsigned int IDI_PANE_ACTIVE_JOBS = 4592;
constexpr unsigned int IDI_PANE_FIND = 6351;
constexpr unsigned int IDI_PANE_ALTERNATE_VIEWS = 6002;
