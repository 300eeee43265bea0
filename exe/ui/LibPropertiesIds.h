#pragma once
// The library properties sheet's General page in the resource library.

constexpr unsigned int IDD_LIB_PAGE_GENERAL = 964;
constexpr unsigned int IDC_LIB_NAME_LABEL = 1450;
constexpr unsigned int IDC_LIB_NAME = 1449;
constexpr unsigned int IDC_LIB_DESCRIPTION_LABEL = 1412;
constexpr unsigned int IDC_LIB_DESCRIPTION = 4214;
constexpr unsigned int IDC_LIB_ATTRIBUTES = 2348;
