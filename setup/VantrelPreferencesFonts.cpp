// The installer's fonts and copy formats on the preference store.
#include "VantrelPreferences.h"

#include "ClipboardFormats.h"
#include "CopyOptions.h"
#include "InstallPageIds.h"
#include "InstallerResources.h"
#include "VantrelFont.h"

namespace
{
constexpr int kFontBudgetMs = 2500;

struct ProgramFonts
{
    CVantrelFont defaultFont;
    CVantrelFont font;
    CVantrelFont bold;
    CVantrelFont fixed;
    CBrush highlight{CVantrelPreferences::kColorHighlight};
    CBrush highlight2{CVantrelPreferences::kColorHighlight2};
};

ProgramFonts& Fonts()
{
    static ProgramFonts fonts;
    return fonts;
}

struct FormatMarkup
{
    UINT name;
    const char* code;
    const char* headingStart;
    const char* headingEnd;
    const char* rowStart;
    const char* rowEnd;
    const char* cellStart;
    const char* cellEnd;
};

// Each format's code and its heading, row and cell markup.
const FormatMarkup kFormats[] = {
    {IDS_INSTALL_FORMAT_CSV, "CSV", "", ",", "", "\r\n", "", ","},
    {IDS_INSTALL_FORMAT_HTML, "HTML", "<TH><B>", "</B></TH>", "<TR>", "</TR>", "<TD>", "</TD>"},
    {IDS_INSTALL_FORMAT_RTF, "RTF", "\\b", "\\b0\\tab ", "", "\\par ", "", "\\tab "},
    {IDS_INSTALL_FORMAT_TSV, "TXT", "", "\t", "", "\r\n", "", "\t"},
};
} // namespace

CBrush* CVantrelPreferences::GetHighlightBrush(CWnd* listControl)
{
    return GetHighlightColor(listControl) == kColorHighlight ? &Fonts().highlight : &Fonts().highlight2;
}

CVantrelFont* CVantrelPreferences::GetFont()
{
    CVantrelFont* font = GetInt("OverrideFont", 0) ? &Fonts().font : &Fonts().defaultFont;
    return font->GetSafeHandle() ? font : nullptr;
}

CVantrelFont* CVantrelPreferences::GetBoldFont()
{
    return Fonts().bold.GetSafeHandle() ? &Fonts().bold : nullptr;
}

CVantrelFont* CVantrelPreferences::GetFixedFont()
{
    return Fonts().fixed.GetSafeHandle() ? &Fonts().fixed : nullptr;
}

BOOL CVantrelPreferences::UpdateFonts(int dpi)
{
    std::unique_lock lock(Lock(), std::defer_lock);
    if (!TakeLock(lock, kFontBudgetMs, "UpdateFonts", __LINE__))
        return FALSE;
    ProgramFonts& fonts = Fonts();
    if (fonts.defaultFont.GetSafeHandle() && fonts.defaultFont.m_nDpiY == dpi)
        return TRUE;
    const BOOL useDefaults = GetInt("OverrideFont", 0) == 0;
    fonts.defaultFont.Create(CString(), TRUE, dpi);
    fonts.font.Create("Font", useDefaults, dpi);
    fonts.bold.Create("FontBold", useDefaults, dpi);
    fonts.fixed.Create("FixedFont", FALSE, dpi);
    return TRUE;
}

BOOL CVantrelPreferences::GetOutputFormat(CCopyOptions& options, const CString& formatName)
{
    if (formatName.IsEmpty())
        return FALSE;
    std::unique_lock lock(Lock(), std::defer_lock);
    if (!TakeLock(lock, kFontBudgetMs, "GetOutputFormat", __LINE__))
        return FALSE;
    options.m_bQuotes = GetInt("CopyQuotes", 0);
    options.m_bHeadings = GetInt("CopyHeadings", 1);
    options.m_bMultilines = GetInt("CopyMultilines", 1);
    options.m_strFormatName = formatName;
    options.m_nClipboardFormat = CF_TEXT;
    const CVantrelFont* font = GetFont();
    options.m_nFontSize = font ? font->m_nPointSize : 0;
    for (const FormatMarkup& format : kFormats)
    {
        if (LoadInstallerString(format.name) != formatName)
            continue;
        options.m_strFormatCode = format.code;
        options.m_strHeadingStart = format.headingStart;
        options.m_strHeadingEnd = format.headingEnd;
        options.m_strRowStart = format.rowStart;
        options.m_strRowEnd = format.rowEnd;
        options.m_strCellStart = format.cellStart;
        options.m_strCellEnd = format.cellEnd;
        options.m_strDocumentStart.Empty();
        options.m_strDocumentEnd.Empty();
        if (options.m_strFormatCode == "RTF")
        {
            options.m_nClipboardFormat = RegisterClipboardFormat("Rich Text Format");
            options.m_nFontSize *= 2;
            options.m_strDocumentStart = BuildRTFHeader();
            options.m_strDocumentEnd = "}";
        }
        else if (options.m_strFormatCode == "HTML")
            options.m_nClipboardFormat = RegisterClipboardFormat("HTML Format");
    }
    return TRUE;
}

CString CVantrelPreferences::BuildRTFHeader()
{
    const CVantrelFont* font = GetFont();
    if (!font)
        return CString();
    CString header = "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 " + CString(font->m_logFont.lfFaceName) + ";}}{\\colortbl;";
    header.AppendFormat("\\red%d\\green%d\\blue%d;} \\fs%d\\f0\\cf1", static_cast<int>(GetRValue(font->m_clrFont)),
                        static_cast<int>(GetGValue(font->m_clrFont)), static_cast<int>(GetBValue(font->m_clrFont)),
                        font->m_nPointSize * 2);
    if (font->m_logFont.lfWeight >= 700)
        header += "\\b";
    if (font->m_logFont.lfItalic)
        header += "\\i";
    return header + " ";
}
