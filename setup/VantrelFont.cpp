#include "VantrelFont.h"

#include "FontConversion.h"
#include "VantrelPreferences.h"

#include <QtCore/QStringList>

namespace
{
constexpr int kDefaultPointSize = 9;
constexpr LONG kBoldWeight = 700;
constexpr const char* kDefaultFace = "Segoe UI";
constexpr const char* kFixedFontText = "-11,0,0,0,400,0,0,0,1,3,2,1,49,Courier New,0";
constexpr int kFontTextFields = 15;
} // namespace

bool CVantrelFont::ParseFontText(const CString& text, LOGFONT& font, COLORREF& color)
{
    const QStringList fields = text.Q().split(QLatin1Char(','));
    if (fields.size() != kFontTextFields || fields[13].trimmed().isEmpty())
        return false;
    LONG numbers[13] = {};
    for (int i = 0; i < 13; ++i)
    {
        bool ok = false;
        numbers[i] = fields[i].trimmed().toLong(&ok);
        if (!ok)
            return false;
    }
    font = LOGFONT();
    font.lfHeight = numbers[0];
    font.lfWidth = numbers[1];
    font.lfEscapement = numbers[2];
    font.lfOrientation = numbers[3];
    font.lfWeight = numbers[4];
    font.lfItalic = static_cast<BYTE>(numbers[5]);
    font.lfUnderline = static_cast<BYTE>(numbers[6]);
    font.lfStrikeOut = static_cast<BYTE>(numbers[7]);
    font.lfCharSet = static_cast<BYTE>(numbers[8]);
    font.lfOutPrecision = static_cast<BYTE>(numbers[9]);
    font.lfClipPrecision = static_cast<BYTE>(numbers[10]);
    font.lfQuality = static_cast<BYTE>(numbers[11]);
    font.lfPitchAndFamily = static_cast<BYTE>(numbers[12]);
    SetLogFontFace(font, fields[13]);
    color = static_cast<COLORREF>(fields[14].trimmed().toULong());
    return true;
}

BOOL CVantrelFont::Create(const CString& name, BOOL useDefaults, int dpi)
{
    m_strPrefName = name;
    m_nDpiY = dpi;
    m_nPointSize = kDefaultPointSize;
    m_clrFont = 0;
    m_logFont = LOGFONT();
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFace(m_logFont, QString::fromLatin1(kDefaultFace));
    const CString stored = name == "FontBold" ? CString("Font") : name;
    if (!useDefaults && !stored.IsEmpty())
    {
        CString text = CVantrelPreferences::GetString(stored, "");
        if (text.IsEmpty() && name == "FixedFont")
            text = kFixedFontText;
        LOGFONT font;
        COLORREF color = 0;
        if (ParseFontText(text, font, color))
        {
            m_logFont = font;
            m_clrFont = color;
        }
        const int size = CVantrelPreferences::GetString(stored + "Size", "9").Q().trimmed().toInt();
        if (size > 0)
            m_nPointSize = size;
    }
    if (name == "FontBold")
        m_logFont.lfWeight = kBoldWeight;
    // The height always follows the size preference, never the stored text.
    m_logFont.lfHeight = -MulDiv(m_nPointSize, dpi, 72);
    DeleteObject();
    return CreateFontIndirect(&m_logFont);
}
