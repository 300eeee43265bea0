#pragma once
// "Memory pools" under the system folder: the host's active main-storage pools from
// QSYS2/MEMORY_POOL. A live statistics list: its elapsed faults, pages and transitions count
// from the last reset, which Reset statistics asks the host for at the next listing.
#include "FolderStats.h"

class CFolderMemPools : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderMemPools)
public:
    static constexpr int kFolderType = 91;
    static constexpr int kFirstBlock = 100;

    // The active pools, with the reset of the host's pool statistics when asked.
    static CString Statement(bool reset, const CString& orderBy);

    explicit CFolderMemPools(CFolder* parent);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Pool"; }
    CString GetKeyColumn() const override { return "SYSTEM_POOL_ID"; }
};
