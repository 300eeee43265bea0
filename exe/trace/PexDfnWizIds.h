#pragma once
// Templates, titles and controls of the trace definition wizard.

namespace PexDfnWizIds
{
constexpr unsigned int kCaption = 5843;

constexpr unsigned int kWelcomeTemplate = 3242;
constexpr unsigned int kTypeTemplate = 612;
constexpr unsigned int kTraceOptionsTemplate = 3141;
constexpr unsigned int kStatsOptionsTemplate = 3142;
constexpr unsigned int kProfileOptionsTemplate = 587;
constexpr unsigned int kMIOptionsTemplate = 580;
constexpr unsigned int kMISelectionTemplate = 579;
constexpr unsigned int kEventSelectionTemplate = 572;
constexpr unsigned int kJobTaskOptionsTemplate = 576;
constexpr unsigned int kJobSelectionTemplate = 575;
constexpr unsigned int kTaskSelectionTemplate = 594;
constexpr unsigned int kPgmSelectionTemplate = 589;
constexpr unsigned int kFinishTemplate = 574;

constexpr unsigned int kTitleWelcome = 5333;
constexpr unsigned int kTitleType = 5332;
constexpr unsigned int kTitleTraceOptions = 5331;
constexpr unsigned int kTitleStatsOptions = 5327;
constexpr unsigned int kTitleProfileOptions = 5325;
constexpr unsigned int kTitleJobTaskOptions = 5321;
constexpr unsigned int kTitleFinish = 5330;

// Shared by several pages.
constexpr int kCaptionText = 1770;
constexpr int kNameLabel = 1741;
constexpr int kName = 4068;
constexpr int kTextLabel = 3379;
constexpr int kText = 4075;
constexpr int kThreadLabel = 3077;
constexpr int kThreadOption = 2075;
constexpr int kListAllJobs = 2077;

// Type page.
constexpr int kTypeStats = 2821;
constexpr int kTypeProfile = 1708;
constexpr int kTypeTrace = 1709;
constexpr int kTypeDescription = 3542;

// Statistics options.
constexpr int kDtaOrgLabel = 3268;
constexpr int kDtaOrgFlat = 2832;
constexpr int kDtaOrgHier = 2834;
constexpr int kPgmBktLabel = 3078;
constexpr int kPgmBktEvt = 2076;
constexpr int kStatsSpecificEvents = 1612;

// Profile options.
constexpr int kProfileIntervalLabel = 1752;
constexpr int kProfileInterval = 4041;
constexpr int kProfileRange = 3236;
constexpr int kProfileVary = 1587;

// Trace options.
constexpr int kTraceTextLabel = 3341;
constexpr int kTraceText = 4073;
constexpr int kTraceEventsLabel = 2831;
constexpr int kTraceSpecificEvents = 1588;
constexpr int kTrcCallRtn = 1589;
constexpr int kTrcBasic = 1590;
constexpr int kTrcDskIO1 = 1591;
constexpr int kTrcDskIO2 = 1592;
constexpr int kTrcDskSvr = 1593;
constexpr int kTrcDskStg = 1594;
constexpr int kTrcVrtAdr = 1595;
constexpr int kTrcPgmAct = 1596;
constexpr int kTrcFileOpen = 1597;
constexpr int kTrcPrfDta = 1598;
constexpr int kTrcTaskSwt = 1599;
constexpr int kTrcHeap = 1600;
constexpr int kMaxStgLabel = 3605;
constexpr int kMaxStg = 4197;
constexpr int kMaxStgUnit = 7365;
constexpr int kTrcFullLabel = 2826;
constexpr int kTrcFullStop = 2838;
constexpr int kTrcFullWrap = 2904;
constexpr int kTraceThreadOption = 7367;
constexpr int kTraceIntervalLabel = 2166;
constexpr int kTraceInterval = 1692;
constexpr int kTraceIntervalUnit = 3609;
constexpr int kTraceVary = 7366;
constexpr int kTraceListAllJobs = 7301;

// Job and task options.
constexpr int kJobLabel = 7380;
constexpr int kJobOption = 1231;
constexpr int kTaskLabel = 7381;
constexpr int kTaskOption = 1232;

// Summary.
constexpr int kSummaryCaption = 1740;
constexpr int kSummary = 4109;
} // namespace PexDfnWizIds
