#pragma once
// Component types, codes and folder types of the JVM and temporary-storage components.
namespace MinorIds
{
constexpr int kJvmComponentType = 15;
constexpr const char* kJvmComponentCode = "JV";
constexpr int kJvmRootFolderType = 67;
constexpr int kJvmCollectionFolderType = 69;
constexpr const char* kJvmTablePrefix = "QAZKMJVMGC_";
constexpr const char* kJvmDeleteProgram = "QZKMJVDLT";

constexpr int kTmpStgComponentType = 16;
constexpr const char* kTmpStgComponentCode = "TS";
constexpr int kTmpStgRootFolderType = 665;
constexpr int kTmpStgCollectionFolderType = 667;
constexpr const char* kTmpStgRunFile = "QAZKMSYSTMPSTGRUNI";
constexpr const char* kTmpStgTablePrefix = "QAZKMSYSTMPSTG";
constexpr const char* kTmpStgDeleteProgram = "QZKMSTDLT";

constexpr int kSectionFolderType = 49;
// The release the JVM collections are read as.
constexpr const char* kJvmRelease = "720";
constexpr const char* kReportVersionFilter = " AND (SQRYVER IS NULL OR SQRYVER IN(0))";
} // namespace MinorIds
