#include "FolderWorkMgmt.h"

#include "FolderWRKOBJLCK.h"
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
    std::vector<Child> children = {Child::ScheduledJobs};
    if (release >= kNewRelease)
        children.push_back(Child::ObjectLocks);
    return children;
}

BOOL CFolderWorkMgmt::BuildList()
{
    for (const Child child : PlanChildren(GetServerVRMNumber()))
        switch (child)
        {
        case Child::ScheduledJobs:
            AddChild(new CFolderSubRoot(this, CFolderSubRoot::kScheduledJobs, TRUE, CString()), -1);
            break;
        case Child::ObjectLocks:
            AddChild(new CFolderWRKOBJLCK(this), -1);
            break;
        }
    return TRUE;
}
