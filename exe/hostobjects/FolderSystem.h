#pragma once
// "System" under the explorer root: the host-wide live lists of its storage, those of a new
// release only when the host runs one.
#include "FolderSubRoot.h"

#include <vector>

class CFolderSystem : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderSystem)
public:
    static constexpr int kFolderType = 93;
    // The release from which the explorer shows the folder, and from which it lists the disk units.
    static constexpr int kFirstRelease = 720;
    static constexpr int kDiskUnitsRelease = 730;

    // The children in their order; the history log, whose folder is not built yet, is left out.
    enum class Child
    {
        Status,
        OperatorMessages,
        HistoryLog,
        Asps,
        DiskUnits,
        Ssds,
        MemoryPools,
        UserProfiles
    };
    static std::vector<Child> PlanChildren(int release);

    explicit CFolderSystem(CFolder* parent);

    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override;
};
