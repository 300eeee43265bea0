#pragma once
// Templates and controls of the save-to-save-file dialogs.

constexpr unsigned int IDD_SAVE_LIBRARY = 796;
// The plan-cache import's icon, shared.
constexpr unsigned int IDI_SAVE_LIBRARY = 4682;
constexpr unsigned int IDC_SAVELIB_LIBRARY_LABEL = 4183;
constexpr unsigned int IDC_SAVELIB_LIBRARY = 4182;
constexpr unsigned int IDC_SAVELIB_SAVF_LIBRARY_LABEL = 4315;
constexpr unsigned int IDC_SAVELIB_SAVF_LIBRARY = 4313;
constexpr unsigned int IDC_SAVELIB_SAVF_LABEL = 4316;
constexpr unsigned int IDC_SAVELIB_SAVF = 4314;
constexpr unsigned int IDC_SAVELIB_RELEASE_LABEL = 1303;
constexpr unsigned int IDC_SAVELIB_RELEASE = 1302;
constexpr unsigned int IDC_SAVELIB_COMPRESSION_LABEL = 2412;
constexpr unsigned int IDC_SAVELIB_COMPRESSION = 2411;

// The save-members and save-objects dialogs share the save file's controls above.
constexpr unsigned int IDD_SAVE_MEMBERS = 797;
constexpr unsigned int IDD_SAVE_OBJECTS = 798;
constexpr unsigned int IDI_SAVE_OBJECTS = 6408;
constexpr unsigned int IDC_SAVEMBR_FILE_LABEL = 4106;
constexpr unsigned int IDC_SAVEMBR_FILE = 4105;
constexpr unsigned int IDC_SAVEMBR_MEMBERS_LABEL = 1847;
constexpr unsigned int IDC_SAVEMBR_MEMBERS = 1845;
constexpr unsigned int IDC_SAVEOBJ_OBJECTS_LABEL = 4223;
constexpr unsigned int IDC_SAVEOBJ_OBJECTS = 4222;
constexpr unsigned int IDC_SAVEOBJ_TYPES_LABEL = 4224;
constexpr unsigned int IDC_SAVEOBJ_TYPES = 4221;
