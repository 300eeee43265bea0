#include "HostObjects.h"

#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"

namespace
{
constexpr const char* kHostExplorerComponentCode = "BA";
} // namespace

void InstallHostObjects()
{
    CFolderMakers::Register(FolderRole::HostExplorer, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(args.parent, args.system); });
    // The host explorer's own window has it at the top of its tree.
    CFolderMakers::Register(FolderRole::ComponentRoot, kHostExplorerComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(nullptr, args.system); });
}
