#pragma once
// The object properties sheet's General page in the resource library.

constexpr unsigned int IDD_OBJECT_PAGE_GENERAL = 1064;
constexpr unsigned int IDC_OBJECT_PATH = 1449;
constexpr unsigned int IDC_OBJECT_PATH_LABEL = 1450;
constexpr unsigned int IDC_OBJECT_DESCRIPTION_LABEL = 1412;
constexpr unsigned int IDC_OBJECT_DESCRIPTION = 4214;
constexpr unsigned int IDC_OBJECT_ATTRIBUTES = 2348;
constexpr unsigned int IDC_OBJECT_SOURCE_SWITCH = 7309;
