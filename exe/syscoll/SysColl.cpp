#include "SysColl.h"

#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "FolderZYV.h"
#include "SysCollIds.h"
#include "VirtualListView.h"
#include "ZYVTreeView.h"

namespace
{
// The component root, its library folders (through the sub-roots) and the tree view.
void InstallRootAndTree()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                return new CFolderZYV(args.parent, args.system);
                            });
    const CExplorerViewClasses current = FindExplorerViewClasses(SysCollIds::kComponentType);
    RegisterExplorerViewClasses(SysCollIds::kComponentType, RUNTIME_CLASS(CZYVTreeView),
                                current.pListView ? current.pListView : RUNTIME_CLASS(CVirtualListView));
}
} // namespace

void InstallSysColl()
{
    InstallRootAndTree();
}
