#pragma once
// Templates and pictures of the data viewer's dialogs; their controls are addressed by number.

constexpr unsigned int IDD_CHANGE_PARAMETERS = 776;
// The same picture as the situations editor's.
constexpr unsigned int IDI_CHANGE_PARAMETERS = 4673;
constexpr unsigned int IDD_PARAMETER_BROWSE = 4641;
constexpr unsigned int IDI_PARAMETER_BROWSE = 4720;
// The SQL editor's context menu.
constexpr unsigned int IDR_SQL_EDITOR_MENU = 5172;
