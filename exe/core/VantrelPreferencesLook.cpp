// The look of the program as preferences: the four fonts, the colour palette and the
// markup of the copy and export formats.
#include "VantrelPreferences.h"

#include "CopyOptions.h"
#include "DrawingObjects.h"
#include "PreferenceDefaults.h"
#include "ResourceIds.h"

#include "ClipboardFormats.h"
#include "MessageCore.h"
#include "WindowWidget.h"

#include <mutex>

namespace
{
// One row of the colour table, in the order colours are loaded and saved.
struct ColorPreference
{
    const char* name;
    COLORREF* variable;
    COLORREF (*loadDefault)();
    bool zeroGivesDefault;
};

const ColorPreference* ColorTable(size_t& count)
{
    static const ColorPreference table[] = {
        {"ColorBlack", &g_crBlack, []() -> COLORREF { return 0; }, false},
        {"ColorRed", &g_crRed, []() -> COLORREF { return 0x2311E8; }, true},
        {"ColorBlue", &g_crBlue, []() -> COLORREF { return 0xFF0000; }, true},
        {"ColorOrange", &g_crOrange, []() -> COLORREF { return 0x00A5FF; }, true},
        {"ColorYellow", &g_crYellow, []() -> COLORREF { return 0x00FFFF; }, true},
        {"ColorGrey", &g_crGrey, [] { return GetSysColorSafe(COLOR_BTNFACE); },
         true},
        {"ColorGreen", &g_crGreen, []() -> COLORREF { return 0x008000; }, true},
        {"ColorHighlight", &g_crHighlight, []() -> COLORREF { return 0xFAE6D1; }, true},
        {"ColorHighlight2", &g_crHighlight2, []() -> COLORREF { return 0xD9D9D9; }, true},
        {"ColorHighlightText", &g_crHighlightText, [] { return g_crBlack; }, false},
        {"ColorWindow", &g_crWindow, [] { return GetSysColorSafe(COLOR_WINDOW); },
         true},
        {"ColorWindowText", &g_crWindowText,
         [] { return GetSysColorSafe(COLOR_WINDOWTEXT); }, false},
        {"ColorTip2", &g_crTip2, []() -> COLORREF { return 0xFFEEE7; }, true},
        {"ColorTipText", &g_crTipText, [] { return GetSysColorSafe(COLOR_INFOTEXT); },
         false},
        {"ColorActiveTabText", &g_crActiveTabText, [] { return g_crBlack; }, false},
        {"ColorInactiveTabText", &g_crInactiveTabText, [] { return g_crBlack; }, false},
    };
    count = std::size(table);
    return table;
}

// A stored 0 of these becomes the fixed fall-back rather than the system colour.
COLORREF ZeroReplacement(const ColorPreference& row)
{
    if (row.variable == &g_crGrey)
        return 0xF0F0F0;
    if (row.variable == &g_crWindow)
        return 0xFFFFFF;
    return row.loadDefault();
}

CString ResourceText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

std::once_flag g_fontCleanupRegistered;
} // namespace

CVantrelFont* CVantrelPreferences::GetFont()
{
    return GetInt("OverrideFont", 0) != 0 ? &g_fontUser : &g_fontDefault;
}

CVantrelFont* CVantrelPreferences::GetBoldFont() { return &g_fontBold; }

CVantrelFont* CVantrelPreferences::GetFixedFont() { return &g_fontFixed; }

BOOL CVantrelPreferences::UpdateFonts(int dpi)
{
    // Cleanup drops the font handles when the main window closes.
    std::call_once(g_fontCleanupRegistered, [] { SetFontCleanup(DeleteProgramFonts); });
    SetScreenDPI(dpi);
    if (g_fontDefault.GetSafeHandle() && g_fontDefault.m_nDpiY == dpi)
        return TRUE;
    const BOOL useDefault = GetInt("OverrideFont", 0) == 0;
    g_fontDefault.Load("", TRUE, dpi);
    g_fontUser.Load("Font", useDefault, dpi);
    g_fontBold.Load("FontBold", useDefault, dpi);
    g_fontFixed.Load("FixedFont", FALSE, dpi);
    return TRUE;
}

BOOL CVantrelPreferences::ChooseFont(CWnd* owner)
{
    if (!g_fontUser.ChangeFontUsingDialog(owner, FALSE))
        return FALSE;
    g_fontUser.Save();
    g_fontBold.Load("FontBold", FALSE, GetScreenDPI());
    return TRUE;
}

BOOL CVantrelPreferences::ChooseFixedFont(CWnd* parent)
{
    return g_fontFixed.ChangeFontUsingDialog(parent, TRUE);
}

int CVantrelPreferences::GetMouseWheelSpeed(BOOL horizontal)
{
    if (GetInt(horizontal ? "MouseWheelAutoH" : "MouseWheelAuto", 1) == 1)
        return 1;
    return GetInt(horizontal ? "MouseWheelHorz" : "MouseWheel", 1);
}

void CVantrelPreferences::LoadColors()
{
    size_t count = 0;
    const ColorPreference* table = ColorTable(count);
    const CString path = GeneralSettingsPath();
    for (size_t i = 0; i < count; ++i)
    {
        const ColorPreference& row = table[i];
        DWORD value = GetDWORD(row.name, row.loadDefault(), HKEY_CURRENT_USER, path, TRUE);
        if (value == 0 && row.zeroGivesDefault)
            value = ZeroReplacement(row);
        *row.variable = value;
    }
    // The brushes follow the loaded colours at once, not only after a reset.
    RebuildColorBrushes();
}

void CVantrelPreferences::ResetColors()
{
    g_crBlack = 0;
    g_crRed = 0x2311E8;
    g_crBlue = 0xFF0000;
    g_crOrange = 0x00A5FF;
    g_crYellow = 0x00FFFF;
    g_crGrey = GetSysColorSafe(COLOR_BTNFACE);
    g_crGreen = 0x008000;
    g_crHighlight = 0xFAE6D1;
    g_crHighlight2 = 0xD9D9D9;
    g_crHighlightText = g_crBlack;
    g_crWindow = GetSysColorSafe(COLOR_WINDOW);
    g_crWindowText = GetSysColorSafe(COLOR_WINDOWTEXT);
    g_crTip2 = 0xFFEEE7;
    g_crTipText = GetSysColorSafe(COLOR_INFOTEXT);
    g_crActiveTabText = g_crBlack;
    g_crInactiveTabText = g_crBlack;
    g_crLightRed = 0xC8C8F5;
    RebuildColorBrushes();
    SaveChanges();
}

void CVantrelPreferences::SaveChanges()
{
    size_t count = 0;
    const ColorPreference* table = ColorTable(count);
    const CString path = GeneralSettingsPath();
    for (size_t i = 0; i < count; ++i)
        SetDWORD(table[i].name, *table[i].variable, TRUE, HKEY_CURRENT_USER, path);
}

COLORREF CVantrelPreferences::GetHighlightColor(HWND listWindow)
{
    return listWindow && IsWindow(listWindow) && platform::WindowHasFocus(listWindow) ? g_crHighlight
                                                                                      : g_crHighlight2;
}

CBrush* CVantrelPreferences::GetHighlightBrush(HWND listWindow)
{
    return listWindow && IsWindow(listWindow) && platform::WindowHasFocus(listWindow) ? &g_brHighlight
                                                                                      : &g_brHighlight2;
}

BOOL CVantrelPreferences::GetOutputFormat(CCopyOptions& options, const CString& displayName)
{
    if (displayName.IsEmpty())
        return FALSE;
    options.m_nMode = 2;
    options.m_bQuotes = GetInt("CopyQuotes", PreferenceDefaults::kCopyQuotes);
    options.m_bHeadings = GetInt("CopyHeadings", 1);
    options.m_bMultilines = GetInt("CopyMultilines", PreferenceDefaults::kCopyMultilines);
    options.m_nClipboardFormat = CF_TEXT;
    options.m_strFormatName = displayName;
    options.m_nFontSize = g_fontUser.m_nPointSize;

    // Format code, document start and end, heading cell start and end, row start and
    // end, cell start and end.
    auto markup = [&options](const char* code, const CString& documentStart, const char* documentEnd,
                             const char* headingStart, const CString& headingEnd, const char* rowStart,
                             const char* rowEnd, const char* cellStart, const CString& cellEnd) {
        options.m_strFormatCode = code;
        options.m_strDocumentStart = documentStart;
        options.m_strDocumentEnd = documentEnd;
        options.m_strHeadingStart = headingStart;
        options.m_strHeadingEnd = headingEnd;
        options.m_strRowStart = rowStart;
        options.m_strRowEnd = rowEnd;
        options.m_strCellStart = cellStart;
        options.m_strCellEnd = cellEnd;
    };
    if (displayName == ResourceText(IDS_FORMAT_CSV))
        markup("CSV", "", "", "", ",", "", "\r\n", "", ",");
    else if (displayName == ResourceText(IDS_FORMAT_RTF))
    {
        options.m_nClipboardFormat = RegisterClipboardFormat(kRtfClipboardFormatName);
        options.m_nFontSize = g_fontUser.m_nPointSize * 2;
        markup("RTF", GetRTFHeader(), "}", "\\b", "\\b0\\tab ", "", "\\par ", "", "\\tab ");
        options.m_strTableCellDefinition =
            "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx<<POSITION>> ";
        options.m_strSpare = "";
        options.m_strTableRowStart = "\\trowd\\trleft0 ";
        options.m_strTableRowEnd = "\\row ";
        options.m_strTableCellStart = "\\pard\\intbl ";
        options.m_strTableCellEnd = "\\cell ";
    }
    else if (displayName == ResourceText(IDS_FORMAT_HTML))
    {
        options.m_nClipboardFormat = options.m_nHTMLFormat;
        markup("HTML", "", "", "<TH><B>", "</B></TH>", "<TR>", "</TR>", "<TD>", "</TD>");
    }
    else if (displayName == ResourceText(IDS_FORMAT_TSV))
        markup("TXT", "", "", "", "\t", "", "\r\n", "", "\t");
    return TRUE;
}

BOOL CVantrelPreferences::GetCSVOutputFormat(CCopyOptions& options)
{
    return GetOutputFormat(options, ResourceText(IDS_FORMAT_CSV));
}

BOOL CVantrelPreferences::GetHTMLOutputFormat(CCopyOptions& options)
{
    return GetOutputFormat(options, ResourceText(IDS_FORMAT_HTML));
}

BOOL CVantrelPreferences::GetTextOutputFormat(CCopyOptions& options)
{
    return GetOutputFormat(options, ResourceText(IDS_FORMAT_TSV));
}

CString CVantrelPreferences::GetRTFHeader()
{
    const CVantrelFont& font = g_fontUser;
    CString header = "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 ";
    header += CString(font.m_logFont.lfFaceName);
    header += ";}}{\\colortbl;";
    header.AppendFormat("\\red%d\\green%d\\blue%d", static_cast<int>(GetRValue(font.m_clrFont)),
                        static_cast<int>(GetGValue(font.m_clrFont)), static_cast<int>(GetBValue(font.m_clrFont)));
    header.AppendFormat(";} \\fs%d\\f0\\cf1", font.m_nPointSize * 2);
    if (font.m_logFont.lfWeight == FW_BOLD)
        header += "\\b";
    if (font.m_logFont.lfItalic)
        header += "\\i";
    header += " ";
    return header;
}
