#include "TreeViews.h"

#include "ExplorerViewClasses.h"
#include "FolderBookmarks.h"
#include "FolderSavedReports.h"
#include "VantrelTreeView.h"
#include "VirtualListView.h"

namespace
{
// Every component type whose window shows a tree and a list.
constexpr int kLastComponentType = 24;
} // namespace

void InstallTreeViews()
{
    InstallSavedReportFolders();
    InstallBookmarkFolders();
    for (int type = 0; type <= kLastComponentType; ++type)
    {
        if (!IsExplorerComponentType(type))
            continue;
        const CExplorerViewClasses current = FindExplorerViewClasses(type);
        RegisterExplorerViewClasses(type, RUNTIME_CLASS(CVantrelTreeView),
                                    current.pListView ? current.pListView : RUNTIME_CLASS(CVirtualListView));
    }
}
