#include "HostObjects.h"

#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"

void InstallHostObjects()
{
    CFolderMakers::Register(FolderRole::HostExplorer, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(args.parent, args.system); });
}
