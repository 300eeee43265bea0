#pragma once
// The MDI messages and the class library's registered messages. Registered messages get
// fixed ids in the registered range (0xC000 and up), so they never meet the program's
// own WM_USER and WM_APP messages.
#include "Win32Types.h"

constexpr UINT WM_MDICREATE = 0x0220;
constexpr UINT WM_MDIDESTROY = 0x0221;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_MDIRESTORE = 0x0223;
constexpr UINT WM_MDINEXT = 0x0224;
constexpr UINT WM_MDIMAXIMIZE = 0x0225;
constexpr UINT WM_MDITILE = 0x0226;
constexpr UINT WM_MDICASCADE = 0x0227;
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDIGETACTIVE = 0x0229;
constexpr UINT WM_MDISETMENU = 0x0230;
constexpr UINT WM_MDIREFRESHMENU = 0x0234;

// The MDI client asks itself for a tab update by posting this.
constexpr UINT AFX_WM_UPDATE_MDI_TABS = 1125;

constexpr UINT AFX_WM_CHANGING_ACTIVE_TAB = 0xC101;   // wParam tab index, lParam the tab control; 1 refuses
constexpr UINT AFX_WM_CHANGE_ACTIVE_TAB = 0xC102;     // wParam tab index, lParam the tab control
constexpr UINT AFX_WM_ON_PRESS_CLOSE_BUTTON = 0xC103; // lParam the pane; TRUE: the owner handled the close
constexpr UINT AFX_WM_CHANGEVISUALMANAGER = 0xC104;
constexpr UINT AFX_WM_ON_MOVETOTABGROUP = 0xC105;
constexpr UINT AFX_WM_ON_GET_TAB_TOOLTIP = 0xC106; // lParam a CMFCTabToolTipInfo the parent fills
