#include "VantrelPreferencesPageFonts.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CColorDialog.h"
#include "CDC.h"
#include "DrawingObjects.h"
#include "MainFrm.h"
#include "PreferencesIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageFonts, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageFonts, CVantrelPreferencesPage)
ON_WM_PAINT()
ON_BN_CLICKED(kOverrideFont, OnOverrideClicked)
ON_BN_CLICKED(kOverrideRefresh, OnOverrideClicked)
ON_BN_CLICKED(kChooseProgramFont, OnChooseProgramFont)
ON_BN_CLICKED(kChooseFixedFont, OnChooseFixedFont)
ON_BN_CLICKED(kResetColors, OnResetColors)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kProgramFontTip = "This displays/changes the font used in most of the GUI.";
constexpr const char* kFixedFontTip = "This displays/changes the fixed width font used in certain interfaces.";

constexpr PreferenceField kFontFields[] = {
    {"OverrideFont", PreferenceField::Check, kOverrideFont, 0,
     "If checked, you can override the windows default font and color settings using additional options that will "
     "appear below.",
     0, nullptr},
};

struct ColorButton
{
    int button;
    int label;
    COLORREF* colour;
    const char* key;
    // The find colours are written as soon as they are picked.
    bool writtenAtOnce;
    const char* handler;
};

const ColorButton kColorButtons[] = {
    {kColorWindow, 2336, &g_crWindow, "ColorWindow", false, "OnChangeWindow"},
    {kColorWindowText, 2337, &g_crWindowText, "ColorWindowText", false, "OnChangeWindowText"},
    {kColorHighlight, 2338, &g_crHighlight, "ColorHighlight", false, "OnChangeHighlight"},
    {kColorHighlightText, 2339, &g_crHighlightText, "ColorHighlightText", false, "OnChangeHighlightText"},
    {kColorHighlight2, 2342, &g_crHighlight2, "ColorHighlight2", false, "OnChangeHighlight2"},
    {kColorTip, 2340, &g_crTip2, "ColorTip2", false, "OnChangeTip"},
    {kColorTipText, 2341, &g_crTipText, "ColorTipText", false, "OnChangeTipText"},
    {kColorFind, 4108, &g_crYellow, "ColorYellow", true, "OnChangeFind"},
    {kColorFindCurrent, 2343, &g_crOrange, "ColorOrange", true, "OnChangeFindCurrent"},
    {kColorActiveTab, 4109, &g_crActiveTabText, "ColorActiveTabText", false, "OnChangeTab"},
    {kColorInactiveTab, 2344, &g_crInactiveTabText, "ColorInactiveTabText", false, "OnChangeTab2"},
};

constexpr int kOverrideControls[] = {kResetColors,    kProgramFontLabel, kProgramFont,    kChooseProgramFont,
                                     kFixedFontLabel, kFixedFont,        kChooseFixedFont};

const ColorButton* FindColorButton(int id)
{
    for (const ColorButton& button : kColorButtons)
        if (button.button == id)
            return &button;
    return nullptr;
}
} // namespace

CVantrelPreferencesPageFonts::CVantrelPreferencesPageFonts()
    : CVantrelPreferencesPage(kFontsTemplate, "CVantrelPreferencesPageFonts", kFontFields)
{
}

UINT CVantrelPreferencesPageFonts::GetTemplateID() const
{
    return kFontsTemplate;
}

CString CVantrelPreferencesPageFonts::FontText(const CVantrelFont* font)
{
    if (!font)
        return CString();
    return CString(font->m_logFont.lfFaceName) + CString::Formatted(", %d", font->m_nPointSize);
}

void CVantrelPreferencesPageFonts::FillControls()
{
    for (int id : {kProgramFontLabel, kProgramFont, kChooseProgramFont})
        AddToolTip(id, kProgramFontTip, 0);
    for (int id : {kFixedFontLabel, kFixedFont, kChooseFixedFont})
        AddToolTip(id, kFixedFontTip, 0);
    if (CWnd* text = GetDlgItem(kProgramFont))
        text->SetWindowText(FontText(CVantrelPreferences::GetFont()));
    if (CWnd* text = GetDlgItem(kFixedFont))
        text->SetWindowText(FontText(CVantrelPreferences::GetFixedFont()));
}

void CVantrelPreferencesPageFonts::ShowOverrideControls()
{
    UpdateData(TRUE);
    const bool shown = IntValue("OverrideFont") != 0;
    for (int id : kOverrideControls)
        ShowControl(id, shown);
    for (const ColorButton& button : kColorButtons)
    {
        ShowControl(button.button, shown);
        ShowControl(button.label, shown);
    }
    // The swatches follow.
    Invalidate(TRUE);
}

void CVantrelPreferencesPageFonts::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bInitialized || IntValue("OverrideFont") == 0)
        return;
    for (const ColorButton& button : kColorButtons)
    {
        CWnd* control = GetDlgItem(button.button);
        if (!control)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // A swatch of the button's height left of it: 5 % of its width away, 25 % wide.
        const int width = rect.Width();
        const int right = rect.left - width * 5 / 100;
        dc.FillSolidRect(right - width * 25 / 100, rect.top, width * 25 / 100, rect.Height(), *button.colour);
    }
}

void CVantrelPreferencesPageFonts::OnOverrideClicked()
{
    ShowOverrideControls();
}

BOOL CVantrelPreferencesPageFonts::PickColor(int id)
{
    const ColorButton* button = FindColorButton(id);
    if (!button)
        return FALSE;
    const CString function = CString("CVantrelPreferencesPageFonts::") + button->handler;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function.GetString());
    CColorDialog dialog(*button->colour, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    *button->colour = dialog.GetColor();
    RebuildColorBrushes();
    if (button->writtenAtOnce)
        CVantrelPreferences::SetDWORD(button->key, *button->colour, TRUE);
    ShowOverrideControls();
    return TRUE;
}

BOOL CVantrelPreferencesPageFonts::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The colour buttons share one handler.
    if (HIWORD(wParam) == BN_CLICKED && FindColorButton(LOWORD(wParam)))
    {
        PickColor(LOWORD(wParam));
        return TRUE;
    }
    return CVantrelPreferencesPage::OnCommand(wParam, lParam);
}

void CVantrelPreferencesPageFonts::AfterFontChosen(int text, const CVantrelFont* font)
{
    // A chosen font is the program's own from now on.
    IntValue("OverrideFont") = 1;
    CVantrelPreferences::SetInt("OverrideFont", 1, TRUE);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd()))
        frame->ApplyFontToAllFrames(CVantrelPreferences::GetFont());
    if (CWnd* field = GetDlgItem(text))
        field->SetWindowText(FontText(font));
    UpdateData(FALSE);
    ShowOverrideControls();
}

void CVantrelPreferencesPageFonts::OnChooseProgramFont()
{
    if (CVantrelPreferences::ChooseFont(this))
        AfterFontChosen(kProgramFont, CVantrelPreferences::GetFont());
}

void CVantrelPreferencesPageFonts::OnChooseFixedFont()
{
    if (CVantrelPreferences::ChooseFixedFont(this))
        AfterFontChosen(kFixedFont, CVantrelPreferences::GetFixedFont());
}

void CVantrelPreferencesPageFonts::OnResetColors()
{
    CVantrelPreferences::ResetColors();
    ShowOverrideControls();
}

void CVantrelPreferencesPageFonts::AfterSave()
{
    CVantrelPreferences::SaveChanges();
}

PreferencesPageLayout CVantrelPreferencesPageFonts::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kOverrideFont},
                   {kProgramFontLabel, kProgramFont, kChooseProgramFont},
                   {kFixedFontLabel, kFixedFont, kChooseFixedFont},
                   {},
                   {kResetColors},
                   {kWindowColorLabel, kColorWindow, kWindowTextColorLabel, kColorWindowText},
                   {kHighlightColorLabel, kColorHighlight, kHighlightTextColorLabel, kColorHighlightText},
                   {kHighlight2ColorLabel, kColorHighlight2},
                   {kTipColorLabel, kColorTip, kTipTextColorLabel, kColorTipText},
                   {kFindColorLabel, kColorFind, kCurrentFindColorLabel, kColorFindCurrent},
                   {kActiveTabTextColorLabel, kColorActiveTab, kInactiveTabTextColorLabel, kColorInactiveTab}};
    return layout;
}
