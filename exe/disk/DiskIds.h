#pragma once
// Component, folder types and context menus of the disk-collection folders.

namespace DiskIds
{
constexpr int kComponentType = 7;
constexpr const char* kComponentCode = "QX";

constexpr int kRootFolderType = 290;
constexpr int kActiveCollectionFolderType = 291;
constexpr int kCollectionFolderType = 292;
constexpr int kDefinitionsFolderType = 6;
constexpr int kSectionType = 49;

// The root's menu up to this host release, the newer one after it.
constexpr int kOldRootMenuRelease = 710;
// The collections' flags are kept by the host from this release on.
constexpr int kFlagsRelease = 720;
} // namespace DiskIds
