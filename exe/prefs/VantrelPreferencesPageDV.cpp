#include "VantrelPreferencesPageDV.h"

#include "CComboBox.h"
#include "PreferenceDefaults.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageDV, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageDV, CVantrelPreferencesPage)
ON_BN_CLICKED(kUseExistingDV, OnDependentBox)
ON_BN_CLICKED(kRefreshRealTime, OnDependentBox)
END_MESSAGE_MAP()

namespace
{
// The graph's own Y1 fields.
constexpr const char* kOwnSortFields = "SORTY1FIELDS";
constexpr const char* kRefreshTip =
    "If checked, then graphs opened for collections that are still running in Vorsker and ZYV will be automatically "
    "refreshed every N seconds in order to retrieve new data.";

constexpr PreferenceField kDVFields[] = {
    {"JobUseExistingDataViewer", PreferenceField::Check, kUseExistingDV, 0,
     "If checked, then when opening graphs or tables an existing Data Viewer will be reused if one is available.",
     PreferenceDefaults::kJobUseExistingDataViewer, nullptr},
    {"SegregateDataViewer", PreferenceField::Radio, kSegregateNone, 0,
     "Use this option if you do not wish to group your reports by LPAR names.", 0, nullptr},
    {"MaximizeDV", PreferenceField::Check, kMaximizeDV, 0,
     "If checked, then Data Viewers will be maximized by default.", PreferenceDefaults::kMaximizeDV, nullptr},
    {"RefreshRealTimeData", PreferenceField::Check, kRefreshRealTime, 0, kRefreshTip, 0, nullptr},
    {"RefreshSeconds", PreferenceField::Text, kRefreshSeconds, 0, kRefreshTip, 0, "10"},
    {"ShowNewRealTimeData", PreferenceField::Check, kShowNewRealTime, 0,
     "If checked, then graphs opened for collections that are still running in Vorsker and ZYV will be automatically "
     "scrolled to the end of the available data.",
     0, nullptr},
    {"TimeGroupingOverride", PreferenceField::Check, kTimeGroupingOverride, 0,
     "If checked, then when drilling down into a graph for a selected thread/job over time, the collected interval "
     "size time range grouping will be used instead of the default time range grouping.",
     1, nullptr},
    {"GenericJobPrecision", PreferenceField::Text, kGenericPrecision, kGenericPrecisionLabel,
     "This value indicates how many characters should make up the generic name for the groupings used by Vantrel.  "
     "The start position value determines from where within the name this number of characters are used.",
     0, "6"},
    {"GenJobStart", PreferenceField::Text, kGenericStart, kGenericStartLabel,
     "This value indicates the starting character within the generic name (typically 1.)  For example: If you have "
     "names that commonly end in a certain set of characters starting at position 4 you may want to change this "
     "setting.",
     0, "1"},
    {"DiskSortField", PreferenceField::ComboExact, kDiskSortField, kDiskSortFieldLabel,
     "In any disk rankings graphs provide the desired field to use when sorting the results.  This setting is used to "
     "control which field the results are to be sorted by (all in descending sequence.)",
     0, kOwnSortFields},
    {"RankingsN", PreferenceField::Text, kRankingsN, kRankingsNLabel,
     "This indicates the maximum number of rows to include in the result set on rankings graphs.", 0, "2000"},
    {"TreeMax", PreferenceField::Text, kTreeMax, kTreeMaxLabel,
     "This is the maximum allowed rows for tree tables.  Beyond that the tree table report can't be created.", 0,
     "30000"},
    {"TreeMax2", PreferenceField::Text, kTreeMax2, kTreeMax2Label,
     "This is the limit for tree table reports where a warning is shown if exceeded.", 0, "3000"},
};
} // namespace

CVantrelPreferencesPageDV::CVantrelPreferencesPageDV()
    : CVantrelPreferencesPage(kDVTemplate, "CVantrelPreferencesPageDV", kDVFields)
{
}

UINT CVantrelPreferencesPageDV::GetTemplateID() const
{
    return kDVTemplate;
}

void CVantrelPreferencesPageDV::FillControls()
{
    AddToolTip(kSegregateLPAR,
               "Use this option if you wish to group your reports by LPAR names.  Two LPAR names will be shown in this "
               "format [current system / collected on system].",
               0);
    AddToolTip(kSegregateLibrary,
               "Use this option if you wish to group your reports by LPAR names and library name.  Two LPAR names "
               "will be shown in this format [current system / collected on system].  The library name on the current "
               "system where the data resides will also be shown.",
               0);
    FillCombo(kDiskSortField, {kOwnSortFields});
    FillCombo(kRankingsN, {"100", "500", "1000", "2000", "5000", "10000"});
    FillCombo(kGenericPrecision, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    FillCombo(kGenericStart, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    // A stored field the list lacks becomes an item of its own.
    const CString stored = TextValue("DiskSortField");
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kDiskSortField));
        combo && !stored.IsEmpty() && combo->FindStringExact(-1, stored.GetString()) == CB_ERR)
        combo->AddString(stored.GetString());
}

void CVantrelPreferencesPageDV::RefreshControlStates()
{
    UpdateData(TRUE);
    const bool refresh = IntValue("RefreshRealTimeData") != 0;
    EnableControl(kRefreshSeconds, refresh);
    EnableControl(kShowNewRealTime, refresh);
    const bool reuse = IntValue("JobUseExistingDataViewer") != 0;
    for (int id : {kSegregateGroup, kSegregateNone, kSegregateLPAR, kSegregateLibrary})
        EnableControl(id, reuse);
    UpdateData(FALSE);
}

void CVantrelPreferencesPageDV::OnDependentBox()
{
    RefreshControlStates();
}

PreferencesPageLayout CVantrelPreferencesPageDV::GetPageLayout() const
{
    PreferencesPageLayout layout;
    layout.rows = {{kUseExistingDV},
                   {kSegregateGroup, kSegregateNone, kSegregateLPAR, kSegregateLibrary},
                   {kMaximizeDV},
                   {kRankingsNLabel, kRankingsN},
                   {kRefreshRealTime, kRefreshSeconds},
                   {kShowNewRealTime},
                   {kTimeGroupingOverride},
                   {kDiskSortFieldLabel, kDiskSortField},
                   {kGenericPrecisionLabel, kGenericPrecision, kGenericStartLabel, kGenericStart},
                   {kTreeMaxLabel, kTreeMax},
                   {kTreeMax2Label, kTreeMax2}};
    return layout;
}
