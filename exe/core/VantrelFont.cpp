#include "VantrelFont.h"

#include "AppLog.h"
#include "VantrelPreferences.h"

#include "CDC.h"
#include "CWnd.h"
#include "FontConversion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr const char* kBoldName = "FontBold";
constexpr const char* kUserFontName = "Font";
constexpr const char* kFixedFontName = "FixedFont";
constexpr LONG kBoldThreshold = 550;
constexpr LONG kBoldIncrease = 300;

// atol: leading blanks, a sign and digits; anything else ends the number.
LONG ReadLong(const CString& token)
{
    const std::string bytes = token.ToStdString();
    return static_cast<LONG>(std::atol(bytes.c_str()));
}

// A LOGFONT byte: thousands commas ignored, truncated to a byte.
BYTE ReadByte(CString token)
{
    token.Remove(',');
    return static_cast<BYTE>(ReadLong(token));
}

DWORD ReadUnsigned(const CString& token)
{
    const std::string bytes = token.ToStdString();
    return static_cast<DWORD>(std::strtoul(bytes.c_str(), nullptr, 10));
}

CVantrelFont::FontDialog& FontDialogSlot()
{
    static CVantrelFont::FontDialog dialog;
    return dialog;
}

LOGFONT DefaultLogFont(int dpi)
{
    LOGFONT font;
    font.lfHeight = -MulDiv(9, dpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFace(font, QStringLiteral("Segoe UI"));
    return font;
}
} // namespace

CString CVantrelFont::SplitFirstToken(CString& text)
{
    const int comma = text.Find(',');
    if (comma < 0)
        return CString();
    const CString token = text.Left(comma);
    text = text.Mid(comma + 1);
    return token;
}

CString CVantrelFont::FormatFontText(const LOGFONT& font, COLORREF color)
{
    CString text;
    text.Format("%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%s", font.lfHeight, font.lfWidth, font.lfEscapement,
                font.lfOrientation, font.lfWeight, static_cast<int>(font.lfItalic),
                static_cast<int>(font.lfUnderline), static_cast<int>(font.lfStrikeOut),
                static_cast<int>(font.lfCharSet), static_cast<int>(font.lfOutPrecision),
                static_cast<int>(font.lfClipPrecision), static_cast<int>(font.lfQuality),
                static_cast<int>(font.lfPitchAndFamily), font.lfFaceName);
    text.AppendFormat(",%u", color);
    return text;
}

void CVantrelFont::Load(const CString& name, BOOL useDefaults, int dpi)
{
    m_strPrefName = name;
    m_nDpiY = dpi;

    const bool bold = name == kBoldName;
    CString text;
    CString sizeText = "9";
    if (bold)
    {
        if (!useDefaults)
        {
            text = CVantrelPreferences::GetString(kUserFontName, "");
            sizeText = CVantrelPreferences::GetString(CString(kUserFontName) + "Size", "9");
        }
    }
    else if (!name.IsEmpty())
    {
        text = CVantrelPreferences::GetString(name, "");
        sizeText = CVantrelPreferences::GetString(name + "Size", "9");
    }
    if (name == kFixedFontName && text.IsEmpty())
    {
        text = kFixedFontDefaultText;
        sizeText = "9";
        CVantrelPreferences::SetString(name, text, TRUE);
    }
    m_nPointSize = ReadLong(sizeText);

    if (text.IsEmpty() || useDefaults)
    {
        m_nPointSize = 9;
        m_logFont = DefaultLogFont(dpi);
    }
    else
    {
        LOGFONT font;
        SplitFirstToken(text); // the stored height: recomputed from the size below
        font.lfHeight = -MulDiv(m_nPointSize, dpi, 72);
        font.lfWidth = ReadLong(SplitFirstToken(text));
        font.lfEscapement = ReadLong(SplitFirstToken(text));
        font.lfOrientation = ReadLong(SplitFirstToken(text));
        font.lfWeight = ReadLong(SplitFirstToken(text));
        font.lfItalic = ReadByte(SplitFirstToken(text));
        font.lfUnderline = ReadByte(SplitFirstToken(text));
        font.lfStrikeOut = ReadByte(SplitFirstToken(text));
        font.lfCharSet = ReadByte(SplitFirstToken(text));
        font.lfOutPrecision = ReadByte(SplitFirstToken(text));
        font.lfClipPrecision = ReadByte(SplitFirstToken(text));
        font.lfQuality = ReadByte(SplitFirstToken(text));
        font.lfPitchAndFamily = ReadByte(SplitFirstToken(text));
        SetLogFontFace(font, SplitFirstToken(text).Q());
        m_clrFont = ReadUnsigned(text);
        m_logFont = font;
    }
    if (bold && m_logFont.lfWeight < kBoldThreshold)
        m_logFont.lfWeight += kBoldIncrease;

    CreateFontIndirect(&m_logFont);
}

void CVantrelFont::Save()
{
    if (m_strPrefName.IsEmpty() || m_strPrefName == kBoldName)
        return;
    CVantrelPreferences::SetString(m_strPrefName, FormatFontText(m_logFont, m_clrFont), TRUE);
    CVantrelPreferences::SetString(m_strPrefName + "Size", CString::Formatted("%d", m_nPointSize), TRUE);
}

void CVantrelFont::SetFontDialog(FontDialog dialog)
{
    FontDialogSlot() = std::move(dialog);
}

BOOL CVantrelFont::ChangeFontUsingDialog(CWnd* parent, BOOL fixedPitchOnly)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelFont::ChangeFontUsingDialog");
    const FontDialog& dialog = FontDialogSlot();
    LOGFONT chosen = m_logFont;
    int tenths = m_nPointSize * 10;
    COLORREF color = m_clrFont;
    if (!dialog || !dialog(parent, fixedPitchOnly, chosen, tenths, color))
        return FALSE;
    // Any confirmed choice, the fixed-pitch font's too, makes the user's fonts count.
    CVantrelPreferences::SetInt("OverrideFont", 1, TRUE);
    m_logFont = chosen;
    m_nPointSize = tenths / 10;
    CreateFontIndirect(&m_logFont);
    m_clrFont = color;
    Save();
    return TRUE;
}

BOOL CVantrelFont::DecreaseSize(CWnd* window)
{
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return FALSE;
    DeleteObject();
    m_nPointSize = std::max(kFontMinPoints, m_nPointSize - 1);
    return RebuildAtPointSize(window);
}

BOOL CVantrelFont::IncreaseSize(CWnd* window)
{
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return FALSE;
    DeleteObject();
    m_nPointSize = std::min(kFontMaxPoints, m_nPointSize + 1);
    return RebuildAtPointSize(window);
}

BOOL CVantrelFont::RebuildAtPointSize(CWnd* window)
{
    LOGFONT font = m_logFont;
    font.lfHeight = m_nPointSize * 10;
    CClientDC dc(window);
    if (!CreatePointFontIndirect(&font, &dc))
        return FALSE;
    // The stored text keeps the device height the font was made with.
    GetLogFont(&m_logFont);
    Save();
    return TRUE;
}
