#pragma once
// Resource, control and command ids of the windows manager dialog, compare mode and the
// moves and copies of windows between frames.

// The dialog template, its small icon and its context menu.
constexpr unsigned int IDD_WINDOWS_MANAGER = 4626;
constexpr unsigned int IDI_WINDOWS_MANAGER = 5978;
constexpr unsigned int IDR_WINDOWS_MANAGER_MENU = 6357;

// Controls of the dialog.
constexpr unsigned int IDC_WM_ACTIVATE = 3;
constexpr unsigned int IDC_WM_MOVE_UP = 7129;
constexpr unsigned int IDC_WM_MOVE_DOWN = 7130;
constexpr unsigned int IDC_WM_CLOSE_SELECTED = 1668;
constexpr unsigned int IDC_WM_CLOSE_UNSELECTED = 37904;
constexpr unsigned int IDC_WM_CASCADE = 7125;
constexpr unsigned int IDC_WM_TILE_HORZ = 7126;
constexpr unsigned int IDC_WM_TILE_VERT = 7127;
constexpr unsigned int IDC_WM_MAXIMIZE = 7024;
constexpr unsigned int IDC_WM_RESTORE = 1141;
constexpr unsigned int IDC_WM_MINIMIZE = 7128;
constexpr unsigned int IDC_WM_SELECT_ALL = 1150;
constexpr unsigned int IDC_WM_MENU = 7399;
constexpr unsigned int IDC_WM_SIDE_BY_SIDE = 7401;
constexpr unsigned int IDC_WM_FREEZE_LAYOUT = 1649;
constexpr unsigned int IDC_WM_SYNC_SCROLL = 7396;
constexpr unsigned int IDC_WM_SYNC_Y1 = 7397;
constexpr unsigned int IDC_WM_SYNC_Y2 = 7398;
constexpr unsigned int IDC_WM_LIST = 2348;
constexpr unsigned int IDC_WM_HEADING = 1770;
constexpr unsigned int IDC_WM_OPTIONS_LABEL = 3542;

// Frame commands: the windows manager (33830 and 36961 toggle it) and compare mode.
constexpr unsigned int ID_FRAME_WINDOWS_TOGGLE = 36961;
constexpr unsigned int ID_FRAME_COMPARE_MODE = 33379;

// Copies and moves into a numbered data viewer: 100 commands per range, the offset is
// the data viewer's number.
constexpr unsigned int ID_MOVE_SHEET_FIRST = 35400;
constexpr unsigned int ID_MOVE_TABLE_FIRST = 35500;
constexpr unsigned int ID_MOVE_GRAPH_FIRST = 35600;
constexpr unsigned int ID_COPY_SHEET_FIRST = 35700;
constexpr unsigned int ID_COPY_TABLE_FIRST = 35800;
constexpr unsigned int ID_COPY_GRAPH_FIRST = 35900;
constexpr unsigned int ID_COPY_MOVE_LAST = 35999;
constexpr unsigned int kCopyMoveRangeSize = 100;
