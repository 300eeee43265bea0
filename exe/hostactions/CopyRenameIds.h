#pragma once
// Templates, controls and icons of the copy-library and rename dialogs.

constexpr unsigned int IDD_COPY_LIBRARY = 990;
// The picture the import dialog shows too.
constexpr unsigned int IDI_COPY_LIBRARY = 4682;
constexpr unsigned int IDC_CPYLIB_TEXT = 1770;
constexpr unsigned int IDC_CPYLIB_FROM_LABEL = 3573;
constexpr unsigned int IDC_CPYLIB_FROM = 4182;
constexpr unsigned int IDC_CPYLIB_TO_LABEL = 3574;
constexpr unsigned int IDC_CPYLIB_TO = 1237;

constexpr unsigned int IDD_RENAME_OBJECT = 780;
constexpr unsigned int IDI_RENAME_OBJECT = 6358;
constexpr unsigned int IDC_RENAME_OLD_LABEL = 3573;
constexpr unsigned int IDC_RENAME_OLD = 4182;
constexpr unsigned int IDC_RENAME_NEW_LABEL = 3574;
constexpr unsigned int IDC_RENAME_NEW = 2012;

constexpr unsigned int IDD_RENAME_FILE = 725;
constexpr unsigned int IDC_RENAME_FILE_OLD_LABEL = 3573;
constexpr unsigned int IDC_RENAME_FILE_OLD = 4102;
constexpr unsigned int IDC_RENAME_FILE_NEW_LABEL = 3574;
constexpr unsigned int IDC_RENAME_FILE_NEW = 4211;
