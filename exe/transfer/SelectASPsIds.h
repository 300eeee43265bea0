#pragma once
// Template and controls of the ASP selection dialog of collection graphs.

constexpr unsigned int IDD_SELECT_ASPS = 801;
constexpr unsigned int IDI_SELECT_ASPS = 4653;
constexpr unsigned int IDC_SELECT_ASPS_INFO = 1770;
constexpr unsigned int IDC_SELECT_ASPS_DONT_ASK = 1409;
// The ASP to graph, then three to compare with it.
constexpr unsigned int IDC_SELECT_ASPS_FIRST = 2759;
