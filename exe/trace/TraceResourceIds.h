#pragma once
// Resources of the trace collections: strings of the collection types, the collection
// folder's context menus and the commands named in them.

constexpr unsigned int IDS_PEX_COLLECTION_UNAVAILABLE = 5254;
constexpr unsigned int IDS_PEX_STATS_FLAT = 5257;
constexpr unsigned int IDS_PEX_STATS_FLAT_NO_VARIANT = 5258;
constexpr unsigned int IDS_PEX_STATS_FLAT_VARIANT = 5259;
constexpr unsigned int IDS_PEX_STATS_RESERVED = 5260;
constexpr unsigned int IDS_PEX_STATS_HIER = 5261;
constexpr unsigned int IDS_PEX_RESERVED = 5262;
constexpr unsigned int IDS_PEX_PROFILE = 5263;
constexpr unsigned int IDS_PEX_STATS = 5264;
constexpr unsigned int IDS_PEX_TRACE = 5265;

constexpr unsigned int IDR_MENU_PEX_ENDING = 4901;
constexpr unsigned int IDR_MENU_PEX_ACTIVE = 4902;
constexpr unsigned int IDR_MENU_PEX_SUSPENDED = 4904;
constexpr unsigned int IDR_MENU_PEX_NO_DATA = 4905;
constexpr unsigned int IDR_MENU_PEX_COLLECTION = 5110;
constexpr unsigned int IDR_MENU_PEX_MGTCOL = 5117;
constexpr unsigned int IDR_MENU_PEX_SQL_TABLE = 5169;
constexpr unsigned int IDR_MENU_PEX_SQL_INDEX = 5245;

constexpr unsigned int ID_PEX_RESUME = 33014;
constexpr unsigned int ID_PEX_STOP = 33083;
constexpr unsigned int ID_PEX_DISPLAY_CALL_STACK = 32945;
constexpr unsigned int ID_PEX_PROPERTIES_QUICK_VIEW = 32848;
constexpr unsigned int ID_PEX_PROPERTIES_REPORT_SQL = 32851;
constexpr unsigned int ID_PEX_PROPERTIES_ODBC = 32845;
constexpr unsigned int ID_PEX_PROPERTIES_COLLECTION = 32860;

// The definition properties sheet's general page.
constexpr unsigned int IDD_PEX_DFN_PAGE_GEN = 5504;
constexpr unsigned int IDS_PEX_DFN_PAGE_GEN = 4462;
constexpr unsigned int IDC_PEX_DFN_INFO = 1701;
constexpr unsigned int IDC_PEX_DFN_HEADING = 3383;

// The component's folders: root, sub-roots, library, definitions, filters and sections.
constexpr unsigned int IDR_MENU_PEX_DEFINITION = 5111;
constexpr unsigned int IDR_MENU_PEX_FILTER = 5113;
constexpr unsigned int IDR_MENU_PEX_LIBRARY = 5114;
constexpr unsigned int IDR_MENU_PEX_ROOT = 5118;
constexpr unsigned int IDR_MENU_PEX_ACTIVE_SESSIONS = 5120;
constexpr unsigned int IDR_MENU_PEX_LIBRARIES = 5121;
constexpr unsigned int IDR_MENU_PEX_DEFINITIONS = 5123;
constexpr unsigned int IDR_MENU_PEX_FILTERS = 5124;
constexpr unsigned int IDR_MENU_PEX_ROOT_OLD = 5289;
constexpr unsigned int IDR_MENU_PEX_REPORT_SECTION = 5073;

// The definition wizard's openers and its resources.
constexpr unsigned int ID_PEX_ADD_DEFINITION = 32985;
constexpr unsigned int ID_PEX_CHANGE_DEFINITION = 32986;
constexpr unsigned int ID_PEX_START_COLLECTION = 32981;

constexpr unsigned int ID_PEX_DELETE_ALL_ANALYSES = 33013;
constexpr unsigned int ID_PEX_DELETE_ALL_COLLECTIONS = 33015;
// Clean-up of sessions that ended abnormally, and two retired commands older menus offered.
constexpr unsigned int ID_PEX_CLEAN_UP_ENDED = 33060;
constexpr unsigned int ID_PEX_RETIRED_SUMMARY = 33045;
constexpr unsigned int ID_PEX_RETIRED_STATISTICS = 33050;

// The trace collection properties sheet: its icons, the General page's three templates,
// the report, definition and creation-events pages and their controls, the help topics.
constexpr unsigned int IDI_PEX_COLLECTION = 4611;
constexpr unsigned int IDI_PEX_COLLECTION_SESSION = 4622;
constexpr unsigned int IDD_PEX_COL_PAGE_GEN_ERROR = 457;
constexpr unsigned int IDD_PEX_COL_PAGE_GEN_SESSION = 458;
constexpr unsigned int IDD_PEX_COL_PAGE_GEN = 459;
constexpr unsigned int IDD_PEX_COL_PAGE_EVENTS = 456;
constexpr unsigned int IDD_PEX_COL_PAGE_JOBS = 450;
constexpr unsigned int IDD_PEX_COL_PAGE_TASKS = 451;
constexpr unsigned int IDD_PEX_COL_PAGE_DEFINITION = 455;
constexpr unsigned int IDS_PEX_HELP_DEFINITION = 5509;
constexpr unsigned int IDS_PEX_HELP_EVENTS = 5511;
constexpr unsigned int IDS_PEX_HELP_GENERAL = 5512;
constexpr unsigned int IDC_PEX_COL_DESCRIPTION = 3173;
constexpr unsigned int IDC_PEX_COL_TYPE = 3889;
constexpr unsigned int IDC_PEX_COL_STATUS = 3807;
constexpr unsigned int IDC_PEX_COL_FIRST_EVENT = 3175;
constexpr unsigned int IDC_PEX_COL_LAST_EVENT = 3177;
constexpr unsigned int IDC_PEX_COL_JOB_LOG = 1115;
constexpr unsigned int IDC_PEX_COL_FETCH_TIMES = 1304;
constexpr unsigned int IDC_PEX_COL_DESCRIPTION_LABEL = 2013;
constexpr unsigned int IDC_PEX_COL_TYPE_LABEL = 2303;
constexpr unsigned int IDC_PEX_COL_STATUS_LABEL = 2209;
constexpr unsigned int IDC_PEX_COL_FIRST_LABEL = 2205;
constexpr unsigned int IDC_PEX_COL_LAST_LABEL = 2067;
constexpr unsigned int IDC_PEX_COL_SERVICE_1 = 2093;
constexpr unsigned int IDC_PEX_COL_SERVICE_2 = 2185;
constexpr unsigned int IDC_PEX_EVENTS_LIST = 1053;
constexpr unsigned int IDC_PEX_EVENTS_COUNT = 3876;
constexpr unsigned int IDC_PEX_EVENTS_MISSED = 3410;
constexpr unsigned int IDC_PEX_EVENTS_SAMPLING_LABEL = 3710;
constexpr unsigned int IDC_PEX_EVENTS_SAMPLING = 3234;
constexpr unsigned int IDC_PEX_JOBS_COUNT = 3880;
constexpr unsigned int IDC_PEX_JOBS_THREADS = 3768;
constexpr unsigned int IDC_PEX_TASKS_COUNT = 3884;
constexpr unsigned int IDI_PEX_TIME_FILTER = 4673;

// The end-trace dialog: where a running session's data goes when it ends.
constexpr unsigned int IDD_PEX_END_PEX = 700;
constexpr unsigned int IDC_PEX_END_HEADING = 3520;
constexpr unsigned int IDC_PEX_END_DATA_OPTION = 3521;
constexpr unsigned int IDC_PEX_END_LIBRARY = 3522;
constexpr unsigned int IDC_PEX_END_COLLECTION = 3523;
constexpr unsigned int IDC_PEX_END_TEXT = 3524;

// The ends of a running session into database files or an object, and its restart.
constexpr unsigned int ID_PEX_END_CREATE_DB_FILES = 32988;
constexpr unsigned int ID_PEX_END_CREATE_MGTCOL = 32989;
constexpr unsigned int ID_PEX_RESTART = 32991;

// The convert dialog: a trace management collection object into its database files.
constexpr unsigned int IDD_PEX_CONVERT_DATA = 676;
constexpr unsigned int IDC_PEX_CONVERT_HEADING = 1770;
constexpr unsigned int IDC_PEX_CONVERT_SOURCE = 4201;
constexpr unsigned int IDC_PEX_CONVERT_LIBRARY = 4182;
constexpr unsigned int IDC_PEX_CONVERT_MEMBER = 4020;
constexpr unsigned int IDC_PEX_CONVERT_TEXT = 4075;
constexpr unsigned int IDC_PEX_CONVERT_THREADS = 4207;
// Creates the database files of the selected management collection objects.
constexpr unsigned int ID_PEX_CREATE_COLLECTION = 32955;
constexpr unsigned int ID_PEX_CREATE_COLLECTION_2 = 33059;

// The job browser: the jobs and threads a trace collection recorded.
constexpr unsigned int IDD_PEX_BROWSE_JOBS = 4549;
constexpr unsigned int IDI_PEX_BROWSE_JOBS = 4720;
constexpr unsigned int IDS_PEX_BROWSE_JOBS_TITLE = 5828;
constexpr unsigned int IDC_PEX_BROWSE_TEXT = 4550;
constexpr unsigned int IDC_PEX_BROWSE_LIST = 4551;
