#pragma once
// Templates, icons and controls of the console configuration capture's dialog, and its
// command on the console connections.
namespace TovkDialogIds
{
inline constexpr unsigned kRebuildDBDialog = 740;
inline constexpr unsigned kRebuildDBIcon = 4845;
inline constexpr unsigned kConsoleCombo = 1717;
inline constexpr unsigned kSchemaEdit = 4182;
inline constexpr unsigned kCollectionEdit = 2486;
inline constexpr unsigned kFilterEdit = 4106;
inline constexpr unsigned kDBTypeText = 3985;
inline constexpr unsigned kAnalysisSystemEdit = 3984;
inline constexpr unsigned kSchemaLabel = 3573;
inline constexpr unsigned kConsoleLabel = 3574;
inline constexpr unsigned kCollectionLabel = 3575;
inline constexpr unsigned kFilterLabel = 3576;
inline constexpr unsigned kDBTypeLabel = 3577;
inline constexpr unsigned kAnalysisSystemLabel = 3578;
inline constexpr unsigned kCaptureConfigurationCommand = 33558;
// The filter's browse button and the managed-system selection dialog.
inline constexpr unsigned kFilterButton = 2407;
inline constexpr unsigned kBrowseMSystemsDialog = 738;
inline constexpr unsigned kBrowseMSystemsIcon = 4720;
inline constexpr unsigned kManagedSystemList = 2436;
// The discovery of a console's partitions.
inline constexpr unsigned kDiscoverConnectionsDialog = 4588;
inline constexpr unsigned kDiscoverConnectionsIcon = 4594;
inline constexpr unsigned kDiscoverHalvos = 7018;
inline constexpr unsigned kDiscoverPellor = 3048;
inline constexpr unsigned kDiscoverActive = 3049;
inline constexpr unsigned kDiscoverNameLabel = 3053;
inline constexpr unsigned kDiscoverNameFilter = 4106;
inline constexpr unsigned kDiscoverList = 2494;
inline constexpr unsigned kDiscoverButton = 1138;
inline constexpr unsigned kDiscoverRemoveButton = 1137;
} // namespace TovkDialogIds
