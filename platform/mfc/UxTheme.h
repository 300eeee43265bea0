#pragma once
// The window theme's parts that the visual managers draw: the caption buttons of the
// WINDOW class (large and small close button, minimise, maximise, restore, help, and
// their MDI forms) and the TOOLTIP class's standard tip, with the theme colours callers
// ask for. Qt has no window theme, so the layer draws these parts itself, in the flat
// look of the desktop it stands in for. Other classes have no theme (null handle).
#include "Win32Types.h"

struct HTHEME__;
using HTHEME = HTHEME__*;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006);

// WINDOW parts and the caption-button states.
constexpr int WP_MINBUTTON = 15;
constexpr int WP_MDIMINBUTTON = 16;
constexpr int WP_MAXBUTTON = 17;
constexpr int WP_CLOSEBUTTON = 18;
constexpr int WP_SMALLCLOSEBUTTON = 19;
constexpr int WP_MDICLOSEBUTTON = 20;
constexpr int WP_RESTOREBUTTON = 21;
constexpr int WP_MDIRESTOREBUTTON = 22;
constexpr int WP_HELPBUTTON = 23;
constexpr int WP_MDIHELPBUTTON = 24;
constexpr int CBS_NORMAL = 1;
constexpr int CBS_HOT = 2;
constexpr int CBS_PUSHED = 3;
constexpr int CBS_DISABLED = 4;
// TOOLTIP part.
constexpr int TTP_STANDARD = 1;
// Colour properties.
constexpr int TMT_TEXTCOLOR = 3803;
constexpr int TMT_EDGELIGHTCOLOR = 3804;
constexpr int TMT_EDGEHIGHLIGHTCOLOR = 3805;
constexpr int TMT_EDGESHADOWCOLOR = 3806;
constexpr int TMT_EDGEDKSHADOWCOLOR = 3807;

BOOL IsThemeActive();
// "WINDOW" or "TOOLTIP" (case-insensitive, the first of a ';'-separated list that has a
// theme); null for any other class.
HTHEME OpenThemeData(HWND window, const char* classList);
HRESULT CloseThemeData(HTHEME theme);
// Draws the part in the state into the rectangle of the device context (a CDC's HDC),
// clipped to the clip rectangle when one is given; E_INVALIDARG for a part the class
// does not have.
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
HRESULT GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color);
