#pragma once
// Templates, icons, controls and commands of the nmon import and monitored-directory dialogs.
namespace PartitionImportIds
{
// The monitored-directory dialog.
inline constexpr unsigned kMonitorDirDialog = 4608;
inline constexpr unsigned kMonitorDirIcon = 5118;
inline constexpr unsigned kMonitorDirIntro = 1770;
inline constexpr unsigned kMonitorDirNote = 3542;
inline constexpr unsigned kMonitorLibraryLabel = 3573;
inline constexpr unsigned kLibraryEdit = 4182;
inline constexpr unsigned kColPrefixLabel = 7073;
inline constexpr unsigned kColPrefixEdit = 7070;
inline constexpr unsigned kIfsDirLabel = 7074;
inline constexpr unsigned kIfsDirEdit = 7071;
inline constexpr unsigned kIfsPrefixLabel = 2806;
inline constexpr unsigned kIfsPrefixEdit = 7072;
inline constexpr unsigned kModeLabel = 2357;
inline constexpr unsigned kModeCombo = 2359;
inline constexpr unsigned kIfsDaysLabel = 2808;
inline constexpr unsigned kIfsDaysEdit = 7077;
inline constexpr unsigned kDbDaysLabel = 2810;
inline constexpr unsigned kDbDaysEdit = 7078;
inline constexpr unsigned kMappingLabel = 3593;
inline constexpr unsigned kMappingEdit = 7075;

// The import dialog.
inline constexpr unsigned kImportDialog = 747;
inline constexpr unsigned kImportIcon = 5888;
inline constexpr unsigned kImportLibraryLabel = 3556;
inline constexpr unsigned kImportLibraryEdit = 4178;
inline constexpr unsigned kImportNameLabel = 3178;
inline constexpr unsigned kImportNameEdit = 4018;
inline constexpr unsigned kImportIndexLabel = 7030;
inline constexpr unsigned kImportIndexEdit = 4179;
inline constexpr unsigned kImportDescriptionLabel = 3341;
inline constexpr unsigned kImportDescriptionEdit = 4073;
inline constexpr unsigned kImportOverwrite = 1562;
inline constexpr unsigned kImportModeNormal = 7046;
inline constexpr unsigned kImportModeUpdate = 2642;
inline constexpr unsigned kImportModeCombine = 2643;
inline constexpr unsigned kImportDataFrom = 7100;
inline constexpr unsigned kImportFileList = 2418;
inline constexpr unsigned kImportMappingList = 2994;
inline constexpr unsigned kImportMappingLabel = 1848;
inline constexpr unsigned kImportMappingNote = 3593;
inline constexpr unsigned kImportModeFrame = 2987;
inline constexpr unsigned kImportAddFiles = 1480;
inline constexpr unsigned kImportRemoveFiles = 1137;
inline constexpr unsigned kImportSyncCommand = 1352;

// The partition-data views' commands.
inline constexpr unsigned kAnalyzeDataCommand = 33442;
inline constexpr unsigned kAnalyzeFilesCommand = 33514;
inline constexpr unsigned kStartMonitorCommand = 37107;
inline constexpr unsigned kEndMonitorDelayCommand = 37108;
inline constexpr unsigned kEndMonitorImmediateCommand = 37110;
inline constexpr unsigned kAddMonitoredDirCommand = 37357;
inline constexpr unsigned kEditMonitoredDirCommand = 37358;
} // namespace PartitionImportIds
