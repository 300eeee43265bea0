#pragma once
// Ids of the disk-collection wizard: its page templates and the controls its pages
// exchange with the wizard record.

namespace QXStrWizIds
{
constexpr unsigned int kCaption = 5843;
constexpr unsigned int kWelcomeTemplate = 3319;
constexpr unsigned int kBasicDefinitionTemplate = 3327;
constexpr unsigned int kAdvancedTemplate = 3336;
constexpr unsigned int kDiskSelectionTemplate = 3338;
constexpr unsigned int kFinishDefinitionTemplate = 3330;
constexpr unsigned int kBasicStartTemplate = 3321;
constexpr unsigned int kTerminationTemplate = 3322;
constexpr unsigned int kFinishStartTemplate = 3323;

constexpr int kHeader = 1770;
// Basic options.
constexpr int kDefinitionName = 4077;
constexpr int kDescription = 4075;
constexpr int kCollectionType = 1318;
constexpr int kInterval = 4082;
constexpr int kDynamicInterval = 7378;
constexpr int kObjectInfoLabel = 3702;
constexpr int kObjectInfo = 1264;
constexpr int kConditionalLabel = 3426;
constexpr int kConditional = 1207;
constexpr int kConditionKind = 1238;
constexpr int kOperator = 1239;
constexpr int kRangeLow = 4276;
constexpr int kRangeAnd = 7379;
constexpr int kValue = 2633;
constexpr int kValueUnit = 3579;
constexpr int kShowAdvanced = 1350;
constexpr int kDefinitionCombo = 1196;
constexpr int kGeneratedName = 2647;
constexpr int kNamed = 2664;
constexpr int kCollectionName = 4024;
constexpr int kLibrary = 4181;
constexpr int kSchedule = 1146;
constexpr int kScheduleText = 3763;
// Advanced options.
constexpr int kAtCollectionEnd = 2605;
constexpr int kAtIntervalEnd = 2608;
constexpr int kFileThresholdSystem = 2607;
constexpr int kFileThresholdOverride = 2719;
constexpr int kFileThresholdLabel = 3420;
constexpr int kFileThreshold = 4103;
constexpr int kSystemThresholdSystem = 2841;
constexpr int kSystemThresholdOverride = 2842;
constexpr int kSystemThresholdLabel = 3824;
constexpr int kSystemThreshold = 4357;
// Disk selection.
constexpr int kAllPools = 2643;
constexpr int kSystemPool = 2645;
constexpr int kPoolDeviceChoice = 2614;
constexpr int kPoolListChoice = 2617;
constexpr int kBrowseDevices = 2615;
constexpr int kPoolDevice = 1550;
constexpr int kBrowsePools = 2618;
constexpr int kPoolList = 2619;
constexpr int kAllUnits = 2621;
constexpr int kUnitListChoice = 2876;
constexpr int kBrowseUnits = 1046;
constexpr int kUnitList = 3891;
constexpr int kAllMemoryPools = 2747;
constexpr int kOneMemoryPool = 2749;
constexpr int kBrowseMemoryPools = 1045;
constexpr int kMemoryPool = 2623;
// Termination.
constexpr int kEndOnDisk = 1650;
constexpr int kDiskSpace = 2594;
constexpr int kDiskUnit = 2592;
constexpr int kEndOnIntervals = 1467;
constexpr int kIntervals = 4154;
constexpr int kEndOnTime = 1679;
constexpr int kTime = 1880;
constexpr int kTimeUnit = 2593;
// Finish.
constexpr int kFinishText = 4109;
constexpr int kSubmitOptions = 2800;
} // namespace QXStrWizIds
