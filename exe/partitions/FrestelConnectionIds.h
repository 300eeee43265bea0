#pragma once
// Resources, folder types and commands of the Frestel connections window.

namespace FrestelIds
{
// The window's component type (a component of the partition-data family).
constexpr int kComponentType = 14;

// Folder types of the connection folders.
constexpr int kRootFolderType = 800;
constexpr int kTovkFolderType = 801;
constexpr int kPellorFolderType = 805;
constexpr int kOtherFolderType = 806;
constexpr int kHalvosFolderType = 807;

// Component types the "Other" and Pellor connections take.
constexpr int kOtherComponentType = 11;
constexpr int kPellorComponentType = 10;

// Context menus.
constexpr unsigned int IDR_FRESTEL_ROOT_MENU = 5206;
constexpr unsigned int IDR_FRESTEL_TOVK_MENU = 5207;
constexpr unsigned int IDR_FRESTEL_PELLOR_MENU = 5208;
constexpr unsigned int IDR_FRESTEL_PARTITION_ROOT_MENU = 5209;
constexpr unsigned int IDR_FRESTEL_CONNECTION_MENU = 4918;
constexpr unsigned int IDR_FRESTEL_OTHER_MENU = 1289;
constexpr unsigned int IDR_FRESTEL_PARTITION_MENU = 1375;

// Commands of both views.
constexpr unsigned int ID_FRESTEL_NEW = 32886;
constexpr unsigned int ID_FRESTEL_EDIT = 33324;
constexpr unsigned int ID_FRESTEL_DELETE = 37713;
constexpr unsigned int ID_FRESTEL_EXPORT = 33737;
constexpr unsigned int ID_FRESTEL_DEFAULT_SIGNON = 33392;
constexpr unsigned int ID_FRESTEL_OPEN_COMPONENTS = 33084;
constexpr unsigned int ID_FRESTEL_EXPLORE = 33301;
constexpr unsigned int ID_FRESTEL_OPEN_PARTITION_VIEW = 33578;
constexpr unsigned int ID_FRESTEL_OPEN_PARTITION = 33560;
constexpr unsigned int ID_FRESTEL_ALLOW_PERF = 33575;
constexpr unsigned int ID_FRESTEL_DISALLOW_PERF = 33577;
constexpr unsigned int ID_FRESTEL_PUTTY_SSH = 33690;
constexpr unsigned int ID_FRESTEL_PUTTY_TELNET = 33691;
constexpr unsigned int ID_FRESTEL_END_PUTTY = 33698;
constexpr unsigned int ID_FRESTEL_TEST_TRANSFERS = 37100;
constexpr unsigned int ID_FRESTEL_TEST_TRANSFERS_ALT = 37101;
constexpr unsigned int ID_FRESTEL_PING = 37117;
constexpr unsigned int ID_FRESTEL_REFRESH_ADDRESS = 37118;
constexpr unsigned int ID_FRESTEL_SELECT_ALL = 57642;
// A console's partitions discovered and stored; the analysis database of a row's data.
constexpr unsigned int ID_FRESTEL_DISCOVER = 36979;
constexpr unsigned int ID_FRESTEL_SET_ANALYSIS_DB = 33590;
// The console's utilisation sample rate: 60, 30, 5 and 1 minutes, and disabled.
constexpr unsigned int ID_FRESTEL_RATE_60_MINUTES = 33586;
constexpr unsigned int ID_FRESTEL_RATE_30_MINUTES = 33587;
constexpr unsigned int ID_FRESTEL_RATE_5_MINUTES = 33588;
constexpr unsigned int ID_FRESTEL_RATE_1_MINUTE = 33589;
constexpr unsigned int ID_FRESTEL_RATE_DISABLED = 36987;

// The connection dialog.
constexpr unsigned int IDD_ADD_FRESTEL_CONNECTION = 4587;
constexpr unsigned int IDI_ADD_FRESTEL_CONNECTION = 5118;
constexpr unsigned int IDC_FRESTEL_HEADING = 1770;
constexpr unsigned int IDC_FRESTEL_NAME_LABEL = 3823;
constexpr unsigned int IDC_FRESTEL_NAME = 4355;
constexpr unsigned int IDC_FRESTEL_TYPE_LABEL = 3889;
constexpr unsigned int IDC_FRESTEL_TYPE = 2762;
constexpr unsigned int IDC_FRESTEL_SIGNON_LABEL = 2357;
constexpr unsigned int IDC_FRESTEL_SIGNON = 2359;
constexpr unsigned int IDC_FRESTEL_USER = 4390;
constexpr unsigned int IDC_FRESTEL_DESCRIPTION_LABEL = 3379;
constexpr unsigned int IDC_FRESTEL_DESCRIPTION = 4075;
constexpr unsigned int IDC_FRESTEL_DESCRIPTION_EXTRA = 1119;
constexpr unsigned int IDC_FRESTEL_KEY_FILE_LABEL = 3539;
constexpr unsigned int IDC_FRESTEL_KEY_FILE = 4172;
constexpr unsigned int IDC_FRESTEL_KEY_FILE_BROWSE = 1118;
constexpr unsigned int IDC_FRESTEL_METHOD_LABEL = 7075;
constexpr unsigned int IDC_FRESTEL_METHOD = 2360;
constexpr unsigned int IDC_FRESTEL_PORT_LABEL = 2362;
constexpr unsigned int IDC_FRESTEL_PORT = 2361;
constexpr unsigned int IDC_FRESTEL_SSL_LABEL = 2366;
constexpr unsigned int IDC_FRESTEL_SSL = 2365;
constexpr unsigned int IDC_FRESTEL_SSH_PORT_LABEL = 4591;
constexpr unsigned int IDC_FRESTEL_SSH_PORT = 4592;
constexpr unsigned int IDC_FRESTEL_HOST_KEY_LABEL = 4593;
constexpr unsigned int IDC_FRESTEL_HOST_KEY = 4595;
constexpr unsigned int IDC_FRESTEL_GROUP = 7022;
constexpr unsigned int IDC_FRESTEL_CONSOLE_LABEL = 3050;
constexpr unsigned int IDC_FRESTEL_MSYSTEM_LABEL = 3051;
constexpr unsigned int IDC_FRESTEL_LPAR_ID_LABEL = 3052;
constexpr unsigned int IDC_FRESTEL_CONSOLE = 4076;
constexpr unsigned int IDC_FRESTEL_MSYSTEM = 4077;
constexpr unsigned int IDC_FRESTEL_LPAR_ID = 4078;
} // namespace FrestelIds
