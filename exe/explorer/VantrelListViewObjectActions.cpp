// Commands of the explorer list on single host object rows: a member added to a physical
// file, a graph over a database file, and the TCP connections of the selected socket rows
// ended.
#include "ExplorerListFamilies.h"

#include "FolderBaseObject.h"
#include "FolderKinds.h"
#include "RemoteCommand.h"
#include "VantrelListView.h"

namespace
{
// The folder adds the member on the host at once: any success refreshes the list.
void OnAddMember(CVantrelListView& list, UINT)
{
    if (auto* object = dynamic_cast<IHostObjectFolder*>(list.GetFolderAt(-1)); object && object->AddMember())
        list.ViewRefresh();
}

// Physical and logical files only; other rows do nothing.
void OnCreateGraph(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    auto* object = dynamic_cast<IHostObjectFolder*>(folder);
    if (!object)
        return;
    const int type = folder->GetFolderType();
    if (type == CFolderBaseObject::kPhysicalFileType || type == CFolderBaseObject::kLogicalFileType)
        object->CreateGraph();
}

// Every selected socket row queues the end of its connection; other rows are skipped.
void OnEndTCPConnection(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
        if (auto* job = dynamic_cast<IJobFolder*>(list.GetFolderAt(row)))
            job->EndTCPConnection();
    ListCommands::StartRemoteCommands(list);
}

const ListFamilyCommand kRows[] = {
    {37525, 37525, "CVantrelListView::OnAddMember", OnAddMember},
    {33089, 33089, "CVantrelListView::OnCreateGraph", OnCreateGraph},
    {38401, 38401, "CVantrelListView::OnEndTCPConnection", OnEndTCPConnection},
};
} // namespace

std::span<const ListFamilyCommand> HostObjectRowCommands()
{
    return kRows;
}
