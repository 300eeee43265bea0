#include "Partitions.h"

#include "ExplorerViewClasses.h"
#include "FrestelConnectionIds.h"
#include "PartitionHelper.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"

void InstallPartitions()
{
    SetZebrunHelperFactory(
        [](HWND owner, const CString& system, int componentType, BOOL partitionSettings)
        { return std::make_unique<CPartitionHelper>(owner, system, componentType, partitionSettings); });
    // The Frestel connections window's own pair.
    RegisterExplorerViewClasses(FrestelIds::kComponentType, RUNTIME_CLASS(CTovkConnectionsTreeView),
                                RUNTIME_CLASS(CTovkConnectionsListView));
}
