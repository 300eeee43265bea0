#pragma once
// Dialog templates, icons and controls of the partition and IFS file folders.
namespace PartitionDialogIds
{
inline constexpr unsigned kCreateDirDialog = 721;
inline constexpr unsigned kCreateDirIcon = 4682;
inline constexpr unsigned kDirectoryLabel = 3045;
inline constexpr unsigned kDirectoryEdit = 4210;
// The explorer list's command that creates a directory.
inline constexpr unsigned kCreateDirectoryCommand = 33450;
} // namespace PartitionDialogIds
