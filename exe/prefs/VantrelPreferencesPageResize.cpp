#include "VantrelPreferencesPageResize.h"

#include "PreferenceDefaults.h"
#include "PreferencesIds.h"
#include "VantrelPreferences.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageResize, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageResize, CVantrelPreferencesPage)
ON_CBN_SELCHANGE(kResizeMode, OnModeChange)
END_MESSAGE_MAP()

namespace
{
constexpr int kFixedMinimalMode = 0;
constexpr int kMinimalMode = 1;
constexpr const char* kFixedMinimalPct = "2";
constexpr const char* kMinimalPct = "20";
constexpr const char* kResizeTip =
    "Use this to customize the percentage of the desktop controls will use when resizing.  A smaller value makes "
    "controls appear closer together, a larger value uses more space to handle larger fonts better.";

constexpr PreferenceField kResizeFields[] = {
    {"DropDownListItems", PreferenceField::ComboExact, kDropDownItems, kDropDownItemsLabel,
     "This option controls how many items should appear in a combo box when the list is opened.", 0, "30"},
    {"ResizeMode2", PreferenceField::ComboIndex, kResizeMode, 0,
     "This controls how much of the resizable area the resized controls should consume.  Minimally requires a font "
     "size of 12 or less.  Compact requires 14 or less.  Standard requires 16 or less.",
     kMinimalMode, nullptr},
    {"ResizeMinPct", PreferenceField::ComboExact, kResizeMinPct, kResizeMinPctLabel, nullptr, 0, kMinimalPct},
    {"ResizeCompactPct", PreferenceField::ComboExact, kResizeCompactPct, kResizeCompactPctLabel, nullptr, 0, "33"},
    {"ResizeDefaultPct", PreferenceField::ComboExact, kResizeDefaultPct, kResizeDefaultPctLabel, nullptr, 0, "50"},
    {"ResizeShowMenu", PreferenceField::Check, kFullScreenMenu, 0,
     "Uncheck this to have the menu bar hidden while using Full screen mode (F11).", 1, nullptr},
    {"ResizeShowToolbar", PreferenceField::Check, kFullScreenToolbar, 0,
     "Uncheck this to have the toolbar hidden while using Full screen mode (F11).", 1, nullptr},
    {"ResizeAutoHidePanes", PreferenceField::Check, kFullScreenPanes, 0,
     "Uncheck this to leave panes alone while using Full screen mode (F11).", 1, nullptr},
    {"RedrawRate", PreferenceField::NumberText, kRedrawRate, kRedrawRateLabel,
     "This is how frequently the GUI redraws itself as you resize a window while left mouse button held down.  If you "
     "have a large number of tabs/graphs, it will cause delays using a small value here.  Default is 500 ms.",
     500, nullptr},
    {"ListMaxSize", PreferenceField::ComboExact, kListMaxSize, kListMaxSizeLabel,
     "This is the maximum amount of space (as a percentage) a list control should consume in property sheets and "
     "dialogs to avoid overlapping scroll bars.",
     0, PreferenceDefaults::kListMaxSize},
};

struct PercentTip
{
    int control;
    int label;
    const char* suffix;
};

constexpr PercentTip kPercentTips[] = {
    {kResizeMinPct, kResizeMinPctLabel, "  Default is 20%."},
    {kResizeCompactPct, kResizeCompactPctLabel, "  Default is 33%."},
    {kResizeDefaultPct, kResizeDefaultPctLabel, "  Default is 50%."},
};
} // namespace

CVantrelPreferencesPageResize::CVantrelPreferencesPageResize()
    : CVantrelPreferencesPage(kResizeTemplate, "CVantrelPreferencesPageResize", kResizeFields)
{
    if (IntValue("ResizeMode2") == kFixedMinimalMode)
        TextValue("ResizeMinPct") = kFixedMinimalPct;
}

UINT CVantrelPreferencesPageResize::GetTemplateID() const
{
    return kResizeTemplate;
}

CString CVantrelPreferencesPageResize::RedrawRateError(const CString& text)
{
    const long long rate = std::atoll(text.GetString());
    if (rate < 0 || rate > 10000)
        return "The 'During resize redraw every' value must be between 0 and 10000 milliseconds";
    return CString();
}

void CVantrelPreferencesPageResize::FillControls()
{
    for (const PercentTip& tip : kPercentTips)
    {
        AddToolTip(tip.control, CString(kResizeTip) + tip.suffix, 0);
        AddToolTip(tip.label, CString(kResizeTip) + tip.suffix, 0);
    }
    FillCombo(kResizeMode, {"Minimal (2%)", "Minimal", "Compact", "Standard", "Full"});
    FillCombo(kDropDownItems, {"10", "15", "20", "25", "30", "40", "50"});
    for (int id : {kResizeMinPct, kResizeCompactPct, kResizeDefaultPct})
        FillCombo(id, {"2", "10", "15", "20", "25", "33", "40", "50", "60", "75", "90", "99"});
    FillCombo(kListMaxSize, {"50", "75", "90", "95", "97", "99"});
}

void CVantrelPreferencesPageResize::RefreshControlStates()
{
    UpdateData(TRUE);
    CString& minimal = TextValue("ResizeMinPct");
    const int mode = IntValue("ResizeMode2");
    if (mode == kFixedMinimalMode)
        minimal = kFixedMinimalPct;
    else if (mode == kMinimalMode && minimal == kFixedMinimalPct)
        minimal = kMinimalPct;
    UpdateData(FALSE);
}

void CVantrelPreferencesPageResize::OnModeChange()
{
    RefreshControlStates();
}

BOOL CVantrelPreferencesPageResize::CheckValues()
{
    const CString error = RedrawRateError(TextValue("RedrawRate"));
    if (error.IsEmpty())
        return TRUE;
    SetError(error, 0, 0, 0, FALSE, FALSE);
    return FALSE;
}

void CVantrelPreferencesPageResize::BeforeWrite()
{
    if (IntValue("ResizeMode2") == kFixedMinimalMode)
        TextValue("ResizeMinPct") = kFixedMinimalPct;
}

void CVantrelPreferencesPageResize::AfterSave()
{
    // The mode and redraw rate take effect when the frames reload their settings after OK.
    CVantrelPreferences::SaveChanges();
}

PreferencesPageLayout CVantrelPreferencesPageResize::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kResizeModeLabel, kResizeMode},
                   {kDropDownItemsLabel, kDropDownItems},
                   {kResizeMinPctLabel, kResizeMinPct},
                   {kResizeCompactPctLabel, kResizeCompactPct},
                   {kResizeDefaultPctLabel, kResizeDefaultPct},
                   {kListMaxSizeLabel, kListMaxSize},
                   {kRedrawRateLabel, kRedrawRate, kRedrawRateUnit},
                   {kGroupCaption},
                   {kFullScreenMenu, kFullScreenToolbar, kFullScreenPanes}};
    return layout;
}
