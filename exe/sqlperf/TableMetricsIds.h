#pragma once
// Folder types, kinds and commands of the table-metrics tree (component "SQ").

namespace TableMetricsIds
{
constexpr int kComponentType = 13;
constexpr const char* kComponentCode = "SQ";

// Folder types.
constexpr int kHalvosType = 650;
constexpr int kTableMetricsType = 651;
constexpr int kServicesType = 652;
constexpr int kAdvisorType = 663;
constexpr int kLibrariesType = 653;
constexpr int kTableType = 654;
constexpr int kTableStatisticsType = 656;
constexpr int kMemberStatisticsType = 657;
constexpr int kTableSnapshotType = 658;
constexpr int kMemberSnapshotType = 659;
constexpr int kLibraryLevelKind = 999;
constexpr int kMemberType = 655;

// The views' storage-preference commands.
constexpr unsigned int kStorageAny = 36912;
constexpr unsigned int kStorageSSD = 36913;

// Rows a temporary list reads at most.
constexpr int kTemporaryListRows = 10000;
// The table prefix of a snapshot kind: 0 tables, 10 members; empty for others.
inline const char* SnapshotPrefix(int kind)
{
    return kind == 0 ? "QAZKMDBTB" : kind == 10 ? "QAZKMDBMB" : "";
}
// Snapshot tables a list reads at most.
constexpr int kSnapshotListRows = 10000;
} // namespace TableMetricsIds
