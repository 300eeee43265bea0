#pragma once
// The object properties sheet's General page in the resource library.

constexpr unsigned int IDD_OBJECT_PAGE_GENERAL = 1064;
constexpr unsigned int IDC_OBJECT_PATH = 1449;
constexpr unsigned int IDC_OBJECT_PATH_LABEL = 1450;
constexpr unsigned int IDC_OBJECT_DESCRIPTION_LABEL = 1412;
constexpr unsigned int IDC_OBJECT_DESCRIPTION = 4214;
constexpr unsigned int IDC_OBJECT_ATTRIBUTES = 2348;
constexpr unsigned int IDC_OBJECT_SOURCE_SWITCH = 7309;

// The Authorities page: the owner beside the path, the list header's two further names below.
constexpr unsigned int IDD_OBJECT_PAGE_AUTHORITY = 1026;
constexpr unsigned int IDC_AUTHORITY_OWNER_LABEL = 7137;
constexpr unsigned int IDC_AUTHORITY_OWNER = 4229;
constexpr unsigned int IDC_AUTHORITY_GROUP_LABEL = 7276;
constexpr unsigned int IDC_AUTHORITY_GROUP = 1536;
constexpr unsigned int IDC_AUTHORITY_LIST_LABEL = 7277;
constexpr unsigned int IDC_AUTHORITY_LIST = 4267;
constexpr unsigned int IDI_AUTHORITY_USER = 4775;

// The details page of an object's type.
constexpr unsigned int IDD_OBJECT_PAGE_DETAILS = 4714;
