#include "Minor.h"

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
    if (blinkPhase)
        CHoskel::SetBlinkPhaseSource(std::move(blinkPhase));
    SetProcessWatcher(&CHoskel::Instance());
}
