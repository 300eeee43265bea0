#pragma once
// The drawing objects of the program's look, built before the application starts:
// the colour variables (COLORREF 0x00BBGGRR), their solid brushes, three pens and the
// four program fonts. Used on the user-interface thread only.
#include "GdiObjects.h"
#include "VantrelFont.h"

extern COLORREF g_crHighlight;
extern COLORREF g_crHighlight2;
extern COLORREF g_crLightRed;
extern COLORREF g_crTip2;
extern COLORREF g_crRed;
extern COLORREF g_crBlue;
extern COLORREF g_crOrange;
extern COLORREF g_crYellow;
extern COLORREF g_crGreen;
extern COLORREF g_crBlack;
extern COLORREF g_crHighlightText;
extern COLORREF g_crWindow;
extern COLORREF g_crWindowText;
extern COLORREF g_crTipText;
extern COLORREF g_crActiveTabText;
extern COLORREF g_crInactiveTabText;
extern COLORREF g_crGrey;

extern CBrush g_brHighlight;
extern CBrush g_brHighlight2;
extern CBrush g_brWindow;
extern CBrush g_brLightRed;
extern CBrush g_brGrey;
extern CPen g_penBlack;
extern CBrush g_brYellow;
extern CBrush g_brOrange;
extern CBrush g_brRed;
extern CPen g_penGrey2;
extern CPen g_penBlack2;

extern CVantrelFont g_fontDefault;
extern CVantrelFont g_fontUser;
extern CVantrelFont g_fontBold;
extern CVantrelFont g_fontFixed;

// GetSysColor of the index when the system offers a brush for it, else the program's
// fixed fall-back for that index.
COLORREF GetSysColorSafe(int index);
// Re-creates the eight brushes from their colour variables.
void RebuildColorBrushes();
// Deletes the font handles of the four program fonts (the main window is closing).
void DeleteProgramFonts();

// The screen resolution the program's formulas scale with; the refresh reads the
// screen's logical DPI first.
int GetScreenDPI(bool refresh = false);
int SetScreenDPI(int dpi);
