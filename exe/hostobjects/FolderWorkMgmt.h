#pragma once
// "Work management" under the explorer root: the host's live work lists, those of a new
// release only when the host runs one.
#include "FolderSubRoot.h"

#include <vector>

class CFolderWorkMgmt : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderWorkMgmt)
public:
    static constexpr int kFolderType = 28;
    static constexpr int kNewRelease = 720;

    // The children in their order; the lists whose folders are not built yet are left out.
    enum class Child
    {
        ActiveJobs,
        ServerJobs,
        ScheduledJobs,
        ActiveSubsystems,
        AllSubsystems,
        JvmJobs,
        ActiveJobQueues,
        AllJobQueues,
        OutputQueues,
        SpoolFiles,
        ObjectLocks,
        MessageQueues
    };
    static std::vector<Child> PlanChildren(int release);

    explicit CFolderWorkMgmt(CFolder* parent);

    BOOL BuildList() override;
    UINT GetMenuId() override;
};
