#include "Minor.h"

#include "ExplorerViewClasses.h"
#include "FZListView.h"
#include "FZTreeView.h"
#include "FolderFZ.h"
#include "FolderHSKL.h"
#include "FolderHSKLCol.h"
#include "FolderJVM.h"
#include "FolderJVMCol.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "HSKLJobSearchBrowseDlg.h"
#include "JobPairLibrary.h"
#include "FolderTmpStg.h"
#include "FolderTmpStgCol.h"
#include "HSKLDataDefinition.h"
#include "TmpStgDataDefinition.h"
#include "HSKLViews.h"
#include "Hoskel.h"
#include "JVMListView.h"
#include "JVMTreeView.h"
#include "MinorIds.h"
#include "TmpStgListView.h"
#include "TmpStgTreeView.h"

void InstallMinor(std::function<bool()> blinkPhase)
{
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kJvmComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderJVM(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kTmpStgComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderTmpStg(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kFzComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderFZ(args.parent, args.system); });
    // The collections the analysis-output lists make by code: a JVM collection is named by
    // its main table.
    CFolderMakers::Register(FolderRole::CollectionFolder, MinorIds::kJvmComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                return new CFolderJVMCol(args.parent, args.collection, args.library,
                                                         MinorIds::kJvmTablePrefix + args.collection, CString());
                            });
    CFolderMakers::Register(FolderRole::CollectionFolder, MinorIds::kTmpStgComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                return new CFolderTmpStgCol(args.parent, args.collection, args.library, CString(),
                                                            CString(), CString(), CString());
                            });
    RegisterExplorerViewClasses(MinorIds::kJvmComponentType, RUNTIME_CLASS(CJVMTreeView), RUNTIME_CLASS(CJVMListView));
    RegisterExplorerViewClasses(MinorIds::kTmpStgComponentType, RUNTIME_CLASS(CTmpStgTreeView),
                                RUNTIME_CLASS(CTmpStgListView));
    RegisterExplorerViewClasses(MinorIds::kFzComponentType, RUNTIME_CLASS(CFZTreeView), RUNTIME_CLASS(CFZListView));
    // The watcher's monthly host tables.
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kWatcherComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHSKL(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::CollectionFolder, MinorIds::kWatcherComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHSKLCol(args.parent, args.collection, args.library, false); });
    RegisterExplorerViewClasses(MinorIds::kWatcherComponentType, RUNTIME_CLASS(CHSKLTreeView),
                                RUNTIME_CLASS(CHSKLListView));
    InstallHSKLDefinitions();
    InstallTmpStgDefinitions();
    // The job-pair dialog over a month: the library's months, the detail table's definition
    // and the process browse.
    CJobPairComponent watcher;
    watcher.libraryFolder = [](CFolderCollection* start, const CString& system, const CString& library, CUtil* util)
    { return MakeJobPairLibrary<CFolderHSKLLib>(start, system, library, util, &CFolderHSKLLib::BuildCollections); };
    watcher.createDefinition = [](CFolderCollection* collection) -> CVantrelQueryDefinition*
    {
        auto* definition = new CHSKLDataDefinition(collection->GetSystem(), collection->m_strCollectionLib, "HSKLDTL",
                                                   collection->m_strCollectionName);
        collection->SetDefinitionParameters(definition);
        return definition;
    };
    watcher.browse = [](CWnd* owner, const CJobPairComponent::BrowseRequest& request)
        -> std::optional<CJobPairComponent::BrowsePick>
    {
        CHSKLJobSearchBrowseDlg dialog(owner, request.system, request.collections, request.release,
                                       request.searchType, false, request.searchText);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return CJobPairComponent::BrowsePick{dialog.m_strFirstValue, dialog.m_strFirstValue, dialog.m_strLastValue};
    };
    RegisterJobPairComponent(MinorIds::kWatcherComponentType, std::move(watcher));
    // The month the watcher writes now, for the commands on a job of the active collection.
    CFolderMakers::Register(FolderRole::ActiveCollection, MinorIds::kWatcherComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHSKLCol(args.parent, args.collection, args.library, true); });
    if (blinkPhase)
        CHoskel::SetBlinkPhaseSource(std::move(blinkPhase));
    SetProcessWatcher(&CHoskel::Instance());
}
