#pragma once
// Templates and controls of the restore-from-save-file dialogs.

constexpr unsigned int IDD_RESTORE_LIBRARY = 784;
constexpr unsigned int IDD_RESTORE_OBJECTS = 785;
constexpr unsigned int IDI_RESTORE = 6408;
constexpr unsigned int IDC_RESTORE_SAVED_LIBRARY_LABEL = 4183;
constexpr unsigned int IDC_RESTORE_SAVED_LIBRARY = 4182;
constexpr unsigned int IDC_RESTORE_SAVE_FILE_LABEL = 4311;
constexpr unsigned int IDC_RESTORE_SAVE_FILE = 4312;
constexpr unsigned int IDC_RESTORE_TO_LABEL = 4292;
constexpr unsigned int IDC_RESTORE_TO_LIBRARY = 4290;
constexpr unsigned int IDC_RESTORE_TO_OBJECTS_LIBRARY = 4291;
constexpr unsigned int IDC_RESTORE_ASP_LABEL = 4188;
constexpr unsigned int IDC_RESTORE_ASP = 4187;
constexpr unsigned int IDC_RESTORE_DELETE_FIRST = 1372;
constexpr unsigned int IDC_RESTORE_OBJECTS_LABEL = 4223;
constexpr unsigned int IDC_RESTORE_OBJECTS = 4222;
constexpr unsigned int IDC_RESTORE_TYPES_LABEL = 4224;
constexpr unsigned int IDC_RESTORE_TYPES = 4221;
constexpr unsigned int IDC_RESTORE_OPTION_LABEL = 1847;
constexpr unsigned int IDC_RESTORE_OPTION = 1846;
constexpr unsigned int IDC_RESTORE_MEMBER_OPTION_LABEL = 1246;
constexpr unsigned int IDC_RESTORE_MEMBER_OPTION = 1245;
constexpr unsigned int IDC_RESTORE_DIFFERENCES_LABEL = 1252;
constexpr unsigned int IDC_RESTORE_DIFFERENCES = 1251;
// Opens the host's ASP list beside the ASP field.
constexpr unsigned int IDC_RESTORE_BROWSE_ASP = 2950;
