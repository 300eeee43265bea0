#pragma once
// The preferences sheet's icon and the "Generate Reports" page's template and controls.

namespace PreferencesIds
{
constexpr unsigned int kSheetIcon = 5116;
constexpr int kReportPageIndex = 16;
constexpr unsigned int kReportTemplate = 4598;
constexpr int kReportDir = 2704;
constexpr int kReportDirLabel = 2703;
constexpr int kBrowseReportDir = 1300;
constexpr int kEmptyReportDir = 1071;
constexpr int kIFSDir = 7071;
constexpr int kIFSDirLabel = 7074;
constexpr int kUpload = 2969;
constexpr int kPDF = 3087;
constexpr int kEmail = 3088;
constexpr int kEmailAddress = 4083;
constexpr int kPages = 4231;
constexpr int kPagesLabel = 3677;
constexpr int kDebug = 2965;
constexpr int kDebug2 = 2968;
constexpr int kTimeGrouping = 1312;
constexpr int kTimeGroupingLabel = 2252;
constexpr int kBarsVert = 1570;
constexpr int kBarsVertLabel = 2117;
constexpr int kBarsHorz = 4127;
constexpr int kBarsHorzLabel = 2119;
constexpr int kAlwaysShowLegend = 1638;
constexpr int kLegendPct = 4128;
constexpr int kLegendPctLabel = 2121;
constexpr int kHatchings = 1434;
constexpr int kSituations = 1648;
constexpr int kContrastSituations = 1649;
constexpr int kSituationsPerBar = 1313;
constexpr int kSituationsPerBarLabel = 2159;
constexpr int kEachASP = 1639;
constexpr int kRepeat = 4232;
constexpr int kRepeatLabel = 3678;
constexpr int kMultiplesIndividually = 2967;
constexpr int kGraphLvl2 = 1640;
constexpr int kGraphLvl3 = 1641;
} // namespace PreferencesIds
