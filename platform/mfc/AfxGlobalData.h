#pragma once
// The colours and fonts every bar, menu and visual manager of the feature pack shares,
// read from the system colours and the application font on first use.
#include "GdiObjects.h"

struct AFX_GLOBAL_DATA
{
    AFX_GLOBAL_DATA();
    AFX_GLOBAL_DATA(const AFX_GLOBAL_DATA&) = delete;
    AFX_GLOBAL_DATA& operator=(const AFX_GLOBAL_DATA&) = delete;
    // Reads the system colours again (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE).
    void UpdateSysColors();

    COLORREF clrBarFace = 0;
    COLORREF clrBtnFace = 0;
    COLORREF clrBarShadow = 0;
    COLORREF clrBarHilite = 0;
    COLORREF clrBarDkShadow = 0;
    COLORREF clrBarText = 0;
    COLORREF clrHilite = 0;
    COLORREF clrTextHilite = 0;
    COLORREF clrGrayedText = 0;
    COLORREF clrWindow = 0;
    CBrush brBarFace;
    CBrush brBtnFace;
    // The font of bars and their edit boxes.
    CFont fontRegular;
    CFont fontBold;
};

AFX_GLOBAL_DATA* GetGlobalData();
