#pragma once
// The debug log page's template and controls; its small icon is the program's page icon.
constexpr unsigned int IDD_DEBUG_LOG = 4754;
constexpr unsigned int IDC_DEBUG_LOG_PATH = 4102;
constexpr unsigned int IDC_DEBUG_LOG_TEXT = 4057;
constexpr unsigned int IDI_DEBUG_LOG_PAGE = 4585;
