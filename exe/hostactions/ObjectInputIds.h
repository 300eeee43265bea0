#pragma once
// Templates and controls of the new-library and table-comment dialogs.

constexpr unsigned int IDD_NEW_LIBRARY = 961;
constexpr unsigned int IDC_NEWLIB_NAME_LABEL = 1770;
constexpr unsigned int IDC_NEWLIB_NAME = 4184;
constexpr unsigned int IDC_NEWLIB_DESCRIPTION_LABEL = 3341;
constexpr unsigned int IDC_NEWLIB_DESCRIPTION = 4073;
constexpr unsigned int IDC_NEWLIB_ASP_LABEL = 3121;
constexpr unsigned int IDC_NEWLIB_ASP = 3987;
constexpr unsigned int IDC_NEWLIB_ASPDEV_LABEL = 7415;
constexpr unsigned int IDC_NEWLIB_ASPDEV = 1717;

constexpr unsigned int IDD_EDIT_TABLE_COMMENT = 814;
constexpr unsigned int IDC_TABLE_COMMENT_LABEL = 1770;
constexpr unsigned int IDC_TABLE_COMMENT = 2847;

constexpr unsigned int IDD_END_SUBSYSTEM = 698;
constexpr unsigned int IDI_END_SUBSYSTEM = 4840;
constexpr unsigned int IDC_ENDSBS_HEADING = 1770;
constexpr unsigned int IDC_ENDSBS_LIST = 2348;
constexpr unsigned int IDC_ENDSBS_OPTION_LABEL = 7358;
constexpr unsigned int IDC_ENDSBS_OPTION = 2912;
constexpr unsigned int IDC_ENDSBS_DELAY_LABEL = 3579;
constexpr unsigned int IDC_ENDSBS_DELAY = 1238;
constexpr unsigned int IDC_ENDSBS_DELAY_UNIT = 7359;
constexpr unsigned int IDC_ENDSBS_OPTIONS_FRAME = 7360;
constexpr unsigned int IDC_ENDSBS_JOB_LOG = 2913;
constexpr unsigned int IDC_ENDSBS_CHANGE_PRIORITY = 2914;
constexpr unsigned int IDC_ENDSBS_CHANGE_TIME_SLICE = 2915;
