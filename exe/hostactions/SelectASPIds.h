#pragma once
// Template and controls of the ASP list dialog.

constexpr unsigned int IDD_SELECT_ASP = 668;
constexpr unsigned int IDI_SELECT_ASP = 4653;
constexpr unsigned int IDC_SELECT_ASP_HEADER = 669;
constexpr unsigned int IDC_SELECT_ASP_LIST = 2348;
