#pragma once
// Templates, titles and controls of the start-trace-collection wizard.

namespace PexWizCollectionIds
{
constexpr unsigned int kCaption = 5843;

constexpr unsigned int kWelcomeTemplate = 508;
constexpr unsigned int kTypeTemplate = 501;
constexpr unsigned int kCPUTemplate = 502;
constexpr unsigned int kCPUHotspotsTemplate = 503;
constexpr unsigned int kDiskTemplate = 505;
constexpr unsigned int kTypeSelectionTemplate = 507;
constexpr unsigned int kOptionsTemplate = 491;
constexpr unsigned int kTraceOptionsTemplate = 500;
constexpr unsigned int kFinishTemplate = 488;
constexpr unsigned int kAdvancedTemplate = 493;

constexpr unsigned int kTitleWelcome = 5281;
constexpr unsigned int kTitleQuestion = 5280;
constexpr unsigned int kTitleTypeSelection = 5273;
constexpr unsigned int kTitleOptions = 5279;
constexpr unsigned int kTitleFinish = 5277;
constexpr unsigned int kReleaseMismatch = 635;
constexpr unsigned int kSmallIcon = 4611;

constexpr int kText = 1770;
constexpr int kFinishText = 4109;

// Welcome.
constexpr int kModeLabel = 3542;
constexpr int kModeGuided = 1636;
constexpr int kModeOptions = 1637;
// Problem area, CPU, hot spots, disk: the first radio button of each group.
constexpr int kProblemArea = 2665;
constexpr int kCPUOption = 2832;
constexpr int kHotspotOption = 2911;
constexpr int kDiskOption = 1658;

// Options page.
constexpr int kShipped = 1601;
constexpr int kUserDefined = 1602;
constexpr int kDefinitionLabel = 3200;
constexpr int kDefinition = 2080;
constexpr int kViewDefinition = 1603;
constexpr int kStandby = 1604;
constexpr int kNameLabel = 3201;
constexpr int kName = 4068;
constexpr int kLibraryLabel = 3202;
constexpr int kLibrary = 4069;
constexpr int kDescriptionLabel = 3203;
constexpr int kDescription = 4075;
constexpr int kDurationLabel = 3204;
constexpr int kDuration = 4076;
constexpr int kDurationRange = 3205;
constexpr int kMaxDataLabel = 3206;
constexpr int kMaxData = 4077;
constexpr int kMaxDataRange = 3207;
constexpr int kMaxEventsLabel = 3208;
constexpr int kMaxEvents = 4078;
constexpr int kMaxEventsRange = 3209;
constexpr int kIntervalSampling = 1605;
constexpr int kIntervalLabel = 3210;
constexpr int kInterval = 4079;
constexpr int kIntervalRange = 3211;
constexpr int kAdvancedLabel = 3212;
constexpr int kAdvanced = 1606;
constexpr int kScheduleLabel = 3213;
constexpr int kSchedule = 1607;
constexpr int kScheduleText = 3214;

// Trace options: the first radio button of each group comes first.
constexpr int kJobGroup = 2030;
constexpr int kAllJobs = 2023;
constexpr int kListOfJobs = 2806;
constexpr int kNoJobs = 2034;
constexpr int kTaskGroup = 2029;
constexpr int kAllTasks = 2026;
constexpr int kListOfTasks = 2027;
constexpr int kNoTasks = 2028;

// Advanced options.
constexpr int kJobQueue = 4080;
constexpr int kJobQueueLib = 4081;
constexpr int kPriority = 4082;
constexpr int kThreads = 4083;
constexpr int kCollectSystemInfo = 2081;
constexpr int kWrapTrace = 2082;
constexpr int kPMCOFormat = 2083;
constexpr int kFilter = 2084;
constexpr int kViewFilter = 1608;
constexpr int kEndData = 2085;
} // namespace PexWizCollectionIds
