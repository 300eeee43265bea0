#pragma once
// The Frestel collection wizard's templates and controls in the resource library.
namespace FrestelWizIds
{
inline constexpr unsigned kSheetTemplate = 5843;
inline constexpr unsigned kWelcomeTemplate = 4080;
inline constexpr unsigned kConnectionTemplate = 3853;
inline constexpr unsigned kBasicOptionsTemplate = 3516;
inline constexpr unsigned kNMONOptionsTemplate = 3943;
inline constexpr unsigned kAdvancedTemplate = 3096;
inline constexpr unsigned kFinishTemplate = 3935;

// Welcome.
inline constexpr int kIntroduction = 1770;
inline constexpr int kCollectAdvisor = 3042;
inline constexpr int kCollectNMON = 3043;
// Connection.
inline constexpr int kPartitionList = 2494;
inline constexpr int kSelectedSystems = 4359;
// Basic options.
inline constexpr int kDataPath = 4210;
inline constexpr int kDuration = 4082;
inline constexpr int kDurationUnits = 1198;
inline constexpr int kInterval = 4149;
inline constexpr int kDescription = 4073;
inline constexpr int kShowAdvanced = 1350;
// The basic page's controls shown only for nmon.
inline constexpr int kNMONOnlyControls[] = {1731, 3480, kInterval, 3046, 3341, kDescription, kShowAdvanced};
// Nmon options.
inline constexpr int kNameModeOwn = 2647;
inline constexpr int kNameModeGiven = 2664;
inline constexpr int kCommand = 4017;
inline constexpr int kFileName = 4024;
inline constexpr int kProcesses = 2779;
inline constexpr int kCPUFilterLabel = 3226;
inline constexpr int kCPUFilter = 4035;
inline constexpr int kCPUFilterUnit = 3227;
inline constexpr int kDiskServiceTimes = 1403;
inline constexpr int kDiskVolumeGroups = 1404;
inline constexpr int kUseDiskFilter = 1402;
inline constexpr int kDiskFilter = 4078;
inline constexpr int kUseDiskGroups = 2780;
inline constexpr int kDiskGroupsFile = 4079;
// Not on the nmon page: a focus there does nothing.
inline constexpr int kMaxIntervals = 4154;
// Advanced options.
inline constexpr int kUTCTime = 2786;
inline constexpr int kRaw = 2787;
inline constexpr int kPaging = 2788;
inline constexpr int kMemPages = 2790;
inline constexpr int kNFS = 1460;
inline constexpr int kNFSv4 = 1461;
inline constexpr int kWLM1 = 1463;
inline constexpr int kWLM2 = 1466;
inline constexpr int kFC = 2789;
inline constexpr int kSEA = 1462;
inline constexpr int kLARGE = 1459;
inline constexpr int kAsyncIO = 1456;
// Finish.
inline constexpr int kSummaryHeader = 1643;
inline constexpr int kSummary = 4109;

// The partition-data views' commands that open the wizard.
inline constexpr unsigned kStartWizardView = 33287;
inline constexpr unsigned kStartWizardModal = 33551;
} // namespace FrestelWizIds
