#pragma once
// Resource ids of the job-wait windows in the resource library.

// The row menu of the job-wait analysis tables (files QAZKMVKAJ...).
constexpr unsigned int IDR_VK_ANALYSIS_CONTEXT_MENU = 6386;

// The context menu of a job-wait collection's row in the explorer list and tree; the
// collection adds its catalogue's graphs and reports to it.
constexpr unsigned int IDR_MENU_VK_COLLECTION = 4924;

// The job-wait component root's menu in the explorer tree.
constexpr unsigned int IDR_VK_ROOT_MENU = 6393;

// The menu of a job-wait collection library in the explorer tree.
constexpr unsigned int IDR_MENU_VK_LIBRARY = 6392;

// The menus of the collector's definitions folder and of one definition's row.
constexpr unsigned int IDR_MENU_VK_DEFINITIONS = 6391;
constexpr unsigned int IDR_MENU_VK_DEFINITION = 32778;

// The job-wait collection properties sheet: its General and LPAR CPU pages and the
// sheet's icons for an active and an ended collection.
constexpr unsigned int IDD_VK_PAGE_GENERAL = 3252;
constexpr unsigned int IDD_VK_PAGE_CPU = 3253;
constexpr unsigned int IDC_VK_PROPERTIES_LIST = 2348;
constexpr unsigned int IDC_VK_JOB_LOG = 1115;
constexpr unsigned int IDC_VK_REFRESH = 1767;
constexpr unsigned int IDC_VK_CPU_LABEL = 1956;
constexpr unsigned int IDC_VK_INTERVAL_COUNT = 4154;
constexpr unsigned int IDI_VK_ACTIVE_COLLECTION = 4764;
constexpr unsigned int IDI_VK_COLLECTION = 5960;

// The icon of the interval detail sheet's SQL error dialog.
constexpr unsigned int IDI_VK_INTERVAL_SQL_ERROR = 5968;

// The collection properties pages of the start command, the definition and the wait
// buckets of the collection's release.
constexpr unsigned int IDD_VK_PAGE_CREATION = 916;
constexpr unsigned int IDD_VK_PAGE_ENUM_MAPPINGS = 917;
constexpr unsigned int IDD_VK_PAGE_DEFINITION = 3368;
constexpr unsigned int IDC_VK_CREATION_TEXT = 2134;
constexpr unsigned int IDC_VK_DEFINITION_TEXT = 4068;
constexpr unsigned int IDC_VK_BUCKETS_ONLY = 3003;

// The call-stack generation dialog, its help topic and the job summary dialog.
constexpr unsigned int IDD_VK_GENERATE_CALL_STACKS = 4614;
constexpr unsigned int IDS_VK_GENERATE_CALL_STACKS_HELP = 5473;
constexpr unsigned int IDD_VK_JOB_SUMMARY = 663;
constexpr unsigned int IDI_VK_JOB_SUMMARY = 5988;
// Closes a prompting dialog as Cancel does.
constexpr unsigned int ID_VK_CLOSE_DIALOG = 32862;

// The browse of a job-wait collection's values (the collection browse's own template).
constexpr unsigned int IDD_VK_SEARCH_BROWSE = 3286;
constexpr unsigned int IDC_VKB_LIST = 2348;
constexpr unsigned int IDI_VK_SEARCH_BROWSE = 5988;

// The wait-object report options dialog and its icon.
constexpr unsigned int IDD_VK_WAIT_OBJECT_OPTIONS = 3304;
constexpr unsigned int IDI_VK_WAIT_OBJECT_OPTIONS = 4673;

// The job search dialog of the job-wait collections: the eleven search types' radios in
// type order, the three value rows with their Browse buttons, the time range, the options
// and the data-viewer choice.
constexpr unsigned int IDD_VK_SEARCH_COLLECTION = 3285;
constexpr unsigned int IDI_VK_SEARCH_COLLECTION = 5988;
constexpr unsigned int IDC_VKS_TYPE_JOB = 2731;
constexpr unsigned int IDC_VKS_TYPE_SUBSYSTEM = 2840;
constexpr unsigned int IDC_VKS_TYPE_POOL = 2774;
constexpr unsigned int IDC_VKS_TYPE_USER = 2879;
constexpr unsigned int IDC_VKS_TYPE_CALL_STACK = 2811;
constexpr unsigned int IDC_VKS_TYPE_SQL = 2807;
constexpr unsigned int IDC_VKS_TYPE_TASK_COUNT = 2472;
constexpr unsigned int IDC_VKS_TYPE_WAIT_OBJECT = 2475;
constexpr unsigned int IDC_VKS_TYPE_JAVA = 2812;
constexpr unsigned int IDC_VKS_TYPE_QRO_HASH = 7199;
constexpr unsigned int IDC_VKS_TYPE_PLAN_ID = 7200;
constexpr unsigned int IDC_VKS_COLLECTIONS_LABEL = 2431;
constexpr unsigned int IDC_VKS_COLLECTIONS = 4117;
constexpr unsigned int IDC_VKS_TOTAL_LABEL = 2430;
constexpr unsigned int IDC_VKS_TOTAL = 2434;
constexpr unsigned int IDC_VKS_FIRST_LABEL = 3801;
constexpr unsigned int IDC_VKS_FIRST = 2440;
constexpr unsigned int IDC_VKS_LAST_LABEL = 2443;
constexpr unsigned int IDC_VKS_LAST = 2450;
constexpr unsigned int IDC_VKS_START_LABEL = 1915;
constexpr unsigned int IDC_VKS_START = 2477;
constexpr unsigned int IDC_VKS_END_LABEL = 3402;
constexpr unsigned int IDC_VKS_END = 2478;
constexpr unsigned int IDC_VKS_STARTS_WITH = 2480;
constexpr unsigned int IDC_VKS_INCLUDE_TASKS = 2473;
constexpr unsigned int IDC_VKS_INCLUDE_SECONDARIES = 2474;
constexpr unsigned int IDC_VKS_CASE_SENSITIVE = 1606;
constexpr unsigned int IDC_VKS_VALUE_LABEL = 3767;
constexpr unsigned int IDC_VKS_VALUE = 2802;
constexpr unsigned int IDC_VKS_BROWSE_VALUE = 1300;
constexpr unsigned int IDC_VKS_MODULE_LABEL = 2469;
constexpr unsigned int IDC_VKS_MODULE = 4319;
constexpr unsigned int IDC_VKS_BROWSE_MODULE = 1042;
constexpr unsigned int IDC_VKS_PROCEDURE_LABEL = 2471;
constexpr unsigned int IDC_VKS_PROCEDURE = 2470;
constexpr unsigned int IDC_VKS_BROWSE_PROCEDURE = 1043;
constexpr unsigned int IDC_VKS_PROCEDURE_NOTE = 2479;
constexpr unsigned int IDC_VKS_VIEWER_LABEL = 3759;
constexpr unsigned int IDC_VKS_VIEWER = 1195;

// The select-job dialog of the user reports that ask for a watched job (669) or a job and
// its thread (671): the list of the library's watched jobs.
constexpr unsigned int IDD_VK_SELECT_JOB = 669;
constexpr unsigned int IDD_VK_SELECT_JOB_THREAD = 671;
constexpr unsigned int IDC_VK_SELECT_JOB_LIST = 2436;
constexpr unsigned int IDI_VK_SELECT_JOB = 5943;
