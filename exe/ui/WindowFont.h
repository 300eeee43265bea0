#pragma once
// Hands a font to a window and to everything inside it: WM_SETFONT with redraw to the
// window, without redraw to its descendants, then one repaint of the window.
class CWnd;
class CFont;

void SendFontToWindowTree(CWnd* window, CFont* font);
