#pragma once
// Resources of the system-collection folders, report definitions and pages: context menus,
// commands, the System page's template and controls.

constexpr unsigned int IDR_MENU_ZYV_COLLECTION = 4923;
constexpr unsigned int IDR_MENU_ZYV_GRAPH_HISTORY = 4925;
constexpr unsigned int IDR_MENU_ZYV_MGTCOL = 4927;
// An SQL table row opens a report: its menu is the report menu of the resource library.
constexpr unsigned int IDR_MENU_ZYV_SQL_TABLE = 5169;
constexpr unsigned int IDR_MENU_ZYV_SQL_INDEX = 5245;
constexpr unsigned int IDR_MENU_ZYV_JOB_ANALYSIS = 6386;
// A library of system collections.
constexpr unsigned int IDR_MENU_ZYV_LIBRARY = 4926;
constexpr unsigned int ID_ZYV_FIX_CCSIDS = 37329;

constexpr unsigned int ID_ZYV_LAUNCH_SIZING = 33348;
constexpr unsigned int ID_ZYV_DELETE_MGTCOL = 37713;
constexpr unsigned int ID_ZYV_FOLDER_PROPERTIES = 32778;

// The "Properties" submenu of a report window.
constexpr unsigned int ID_ZYV_PROPERTIES_DISK_UNITS = 32810;
constexpr unsigned int ID_ZYV_PROPERTIES_SITUATIONS = 32820;
constexpr unsigned int ID_ZYV_PROPERTIES_BAD_WAITS = 32826;
constexpr unsigned int ID_ZYV_PROPERTIES_ODBC = 32845;
constexpr unsigned int ID_ZYV_PROPERTIES_PHYSICAL_IO = 32846;
constexpr unsigned int ID_ZYV_PROPERTIES_LOGICAL_DB = 32847;
constexpr unsigned int ID_ZYV_PROPERTIES_QUICK_VIEW = 32848;
constexpr unsigned int ID_ZYV_PROPERTIES_REPORT_SQL = 32851;
constexpr unsigned int ID_ZYV_PROPERTIES_WAITS = 32856;
constexpr unsigned int ID_ZYV_PROPERTIES_WAIT_TOTALS = 32857;
constexpr unsigned int ID_ZYV_PROPERTIES_COLLECTION = 32860;

constexpr unsigned int IDD_ZYV_PAGE_SYSTEM = 3283;
constexpr unsigned int IDC_ZYV_SYSTEM_LIST = 2348;
constexpr unsigned int IDC_ZYV_QAPMCONF_DOC = 7023;

// The General page of a system collection's properties.
constexpr unsigned int IDD_ZYV_PAGE_GENERAL = 3284;
constexpr unsigned int IDC_ZYV_GEN_DESCRIPTION = 3341;
constexpr unsigned int IDC_ZYV_GEN_SYSTEM = 3826;
constexpr unsigned int IDC_ZYV_GEN_VERSION = 3822;
constexpr unsigned int IDC_ZYV_GEN_OS = 3827;
constexpr unsigned int IDC_ZYV_GEN_FILE_LEVEL = 3423;
constexpr unsigned int IDC_ZYV_GEN_DURATION = 3885;
constexpr unsigned int IDC_ZYV_GEN_INTERVAL = 2454;
constexpr unsigned int IDC_ZYV_GEN_START = 3180;
constexpr unsigned int IDC_ZYV_GEN_END = 3174;
constexpr unsigned int IDC_ZYV_GEN_FILES_LABEL = 2071;
// The sheet's small icon.
constexpr unsigned int IDI_ZYV_PROPERTIES = 4629;
// A collection's job graphs.
constexpr unsigned int ID_ZYV_GRAPH_JOB_INTERVALS = 33363;
// The management collection page of a *MGTCOL's properties.
constexpr unsigned int IDD_ZYV_PAGE_MGTCOL = 556;
constexpr unsigned int IDC_ZYV_MGT_TEXT = 3341;
constexpr unsigned int IDC_ZYV_MGT_SIZE = 4329;
constexpr unsigned int IDC_ZYV_MGT_RETENTION = 4294;
constexpr unsigned int IDC_ZYV_MGT_INTERVAL = 1692;
constexpr unsigned int IDC_ZYV_MGT_SERIAL = 4323;
constexpr unsigned int IDC_ZYV_MGT_RUNNING = 3983;
constexpr unsigned int IDC_ZYV_MGT_CREATED = 4345;
constexpr unsigned int IDC_ZYV_MGT_SUMMARY = 4353;
constexpr unsigned int IDC_ZYV_MGT_REPAIRED = 4289;
constexpr unsigned int IDC_ZYV_MGT_CHANGED = 4010;
// The collection search dialog.
constexpr unsigned int IDD_CS_SEARCH_COLLECTION = 687;
constexpr unsigned int IDI_CS_SEARCH_COLLECTION = 5988;
constexpr unsigned int IDC_CSS_COLLECTIONS = 6871;
constexpr unsigned int IDC_CSS_KIND_FIRST = 6880; // job, subsystem, pool, current user, enum, task count
constexpr unsigned int IDC_CSS_KIND_LAST = 6885;
constexpr unsigned int IDC_CSS_STARTS_WITH = 6886;
constexpr unsigned int IDC_CSS_INCLUDE_TASKS = 6887;
constexpr unsigned int IDC_CSS_INCLUDE_SECONDARIES = 6888;
constexpr unsigned int IDC_CSS_CASE_SENSITIVE = 6889;
constexpr unsigned int IDC_CSS_SEARCH_LABEL = 6890;
constexpr unsigned int IDC_CSS_SEARCH_TEXT = 6891;
constexpr unsigned int IDC_CSS_INTERVALS = 6892;
constexpr unsigned int IDC_CSS_FIRST_INTERVAL = 6893;
constexpr unsigned int IDC_CSS_LAST_INTERVAL = 6894;
constexpr unsigned int IDC_CSS_START_TIME = 6895;
constexpr unsigned int IDC_CSS_END_TIME = 6896;
// The captions of the interval numbers and of the collection's times.
constexpr unsigned int IDC_CSS_INTERVALS_LABEL = 6904;
constexpr unsigned int IDC_CSS_TIMES_LABEL = 6905;
constexpr unsigned int IDC_CSS_FROM_LABEL = 6897;
constexpr unsigned int IDC_CSS_FROM_TIME = 6898;
constexpr unsigned int IDC_CSS_TO_LABEL = 6899;
constexpr unsigned int IDC_CSS_TO_TIME = 6900;
// The data viewer the search's report goes to.
constexpr unsigned int IDC_CSS_VIEWER_LABEL = 6902;
constexpr unsigned int IDC_CSS_VIEWER = 6903;
// A collection's search command.
constexpr unsigned int ID_ZYV_SEARCH_COLLECTION = 33100;
// The search dialog's browse button and the browse dialog it opens.
constexpr unsigned int IDC_CSS_BROWSE = 6901;
constexpr unsigned int IDD_CS_SEARCH_BROWSE = 3286;
constexpr unsigned int IDC_CSB_LIST = 2348;
