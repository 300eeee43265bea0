#pragma once
// The library filter dialog's template, icon and controls.
constexpr unsigned int IDD_LIB_FILTER = 3369;
constexpr unsigned int IDI_LIB_FILTER = 4673;
constexpr unsigned int IDC_LIBF_ALL = 1343;
constexpr unsigned int IDC_LIBF_NAME = 1207;
constexpr unsigned int IDC_LIBF_NAME_LABEL = 3426;
constexpr unsigned int IDC_LIBF_BROWSE = 1300;
constexpr unsigned int IDC_LIBF_DESCRIPTION = 4073;
constexpr unsigned int IDC_LIBF_DESCRIPTION_LABEL = 3341;
constexpr unsigned int IDC_LIBF_ADD = 1480;
constexpr unsigned int IDC_LIBF_LIST = 2348;
constexpr unsigned int IDC_LIBF_FRAME = 7167;
constexpr unsigned int IDC_LIBF_REMOVE = 1137;
constexpr unsigned int IDC_LIBF_UPDATE = 1164;
constexpr unsigned int IDC_LIBF_OWNER = 4229;
constexpr unsigned int IDC_LIBF_OWNER_LABEL = 7137;
