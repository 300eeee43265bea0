#include "FolderSystem.h"

#include "FolderASPs.h"
#include "FolderDiskUnits.h"
#include "FolderHistoryLog.h"
#include "FolderMemPools.h"
#include "FolderSystemMsgs.h"
#include "FolderSystemStatus.h"
#include "FolderWRKUSRPRF.h"
#include "HostObjectsResourceIds.h"

IMPLEMENT_DYNAMIC(CFolderSystem, CFolderSubRoot)

CFolderSystem::CFolderSystem(CFolder* parent) : CFolderSubRoot(parent, kFolderType, FALSE, CString())
{
    SetValue(0, "System");
    SetValue(1, "Work with high-level information for the system");
}

UINT CFolderSystem::GetMenuId()
{
    return IDR_SYSTEM_MENU;
}

std::vector<CFolderSystem::Child> CFolderSystem::PlanChildren(int release)
{
    if (release < kDiskUnitsRelease)
        return {Child::Status, Child::OperatorMessages, Child::HistoryLog,
                Child::Asps,   Child::MemoryPools,      Child::UserProfiles};
    return {Child::Status, Child::OperatorMessages, Child::HistoryLog,  Child::Asps, Child::DiskUnits,
            Child::Ssds,   Child::MemoryPools,      Child::UserProfiles};
}

BOOL CFolderSystem::BuildList()
{
    for (const Child child : PlanChildren(GetServerVRMNumber()))
        switch (child)
        {
        case Child::Status:
            AddChild(new CFolderSystemStatus(this), -1);
            break;
        case Child::OperatorMessages:
            AddChild(new CFolderSystemMsgs(this), -1);
            break;
        case Child::HistoryLog:
            AddChild(new CFolderHistoryLog(this), -1);
            break;
        case Child::Asps:
            AddChild(new CFolderASPs(this), -1);
            break;
        case Child::DiskUnits:
        case Child::Ssds:
            AddChild(new CFolderDiskUnits(this, CFolderDiskUnits::kAllAsps, child == Child::Ssds), -1);
            break;
        case Child::MemoryPools:
            AddChild(new CFolderMemPools(this), -1);
            break;
        case Child::UserProfiles:
            AddChild(new CFolderWRKUSRPRF(this), -1);
            break;
        }
    return TRUE;
}
