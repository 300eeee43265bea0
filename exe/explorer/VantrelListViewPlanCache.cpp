// Plan-cache snapshots and database monitor files from the explorer list: each selected
// one's summary record in QUSRSYS/QAUGDBPMD2 recomputed from the file's own rows, and the
// first one's link to a job-wait collection.
#include "ExplorerListFamilies.h"

#include "Folder.h"
#include "FolderKinds.h"
#include "HostNames.h"
#include "RemoteDBCommand.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"

namespace
{
// One UPDATE per snapshot or monitor row, in selection order; other rows are skipped.
// The names go into FROM parts, so only host object names are taken.
void OnPCFixSummaryRecord(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (rows.empty())
        return;
    for (const int row : rows)
    {
        auto* snapshot = dynamic_cast<ISqlSnapshotFolder*>(list.GetFolderAt(row));
        if (!snapshot)
            continue;
        const CString library = snapshot->GetSnapshotLibrary().Trim();
        const CString file = snapshot->GetSnapshotFile().Trim();
        if (!IsHostObjectName(library) || !IsHostObjectName(file))
            continue;
        CRemoteDBCommand::AddCommand(
            list.GetListSystemName(), CVantrelTreeView::BuildFixSummaryRecordStatement(library, file),
            "Fixed summary records in table QUSRSYS/QAUGDBPMD2", CRemoteDBCommand::kQueueConnection, FALSE);
    }
    list.SetActiveViews();
    CRemoteDBCommand::StartThread();
}

// The first selected snapshot's or monitor's link to a job-wait collection; the list is
// read again after OK.
void OnPCLinkVK(CVantrelListView& list, UINT)
{
    if (LinkSnapshotToJobWait(&list, list.GetFolderAt(-1)))
        list.ViewRefresh();
}

const ListFamilyCommand kPlanCacheRows[] = {
    {37371, 37371, "CVantrelListView::OnPCFixSummaryRecord", OnPCFixSummaryRecord},
    {37373, 37373, "CVantrelListView::OnPCLinkVK", OnPCLinkVK},
};
} // namespace

std::span<const ListFamilyCommand> PlanCacheCommands()
{
    return kPlanCacheRows;
}
