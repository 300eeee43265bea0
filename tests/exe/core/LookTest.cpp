#include "CoreTestSupport.h"

#include "CopyOptions.h"
#include "DrawingObjects.h"
#include "Globals.h"
#include "HtmlHelpers.h"
#include "ResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include "CWnd.h"
#include "ClipboardFormats.h"
#include "MessageCore.h"
#include "Screen.h"
#include "SysColorIndexes.h"
#include "WindowWidget.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstring>

namespace
{
constexpr const char* kGeneral = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";

class LookTest : public CoreTest
{
protected:
    void TearDown() override
    {
        CVantrelFont::SetFontDialog({});
        platform::SetSysColorProvider(nullptr);
        // The program fonts a case made go as at the main window's close: the next case
        // starts without them.
        g_bMainWndClosing = true;
        CVantrelPreferences::Cleanup();
        CoreTest::TearDown();
    }
};

COLORREF BrushColor(const CBrush& brush)
{
    COLORREF color = 0xDEADBEEF;
    platform::GetBrushColor(brush, color);
    return color;
}

CString Resource(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// A registered window with a widget, as the class-library windows will be.
class FocusWindow : public platform::IWindowTarget, public platform::IWidgetWindow
{
public:
    FocusWindow() : m_hWnd(platform::RegisterWindow(this)) {}
    ~FocusWindow() override { platform::UnregisterWindow(m_hWnd); }
    LRESULT HandleWindowMessage(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    QWidget* WindowWidget() const override { return const_cast<QWidget*>(&m_widget); }
    HWND m_hWnd;
    QWidget m_widget;
};
} // namespace

TEST_F(LookTest, DefaultFontsFollowTheDpi)
{
    struct Case
    {
        int dpi;
        LONG height;
    };
    for (const Case c : {Case{96, -12}, Case{144, -18}, Case{120, -15}})
    {
        CVantrelFont font;
        font.Load("Font", FALSE, c.dpi);
        EXPECT_EQ(font.m_logFont.lfHeight, c.height) << c.dpi;
        EXPECT_STREQ(font.m_logFont.lfFaceName, "Segoe UI");
        EXPECT_EQ(font.m_logFont.lfWeight, FW_NORMAL);
        EXPECT_EQ(font.m_logFont.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(font.m_nPointSize, 9);
        EXPECT_EQ(font.m_nDpiY, c.dpi);
        LOGFONT created;
        ASSERT_TRUE(font.GetSafeHandle());
        ASSERT_TRUE(platform::GetFontDescription(font, created));
        EXPECT_EQ(created.lfHeight, c.height);
    }
}

TEST_F(LookTest, EmptyFixedFontIsStoredWithTheBuiltInText)
{
    CVantrelFont font;
    font.Load("FixedFont", FALSE, 144);
    EXPECT_EQ(ReadRegText(kGeneral, "FixedFont"), "-11,0,0,0,400,0,0,0,1,3,2,1,49,Courier New,0");
    EXPECT_STREQ(font.m_logFont.lfFaceName, "Courier New");
    EXPECT_EQ(font.m_logFont.lfHeight, -18); // from the size, not the stored -11
    EXPECT_EQ(font.m_logFont.lfPitchAndFamily, 49);
    EXPECT_EQ(font.m_logFont.lfOutPrecision, 3);
}

TEST_F(LookTest, FontTextRoundTripsAndHeightComesFromTheSize)
{
    WriteRegText(kGeneral, "Font", "-30,0,0,0,600,1,0,0,0,3,2,1,34,Arial,255");
    WriteRegText(kGeneral, "FontSize", "12");
    CVantrelFont font;
    font.Load("Font", FALSE, 96);
    EXPECT_EQ(font.m_logFont.lfHeight, -16);
    EXPECT_EQ(font.m_logFont.lfWeight, 600);
    EXPECT_EQ(font.m_logFont.lfItalic, 1);
    EXPECT_STREQ(font.m_logFont.lfFaceName, "Arial");
    EXPECT_EQ(font.m_clrFont, 255u);
    font.Save();
    EXPECT_EQ(ReadRegText(kGeneral, "Font"), "-16,0,0,0,600,1,0,0,0,3,2,1,34,Arial,255");
    EXPECT_EQ(ReadRegText(kGeneral, "FontSize"), "12");

    CVantrelFont bold;
    bold.Load("FontBold", FALSE, 96);
    EXPECT_EQ(bold.m_logFont.lfWeight, 600); // above 550: kept
    bold.Save();
    EXPECT_EQ(ReadRegText(kGeneral, "FontBold"), "<missing>");
}

TEST_F(LookTest, FontTextEdgeCases)
{
    WriteRegText(kGeneral, "Font", "Arial");
    CVantrelFont noComma;
    noComma.Load("Font", FALSE, 96);
    EXPECT_EQ(noComma.m_logFont.lfWeight, 0);
    EXPECT_STREQ(noComma.m_logFont.lfFaceName, "");
    EXPECT_EQ(noComma.m_clrFont, 0u);

    // A face longer than the LOGFONT holds is cut to 31 bytes.
    WriteRegText(kGeneral, "Font", "-12,0,0,0,400,0,0,0,1,0,0,0,0,A Very Long Font Face Name Beyond Limits,0");
    CVantrelPreferences::Cleanup();
    CVantrelFont longFace;
    longFace.Load("Font", FALSE, 96);
    EXPECT_EQ(std::strlen(longFace.m_logFont.lfFaceName), 31u);

    CString text = "a,b";
    EXPECT_EQ(CVantrelFont::SplitFirstToken(text), "a");
    EXPECT_EQ(text, "b");
    EXPECT_EQ(CVantrelFont::SplitFirstToken(text), "");
    EXPECT_EQ(text, "b");
}

TEST_F(LookTest, BoldCompanionWithoutStoredFont)
{
    CVantrelFont bold;
    bold.Load("FontBold", FALSE, 96);
    EXPECT_STREQ(bold.m_logFont.lfFaceName, "Segoe UI");
    EXPECT_EQ(bold.m_logFont.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.m_nPointSize, 9);
}

TEST_F(LookTest, UpdateFontsRebuildsOnlyForANewDpiAndCleanupDropsThem)
{
    ASSERT_TRUE(CVantrelPreferences::UpdateFonts(96));
    const HGDIOBJ first = g_fontDefault.GetSafeHandle();
    ASSERT_TRUE(first);
    EXPECT_EQ(GetScreenDPI(), 96);
    EXPECT_TRUE(CVantrelPreferences::UpdateFonts(96));
    EXPECT_EQ(g_fontDefault.GetSafeHandle(), first);
    EXPECT_TRUE(CVantrelPreferences::UpdateFonts(144));
    EXPECT_NE(g_fontDefault.GetSafeHandle(), first);
    for (CVantrelFont* font : {&g_fontDefault, &g_fontUser, &g_fontBold, &g_fontFixed})
        EXPECT_EQ(font->m_nDpiY, 144);
    EXPECT_EQ(g_fontBold.m_logFont.lfWeight, FW_BOLD);
    EXPECT_EQ(CVantrelPreferences::GetFont(), &g_fontDefault);

    g_bMainWndClosing = true;
    CVantrelPreferences::Cleanup();
    for (CVantrelFont* font : {&g_fontDefault, &g_fontUser, &g_fontBold, &g_fontFixed})
        EXPECT_FALSE(font->GetSafeHandle());
}

TEST_F(LookTest, OverrideFontSelectsTheUserFont)
{
    WriteRegText(kGeneral, "Font", "-12,0,0,0,400,0,0,0,1,0,0,0,0,Arial,0");
    WriteRegText(kGeneral, "OverrideFont", "1");
    CVantrelPreferences::UpdateFonts(96);
    EXPECT_EQ(CVantrelPreferences::GetFont(), &g_fontUser);
    EXPECT_STREQ(g_fontUser.m_logFont.lfFaceName, "Arial");
    EXPECT_STREQ(g_fontBold.m_logFont.lfFaceName, "Arial");
    EXPECT_EQ(g_fontBold.m_logFont.lfWeight, FW_BOLD);
}

TEST_F(LookTest, LoadColorsAppliesDefaultsAndZeroRules)
{
    WriteRegDword(kGeneral, "ColorRed", 0);
    WriteRegDword(kGeneral, "ColorWindowText", 0);
    WriteRegDword(kGeneral, "ColorBlack", 0x000011);
    WriteRegDword(kGeneral, "ColorHighlight", 0x123456);
    WriteRegDword(kGeneral, "ColorGrey", 0);
    CVantrelPreferences::LoadColors();
    EXPECT_EQ(g_crRed, 0x2311E8u);
    EXPECT_EQ(g_crWindowText, 0u);
    EXPECT_EQ(g_crBlack, 0x11u);
    // Unstored: taken from the loaded black.
    EXPECT_EQ(g_crHighlightText, 0x11u);
    EXPECT_EQ(g_crActiveTabText, 0x11u);
    EXPECT_EQ(g_crInactiveTabText, 0x11u);
    EXPECT_EQ(g_crGrey, 0xF0F0F0u);
    EXPECT_EQ(g_crHighlight, 0x123456u);
    // The brushes follow the loaded colours.
    EXPECT_EQ(BrushColor(g_brHighlight), 0x123456u);
    EXPECT_EQ(BrushColor(g_brRed), 0x2311E8u);
}

TEST_F(LookTest, ResetColorsRebuildsBrushesAndSaves)
{
    platform::SetSysColorProvider([](int index, COLORREF& color) {
        if (index == COLOR_BTNFACE)
            return false; // no button-face brush
        color = index == COLOR_WINDOW ? 0x101010 : 0x202020;
        return true;
    });
    g_crHighlight = 0x111111;
    CVantrelPreferences::ResetColors();
    EXPECT_EQ(g_crHighlight, 0xFAE6D1u);
    EXPECT_EQ(g_crGrey, 0xF0F0F0u);
    EXPECT_EQ(BrushColor(g_brGrey), 0xF0F0F0u);
    EXPECT_EQ(g_crWindow, 0x101010u);
    EXPECT_EQ(BrushColor(g_brWindow), 0x101010u);
    EXPECT_EQ(g_crLightRed, 0xC8C8F5u);
    EXPECT_EQ(BrushColor(g_brLightRed), 0xC8C8F5u);
    CVantrelPreferences::Cleanup();
    EXPECT_EQ(CVantrelPreferences::GetDWORD("ColorHighlight", 7), 0xFAE6D1u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("ColorWindow", 7), 0x101010u);
}

TEST_F(LookTest, SystemColourFallbacks)
{
    platform::SetSysColorProvider([](int, COLORREF&) { return false; });
    struct Case
    {
        int index;
        COLORREF color;
    };
    for (const Case c : {Case{COLOR_BTNFACE, 0xF0F0F0}, Case{COLOR_MENU, 0xF0F0F0}, Case{COLOR_WINDOW, 0xFFFFFF},
                         Case{COLOR_WINDOWTEXT, 0}, Case{COLOR_HIGHLIGHT, 0xD77800}, Case{COLOR_3DDKSHADOW, 0x696969},
                         Case{COLOR_HOTLIGHT, 0xCC6600}, Case{COLOR_MENUHILIGHT, 0xFF9933},
                         Case{COLOR_WINDOWFRAME, 0x646464}, Case{99, 0x6D6D6D}})
        EXPECT_EQ(GetSysColorSafe(c.index), c.color) << c.index;
    platform::SetSysColorProvider([](int, COLORREF& color) {
        color = 0x010203;
        return true;
    });
    EXPECT_EQ(GetSysColorSafe(COLOR_HIGHLIGHT), 0x010203u);
}

TEST_F(LookTest, HighlightFollowsTheFocus)
{
    EXPECT_EQ(CVantrelPreferences::GetHighlightColor(nullptr), g_crHighlight2);
    EXPECT_EQ(CVantrelPreferences::GetHighlightBrush(nullptr), &g_brHighlight2);
    FocusWindow list;
    list.m_widget.setFocusPolicy(Qt::StrongFocus);
    list.m_widget.show();
    EXPECT_EQ(CVantrelPreferences::GetHighlightColor(list.m_hWnd), g_crHighlight2);
    list.m_widget.activateWindow();
    list.m_widget.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &list.m_widget);
    EXPECT_EQ(CVantrelPreferences::GetHighlightColor(list.m_hWnd), g_crHighlight);
    EXPECT_EQ(CVantrelPreferences::GetHighlightBrush(list.m_hWnd), &g_brHighlight);
}

TEST_F(LookTest, OutputFormatsFillTheirMarkup)
{
    WriteRegText(kGeneral, "CopyQuotes", "1");
    CVantrelPreferences::UpdateFonts(96);
    CCopyOptions options;
    EXPECT_FALSE(options.IsHTML() || options.IsRTF() || options.IsCSV());
    EXPECT_FALSE(CVantrelPreferences::GetOutputFormat(options, ""));

    ASSERT_TRUE(CVantrelPreferences::GetCSVOutputFormat(options));
    EXPECT_TRUE(options.IsCSV());
    EXPECT_EQ(options.m_strFormatCode, "CSV");
    EXPECT_EQ(options.m_strCellEnd, ",");
    EXPECT_EQ(options.m_strRowEnd, "\r\n");
    EXPECT_TRUE(options.m_bQuotes);
    EXPECT_TRUE(options.m_bMultilines);

    ASSERT_TRUE(CVantrelPreferences::GetHTMLOutputFormat(options));
    EXPECT_TRUE(options.IsHTML());
    EXPECT_EQ(options.m_nClipboardFormat, RegisterClipboardFormat("HTML Format"));
    EXPECT_EQ(options.m_strHeadingStart, "<TH><B>");
    EXPECT_EQ(options.m_strCellEnd, "</TD>");

    ASSERT_TRUE(CVantrelPreferences::GetOutputFormat(options, Resource(IDS_FORMAT_RTF)));
    EXPECT_TRUE(options.IsRTF());
    EXPECT_EQ(options.m_nFontSize, 18);
    EXPECT_EQ(options.m_strDocumentEnd, "}");
    EXPECT_EQ(options.m_strHeadingEnd, "\\b0\\tab ");
    EXPECT_EQ(options.m_strRowEnd, "\\par ");
    EXPECT_EQ(options.m_strTableRowStart, "\\trowd\\trleft0 ");
    EXPECT_TRUE(options.m_strDocumentStart.Left(5) == "{\\rtf");

    ASSERT_TRUE(CVantrelPreferences::GetTextOutputFormat(options));
    EXPECT_EQ(options.m_strFormatCode, "TXT");
    EXPECT_EQ(options.m_strCellEnd, "\t");
    EXPECT_EQ(options.m_nClipboardFormat, CF_TEXT);
    // RTF-only fields keep what the earlier format set.
    EXPECT_EQ(options.m_strTableRowStart, "\\trowd\\trleft0 ");

    // No match: plain text with the previous markup, TRUE.
    EXPECT_TRUE(CVantrelPreferences::GetOutputFormat(options, "Something else"));
    EXPECT_EQ(options.m_strCellEnd, "\t");
    EXPECT_EQ(options.m_strFormatName, "Something else");
    EXPECT_EQ(options.m_nClipboardFormat, CF_TEXT);
}

TEST_F(LookTest, RtfHeaderAndHtmlFontTag)
{
    EXPECT_EQ(GetHTMLFontTag(), ""); // no program font yet
    WriteRegText(kGeneral, "Font", "-12,0,0,0,700,1,0,0,1,0,0,0,0,Arial,16711935");
    WriteRegText(kGeneral, "FontSize", "10");
    WriteRegText(kGeneral, "OverrideFont", "1");
    CVantrelPreferences::Cleanup();
    CVantrelPreferences::UpdateFonts(96);
    EXPECT_EQ(CVantrelPreferences::GetRTFHeader(),
              "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue255;} \\fs20\\f0\\cf1\\b\\i ");
    EXPECT_EQ(GetHTMLFontTag(), "<FONT FACE=\"Arial\" SIZE=\"2\">");
    g_fontUser.m_logFont.lfWeight = 600;
    g_fontUser.m_logFont.lfItalic = 0;
    EXPECT_EQ(CVantrelPreferences::GetRTFHeader().Right(8), "\\f0\\cf1 ");

    struct Case
    {
        int points;
        const char* size;
    };
    for (const Case c : {Case{9, "1"}, Case{10, "2"}, Case{12, "2"}, Case{13, "3"}, Case{17, "4"}, Case{18, "5"},
                         Case{31, "6"}, Case{32, "7"}})
        EXPECT_EQ(HtmlFontSize(c.points), c.size) << c.points;
}

TEST_F(LookTest, FontStepsKeepBetweenSixAndTwentyPoints)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "fonts", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CVantrelFont font;
    font.Load("Font", FALSE, 96);
    const int dpi = platform::Screen().LogicalDpiY();
    struct Case
    {
        int from;
        bool larger;
        int to;
    };
    for (const Case c : {Case{9, true, 10}, Case{9, false, 8}, Case{6, false, 6}, Case{20, true, 20}})
    {
        font.m_nPointSize = c.from;
        EXPECT_TRUE(c.larger ? font.IncreaseSize(&window) : font.DecreaseSize(&window)) << c.from;
        EXPECT_EQ(font.m_nPointSize, c.to);
        EXPECT_NE(font.GetSafeHandle(), nullptr) << "made again at the bounds too";
        EXPECT_EQ(font.m_logFont.lfHeight, -MulDiv(c.to, dpi, 72)) << "the device height for the window's DPI";
        EXPECT_EQ(ReadRegText(kGeneral, "FontSize"), CString::Formatted("%d", c.to));
    }
    EXPECT_FALSE(font.IncreaseSize(nullptr));
    window.DestroyWindow();
    EXPECT_FALSE(font.DecreaseSize(&window)) << "no longer a window";
}

TEST_F(LookTest, ConfirmedFontDialogSavesTheChoiceAndSwitchesToTheUsersFonts)
{
    struct Shown
    {
        BOOL fixedPitchOnly;
        CString face;
    };
    std::vector<Shown> shown;
    bool confirm = true;
    CVantrelFont::SetFontDialog(
        [&](CWnd*, BOOL fixedPitchOnly, LOGFONT& font, int& tenths, COLORREF& color) -> BOOL
        {
            shown.push_back({fixedPitchOnly, CString(font.lfFaceName)});
            if (!confirm)
                return FALSE;
            std::strcpy(font.lfFaceName, fixedPitchOnly ? "DejaVu Sans Mono" : "DejaVu Sans");
            font.lfWeight = FW_NORMAL;
            tenths = fixedPitchOnly ? 125 : 100;
            color = 0x123456;
            return TRUE;
        });

    CVantrelFont fixed;
    fixed.Load("FixedFont", FALSE, 96);
    confirm = false;
    EXPECT_FALSE(fixed.ChangeFontUsingDialog(nullptr, TRUE));
    EXPECT_EQ(fixed.m_nPointSize, 9) << "cancelled: unchanged";
    EXPECT_EQ(ReadRegText(kGeneral, "OverrideFont"), "<missing>");

    confirm = true;
    EXPECT_TRUE(fixed.ChangeFontUsingDialog(nullptr, TRUE));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].fixedPitchOnly);
    EXPECT_EQ(shown[1].face, "Courier New") << "opened on the font";
    EXPECT_EQ(fixed.m_nPointSize, 12) << "tenths divided by ten";
    EXPECT_EQ(fixed.m_clrFont, 0x123456u);
    EXPECT_NE(fixed.GetSafeHandle(), nullptr);
    EXPECT_TRUE(ReadRegText(kGeneral, "FixedFont").Find(",DejaVu Sans Mono,1193046") > 0);
    EXPECT_EQ(ReadRegText(kGeneral, "FixedFontSize"), "12");
    EXPECT_EQ(ReadRegText(kGeneral, "OverrideFont"), "1") << "the fixed-pitch font's dialog switches it on too";

    CVantrelPreferences::UpdateFonts(96);
    EXPECT_TRUE(CVantrelPreferences::ChooseFont(nullptr));
    EXPECT_FALSE(shown.back().fixedPitchOnly) << "the program font takes any face";
    EXPECT_STREQ(CVantrelPreferences::GetBoldFont()->m_logFont.lfFaceName, "DejaVu Sans") << "the bold font follows";
    EXPECT_EQ(CVantrelPreferences::GetBoldFont()->m_logFont.lfWeight, FW_BOLD);
    EXPECT_EQ(ReadRegText(kGeneral, "FontSize"), "10");

    CVantrelFont::SetFontDialog({});
    EXPECT_FALSE(fixed.ChangeFontUsingDialog(nullptr, TRUE)) << "no dialog installed";
}
