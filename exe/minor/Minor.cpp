#include "Minor.h"

#include "FolderHSKLCol.h"
#include "FolderJVM.h"
#include "FolderMakers.h"
#include "FolderTmpStg.h"
#include "Hoskel.h"
#include "MinorIds.h"

void InstallMinor(std::function<bool()> blinkPhase)
{
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kJvmComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderJVM(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kTmpStgComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderTmpStg(args.parent, args.system); });
    // The month the watcher writes now, for the commands on a job of the active collection.
    CFolderMakers::Register(FolderRole::ActiveCollection, MinorIds::kWatcherComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHSKLCol(args.parent, args.collection, args.library, true); });
    if (blinkPhase)
        CHoskel::SetBlinkPhaseSource(std::move(blinkPhase));
    SetProcessWatcher(&CHoskel::Instance());
}
