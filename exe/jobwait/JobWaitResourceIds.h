#pragma once
// Resource ids of the job-wait windows in the resource library.

// The row menu of the job-wait analysis tables (files QAZKMVKAJ...).
constexpr unsigned int IDR_VK_ANALYSIS_CONTEXT_MENU = 6386;

// The context menu of a job-wait collection's row in the explorer list and tree; the
// collection adds its catalogue's graphs and reports to it.
constexpr unsigned int IDR_MENU_VK_COLLECTION = 4924;

// The job-wait component root's menu in the explorer tree.
constexpr unsigned int IDR_VK_ROOT_MENU = 6390;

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
