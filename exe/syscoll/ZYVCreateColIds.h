#pragma once
// Templates, icon and controls of the dialogs that create database files from a
// management collection.

constexpr unsigned int IDD_ZYV_CREATE_COLLECTION = 682;
constexpr unsigned int IDD_ZYV_CREATE_COLLECTION_SELECT = 680;
constexpr unsigned int IDI_ZYV_CREATE_COLLECTION = 4631;

constexpr unsigned int IDC_ZYVCC_MGTCOL_LIBRARY_LABEL = 1001;
constexpr unsigned int IDC_ZYVCC_MGTCOL_LIBRARY = 1002;
constexpr unsigned int IDC_ZYVCC_MGTCOL_NAME_LABEL = 1003;
constexpr unsigned int IDC_ZYVCC_MGTCOL_NAME = 1004;
constexpr unsigned int IDC_ZYVCC_TARGET_LIBRARY_LABEL = 1005;
constexpr unsigned int IDC_ZYVCC_TARGET_LIBRARY = 1006;
constexpr unsigned int IDC_ZYVCC_TARGET_MEMBER_LABEL = 1007;
constexpr unsigned int IDC_ZYVCC_TARGET_MEMBER = 1008;
constexpr unsigned int IDC_ZYVCC_DESCRIPTION_LABEL = 1009;
constexpr unsigned int IDC_ZYVCC_DESCRIPTION = 1010;
constexpr unsigned int IDC_ZYVCC_INTERVAL_LABEL = 1011;
constexpr unsigned int IDC_ZYVCC_INTERVAL = 1012;
constexpr unsigned int IDC_ZYVCC_CATEGORIES_LABEL = 1013;
constexpr unsigned int IDC_ZYVCC_CATEGORIES = 1014;
constexpr unsigned int IDC_ZYVCC_SELECT = 1015;
constexpr unsigned int IDC_ZYVCC_TIME_FILTER = 1016;
constexpr unsigned int IDC_ZYVCC_START_LABEL = 1017;
constexpr unsigned int IDC_ZYVCC_START = 1018;
constexpr unsigned int IDC_ZYVCC_END_LABEL = 1019;
constexpr unsigned int IDC_ZYVCC_END = 1020;

constexpr unsigned int IDC_ZYVCS_LIST = 1101;
constexpr unsigned int IDC_ZYVCS_CHECK_ALL = 1102;
constexpr unsigned int IDC_ZYVCS_UNCHECK_ALL = 1103;
constexpr unsigned int IDC_ZYVCS_TOGGLE = 1104;
