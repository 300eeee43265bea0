#include "DrawingObjects.h"

#include "Screen.h"
#include "SysColorIndexes.h"

#include <atomic>

namespace
{
std::atomic<int> g_screenDpiX{96};
std::atomic<int> g_screenDpiY{96};
} // namespace

// The system colours fall back as GetSysColorSafe does (window white, text black,
// button face 0xF0F0F0). Order matters: the computed colours read g_crBlack, and the
// brushes read the colours.
COLORREF g_crHighlight = 0xFAE6D1;
COLORREF g_crHighlight2 = 0xD9D9D9;
COLORREF g_crLightRed = 0xC8C8F5;
COLORREF g_crTip2 = 0xFFEEE7;
COLORREF g_crRed = 0x2311E8;
COLORREF g_crBlue = 0xFF0000;
COLORREF g_crOrange = 0x00A5FF;
COLORREF g_crYellow = 0x00FFFF;
COLORREF g_crGreen = 0x008000;
COLORREF g_crBlack = 0;
COLORREF g_crHighlightText = 0;

COLORREF g_crWindow = GetSysColorSafe(COLOR_WINDOW);
COLORREF g_crWindowText = GetSysColorSafe(COLOR_WINDOWTEXT);
COLORREF g_crTipText = GetSysColorSafe(COLOR_INFOTEXT);
COLORREF g_crActiveTabText = g_crBlack;
COLORREF g_crInactiveTabText = g_crBlack;
COLORREF g_crGrey = GetSysColorSafe(COLOR_BTNFACE);

// After the system colours: their look-up creates the GDI table, which must outlive the
// fonts that delete their handles at exit.
CVantrelFont g_fontDefault;
CVantrelFont g_fontUser;
CVantrelFont g_fontBold;
CVantrelFont g_fontFixed;

CBrush g_brHighlight(g_crHighlight);
CBrush g_brHighlight2(g_crHighlight2);
CBrush g_brWindow(g_crWindow);
CBrush g_brLightRed(g_crLightRed);
CBrush g_brGrey(g_crGrey);
CPen g_penBlack(PS_SOLID, 0, 0);
CBrush g_brYellow(g_crYellow);
CBrush g_brOrange(g_crOrange);
CBrush g_brRed(g_crRed);
CPen g_penGrey2(PS_SOLID, 2, 0x808080);
CPen g_penBlack2(PS_SOLID, 2, 0);

COLORREF GetSysColorSafe(int index)
{
    if (GetSysColorBrush(index))
        return GetSysColor(index);
    switch (index)
    {
    case COLOR_BTNFACE:
    case COLOR_MENU:
        return 0xF0F0F0;
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
        return 0xFFFFFF;
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
    case COLOR_INFOBK:
        return 0;
    case COLOR_HIGHLIGHT:
        return 0xD77800;
    case COLOR_GRAYTEXT:
        return 0x6D6D6D;
    case COLOR_3DDKSHADOW:
        return 0x696969;
    case COLOR_HOTLIGHT:
        return 0xCC6600;
    case COLOR_MENUHILIGHT:
        return 0xFF9933;
    case COLOR_WINDOWFRAME:
        return 0x646464;
    default:
        return 0x6D6D6D;
    }
}

void RebuildColorBrushes()
{
    const std::pair<CBrush*, COLORREF> brushes[] = {
        {&g_brHighlight, g_crHighlight}, {&g_brHighlight2, g_crHighlight2}, {&g_brLightRed, g_crLightRed},
        {&g_brWindow, g_crWindow},       {&g_brGrey, g_crGrey},             {&g_brYellow, g_crYellow},
        {&g_brOrange, g_crOrange},       {&g_brRed, g_crRed},
    };
    for (const auto& [brush, color] : brushes)
    {
        brush->DeleteObject();
        brush->Attach(ToGdiObject(CreateSolidBrush(color)));
    }
}

void DeleteProgramFonts()
{
    for (CVantrelFont* font : {&g_fontDefault, &g_fontUser, &g_fontBold, &g_fontFixed})
        font->DeleteObject();
}

int GetScreenDPI(bool refresh)
{
    if (refresh)
    {
        g_screenDpiX = platform::Screen().LogicalDpiX();
        g_screenDpiY = platform::Screen().LogicalDpiY();
    }
    return g_screenDpiX;
}

int SetScreenDPI(int dpi)
{
    g_screenDpiX = dpi;
    g_screenDpiY = dpi;
    return dpi;
}
