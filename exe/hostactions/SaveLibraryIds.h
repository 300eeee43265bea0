#pragma once
// Template and controls of the save-library dialog.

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
