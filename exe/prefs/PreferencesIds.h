#pragma once
// The preferences sheet's icon, and each page's row, template and controls.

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

// Controls that several pages' templates hold under the same id.
constexpr int kGroupCaption = 1770;

// "Graph Flyovers"
constexpr int kFlyoversPageIndex = 2;
constexpr unsigned int kFlyoversTemplate = 4738;
constexpr int kVKFlyovers = 7392;
constexpr int kVKFlyoversLabel = 7391;
constexpr int kCSFlyovers = 7394;
constexpr int kCSFlyoversLabel = 7393;
constexpr int kGVFlyovers = 7396;
constexpr int kGVFlyoversLabel = 7395;
constexpr int kOtherFlyovers = 7398;
constexpr int kOtherFlyoversLabel = 2217;

// "Scheduling"
constexpr int kSchedPageIndex = 6;
constexpr unsigned int kSchedTemplate = 3370;
constexpr int kSchedDays = 2661;
constexpr int kSchedDaysLabel = 2374;
constexpr int kSchedHours = 4138;
constexpr int kSchedHoursLabel = 2375;
constexpr int kSchedDaysSign = 7288;
constexpr int kSchedHoursSign = 7289;
constexpr int kSchedDaysUnit = 3269;
constexpr int kSchedHoursUnit = 3273;

// "Tips"
constexpr int kTipsPageIndex = 14;
constexpr unsigned int kTipsTemplate = 4479;
constexpr int kTipInitialDelay = 4070;
constexpr int kTipVisibleDelay = 4071;
constexpr int kTipReshowDelay = 4072;
constexpr int kTipMaxChars = 4073;
constexpr int kTipMaxWidth = 4074;
constexpr int kTipInitialDelayLabel = 2061;
constexpr int kTipVisibleDelayLabel = 2062;
constexpr int kTipReshowDelayLabel = 2063;
constexpr int kTipMaxCharsLabel = 2064;
constexpr int kTipMaxCharsUnit = 2065;
constexpr int kTipInitialDelayUnit = 2066;
constexpr int kTipVisibleDelayUnit = 2067;
constexpr int kTipReshowDelayUnit = 2068;
constexpr int kTipMaxWidthLabel = 2069;
constexpr int kTipMaxWidthUnit = 2070;
constexpr int kIncludeAllY2 = 7057;
constexpr int kIncludeOnlyNumbered = 7058;
constexpr int kHideToolbarTips = 7059;
constexpr int kHideTableTips = 7060;
constexpr int kHideTreeTips = 7061;
constexpr int kHideGraphTips = 7062;
constexpr int kHideLegendTips = 7064;
constexpr int kHideMDITips = 7065;
constexpr int kTipIncludeJobDetails = 7066;
constexpr int kHideGUITips = 7067;
constexpr int kHideStatusBarTips = 7068;

// "Copy/Export"
constexpr int kClipboardPageIndex = 5;
constexpr unsigned int kClipboardTemplate = 4469;
constexpr int kCopyCSV = 7389;
constexpr int kCopyQuotes = 7390;
constexpr int kCopyHeadings = 7387;
constexpr int kCopyMultilines = 7388;
constexpr int kCopyVisible = 1954;
constexpr int kCopyAll = 7301;
constexpr int kCopyTree = 1957;
constexpr int kTableBorder = 7384;
constexpr int kTablePadding = 7385;
constexpr int kTableSpacing = 7386;
constexpr int kExportAll = 7302;
constexpr int kTableBorder2 = 7391;
constexpr int kTablePadding2 = 7392;
constexpr int kTableSpacing2 = 7393;
constexpr int kTableBorderLabel = 3019;
constexpr int kTablePaddingLabel = 3020;
constexpr int kTableSpacingLabel = 3021;
constexpr int kTableBorder2Label = 3022;
constexpr int kTablePadding2Label = 3023;
constexpr int kTableSpacing2Label = 3024;
constexpr int kExportCaption = 3542;
constexpr int kCopyTableCaption = 7407;
constexpr int kExportTableCaption = 7408;

// "Data Viewer"
constexpr int kDVPageIndex = 9;
constexpr unsigned int kDVTemplate = 4470;
constexpr int kUseExistingDV = 1596;
constexpr int kMaximizeDV = 1495;
constexpr int kRefreshRealTime = 1589;
constexpr int kRefreshSeconds = 4285;
constexpr int kShowNewRealTime = 1641;
constexpr int kGenericPrecision = 1211;
constexpr int kGenericPrecisionLabel = 3158;
constexpr int kGenericStart = 1212;
constexpr int kGenericStartLabel = 3443;
constexpr int kTimeGroupingOverride = 1680;
constexpr int kSegregateGroup = 1919;
constexpr int kSegregateNone = 1689;
constexpr int kSegregateLPAR = 1690;
constexpr int kSegregateLibrary = 1691;
constexpr int kDiskSortField = 1204;
constexpr int kDiskSortFieldLabel = 3806;
constexpr int kTreeMax = 4286;
constexpr int kTreeMaxLabel = 3159;
constexpr int kTreeMax2 = 4287;
constexpr int kTreeMax2Label = 3160;
constexpr int kRankingsN = 1205;
constexpr int kRankingsNLabel = 3807;

// "MDI tabs"
constexpr int kTabsPageIndex = 15;
constexpr unsigned int kTabsTemplate = 4585;
constexpr int kTabsModeGroup = 7016;
constexpr int kTabsClassic = 2764;
constexpr int kTabsUngrouped = 2765;
constexpr int kTabsGrouped = 2766;
constexpr int kTabsActiveClose = 1716;
constexpr int kTabsColors = 1718;
constexpr int kTabsMenu = 1719;
constexpr int kTabsSwap = 1720;
constexpr int kTabsIcons = 1722;
constexpr int kTabsBottomLabels = 1723;
constexpr int kTabsMoveRCViews = 1724;
constexpr int kTabsOnLeft = 1725;
constexpr int kTabsMinWidth = 7333;
constexpr int kTabsMinWidthLabel = 7332;
constexpr int kTabsMaxTile = 7395;
constexpr int kTabsMaxTileLabel = 7334;
constexpr int kTabsNCWidth = 7396;
constexpr int kTabsNCWidthLabel = 7335;

// "Display - Advanced"
constexpr int kAdvancedPageIndex = 1;
constexpr unsigned int kAdvancedTemplate = 4663;
constexpr int kDimBackgrounds = 1426;
constexpr int kDimPct = 7405;
constexpr int kDimPctLabel = 2312;
constexpr int kShowTablePos = 1425;
constexpr int kShowXAxisLabels = 4446;
constexpr int kShowY2Axis = 1714;
constexpr int kHideTimeBreaks = 1442;
constexpr int kGraphFontSize = 7404;
constexpr int kGraphFontSizeLabel = 2310;
constexpr int kUseVarWidths = 1697;
constexpr int kGraphHistAsc = 1517;
constexpr int kMinZoomBars = 4426;
constexpr int kMinZoomBarsLabel = 2331;
constexpr int kMouseWheelPct = 4205;
constexpr int kMouseWheelPctLabel = 2190;
constexpr int kGrippers = 1479;
constexpr int kFloat = 1480;
constexpr int kPaneMsgBar = 1481;
constexpr int kMinPaneHeight = 7376;
constexpr int kMinPaneHeightLabel = 2311;
constexpr int kGraphsPane = 1472;
constexpr int kObjectsPane = 1523;
constexpr int kIFSPane = 1474;
constexpr int kActiveJobsPane = 1475;
constexpr int kOutputQueuesPane = 7062;
constexpr int kSpoolFilesPane = 1520;
constexpr int kObjectLocksPane = 1521;
constexpr int kUserProfilesPane = 1522;
constexpr int kAutoHide = 7168;
constexpr int kFindPaneDV = 1473;
constexpr int kDataPaneDV = 1476;
constexpr int kActiveJobsPaneDV = 1477;
constexpr int kAltPaneDV = 1478;
constexpr int kAutoHideDV = 7169;
constexpr int kSelectAllPanes = 6;
constexpr int kClearAllPanes = 7;
constexpr int kPanesCaption = 3543;
constexpr int kMainPanesCaption = 3542;
constexpr int kViewerPanesCaption = 1771;
} // namespace PreferencesIds
