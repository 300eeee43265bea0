#pragma once
// Messages, timers, commands and control ids of the property pages and sheets.
#include "UiIds.h"

// Posted by an activated page to its sheet: fit the active page below the tab strip.
constexpr UINT WM_VANTREL_FIT_ACTIVE_PAGE = WM_USER + 500; // 1524
constexpr UINT WM_VANTREL_DATA_READY = WM_APP + 0x85;      // 32901
constexpr UINT ID_CANCEL_OR_CLOSE = 32875;                 // cancel the SQL, else close the child frame
constexpr UINT ID_COPY_BOOKMARK = 33460;
constexpr UINT ID_VIEW_FULL_LIST = 37863;
constexpr UINT ID_SHOW_FIND_PANE = 37680;
constexpr UINT ID_PAGE_REFRESH = 1767;

// The page's load check, one second after its initialisation.
constexpr UINT_PTR kLoadCheckTimer = 5786;
constexpr UINT kLoadCheckMilliseconds = 1000;

// Context menus of pages without and with a list.
constexpr UINT IDR_PAGE_MENU = 6365;
constexpr UINT IDR_PAGE_LIST_MENU = 6366;
// The help topic string of pages and sheets.
constexpr UINT IDS_PAGE_HELP_TOPIC = 5547;

// Controls of the pages' header rows and the two-pane templates.
constexpr int IDC_HEADER_LABEL = 1450;
constexpr int IDC_HEADER_TEXT = 1449;
constexpr int IDC_TWO_PANE_BODY = 2348;
constexpr UINT IDD_TWO_PANE_PAGE = 4727;
constexpr UINT IDD_TWO_PANE_PAGE_WIDE = 4728;
// The sheet's tab control.
constexpr int IDC_SHEET_TAB = 12320;
// The system commands that start a size or move drag of a sheet.
constexpr UINT kSysCommandSize = 0xF000;
constexpr UINT kSysCommandMove = 0xF010;
