#include "VantrelPreferencesPageTips.h"

#include "PreferencesIds.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageTips, CVantrelPreferencesPage)

namespace
{
constexpr PreferenceField kTipFields[] = {
    {"TipInitialDelay", PreferenceField::Text, kTipInitialDelay, kTipInitialDelayLabel,
     "The amount of time the mouse pointer must remain stationary before showing a tooltip in a window for the first "
     "time.  Default is 1000 ms.",
     0, "1000"},
    {"TipVisibleDelay", PreferenceField::Text, kTipVisibleDelay, kTipVisibleDelayLabel,
     "The amount of time the tooltip window will remain visible.", 0, "10000"},
    {"TipReshowDelay", PreferenceField::Text, kTipReshowDelay, kTipReshowDelayLabel,
     "The amount of time the mouse must remain stationary before reshowing tips again.  Default is 400 ms.", 0, "400"},
    {"TipMaxChars", PreferenceField::Text, kTipMaxChars, kTipMaxCharsLabel,
     "This value limits text displayed in the tooltip (max of 5000 characters.)", 0, "2500"},
    {"TipMaxWidth5", PreferenceField::Text, kTipMaxWidth, kTipMaxWidthLabel,
     "The maximum width of the tooltip window (% of desktop.)  Note: If the title of the tooltip exceeds this amount "
     "it will be truncated.",
     0, "50"},
    {"IncludeAllY2", PreferenceField::Check, kIncludeAllY2, 0,
     "Check this option if you wish to have all the Y2 fields shown on graph flyovers.  If unchecked then only the "
     "field the mouse was over will be shown.",
     1, nullptr},
    {"IncludeOnlyNumbered", PreferenceField::Check, kIncludeOnlyNumbered, 0,
     "Include only numbered flyover fields (fields that are named XYZ_01, XYZ_02, etc) that match the current "
     "selection in graph flyovers.  i.e.  If enabled and field ABC_02 is selected then XYZ_02 is shown and not "
     "XYZ_03.",
     1, nullptr},
    {"HideToolbarTips", PreferenceField::Check, kHideToolbarTips, 0,
     "If checked, no tooltips are displayed on toolbars or panes.", 0, nullptr},
    {"HideTableTips", PreferenceField::Check, kHideTableTips, 0,
     "If checked, no tooltips are displayed on tables or lists.", 0, nullptr},
    {"HideTreeTips", PreferenceField::Check, kHideTreeTips, 0, "If checked, no tooltips are displayed on trees.", 0,
     nullptr},
    {"HideGraphTips", PreferenceField::Check, kHideGraphTips, 0, "If checked, no tooltips are displayed on graphs.", 0,
     nullptr},
    {"HideLegendTips", PreferenceField::Check, kHideLegendTips, 0,
     "If checked, no tooltips are displayed on graph legends.", 0, nullptr},
    {"HideMDITips", PreferenceField::Check, kHideMDITips, 0,
     "If checked, no tooltips are displayed on MDI tabs when their titles are truncated.  WARNING: This can cause "
     "focus shifting issues.",
     0, nullptr},
    {"HideGUITips", PreferenceField::Check, kHideGUITips, 0,
     "If checked, no tooltips are displayed in panes, property sheets, wizards and dialogs.", 0, nullptr},
    {"HideStatusBarTips", PreferenceField::Check, kHideStatusBarTips, 0,
     "If checked, control tips will not be sent to the status bar for GUI interfaces.", 0, nullptr},
    {"TipIncludeJobDetails", PreferenceField::Check, kTipIncludeJobDetails, 0,
     "This option controls whether or not job description details are displayed in the graph flyovers when looking "
     "at job rankings.",
     1, nullptr},
};

struct TipRange
{
    int least;
    int most;
    const char* message;
};

constexpr TipRange kTipRanges[] = {
    {100, 999999, "The value for the tip initial delay time must be between 100 and 999999 milliseconds."},
    {100, 999999, "The value for the tip visible delay time must be between 100 and 999999 milliseconds."},
    {100, 999999, "The value for the tip reshow delay time must be between 100 and 999999 milliseconds."},
    {100, 5000, "The value of the maximum characters to display in a tooltip must be between 100 and 5000."},
    {5, 100, "The value of the maximum tooltip width must be between 5 and 100."},
};
} // namespace

CVantrelPreferencesPageTips::CVantrelPreferencesPageTips()
    : CVantrelPreferencesPage(kTipsTemplate, "CVantrelPreferencesPageTips", kTipFields)
{
}

UINT CVantrelPreferencesPageTips::GetTemplateID() const
{
    return kTipsTemplate;
}

CString CVantrelPreferencesPageTips::FirstRangeError(const CString& initial, const CString& visible,
                                                     const CString& reshow, const CString& maxChars,
                                                     const CString& maxWidth)
{
    const CString* values[] = {&initial, &visible, &reshow, &maxChars, &maxWidth};
    for (size_t i = 0; i < std::size(kTipRanges); ++i)
    {
        // A decimal reading: an empty or non-numeric text is 0, and a huge one is out of range.
        const long long value = std::atoll(values[i]->GetString());
        if (value < kTipRanges[i].least || value > kTipRanges[i].most)
            return kTipRanges[i].message;
    }
    return CString();
}

BOOL CVantrelPreferencesPageTips::CheckValues()
{
    const CString error =
        FirstRangeError(TextValue("TipInitialDelay"), TextValue("TipVisibleDelay"), TextValue("TipReshowDelay"),
                        TextValue("TipMaxChars"), TextValue("TipMaxWidth5"));
    if (error.IsEmpty())
        return TRUE;
    ShowMessageBox(GetSafeHwnd(), error, MB_OK, CString(), 0, 0, TRUE);
    return FALSE;
}

PreferencesPageLayout CVantrelPreferencesPageTips::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kTipInitialDelayLabel, kTipInitialDelay, kTipInitialDelayUnit},
                   {kTipVisibleDelayLabel, kTipVisibleDelay, kTipVisibleDelayUnit},
                   {kTipReshowDelayLabel, kTipReshowDelay, kTipReshowDelayUnit},
                   {kTipMaxCharsLabel, kTipMaxChars, kTipMaxCharsUnit},
                   {kTipMaxWidthLabel, kTipMaxWidth, kTipMaxWidthUnit},
                   {kIncludeAllY2},
                   {kIncludeOnlyNumbered},
                   {kTipIncludeJobDetails},
                   {kHideToolbarTips, kHideTreeTips},
                   {kHideTableTips, kHideGraphTips},
                   {kHideMDITips, kHideLegendTips},
                   {kHideGUITips, kHideStatusBarTips}};
    return layout;
}
