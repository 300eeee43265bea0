#pragma once
// Resources of the connection views: the list's context menus and row icons.

// Context menu of the connection list; 4914 and 4915 are inserted for the maker's users.
constexpr unsigned int IDR_CONNECTION_LIST_MENU = 4913;
constexpr unsigned int IDR_CONNECTION_LIST_INTERNAL = 4914;
constexpr unsigned int IDR_CONNECTION_LIST_BUILD = 4915;

// Row icons: any system, the environment's default system, the user database's system.
constexpr unsigned int IDI_CONNECTION_SYSTEM = 4845;
constexpr unsigned int IDI_CONNECTION_DEFAULT_SYSTEM = 4604;
constexpr unsigned int IDI_CONNECTION_USER_DB_SYSTEM = 5992;

// The connection status view: its context menu, the view menu of list views in panes,
// and its row icons.
constexpr unsigned int IDR_CONNECTION_STATUS_MENU = 5322;
constexpr unsigned int IDR_LIST_VIEW_MENU = 6364;
constexpr unsigned int IDI_CONNECTION_STATUS_LIVE = 6001;
constexpr unsigned int IDI_CONNECTION_STATUS_OTHER = 4602;

// The queues' status views: context menus of the command view and the SQL view, and the
// row icons of waiting or running, completed and failed entries.
constexpr unsigned int IDR_RC_STATUS_MENU = 5138;
constexpr unsigned int IDR_DB_STATUS_MENU = 5140;
constexpr unsigned int IDI_QUEUE_WAITING = 4854;
constexpr unsigned int IDI_QUEUE_DONE = 4604;
constexpr unsigned int IDI_QUEUE_FAILED = 4602;
