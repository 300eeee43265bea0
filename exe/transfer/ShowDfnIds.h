#pragma once
// Template, icon and controls of the collector definition sheet's page.

constexpr unsigned int IDD_SHOW_DFN_PAGE = 3297;
constexpr unsigned int IDI_SHOW_DFN_PAGE = 6362;
constexpr unsigned int IDC_SHOW_DFN_SUMMARY = 1701;
constexpr unsigned int IDC_SHOW_DFN_LABEL = 1770;
constexpr unsigned int IDC_SHOW_DFN_COMMAND = 4016;
