#pragma once
// Context menus of the partition and IFS file folders in the resource library.
namespace PartitionMenuIds
{
inline constexpr unsigned kParentLinkMenu = 4958;
inline constexpr unsigned kDirectoryMenu = 5092;
inline constexpr unsigned kNmonImportMenu = 5098;
inline constexpr unsigned kHostNmonImportMenu = 5211;
inline constexpr unsigned kFileSystemsMenu = 5102;
inline constexpr unsigned kHostNmonFileMenu = 4973;
inline constexpr unsigned kHostFileMenu = 5095;
inline constexpr unsigned kNmonFileMenu = 5205;
inline constexpr unsigned kFileMenu = 5094;
inline constexpr unsigned kScriptFileMenu = 5096;
inline constexpr unsigned kIfsRootMenu = 1285;
inline constexpr unsigned kZebrunRootMenu = 4882;
// The root of a Pellor server's tree.
inline constexpr unsigned kPellorRootMenu = 4887;
// The commands of a file's menu that open its text viewer.
inline constexpr unsigned kQuickViewCommand = 33305;
inline constexpr unsigned kQuickViewAltCommand = 33681;
} // namespace PartitionMenuIds
