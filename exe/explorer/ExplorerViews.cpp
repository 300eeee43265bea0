#include "ExplorerViews.h"

#include "ExplorerViewClasses.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "VirtualListView.h"

namespace
{
// Every component type whose window shows a tree and a list.
constexpr int kLastComponentType = 24;
} // namespace

void InstallExplorerViews()
{
    for (int type = 0; type <= kLastComponentType; ++type)
    {
        if (!IsExplorerComponentType(type))
            continue;
        const CExplorerViewClasses current = FindExplorerViewClasses(type);
        // A list of the type's own stays; the plain owner-data list the tree put there gives way.
        if (current.pListView && current.pListView != RUNTIME_CLASS(CVirtualListView))
            continue;
        RegisterExplorerViewClasses(type, current.pTreeView ? current.pTreeView : RUNTIME_CLASS(CVantrelTreeView),
                                    RUNTIME_CLASS(CVantrelListView));
    }
}
