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
