#pragma once
// Resource and command ids of the system-collection folders, definitions and pages.
#include "Win32Types.h"

namespace syscoll
{
// Context menus of the folders and of a job-analysis report's rows.
constexpr UINT IDR_MENU_ZYV_COLLECTION = 4923;
constexpr UINT IDR_MENU_ZYV_GRAPH_HISTORY = 4925;
constexpr UINT IDR_MENU_ZYV_MGTCOL = 4927;
constexpr UINT IDR_MENU_ZYV_SQL_TABLE = 5169;
constexpr UINT IDR_MENU_ZYV_SQL_INDEX = 5245;
constexpr UINT IDR_MENU_ZYV_JOB_ANALYSIS = 6386;

// Folder commands.
constexpr UINT ID_ZYV_LAUNCH_SIZING = 33348;
constexpr UINT ID_ZYV_DELETE_MGTCOL = 37713;
constexpr UINT ID_FOLDER_PROPERTIES = 32778;

// The "Properties" submenu of a report window.
constexpr UINT ID_PROPERTIES_DISK_UNITS = 32810;
constexpr UINT ID_PROPERTIES_SITUATIONS = 32820;
constexpr UINT ID_PROPERTIES_BAD_WAITS = 32826;
constexpr UINT ID_PROPERTIES_ODBC = 32845;
constexpr UINT ID_PROPERTIES_PHYSICAL_IO = 32846;
constexpr UINT ID_PROPERTIES_LOGICAL_DB = 32847;
constexpr UINT ID_PROPERTIES_QUICK_VIEW = 32848;
constexpr UINT ID_PROPERTIES_REPORT_SQL = 32851;
constexpr UINT ID_PROPERTIES_WAITS = 32856;
constexpr UINT ID_PROPERTIES_WAIT_TOTALS = 32857;
constexpr UINT ID_PROPERTIES_COLLECTION = 32860;

// The System page and its controls.
constexpr UINT IDD_ZYV_PAGE_SYSTEM = 3283;
constexpr UINT IDC_ZYV_SYSTEM_LIST = 2348;
constexpr UINT IDC_ZYV_QAPMCONF_DOC = 7023;
} // namespace syscoll
