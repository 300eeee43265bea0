#pragma once
// Component types and command ids of the SQL performance reports.

namespace SqlPerfIds
{
constexpr int kPlanCacheComponentType = 9;
constexpr int kMonitorComponentType = 8;

// The statement commands of a report list's row menu.
constexpr unsigned int kCopyStatement = 37207;
constexpr unsigned int kRunStatement = 37210;
constexpr unsigned int kCopyStatementWithValues = 37212;
constexpr unsigned int kRunStatementWithValues = 37214;
// The SQL monitor's "Work with SQL Statement(s)" entries.
constexpr unsigned int kWorkWithStatements = 32964;
constexpr unsigned int kWorkWithStatementsAndVariables = 32976;

constexpr const char* kPlanCacheCode = "PC";
constexpr const char* kMonitorCode = "DB";

// Folder types of the plan-cache tree.
constexpr int kRootFolderType = 320;
constexpr int kLiveFolderType = 324;
constexpr int kSnapshotFolderType = 48;
constexpr int kOldSnapshotFolderType = 105;
constexpr int kMonitorFolderType = 322;
constexpr int kSnapshotListType = 0;
constexpr int kMonitorListType = 4;

// The root's commands on the host's plan cache.
constexpr unsigned int kSizeToAuto = 37279;
constexpr unsigned int kSizeValue = 37280;
constexpr unsigned int kClearPlanCache = 37281;
constexpr unsigned int kCreateSnapshot = 33436;
constexpr unsigned int kPlanCacheProperties = 33438;
// The sub-roots' commands.
constexpr unsigned int kImport = 37395;
constexpr unsigned int kVerify = 37394;
// A collection folder's search, link and extract commands.
constexpr unsigned int kSearch = 33100;
constexpr unsigned int kLink = 37373;
constexpr unsigned int kExtract = 33099;

// Releases from which the root's commands apply.
constexpr int kLiveRelease = 720;
constexpr int kClearRelease = 730;
constexpr int kNoPropertiesRelease = 710;
} // namespace SqlPerfIds
