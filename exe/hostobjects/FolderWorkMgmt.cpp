#include "FolderWorkMgmt.h"

#include "FolderJobQueues.h"
#include "FolderMessageQueues.h"
#include "FolderSubsystems.h"
#include "FolderWRKACTJOB.h"
#include "FolderWRKOBJLCK.h"
#include "FolderWRKOUTQ.h"
#include "FolderWRKSPLF.h"
#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderWorkMgmt, CFolderSubRoot)

CFolderWorkMgmt::CFolderWorkMgmt(CFolder* parent) : CFolderSubRoot(parent, kFolderType, FALSE, CString())
{
    SetValue(0, "Work management");
    SetValue(1, "Work with jobs, Vantrel scheduled jobs, subsystems and more.");
}

UINT CFolderWorkMgmt::GetMenuId()
{
    return IDR_WORK_MGMT_MENU;
}

std::vector<CFolderWorkMgmt::Child> CFolderWorkMgmt::PlanChildren(int release)
{
    if (release < kNewRelease)
        return {Child::ScheduledJobs, Child::OutputQueues, Child::SpoolFiles, Child::MessageQueues};
    return {Child::ActiveJobs,    Child::ServerJobs, Child::ScheduledJobs,   Child::ActiveSubsystems,
            Child::AllSubsystems, Child::JvmJobs,    Child::ActiveJobQueues, Child::AllJobQueues,
            Child::OutputQueues,  Child::SpoolFiles, Child::ObjectLocks,     Child::MessageQueues};
}

BOOL CFolderWorkMgmt::BuildList()
{
    for (const Child child : PlanChildren(GetServerVRMNumber()))
        switch (child)
        {
        case Child::ActiveJobs:
        case Child::ServerJobs:
            AddChild(new CFolderWRKACTJOB(this, child == Child::ServerJobs, CString(), false, CString(), CString()),
                     -1);
            break;
        case Child::ScheduledJobs:
            AddChild(new CFolderSubRoot(this, CFolderSubRoot::kScheduledJobs, TRUE, CString()), -1);
            break;
        case Child::JvmJobs:
            AddChild(new CFolderWRKACTJOB(this, false, CString(), true, CString(), CString()), -1);
            break;
        case Child::ActiveSubsystems:
        case Child::AllSubsystems:
            AddChild(new CFolderSubsystems(this, child == Child::AllSubsystems), -1);
            break;
        case Child::ActiveJobQueues:
        case Child::AllJobQueues:
            AddChild(new CFolderJobQueues(this, child == Child::AllJobQueues), -1);
            break;
        case Child::OutputQueues:
            AddChild(new CFolderWRKOUTQ(this), -1);
            break;
        case Child::SpoolFiles:
            AddChild(new CFolderWRKSPLF(this), -1);
            break;
        case Child::ObjectLocks:
            AddChild(new CFolderWRKOBJLCK(this), -1);
            break;
        case Child::MessageQueues:
            AddChild(new CFolderMessageQueues(this), -1);
            break;
        }
    return TRUE;
}
