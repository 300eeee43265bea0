// The storage-preference commands of the explorer list: every selected table or member of
// the table-metrics lists queues its CHGPF or CHGPFM UNIT; other rows are skipped.
#include "ExplorerListFamilies.h"

#include "Folder.h"
#include "FolderKinds.h"
#include "VantrelListView.h"

namespace
{
constexpr UINT kStorageAny = 36912;
constexpr UINT kStorageSSD = 36913;

void SetStorageTypeHelper(CVantrelListView& list, UINT id)
{
    bool complete = true;
    const std::vector<CFolder*> folders = ListCommands::SelectedFolders(list, complete);
    if (folders.empty())
        return;
    const CString unit = id == kStorageSSD ? "*SSD" : "*ANY";
    for (CFolder* folder : folders)
        if (auto* storage = dynamic_cast<ITableStorageFolder*>(folder))
            storage->SetStoragePreference(unit);
    ListCommands::StartRemoteCommands(list);
}

const ListFamilyCommand kStorageRows[] = {
    {kStorageAny, kStorageSSD, "CVantrelListView::SetStorageTypeHelper", SetStorageTypeHelper},
};
} // namespace

std::span<const ListFamilyCommand> TableStorageCommands()
{
    return kStorageRows;
}
