#pragma once
// Component types, codes and folder types of the JVM, temporary-storage and Fenzor memory
// components.
namespace MinorIds
{
constexpr int kJvmComponentType = 15;
constexpr const char* kJvmComponentCode = "JV";
constexpr int kJvmRootFolderType = 67;
constexpr int kJvmCollectionFolderType = 69;
constexpr const char* kJvmTablePrefix = "QAZKMJVMGC_";
constexpr const char* kJvmDeleteProgram = "QZKMJVDLT";
// The JVM delete routine is made from the job-wait component's routine table.
constexpr int kJvmDeleteComponentType = 1;

constexpr int kTmpStgComponentType = 16;
constexpr const char* kTmpStgComponentCode = "TS";
constexpr int kTmpStgRootFolderType = 665;
constexpr int kTmpStgCollectionFolderType = 667;
constexpr const char* kTmpStgRunFile = "QAZKMSYSTMPSTGRUNI";
constexpr const char* kTmpStgTablePrefix = "QAZKMSYSTMPSTG";
constexpr const char* kTmpStgDeleteProgram = "QZKMSTDLT";
// The views' start-collection command.
constexpr unsigned int kTmpStgStartCollection = 37278;

constexpr int kFzComponentType = 6;
constexpr const char* kFzComponentCode = "FZ";
constexpr int kFzRootFolderType = 383;
constexpr int kFzLibraryFolderType = 384;
constexpr int kFzRunningFolderType = 385;
constexpr int kFzCollectionFolderType = 386;
constexpr const char* kFzDataFile = "QAZKMFZDMP";
constexpr const char* kFzRunFile = "QAZKMFZRI";
constexpr int kFzMaxRunRows = 10000;
// The views' create-collection command.
constexpr unsigned int kFzCreateCollection = 32981;

constexpr int kSectionFolderType = 49;
// The release the JVM collections are read as.
constexpr const char* kJvmRelease = "720";
constexpr const char* kReportVersionFilter = " AND (SQRYVER IS NULL OR SQRYVER IN(0))";
} // namespace MinorIds

// The workstation watcher's menu commands.
namespace MinorIds
{
constexpr unsigned int kWatcherViewSnapshots = 38343;
constexpr unsigned int kWatcherOpenSnapshotFile = 38344;
constexpr unsigned int kWatcherViewDetails = 38346;
constexpr unsigned int kWatcherOpenDetailFile = 38347;
constexpr unsigned int kWatcherGraph1 = 38352;
constexpr unsigned int kWatcherGraph2 = 38353;
constexpr unsigned int kWatcherGraph10 = 38359;
constexpr unsigned int kWatcherGraph11 = 38360;
constexpr unsigned int kWatcherGraph12 = 38361;
constexpr unsigned int kWatcherCollectEveryMinute = 38366;
constexpr unsigned int kWatcherImportFiles = 38368;
constexpr unsigned int kWatcherSetImportLibrary = 38371;
constexpr unsigned int kWatcherSaveSnapshots = 38374;
constexpr unsigned int kWatcherSaveDetails = 38375;
constexpr unsigned int kWatcherStartAutoImport = 38378;
// The watcher's component code and its graphs' catalogue lookup.
constexpr int kWatcherComponentType = 24;
constexpr const char* kWatcherComponentCode = "CM";
constexpr const char* kWatcherCategory = "SUM";
constexpr const char* kWatcherRelease = "730";
} // namespace MinorIds
