#pragma once
// Folder types, component types and menus of the partition-data folders.
namespace PartitionDataIds
{
// Components served by code "ZR".
inline constexpr int kConnectionsComponentType = 3;
inline constexpr int kZebrunComponentType = 4;
inline constexpr int kPellorComponentType = 10;
inline constexpr int kFrestelComponentType = 14;
inline constexpr int kNmonComponentType = 22;
inline constexpr const char* kComponentCode = "ZR";

// Folder types.
inline constexpr int kNmonLibrariesType = 0;
inline constexpr int kAnalysisDatabaseType = 1;
inline constexpr int kGeneralType = 8;
inline constexpr int kPellorRootType = 350;
inline constexpr int kNmonCollectionLibraryType = 507;
inline constexpr int kMappingsType = 494;
inline constexpr int kMonitorsType = 523;
inline constexpr int kMonitorJobType = 526;
inline constexpr int kMappingType = 21;
inline constexpr int kDiskFreeSpaceType = 606;
inline constexpr int kNmonRootType = 614;
inline constexpr int kRepositoryType = 615;
inline constexpr int kNmonRepositoryType = 616;
inline constexpr int kOvelkRepositoryType = 608;
inline constexpr int kAdvisorRepositoryType = 613;

// Context menus of the resource library.
inline constexpr unsigned kNmonCollectionMenu = 5064;
inline constexpr unsigned kNmonRootMenu = 5068;
inline constexpr unsigned kNmonAnalysisMenu = 5098;
inline constexpr unsigned kOvelkMenu = 5100;
inline constexpr unsigned kAdvisorMenu = 5101;
inline constexpr unsigned kMappingsMenu = 5203;
inline constexpr unsigned kMappingMenu = 5204;
// The mappings folder's commands: a new disk mapping, the reset of its manager files.
inline constexpr unsigned kCreateDiskMappingCommand = 33302;
inline constexpr unsigned kResetDiskMappingCommand = 33448;
// A mapping's commands: made the default, its building job ended.
inline constexpr unsigned kDefaultMappingCommand = 33446;
inline constexpr unsigned kEndMappingJobCommand = 33304;
// The directory monitor's trace on and off; a command whose feature is gone.
inline constexpr unsigned kMonitorTraceOnCommand = 37198;
inline constexpr unsigned kMonitorTraceOffCommand = 37200;
inline constexpr unsigned kDisplayMonitorTraceCommand = 37202;
inline constexpr unsigned kDeleteMonitorTraceCommand = 37361;
// Monitored directories: removed, their files' links.
inline constexpr unsigned kRemoveMonitoredDirsCommand = 37355;
inline constexpr unsigned kMonitoredDirLinksCommand = 37356;
inline constexpr unsigned kRemovedFeatureCommand = 33580;
// The analysis system chosen again.
inline constexpr unsigned kChooseAnalysisSystemCommand = 33512;
// The partition's server scripts checked and installed when needed.
inline constexpr unsigned kCheckServerScriptsCommand = 33516;
inline constexpr unsigned kHostNmonAnalysisMenu = 5211;
inline constexpr unsigned kHostAdvisorMenu = 5212;
inline constexpr unsigned kGenericAnalysisMenu = 5217;
inline constexpr unsigned kTovkConfigMenu = 5218;
inline constexpr unsigned kTovkUtilMenu = 5219;
inline constexpr unsigned kMonitorsMenu = 5234;
inline constexpr unsigned kMonitorJobMenu = 5235;
// A monitored directory's row and a library of nmon collections.
inline constexpr unsigned kMonitoredDirMenu = 5241;
inline constexpr unsigned kNmonLibraryMenu = 5242;
// The configuration summary and its device folders: their capture made again.
inline constexpr unsigned kConfigurationMenu = 5387;
inline constexpr unsigned kRebuildConfigurationCommand = 33510;

// Icons.
inline constexpr int kMonitoredLibIcon = 5236;
inline constexpr int kNmonLibraryIcon = 5066;
inline constexpr int kTovkLibraryIcon = 5220;
inline constexpr int kMappingIcon = 1284;
inline constexpr int kPellorRootIcon = 5194;

// Where a QWCRDTAA receiver's value starts; the most rows a host table listing reads.
inline constexpr int kDataAreaValueOffset = 36;
inline constexpr int kMaximumListRows = 10000;
} // namespace PartitionDataIds
