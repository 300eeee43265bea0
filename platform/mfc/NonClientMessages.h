#pragma once
// The non-client messages and hit-test codes. Top-level windows without WS_CAPTION
// (frameless) get them from their Qt events: WM_NCHITTEST for every press and move,
// WM_NCLBUTTONDOWN/UP/DBLCLK and WM_NCMOUSEMOVE where the hit is not the client area,
// WM_NCACTIVATE as the window gains or loses activation, WM_NCCALCSIZE on resizing (its
// answer is the client area) and WM_NCPAINT before each WM_PAINT.
#include "WinMessages.h"

constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;

constexpr int HTERROR = -2;
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
// HTCLIENT is in WinMessages.h, with the cursor messages.
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTMINBUTTON = 8;
constexpr int HTMAXBUTTON = 9;
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;
constexpr int HTCLOSE = 20;
