#include "FolderDQMonitorJob.h"

#include "PartitionDataIds.h"

IMPLEMENT_DYNAMIC(CFolderDQMonitorJob, CFolderJob)

CFolderDQMonitorJob::CFolderDQMonitorJob(CFolder* parent, const CString& name, const CString& user,
                                         const CString& number)
    : CFolderJob(parent, name, user, number, TRUE)
{
    SetFolderType(PartitionDataIds::kMonitorJobType);
}

UINT CFolderDQMonitorJob::GetMenuId()
{
    return PartitionDataIds::kMonitorJobMenu;
}
