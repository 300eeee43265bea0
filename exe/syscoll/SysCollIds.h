#pragma once
// Folder types, menus and commands of the system-collection folders.

namespace SysCollIds
{
constexpr int kComponentType = 5;
constexpr int kRootFolderType = 260;
constexpr int kLibraryFolderType = 48;
constexpr int kCurrentLibraryFolderType = 261;
constexpr int kCollectionFolderType = 262;
constexpr int kMgtColObjectFolderType = 266;
constexpr int kActiveCollectionFolderType = 268;

constexpr int kObjectsKind = 2;
constexpr int kFilteredCollectionsKind = 66;

constexpr unsigned int kLibrariesMenu = 4921;
constexpr unsigned int kObjectsMenu = 4922;
constexpr unsigned int kLibraryMenu = 4926;
constexpr unsigned int kRootMenu = 4928;
constexpr unsigned int kFilteredCollectionsMenu = 5249;

// Creates database files from the selected management collection.
constexpr unsigned int ID_CREATE_DATABASE_FILES = 33274;
// Opens the tip on collecting processor data of all partitions.
constexpr unsigned int ID_TIP_PARTITION_CPU = 33530;
} // namespace SysCollIds
