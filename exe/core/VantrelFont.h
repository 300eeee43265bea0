#pragma once
// The program's font: a GDI font that knows the preference it is kept under, the DPI
// it is built for, its point size, its LOGFONT and a text colour. It reads and writes
// itself as one line of 15 comma-separated fields (the LOGFONT, the face, the colour);
// the height is always computed from the size preference, never read back.
#include "CString.h"
#include "GdiObjects.h"

class CVantrelFont : public CFont
{
public:
    CVantrelFont() = default;

    // Builds the font of the preference at the DPI. "FontBold" reads the text of
    // "Font" and is made bold; an empty "FixedFont" is stored with the built-in text.
    void Load(const CString& name, BOOL useDefaults, int dpi);
    void LoadFromPreference(const CString& name, BOOL useDefaults, int dpi) { Load(name, useDefaults, dpi); }
    // Writes the font text and the size; nothing for an empty name and for "FontBold".
    void Save();
    void SaveToPreference() { Save(); }

    // The font text of the LOGFONT and colour, "%i,…,%s,%u".
    static CString FormatFontText(const LOGFONT& font, COLORREF color);
    // The part before the first comma; the text keeps what follows it. Without a comma
    // the token is empty and the text unchanged.
    static CString SplitFirstToken(CString& text);

    int m_nPointSize = 10;
    int m_nDpiY = 0;
    LOGFONT m_logFont;
    COLORREF m_clrFont = 0;
    CString m_strPrefName;
};

// The stored text of the fixed-pitch font when its preference is empty.
inline constexpr const char* kFixedFontDefaultText = "-11,0,0,0,400,0,0,0,1,3,2,1,49,Courier New,0";
