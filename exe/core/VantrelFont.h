#pragma once
// The program's font: a GDI font that knows the preference it is kept under, the DPI
// it is built for, its point size, its LOGFONT and a text colour. It reads and writes
// itself as one line of 15 comma-separated fields (the LOGFONT, the face, the colour);
// the height is always computed from the size preference, never read back.
#include "CString.h"
#include "GdiObjects.h"

#include <functional>

class CWnd;

class CVantrelFont : public CFont
{
public:
    // The font dialog (the user-interface layer installs it): shown modally over the
    // parent on the font; TRUE at OK with the chosen font, its size in tenths of a point
    // and its colour.
    using FontDialog =
        std::function<BOOL(CWnd* parent, BOOL fixedPitchOnly, LOGFONT& font, int& pointSizeTenths, COLORREF& color)>;
    static void SetFontDialog(FontDialog dialog);

    CVantrelFont() = default;

    // Builds the font of the preference at the DPI. "FontBold" reads the text of
    // "Font" and is made bold; an empty "FixedFont" is stored with the built-in text.
    void Load(const CString& name, BOOL useDefaults, int dpi);
    void LoadFromPreference(const CString& name, BOOL useDefaults, int dpi) { Load(name, useDefaults, dpi); }
    // Writes the font text and the size; nothing for an empty name and for "FontBold".
    void Save();
    void SaveToPreference() { Save(); }

    // The user picks a face in the font dialog (only fixed-pitch faces when asked); at
    // OK the font is rebuilt and saved and OverrideFont set. FALSE when cancelled.
    BOOL ChangeFontUsingDialog(CWnd* parent, BOOL fixedPitchOnly);
    // One point smaller (not below 6) or larger (not above 20), built for the window's
    // device context and saved; FALSE without a window or when the font cannot be made.
    BOOL DecreaseSize(CWnd* window);
    BOOL IncreaseSize(CWnd* window);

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

private:
    BOOL RebuildAtPointSize(CWnd* window);
};

// The point sizes the font steps keep to.
inline constexpr int kFontMinPoints = 6;
inline constexpr int kFontMaxPoints = 20;

// The stored text of the fixed-pitch font when its preference is empty.
inline constexpr const char* kFixedFontDefaultText = "-11,0,0,0,400,0,0,0,1,3,2,1,49,Courier New,0";
