#pragma once
// The installer's font of a preference: the face, weight and colour of the font text the
// workbench stores under that name (13 LOGFONT numbers, the face, the colour) at the point
// size of its "<name>Size" preference (9 by default), built for a screen's DPI.
#include "CString.h"
#include "GdiObjects.h"

class CVantrelFont : public CFont
{
public:
    // With useDefaults, or without a name, the default face. "FontBold" is the text of
    // "Font" made bold; an empty "FixedFont" is the fixed-pitch default.
    BOOL Create(const CString& name, BOOL useDefaults, int dpi);
    // The LOGFONT and colour of a font text; false when it has not its 15 fields.
    static bool ParseFontText(const CString& text, LOGFONT& font, COLORREF& color);

    int m_nPointSize = 0;
    int m_nDpiY = 0;
    CString m_strPrefName;
    LOGFONT m_logFont;
    COLORREF m_clrFont = 0;
};
