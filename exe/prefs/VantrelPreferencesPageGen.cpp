#include "VantrelPreferencesPageGen.h"

#include "AppPropertySheet.h"
#include "CComboBox.h"
#include "FrameSettings.h"
#include "MainFrm.h"
#include "PreferenceDefaults.h"
#include "PreferencesIds.h"
#include "TextHelpers.h"
#include "TimeRangeGroupNames.h"
#include "TitleFormats.h"
#include "VantrelPreferences.h"
#include "VantrelPreferencesSheet.h"

#include <cstdlib>

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageGen, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageGen, CVantrelPreferencesPage)
ON_CBN_SELCHANGE(kTimeGrouping, OnTimeGrouping)
ON_BN_CLICKED(kPreviews, OnPreviews)
ON_BN_CLICKED(kSituations, OnSituations)
ON_BN_CLICKED(kContrastSituations, OnSituations)
END_MESSAGE_MAP()

namespace
{
constexpr int kTitleFormatCount = 15;
// The title formats' slots: the job tabs' (0), then the graphs' by kind, with the keys and
// defaults the frames load them by.
const char* const kTitleKeys[] = {"JobTitleFormat2", GraphTitleFormatLoadKey(0), GraphTitleFormatLoadKey(1),
                                  GraphTitleFormatLoadKey(2)};
constexpr int kTitleControls[] = {kJobTitleFormat, kGraphTitleFormat, kRankingsTitleFormat, kSelectionTitleFormat};
constexpr int kTitleDefaults[] = {PreferenceDefaults::kJobTitleFormat, PreferenceDefaults::kGraphTitleFormats[0],
                                  PreferenceDefaults::kGraphTitleFormats[1], PreferenceDefaults::kGraphTitleFormats[2]};
constexpr const char* kLabelLimitTip = "This is the maximum number of characters to display on X-axis labels.";

// The title formats' defaults are filled in by the constructor.
constexpr PreferenceField kGenFields[] = {
    {"JobTitleFormat2", PreferenceField::Text, kJobTitleFormat, kJobTitleFormatLabel,
     "This is used to control the format for tabs shown in the GUI built for reports/graphs.", 0, nullptr},
    {"HeadingType", PreferenceField::ComboIndex, kHeadingType, kHeadingTypeLabel,
     "This adjusts the format for column headings in tables and graph legends.", 2, nullptr},
    {"GraphTitleFormat2", PreferenceField::Text, kGraphTitleFormat, kGraphTitleFormatLabel,
     "This is used to control how the title in overview graphs appear.", 0, nullptr},
    {"GraphRankingsTitleFormat2", PreferenceField::Text, kRankingsTitleFormat, kRankingsTitleFormatLabel,
     "This is used to control how the title in ranking graphs appear.", 0, nullptr},
    {"GraphSelectionTitleFormat2", PreferenceField::Text, kSelectionTitleFormat, kSelectionTitleFormatLabel,
     "This is used to control how the title in selection over time graphs appear.", 0, nullptr},
    {"Previews", PreferenceField::Check, kPreviews, 0,
     "Mouse over a tab to show a mini screenshot of what's behind it.", 1, nullptr},
    {"PreviewSize", PreferenceField::Text, kPreviewSize, 0,
     "This is the percentage of the original screenshot to show in the tab preview.", 0, "25"},
    {"MonthsOld", PreferenceField::Text, kMonthsOld, kMonthsOldLabel,
     "This lets you decide the number of months to consider a collection as 'Old' which uess a different icon.", 0,
     "12"},
    {"ApplyHeadingToMW", PreferenceField::Check, kApplyHeadingToMW, 0,
     "If checked, then the column labels setting also applies to Component list views found in the Main Window if "
     "the folder contents were created using an SQL statement.",
     0, nullptr},
    {"Thousands", PreferenceField::Check, kThousands, 0,
     "This enables/disables commas in numbers to show 1,000 or 1,000,000 more clearly.", PreferenceDefaults::kThousands,
     nullptr},
    {"Gradients", PreferenceField::Check, kGradients, 0,
     "When checked, percentage gradients are drawn in table view cells.", 1, nullptr},
    {"CheckTruncation", PreferenceField::Check, kCheckTruncation, 0,
     "When checked, columns will be auto resized after repaints to avoid truncated cell data.", 1, nullptr},
    {"ShowColumnMenu", PreferenceField::Check, kShowColumnMenu, 0,
     "When checked, right-clicking a column in a table will provide a menu with additional options.  Otherwise the "
     "column will be sorted in descending sequence.",
     1, nullptr},
    {"DblClkStack", PreferenceField::Check, kDblClkStack, 0,
     "In VK/PEX, when double-clicking a row in a table, the call stack will be shown if available.  Otherwise the "
     "1st graph in the popup menu is shown (if any exist).",
     0, nullptr},
    {"MaxWidth", PreferenceField::Text, kMaxWidth, kMaxWidthLabel,
     "This determines the maximum column width to use when resizing column widths as a percentage of the total "
     "list's width.",
     0, PreferenceDefaults::kMaxWidthText},
    {"VKTimeRangeGroupBy", PreferenceField::ComboIndex, kTimeGrouping, kTimeGroupingLabel,
     "This option controls the default time grouping to use when opening graphs that show data over time.", 0, nullptr},
    {"BarsPerPageVert", PreferenceField::Text, kGenBarsVert, kBarsVertLabel,
     "The maximum bars per page for vertical bar graphs", 0, "288"},
    {"BarsPerPageHorz", PreferenceField::Text, kGenBarsHorz, kBarsHorzLabel,
     "The maximum bars per page for horizontal bar graphs.", 0, "20"},
    {"XAxisDates", PreferenceField::Check, kXAxisDates, 0,
     "If checked, then the collected interval size x-axis labels will include dates.", 1, nullptr},
    {"ShowMilliseconds", PreferenceField::Check, kShowMilliseconds, 0,
     "If checked, then the collected interval size x-axis labels will include millisecond granularity.", 0, nullptr},
    {"XAxisTips", PreferenceField::Check, kXAxisTips, 0,
     "If checked, then the X-axis labels will include tips to indicate the data behind the bar such as H for holder "
     "in Vorsker.",
     1, nullptr},
    {"VertXAxisLabelLimitNew", PreferenceField::Text, kVertLabelLimit, kVertLabelLimitLabel, kLabelLimitTip, 0, "50"},
    {"HorzXAxisLabelLimitNew", PreferenceField::Text, kHorzLabelLimit, kHorzLabelLimitLabel, kLabelLimitTip, 0, "75"},
    {"AutoScaling", PreferenceField::Check, kAutoScaling, 0,
     "If checked the graph Y-axis scaling will be adjusted each time the graph is scrolled and new data is loaded.  If "
     "unchecked, the Y-axis scaling will be set based on the values provided in the 1st page of the graph and not "
     "changed when scrolling to other data.",
     1, nullptr},
    {"UseHatchings", PreferenceField::Check, kHatchings, 0,
     "If checked, various shapes or lines will be drawn into graph bars instead of using solid colors.  Helps if "
     "colorblind.",
     0, nullptr},
    {"BorderMax", PreferenceField::NumberText, kBorderMax, kBorderMaxLabel,
     "(100+) This is the maximum bars where a black border will still be drawn around bars.  Once this is exceeded, "
     "the border will disappear to avoid showing too much black on the graph.",
     300, nullptr},
    {"SelectionWidth", PreferenceField::NumberText, kSelectionWidth, kSelectionWidthLabel,
     "(2-10) This effects how selected columns in the graph legend will appear on the graph.  This is the number of "
     "pixels to draw the black border for bars that are selected.",
     2, nullptr},
    {"EnableWidgets", PreferenceField::Check, kEnableWidgets, 0,
     "If checked, widgets will be displayed on graphs.  Widgets are shapes (cirlces, triangles, squares, etc) that "
     "display at Y2 points on the graphs for certain fields.",
     1, nullptr},
    {"WidgetSize", PreferenceField::Text, kWidgetSize, kWidgetSizeLabel,
     "This indicates how big widgets will appear by default on graphs.  This roughly equates to the number of pixels "
     "to give the widget but this will vary based on windows scaling settings.  You must clear the GUI's cache or "
     "restart the GUI for changes to this value to take effect.",
     0, "10"},
    {"SituationsMode", PreferenceField::Check, kSituations, 0,
     "If checked, Situations will be displayed on graph backgrounds.  Run the Collection Summary and Situtional "
     "Analysis analyses to enable.",
     1, nullptr},
    {"ContrastSituations", PreferenceField::Check, kContrastSituations, 0,
     "If checked, Situations will be displayed on the graph as the opposite of the Y1 setting for patterns.  If "
     "patterns are in use, then solid background colors are used for situations.",
     0, nullptr},
    {"SituationsPerBar", PreferenceField::NumberText, kSituationsPerBar, kSituationsPerBarLabel,
     "The is the maximum number of situations to draw per bar.", 1, nullptr},
    {"EnforceLegendWidth", PreferenceField::Check, kEnforceLegendWidth, 0,
     "This option will prevent a user from resizing a graph's legend beyond a certain size (width),  but provides the "
     "benefit of forcing the legend to remain at a certain percentage of the total graph window's size.",
     1, nullptr},
    {"DefaultLegendPct", PreferenceField::NumberText, kGenLegendPct, kLegendPctLabel,
     "(0-50%) This is the percentage of the graph window that the legend will occupy horizontally.", 20, nullptr},
};

bool Within(long long value, long long least, long long most)
{
    return value >= least && value <= most;
}

// The key of a title format: its stored value, or the default format when none is stored.
CString ReadTitleFormat(int slot)
{
    return CVantrelPreferences::GetString(kTitleKeys[slot], GetTitleFormatText(kTitleDefaults[slot]));
}
} // namespace

CVantrelPreferencesPageGen::CVantrelPreferencesPageGen()
    : CVantrelPreferencesPage(kGenTemplate, "CVantrelPreferencesPageGen", kGenFields)
{
    for (int slot = 0; slot < 4; ++slot)
    {
        m_readFormats[slot] = ReadTitleFormat(slot);
        TextValue(kTitleKeys[slot]) = ShownTitleFormat(m_readFormats[slot]);
    }
}

UINT CVantrelPreferencesPageGen::GetTemplateID() const
{
    return kGenTemplate;
}

CString CVantrelPreferencesPageGen::ShownTitleFormat(const CString& stored)
{
    CString shown = stored;
    shown.Replace("\r\n", "CR");
    shown.Replace("\n", "CR");
    return shown;
}

CString CVantrelPreferencesPageGen::StoredTitleFormat(const CString& shown)
{
    CString stored = shown;
    stored.Replace("CR", "\n");
    return stored;
}

std::pair<int, CString> CVantrelPreferencesPageGen::FirstRangeError(const CString& previewSize, const CString& barsVert,
                                                                    const CString& barsHorz, int selectionWidth)
{
    if (!Within(std::atoll(previewSize.GetString()), 10, 100))
        return {kPreviewSize, "The show tab preview (%) must be between 10 and 100."};
    if (!Within(TextToInt(barsVert), 1, 5000))
        return {kGenBarsVert, "The vertical bars value must be between 1 and 5000."};
    if (!Within(TextToInt(barsHorz), 1, 5000))
        return {kGenBarsHorz, "The horizontal bars value must be between 1 and 5000."};
    if (!Within(selectionWidth, 2, 10))
        return {kSelectionWidth, "The selection border width for selected colors/fields must be between 2 and 10."};
    return {0, CString()};
}

void CVantrelPreferencesPageGen::FillControls()
{
    auto* grouping = dynamic_cast<CComboBox*>(GetDlgItem(kTimeGrouping));
    if (grouping)
    {
        grouping->ResetContent();
        for (int index = 0; index < kTimeRangeGroupCount; ++index)
            grouping->AddString(GetTimeRangeGroupName(index).GetString());
    }
    FillCombo(kHeadingType, {"Field names", "Descriptions", "Field names and descriptions"});
    FillCombo(kPreviewSize, {"10", "15", "20", "25", "30", "40", "50", "75", "100"});
    FillCombo(kMonthsOld, {"1", "2", "3", "6", "12", "24", "36"});
    FillCombo(kMaxWidth, {"25", "50", "75", "95", "100"});
    FillCombo(kGenBarsVert, {"50", "100", "200", "288", "500", "1000", "5000"});
    FillCombo(kGenBarsHorz, {"10", "20", "30", "50", "100"});
    FillCombo(kVertLabelLimit, {"10", "20", "30", "50", "75", "100"});
    FillCombo(kHorzLabelLimit, {"10", "20", "30", "50", "75", "100"});
    FillCombo(kBorderMax, {"100", "200", "300", "500", "1000"});
    FillCombo(kSelectionWidth, {"2", "3", "4", "5", "6", "7", "8", "9", "10"});
    FillCombo(kWidgetSize, {"6", "8", "10", "12", "14", "16"});
    FillCombo(kSituationsPerBar, {"1", "2", "3", "4", "5"});
    FillCombo(kGenLegendPct, {"0", "10", "15", "20", "25", "30", "40", "50"});
    for (int slot = 0; slot < 4; ++slot)
    {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kTitleControls[slot]));
        if (!combo)
            continue;
        combo->ResetContent();
        for (int code = 1; code <= kTitleFormatCount; ++code)
            combo->AddString(ShownTitleFormat(GetTitleFormatText(code)).GetString());
        // The tab and overview formats: a stored format outside the list becomes an item.
        const CString& shown = TextValue(kTitleKeys[slot]);
        if (slot < 2 && combo->FindStringExact(-1, shown.GetString()) == CB_ERR)
            combo->AddString(shown.GetString());
    }
    ShowMillisecondsBox();
    ShowSituationControls();
}

void CVantrelPreferencesPageGen::ShowMillisecondsBox()
{
    auto* grouping = dynamic_cast<CComboBox*>(GetDlgItem(kTimeGrouping));
    const int index =
        grouping && grouping->GetCurSel() != CB_ERR ? grouping->GetCurSel() : IntValue("VKTimeRangeGroupBy");
    ShowControl(kShowMilliseconds, index <= 0);
}

void CVantrelPreferencesPageGen::ShowSituationControls()
{
    const bool shown = IntValue("SituationsMode") != 0;
    ShowControl(kContrastSituations, shown);
    ShowControl(kSituationsPerBarLabel, shown);
    ShowControl(kSituationsPerBar, shown);
}

void CVantrelPreferencesPageGen::OnTimeGrouping()
{
    UpdateData(TRUE);
    ShowMillisecondsBox();
}

void CVantrelPreferencesPageGen::OnPreviews()
{
    UpdateData(TRUE);
    ShowControl(kPreviewSize, IntValue("Previews") != 0);
}

void CVantrelPreferencesPageGen::OnSituations()
{
    UpdateData(TRUE);
    ShowSituationControls();
}

BOOL CVantrelPreferencesPageGen::SaveChanges()
{
    // The sheet is gone: nothing is written.
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return FALSE;
    return CVantrelPreferencesPage::SaveChanges();
}

BOOL CVantrelPreferencesPageGen::CheckValues()
{
    const auto [control, message] = FirstRangeError(TextValue("PreviewSize"), TextValue("BarsPerPageVert"),
                                                    TextValue("BarsPerPageHorz"), IntValue("SelectionWidth"));
    if (!control)
        return TRUE;
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->SetActivePageIndex(kGenPageIndex);
    if (CWnd* field = GetDlgItem(control))
        field->SetFocus();
    ShowMessageBox(GetSafeHwnd(), message, MB_OK, CString(), 0, 0, TRUE);
    return FALSE;
}

void CVantrelPreferencesPageGen::BeforeWrite()
{
    // A format shown as read goes back as read, whatever letters it holds.
    for (int slot = 0; slot < 4; ++slot)
    {
        CString& value = TextValue(kTitleKeys[slot]);
        value = value == ShownTitleFormat(m_readFormats[slot]) ? m_readFormats[slot] : StoredTitleFormat(value);
    }
}

void CVantrelPreferencesPageGen::AfterSave()
{
    // The graph views read the ranking and selection formats under their names without "2".
    for (int slot = 1; slot <= 2; ++slot)
        if (CString(GraphTitleFormatKey(slot)) != GraphTitleFormatLoadKey(slot))
            CVantrelPreferences::SetString(GraphTitleFormatKey(slot), TextValue(GraphTitleFormatLoadKey(slot)), TRUE);
    auto* sheet = dynamic_cast<CVantrelPreferencesSheet*>(GetPropertySheet());
    auto* frame = sheet ? dynamic_cast<CMainFrame*>(sheet->GetParentWindow()) : nullptr;
    if (frame && IsWindow(frame->GetSafeHwnd()))
        frame->SetHeadingType(IntValue("HeadingType"));
    // The page's members show the formats again as the controls hold them.
    for (int slot = 0; slot < 4; ++slot)
        TextValue(kTitleKeys[slot]) = ShownTitleFormat(TextValue(kTitleKeys[slot]));
}

PreferencesPageLayout CVantrelPreferencesPageGen::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kJobTitleFormatLabel, kJobTitleFormat},
                   {kHeadingTypeLabel, kHeadingType, kApplyHeadingToMW},
                   {kPreviews, kPreviewSize, kMonthsOldLabel, kMonthsOld},
                   {kTablesCaption},
                   {kThousands, kGradients, kCheckTruncation},
                   {kShowColumnMenu, kDblClkStack},
                   {kMaxWidthLabel, kMaxWidth},
                   {kGroupCaption},
                   {kGraphTitleFormatLabel, kGraphTitleFormat},
                   {kRankingsTitleFormatLabel, kRankingsTitleFormat},
                   {kSelectionTitleFormatLabel, kSelectionTitleFormat},
                   {kTimeGroupingLabel, kTimeGrouping},
                   {kBarsVertLabel, kGenBarsVert, kBarsHorzLabel, kGenBarsHorz},
                   {kXAxisCaption, kXAxisDates, kShowMilliseconds, kXAxisTips},
                   {kVertLabelLimitLabel, kVertLabelLimit, kHorzLabelLimitLabel, kHorzLabelLimit},
                   {kBarsCaption, kAutoScaling, kHatchings},
                   {kSelectionWidthLabel, kSelectionWidth, kBorderMaxLabel, kBorderMax},
                   {kWidgetsCaption, kEnableWidgets, kWidgetSizeLabel, kWidgetSize},
                   {kSituations, kContrastSituations, kSituationsPerBarLabel, kSituationsPerBar},
                   {kEnforceLegendWidth, kLegendPctLabel, kGenLegendPct}};
    return layout;
}
