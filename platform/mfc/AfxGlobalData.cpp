#include "AfxGlobalData.h"

#include "SysColorIndexes.h"

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>

AFX_GLOBAL_DATA::AFX_GLOBAL_DATA()
{
    UpdateSysColors();
    const QFont font = QGuiApplication::font();
    const int tenths = font.pointSizeF() > 0 ? static_cast<int>(font.pointSizeF() * 10 + 0.5) : 90;
    const QByteArray face = font.family().toUtf8();
    fontRegular.CreatePointFont(tenths, face.constData());
    LOGFONT bold{};
    if (fontRegular.GetLogFont(&bold))
    {
        bold.lfWeight = FW_BOLD;
        fontBold.CreateFontIndirect(&bold);
    }
}

void AFX_GLOBAL_DATA::UpdateSysColors()
{
    clrBarFace = clrBtnFace = GetSysColor(COLOR_BTNFACE);
    clrBarShadow = GetSysColor(COLOR_BTNSHADOW);
    // COLOR_BTNHIGHLIGHT; white where the colour table has none.
    clrBarHilite = GetSysColor(20) ? GetSysColor(20) : RGB(255, 255, 255);
    clrBarDkShadow = GetSysColor(COLOR_3DDKSHADOW);
    clrBarText = GetSysColor(COLOR_BTNTEXT);
    clrHilite = GetSysColor(COLOR_HIGHLIGHT);
    clrTextHilite = GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrGrayedText = GetSysColor(COLOR_GRAYTEXT);
    clrWindow = GetSysColor(COLOR_WINDOW);
    brBarFace.DeleteObject();
    brBtnFace.DeleteObject();
    brBarFace.CreateSolidBrush(clrBarFace);
    brBtnFace.CreateSolidBrush(clrBtnFace);
}

AFX_GLOBAL_DATA* GetGlobalData()
{
    static AFX_GLOBAL_DATA data;
    return &data;
}
