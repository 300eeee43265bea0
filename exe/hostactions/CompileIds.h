#pragma once
// Template and controls of the create program dialog.

constexpr unsigned int IDD_CREATE_PROGRAM = 4725;
constexpr unsigned int IDI_CREATE_PROGRAM = 6408;
constexpr unsigned int IDC_CRT_DESCRIPTION = 1770;
constexpr unsigned int IDC_CRT_NAMES_LABEL = 3702;
constexpr unsigned int IDC_CRT_NAMES = 1778;
constexpr unsigned int IDC_CRT_LIBRARIES_LABEL = 3704;
constexpr unsigned int IDC_CRT_LIBRARIES = 4176;
constexpr unsigned int IDC_CRT_PRECOMPILE_LABEL = 3705;
constexpr unsigned int IDC_CRT_PRECOMPILE = 4016;
constexpr unsigned int IDC_CRT_COMMAND_PROGRAM_LABEL = 3703;
constexpr unsigned int IDC_CRT_COMMAND_PROGRAM = 4017;
constexpr unsigned int IDC_CRT_COMPILE_OPTIONS_LABEL = 7330;
constexpr unsigned int IDC_CRT_COMPILE_OPTIONS = 4018;
constexpr unsigned int IDC_CRT_OPTION_LABEL = 7331;
constexpr unsigned int IDC_CRT_OPTION = 4021;
constexpr unsigned int IDC_CRT_ACTIVATION_GROUP_LABEL = 7327;
constexpr unsigned int IDC_CRT_ACTIVATION_GROUP = 4019;
constexpr unsigned int IDC_CRT_STORAGE_MODEL_LABEL = 7328;
constexpr unsigned int IDC_CRT_STORAGE_MODEL = 4020;
constexpr unsigned int IDC_CRT_OWNER = 7324;
constexpr unsigned int IDC_CRT_MODULE = 7325;
constexpr unsigned int IDC_CRT_PROGRAM = 7329;
constexpr unsigned int IDC_CRT_SERVICE_PROGRAM = 7326;
