// Stopping a running collection from the tree: a disk-wait collection through its folder,
// a job-wait collection by the collector's end command or, on older releases, by ending
// its collection job.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "FoldersResourceIds.h"
#include "JobHelpers.h"
#include "RemoteCommand.h"
#include "SystemCache.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
// The first release whose collector ends its collections itself.
constexpr int kCollectorEndRelease = 610;

const TreeFamilyCommand kCollectionStopRows[] = {
    {ID_COLLECTION_STOP, ID_COLLECTION_STOP, [](CVantrelTreeView& tree, UINT) { tree.OnStopCollection(); }},
};
} // namespace

std::span<const TreeFamilyCommand> CollectionStopCommands()
{
    return kCollectionStopRows;
}

CString CVantrelTreeView::BuildStopJobWaitCommand(const CString& library, const CString& collection,
                                                  const CString& job, int release)
{
    if (release >= kCollectorEndRelease)
        return "QSYS/ENDVK COL(" + collection + ") LIB(" + library + ") ";
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    const CString number = job.Mid(20, 6);
    name.TrimRight();
    user.TrimRight();
    return "QSYS/ENDJOB JOB(" + number + "/" + user + "/" + name + ") OPTION(*IMMED)";
}

void CVantrelTreeView::OnStopCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnStopCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
    {
        ShowMessage("Nothing selected", 0);
        return;
    }
    if (auto* disk = dynamic_cast<IDiskCollectionFolder*>(folder))
    {
        if (disk->EndCollection())
            TreeCommands::StartRemoteCommands(*this);
        return;
    }
    auto* jobWait = dynamic_cast<IJobWaitCollectionFolder*>(folder);
    if (!jobWait)
        return;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
        return;
    const int release = TreeCommands::ReleaseNumber(CSystemCache::GetOSVRM(session));
    if (!jobWait->IsCollecting())
    {
        ShowMessage("Collection is not running", 0);
        return;
    }
    const CString job = jobWait->GetCollectionJob();
    CString number = job.GetLength() == TreeCommands::kQualifiedJobLength ? job.Mid(20, 6) : CString();
    number.Trim();
    // Marked ended only once its end is queued or its job found ended: a collection whose
    // job cannot be told stays shown as collecting.
    if (number.IsEmpty())
    {
        ShowMessage("Unable to determine job number.", 0);
        return;
    }
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    name.TrimRight();
    user.TrimRight();
    if (IsJobActive(session, name, user, number))
    {
        CRemoteCommand::AddCommand(m_strSystemName,
                                   BuildStopJobWaitCommand(jobWait->GetCollectionLibrary(),
                                                           jobWait->GetCollectionName(), job, release),
                                   "Collection ended successfully");
        TreeCommands::StartRemoteCommands(*this);
    }
    jobWait->SetCollecting(false);
    if (CFolder* parent = folder->GetParent(); parent && parent->GetTreeItem())
    {
        SelectItem(parent->GetTreeItem());
        RefreshSelected();
    }
}
