#pragma once
// Resource ids of the SQL performance windows in the resource library.

// The row menu of plan-cache and SQL monitor reports, beside the list views' 5050.
constexpr unsigned int IDR_PC_CONTEXT_MENU = 5312;

// The extract dialog: a smaller snapshot or monitor copied from the current one.
constexpr unsigned int IDD_PC_EXTRACT = 772;
constexpr unsigned int IDI_PC_EXTRACT = 6412;
constexpr unsigned int IDC_PCX_INFO = 1770;
constexpr unsigned int IDC_PCX_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_PCX_LIBRARY = 4182;
constexpr unsigned int IDC_PCX_TABLE_LABEL = 2954;
constexpr unsigned int IDC_PCX_TABLE = 4360;
constexpr unsigned int IDC_PCX_NAME_LABEL = 2643;
constexpr unsigned int IDC_PCX_NAME = 4330;
constexpr unsigned int IDC_PCX_LINK = 1300;
constexpr unsigned int IDC_PCX_LINK_TEXT = 7191;
// Per filter kind 0 to 7: its radio button, its value edit and its browse button.
constexpr unsigned int IDC_PCX_KIND_FIRST = 7183;
constexpr unsigned int IDC_PCX_KIND_LAST = 7190;
constexpr unsigned int IDC_PCX_BROWSE_FIRST = 7198;
constexpr unsigned int IDC_PCX_BROWSE_LAST = 7205;
constexpr unsigned int IDC_PCX_QRO_HASHES = 4361;
constexpr unsigned int IDC_PCX_JOB_NAMES = 7062;
constexpr unsigned int IDC_PCX_JOB_NUMBERS = 4363;
constexpr unsigned int IDC_PCX_CURRENT_USERS = 4390;
constexpr unsigned int IDC_PCX_PLAN_IDS = 4362;
constexpr unsigned int IDC_PCX_INDEX_ADVICE = 4364;
constexpr unsigned int IDC_PCX_STATS_ADVICE = 4365;
constexpr unsigned int IDC_PCX_PROGRAMS = 1778;

// The new plan-cache snapshot's library, table and text.
constexpr unsigned int IDD_PC_CREATE_SNAPSHOT = 683;
constexpr unsigned int IDI_PC_CREATE_SNAPSHOT = 4821;
constexpr unsigned int IDC_PCS_INFO = 1770;
constexpr unsigned int IDC_PCS_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_PCS_LIBRARY = 4182;
constexpr unsigned int IDC_PCS_TABLE_LABEL = 2954;
constexpr unsigned int IDC_PCS_TABLE = 4360;
constexpr unsigned int IDC_PCS_TEXT_LABEL = 3341;
constexpr unsigned int IDC_PCS_TEXT = 4073;

// The link of a snapshot to a job-wait collection, and the browse of their common hashes.
constexpr unsigned int IDD_PC_LINK_VK = 4661;
constexpr unsigned int IDD_PC_LINK_BROWSE = 4662;
constexpr unsigned int IDI_PC_LINK_BROWSE = 4673;
constexpr unsigned int IDC_PCL_DESCRIPTION = 1770;
constexpr unsigned int IDC_PCL_SYSTEM_LABEL = 3823;
constexpr unsigned int IDC_PCL_SYSTEM = 4355;
constexpr unsigned int IDC_PCL_NAME_LABEL = 2643;
constexpr unsigned int IDC_PCL_NAME = 4330;
constexpr unsigned int IDC_PCL_START_LABEL = 2647;
constexpr unsigned int IDC_PCL_START = 1787;
constexpr unsigned int IDC_PCL_TABLE_LABEL = 2954;
constexpr unsigned int IDC_PCL_TABLE = 4360;
constexpr unsigned int IDC_PCL_END_LABEL = 7187;
constexpr unsigned int IDC_PCL_END = 1788;
constexpr unsigned int IDC_PCL_HASHES_LABEL = 2644;
constexpr unsigned int IDC_PCL_HASHES = 1778;
constexpr unsigned int IDC_PCL_MATCH = 1769;
constexpr unsigned int IDC_PCL_BROWSE = 1768;
constexpr unsigned int IDC_PCL_LIST_LABEL = 3542;
constexpr unsigned int IDC_PCL_LIST = 2348;
constexpr unsigned int IDC_PCL_SELECT_ALL = 1150;

// The folder menus of the plan-cache tree.
constexpr unsigned int IDR_PC_COLLECTION_OTHER_MENU = 5077;
constexpr unsigned int IDR_PC_SNAPSHOT_MENU = 5078;
constexpr unsigned int IDR_PC_ROOT_MENU = 5083;
constexpr unsigned int IDR_PC_MONITORS_MENU = 5089;
constexpr unsigned int IDR_PC_SNAPSHOTS_MENU = 5090;
constexpr unsigned int IDR_PC_LIVE_MENU = 5261;
constexpr unsigned int IDR_PC_MONITOR_MENU = 5283;
// The size threshold question's icon.
constexpr unsigned int IDI_PC_SIZE = 4719;
constexpr unsigned int IDR_PC_GRAPH_MENU = 5081;

// The snapshot search and the browse of the values a snapshot holds.
constexpr unsigned int IDD_PC_SEARCH = 773;
constexpr unsigned int IDD_PC_SEARCH_BROWSE = 3286;
constexpr unsigned int IDI_PC_SEARCH = 5988;
constexpr unsigned int IDC_PCF_SYSTEM = 4355;
constexpr unsigned int IDC_PCF_NAME = 4330;
constexpr unsigned int IDC_PCF_TABLE = 4360;
constexpr unsigned int IDC_PCF_START = 1787;
constexpr unsigned int IDC_PCF_END = 1788;
constexpr unsigned int IDC_PCF_VALUE_LABEL = 3767;
constexpr unsigned int IDC_PCF_VALUE = 2802;
constexpr unsigned int IDC_PCF_HINT = 2469;
constexpr unsigned int IDC_PCF_CASE = 1606;
constexpr unsigned int IDC_PCF_VIEWER = 1195;
constexpr unsigned int IDC_PCF_BROWSE = 1300;
constexpr unsigned int IDC_PCF_CLEAR = 1137;
constexpr unsigned int IDC_PCF_RESET = 2402;
// The radio buttons of kinds 0 to 9, in kind order.
constexpr unsigned int IDC_PCF_KIND0 = 7200;
constexpr unsigned int IDC_PCF_KIND1 = 7199;
constexpr unsigned int IDC_PCF_KIND2 = 7201;
constexpr unsigned int IDC_PCF_KIND3 = 7202;
constexpr unsigned int IDC_PCF_KIND4 = 2879;
constexpr unsigned int IDC_PCF_KIND5 = 7203;
constexpr unsigned int IDC_PCF_KIND6 = 7188;
constexpr unsigned int IDC_PCF_KIND7 = 7189;
constexpr unsigned int IDC_PCF_KIND8 = 2807;
constexpr unsigned int IDC_PCF_KIND9 = 2808;
constexpr unsigned int IDC_PCF_LIST = 2348;
constexpr unsigned int IDC_PCF_BROWSE_INFO = 1770;

// A snapshot's properties: the sheet's icon and its General page.
constexpr unsigned int IDI_PC_PROPERTIES = 6352;
constexpr unsigned int IDD_PC_COL_PAGE = 4660;
constexpr unsigned int IDC_PCP_NAME_LABEL = 1851;
constexpr unsigned int IDC_PCP_NAME = 1788;
constexpr unsigned int IDC_PCP_TABLE_LABEL = 2954;
constexpr unsigned int IDC_PCP_TABLE = 4360;
constexpr unsigned int IDC_PCP_TEXT_LABEL = 3341;
constexpr unsigned int IDC_PCP_TEXT = 4073;
constexpr unsigned int IDC_PCP_LIST = 2348;

// The import of an existing table as a snapshot or monitor.
constexpr unsigned int IDD_PC_IMPORT = 4664;
constexpr unsigned int IDI_PC_IMPORT = 4682;
constexpr unsigned int IDC_PCI_INFO = 1770;
constexpr unsigned int IDC_PCI_FILTER_LABEL = 7197;
constexpr unsigned int IDC_PCI_FILTER = 2955;
constexpr unsigned int IDC_PCI_FILTER_BUTTON = 2407;
constexpr unsigned int IDC_PCI_LIBRARY_LABEL = 3573;
constexpr unsigned int IDC_PCI_LIBRARY = 1237;
constexpr unsigned int IDC_PCI_TABLE_LABEL = 3419;
constexpr unsigned int IDC_PCI_TABLE = 1238;
constexpr unsigned int IDC_PCI_NAME_LABEL = 1851;
constexpr unsigned int IDC_PCI_NAME = 1788;
