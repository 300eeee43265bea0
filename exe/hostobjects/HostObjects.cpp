#include "HostObjects.h"

#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"

void InstallHostObjects()
{
    CFolderMakers::Register(FolderRole::HostExplorer, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(args.parent, args.system); });
    // The host component's own window browses one explorer at the top of its tree.
    CFolderMakers::Register(FolderRole::ComponentRoot, "BA",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(nullptr, args.system); });
}
