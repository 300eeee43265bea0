#pragma once
// The save file contents dialog in the resource library.

constexpr unsigned int IDD_SAVE_FILE_CONTENTS = 794;
constexpr unsigned int IDI_SAVE_FILE_CONTENTS = 4834;
constexpr unsigned int IDC_SAVF_NAME = 4312;
constexpr unsigned int IDC_SAVF_SAVED_LIBRARY = 4185;
constexpr unsigned int IDC_SAVF_COMMAND = 4310;
constexpr unsigned int IDC_SAVF_SAVED_AT = 4311;
constexpr unsigned int IDC_SAVF_ASP = 3987;
constexpr unsigned int IDC_SAVF_RECORDS = 4282;
constexpr unsigned int IDC_SAVF_OBJECTS = 1464;
constexpr unsigned int IDC_SAVF_ACCESS_PATHS = 3979;
constexpr unsigned int IDC_SAVF_SAVE_ACTIVE = 4309;
constexpr unsigned int IDC_SAVF_RELEASE = 4286;
constexpr unsigned int IDC_SAVF_COMPRESSED = 4058;
constexpr unsigned int IDC_SAVF_OBJECT_LIST = 2348;
constexpr unsigned int IDC_SAVF_MEMBER_LIST = 2452;
// Labels: layout only.
constexpr unsigned int IDC_SAVF_NAME_LABEL = 4901;
constexpr unsigned int IDC_SAVF_SAVED_LIBRARY_LABEL = 4902;
constexpr unsigned int IDC_SAVF_COMMAND_LABEL = 4903;
constexpr unsigned int IDC_SAVF_SAVED_AT_LABEL = 4904;
constexpr unsigned int IDC_SAVF_ASP_LABEL = 4905;
constexpr unsigned int IDC_SAVF_RECORDS_LABEL = 4906;
constexpr unsigned int IDC_SAVF_OBJECTS_LABEL = 4907;
constexpr unsigned int IDC_SAVF_ACCESS_PATHS_LABEL = 4908;
constexpr unsigned int IDC_SAVF_SAVE_ACTIVE_LABEL = 4909;
constexpr unsigned int IDC_SAVF_RELEASE_LABEL = 4910;
constexpr unsigned int IDC_SAVF_COMPRESSED_LABEL = 4911;
