#include "Minor.h"

#include "FolderJVM.h"
#include "FolderMakers.h"
#include "FolderTmpStg.h"
#include "MinorIds.h"

void InstallMinor()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kJvmComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderJVM(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::ComponentRoot, MinorIds::kTmpStgComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderTmpStg(args.parent, args.system); });
}
