#pragma once
// The folder classes of the component subsystems as the folder model makes them: by role
// and component code. A subsystem registers its makers at start; a role without a maker
// gives null, and the caller keeps its own base behaviour.
#include "CString.h"

#include <functional>
#include <memory>
#include <vector>

class CCachedRowReader;
class CFolder;
class CFolderCollectionFlags;
struct CReportCatalogEntry;
struct LibraryListEntry;

enum class FolderRole
{
    ComponentRoot,
    LibraryFolder,
    Section,
    FlagsDecoder,
    FTPDefinitions,
    HostExplorer,
    TableStatisticsCollection,
    TableStatisticsSection,
    // The leaf of one product report or output file, and of one user-defined report.
    ProductReport,
    UserReport,
    // A collector's collection folder (library, collection) for work on its active collection.
    ActiveCollection,
    // One collection of a library's list (library, collection, active); and the folder of
    // one library of graph-history data under a component root (library).
    CollectionFolder,
    GraphHistoryLibrary,
    // A collection of a collector's monitor: from the current row of the collector's list
    // routine (listRow; null to skip the row), a trace management collection object (texts:
    // description, size in MB, the list entry's system and release fields) and a trace
    // collection the monitor may be writing now (null when the host has no such session).
    MonitorCollection,
    MonitorManagementCollection,
    MonitorPendingCollection,
    // The host explorer's graph search, the root of the host's integrated file system and the
    // find-collection results, under the explorer root (parent, system).
    GraphSearch,
    FileSystemRoot,
    FindCollectionResults
};

// What a maker is given; each role reads the fields it needs.
struct FolderMakeArgs
{
    CFolder* parent = nullptr;
    CString system;
    int componentType = 0;
    int folderType = -1;
    CString library;
    CString collection;
    // The snapshot name of a plan-cache table linked from a job-wait collection.
    CString snapshot;
    const LibraryListEntry* row = nullptr;
    CReportCatalogEntry* entry = nullptr;
    bool active = false;
    const CCachedRowReader* listRow = nullptr;
    // The release the monitor's rows are read at.
    CString release;
    std::vector<CString> texts;

    // The system named, else the parent's.
    CString SystemOrParents() const;
};

class CFolderMakers
{
public:
    using Maker = std::function<CFolder*(const FolderMakeArgs& args)>;
    // An empty maker removes the registration.
    static void Register(FolderRole role, const CString& componentCode, Maker maker);
    static bool IsRegistered(FolderRole role, const CString& componentCode);
    static CFolder* Make(FolderRole role, const CString& componentCode, const FolderMakeArgs& args);

    // The flags decoder of a component's collections; null without one.
    using FlagsMaker = std::function<std::unique_ptr<CFolderCollectionFlags>()>;
    static void RegisterFlags(const CString& componentCode, FlagsMaker maker);
    static std::unique_ptr<CFolderCollectionFlags> MakeFlags(const CString& componentCode);
};

// The maker of a report folder Folder(parent, entry), a row of the output files' or the
// user-defined reports' lists.
template <class Folder> CFolder* MakeReportFolder(const FolderMakeArgs& args)
{
    return new Folder(args.parent, args.entry);
}

// A component's product and user-defined report folders.
template <class ProductReport, class UserReport> void RegisterReportFolders(const CString& componentCode)
{
    CFolderMakers::Register(FolderRole::ProductReport, componentCode, MakeReportFolder<ProductReport>);
    CFolderMakers::Register(FolderRole::UserReport, componentCode, MakeReportFolder<UserReport>);
}

// A component's folder of one collection of its lists and of its active collection: made
// from the args, and marked active when they ask.
template <class Make> void RegisterCollectionFolder(const CString& componentCode, Make make)
{
    const CFolderMakers::Maker maker = [make](const FolderMakeArgs& args) -> CFolder*
    {
        auto* folder = make(args);
        if (args.active)
            folder->SetActive(true);
        return folder;
    };
    CFolderMakers::Register(FolderRole::CollectionFolder, componentCode, maker);
    CFolderMakers::Register(FolderRole::ActiveCollection, componentCode, maker);
}
