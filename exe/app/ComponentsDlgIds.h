#pragma once
// Template, icon and controls of the components dialog in the resource library.

constexpr unsigned int IDD_COMPONENTS = 3161;
constexpr unsigned int IDI_COMPONENTS = 4845;

constexpr unsigned int IDC_COMPONENTS_CONNECTION = 3196;
constexpr unsigned int IDC_COMPONENTS_CHANGE_USER = 1052;
constexpr unsigned int IDC_COMPONENTS_LABEL = 1770;
constexpr unsigned int IDC_COMPONENTS_LIST = 2348;
constexpr unsigned int IDC_COMPONENTS_CLOSE_OPTION = 2960;
constexpr unsigned int IDC_COMPONENTS_LAUNCH = 1123;
constexpr unsigned int ID_COMPONENTS_LAUNCH_COMMAND = 37805;
