#pragma once
// The member sheets' pages in the resource library: the source Edit page and the General
// page of a database file member.

constexpr unsigned int IDD_MEMBER_PAGE_EDIT = 4724;
constexpr unsigned int IDC_MEMBER_EDIT_PATH = 1770;
constexpr unsigned int IDC_MEMBER_EDIT_QUALIFY = 7322;
constexpr unsigned int IDC_MEMBER_EDIT_SOURCE = 1778;
constexpr unsigned int IDC_MEMBER_EDIT_LINES = 1779;

constexpr unsigned int IDD_MEMBER_PAGE_GENERAL = 1121;
constexpr unsigned int IDC_MEMBER_GEN_PATH = 1449;
constexpr unsigned int IDC_MEMBER_GEN_PATH_LABEL = 1450;
constexpr unsigned int IDC_MEMBER_GEN_TYPE = 7408;
constexpr unsigned int IDC_MEMBER_GEN_TYPE_LABEL = 1451;
constexpr unsigned int IDC_MEMBER_GEN_TEXT = 4073;
constexpr unsigned int IDC_MEMBER_GEN_TEXT_LABEL = 3341;
constexpr unsigned int IDC_MEMBER_GEN_ATTRIBUTES = 2348;
