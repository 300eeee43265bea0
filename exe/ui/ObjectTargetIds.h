#pragma once
// Templates, controls and icons of the copy and move objects dialogs.

constexpr unsigned int IDD_COPY_OBJECTS = 4746;
constexpr unsigned int IDD_MOVE_OBJECTS = 4747;
constexpr unsigned int IDI_COPY_OBJECTS = 6356;
constexpr unsigned int IDI_MOVE_OBJECTS = 6407;

constexpr unsigned int IDC_OBJ_TEXT = 1770;
constexpr unsigned int IDC_OBJ_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_OBJ_LIBRARY = 1237;
constexpr unsigned int IDC_OBJ_NAME_LABEL = 1851;
constexpr unsigned int IDC_OBJ_NAME = 1788;
constexpr unsigned int IDC_OBJ_LINE = 3542;
constexpr unsigned int IDC_OBJ_LIST = 2348;
