#pragma once
// Component, folder types and kinds of the trace-collection folders.

namespace TraceIds
{
constexpr int kComponentType = 0;
constexpr const char* kComponentCode = "GV";

constexpr int kRootFolderType = 200;
// The sub-root kinds under the root and a library.
constexpr int kLibrariesKind = 0;
constexpr int kPexObjectsKind = 2;
constexpr int kLibrariesAltKind = 3;
constexpr int kActiveSessionsKind = 4;
constexpr int kDefinitionsKind = 6;
constexpr int kFiltersKind = 7;
constexpr int kScheduledKind = 9;
constexpr int kAnalysesKind = 213;
// The member folders of the definitions and filters.
constexpr int kDefinitionFolderType = 21;
constexpr int kFilterFolderType = 22;
// Section kind of the catalogue's reports under a library or collection.
constexpr int kReportSectionKind = 49;

// The root's menu up to this host release, the newer one after it.
constexpr int kOldRootMenuRelease = 710;
constexpr int kDefaultLimit = 500;
} // namespace TraceIds
